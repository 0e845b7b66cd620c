#pragma once
// Tasks from the teacher (".orbu" files): instructions, an optional starting schema and allowed
// elements, and numbered steps with source settings and expected readings. Everything here
// works without windows; refusals come back as texts, the windows show them.
//
// The file is UTF-8 JSON, an object with the keys "verzia" (1), "nazov", "pokyny" (paragraphs),
// optional "schema" (a ".orb" file name beside the task, or the placements as [cell, id,
// orientation] triples), optional "povolene" (element designations) and "kroky": each step an
// object with "zdroje" ({"U1": 10, ...}, volts) and "ocakavane" ({"V1": "5 V ± 2 %", ...}).
#include <QByteArrayView>
#include <QRect>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

#include "shared/cvars.h"

namespace orb {

// The newest file version this program reads and the one it writes.
inline constexpr int kVerziaUlohy = 1;
// A tolerance written by "Vytvoriť úlohu z meraní…", in percent.
inline constexpr double kPredvolenaTolerancia = 5.0;

struct Tolerancia {
  double hodnota = 0;     // in percent of the expected value, or in V, A or W
  bool percenta = false;
};

// "V1 = 5 V ± 2 %": an expected reading of one instrument.
struct OcakavanaHodnota {
  QString pristroj;  // designation
  int idPrvku = 0;   // a voltmeter, ammeter or W1..W3 (power): siete::jeMeracSCitanim
  double hodnota = 0;  // in V, A or W
  Tolerancia tolerancia;
};

struct KrokUlohy {
  std::array<std::optional<double>, 7> zdroje;  // 1..6: U1 U2 U3 Us1 Us2 Us3, volts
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

// Reads a task file's content; a schema given by name is read from `adresar`. Designations are
// looked up in cv()'s catalogue.
CitanieUlohy rozoberUlohu(QByteArrayView obsah, const QString& adresar);
CitanieUlohy citajUlohu(const QString& cesta);
// The file text of a task (readable by a teacher: one step per line).
QByteArray zostavUlohu(const Uloha& u);
// Writes the file text; the reason when it cannot (empty on success).
QString zapisUlohu(const QString& cesta, const Uloha& u);
// A task from the current schema and the saved readings: one step per reading with its actual
// source values and its readings expected within kPredvolenaTolerancia.
CitanieUlohy ulohaZMerani();

// The six source names, 1..6.
QString nazovZdroja(int i);
// "5 V ± 2 %", "50 mA ± 1 mA": read (designation decides the unit) and write.
std::optional<OcakavanaHodnota> rozoberOcakavanu(const QString& text, int idPrvku, QString* chyba);
QString textOcakavanej(const OcakavanaHodnota& o);
// A value with its unit and a fitting prefix ("50 mA"); a zero gets the prefix of `mierka`.
QString textVeliciny(double x, int idPrvku, bool znamienko = false, double mierka = 0);

// Do these actual source values (texts as the laboratory sent them) meet the step's settings,
// each within 1 % or 0.05 V?
bool splnaNastavenie(const KrokUlohy& k, const std::array<QString, 7>& zdroje);
// The first step whose settings they meet; -1 for none.
int krokPreNastavenie(const Uloha& u, const std::array<QString, 7>& zdroje);

bool vTolerancii(double namerane, double ocakavane, const Tolerancia& t);
// The instrument's value in a set of readings (W1..W3: the power).
QString hodnotaPristroja(int idPrvku, const MeraneHodnoty& m);

struct Porovnanie {
  std::optional<double> namerane;  // none when the reading is not a number
  double odchylka = 0;             // measured − expected
  bool ok = false;
};
Porovnanie porovnaj(const OcakavanaHodnota& o, const MeraneHodnoty& m);
// The deviation as the tolerance is given: "+0.02 V" or "+0.4 %".
QString textOdchylky(const OcakavanaHodnota& o, const Porovnanie& p);

struct StavKroku {
  int meranie = 0;  // the saved reading that belongs to the step, 1..10; 0 none
  std::vector<Porovnanie> hodnoty;  // per expected value
  bool splneny = false;
};
// Each saved reading, in order, goes to the first step it matches that has none yet; when every
// matching step has one, the newer reading takes the first's place.
std::vector<StavKroku> vyhodnotUlohu(const Uloha& u);

// The report's tag "task": the title, a table (step, instrument, expected, measured,
// deviation, ✓/✗) and "Splnené: N z M krokov". Empty without an open task.
QString htmlUlohy();
// The task panel's page: title, instructions and the checklist; `zive` (while measuring): the
// step the current settings meet is marked and its expected values checked against them.
QString htmlPaneluUlohy(const Uloha& u, const std::vector<StavKroku>& stavy, const MeraneHodnoty* zive);

// Where the task panel goes (global frame rectangles): beside the main window's right edge, level
// with its top and as tall. On a screen too narrow for both it stays on the screen, over the
// canvas's right edge, and then starts at the canvas's top `vrchPlochy`, below the top bar, so
// that the server's state and the remaining time stay in sight.
QRect miestoPaneluUlohy(const QRect& okno, int sirkaPanelu, const QRect& obrazovka, int vrchPlochy);

}  // namespace orb
