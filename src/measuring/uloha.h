#pragma once
// Tasks from the teacher (".orbu" files): instructions, an optional starting schema and allowed
// elements, and numbered steps with source settings and expected readings. This unit holds the
// task and its file format; the quantities are in velicina.h, the evaluation in vyhodnotenie.h,
// the HTML in htmlulohy.h. Everything here works without windows; refusals come back as texts,
// the windows show them.
//
// The file is UTF-8 JSON, an object with the keys "verzia" (1), "nazov", "pokyny" (paragraphs),
// optional "schema" (a ".orb" file name beside the task, or the placements as [cell, id,
// orientation] triples), optional "povolene" (element designations) and "kroky": each step an
// object with "zdroje" ({"U1": 10, ...}, volts) and "ocakavane" ({"V1": "5 V ± 2 %", ...}).
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "measuring/velicina.h"
#include "shared/cvars.h"

namespace orb {

class DokumentSchemy;  // schema/schema.h

// The newest file version this program reads and the one it writes.
inline constexpr int kVerziaUlohy = 1;
// A tolerance written by "Vytvoriť úlohu z meraní…", in percent.
inline constexpr double kPredvolenaTolerancia = 5.0;

struct KrokUlohy {
  std::array<std::optional<double>, siete::kZdrojov + 1> zdroje;  // 1..6: U1 U2 U3 Us1 Us2 Us3, volts
  std::vector<OcakavanaHodnota> ocakavane;
};

struct Uloha {
  QString nazov;
  QStringList pokyny;                       // paragraphs of plain text
  std::optional<Schema> schema;             // the starting schema, read and checked
  std::optional<std::vector<int>> povolene; // allowed catalogue ids; none: every element
  std::vector<KrokUlohy> kroky;
};

// A task, or the reason there is none ("where: what", in Slovak).
struct CitanieUlohy {
  std::optional<Uloha> uloha;
  QString chyba;
};

// Reads a task file's content; a schema given by name is read from `adresar`. The file names
// elements by their designations, which are looked up in `katalog` (sources and meters keep
// their standard names while the catalogue has not arrived).
CitanieUlohy rozoberUlohu(const Katalog& katalog, QByteArrayView obsah, const QString& adresar);
CitanieUlohy citajUlohu(const Katalog& katalog, const QString& cesta);
// The file text of a task (readable by a teacher: one step per line), designations from `katalog`.
QByteArray zostavUlohu(const Katalog& katalog, const Uloha& u);
// Writes the file text; the reason when it cannot (empty on success).
QString zapisUlohu(const Katalog& katalog, const QString& cesta, const Uloha& u);
// A task from the schema and the saved readings: one step per reading with its actual
// source values and its readings expected within kPredvolenaTolerancia.
CitanieUlohy ulohaZMerani(const DokumentSchemy& d, std::span<const MeraneHodnoty> ulozene);
// The same from the prediction of each step ("Vytvoriť úlohu zo simulácie…"): a step's settings
// are its predicted sources' values, its expected values the predicted meters' ± `tolerancia` %.
CitanieUlohy ulohaZoSimulacie(const DokumentSchemy& d, const std::vector<MeraneHodnoty>& predpovede,
                               double tolerancia);
// Both: one step per set of values; `krokSlovom` names a step in the refusal ("Meranie 2 …").
CitanieUlohy ulohaZHodnot(const DokumentSchemy& d, const std::vector<MeraneHodnoty>& hodnoty, double tolerancia,
                          const QString& nazov, const QString& krokSlovom);

// The six source names, 1..6.
QString nazovZdroja(int i);

// What the circuit check needs of a task (schema/zapojenie.h): the allowed elements; none
// without a task or when it allows every element.
std::optional<std::vector<int>> povolenePrvky(const Uloha* u);

}  // namespace orb
