#pragma once
// What every placed source and meter should read: the circuit simulated in the client with the
// laboratory's own simulation (the same netlist, worker program and meter quantities), from the
// catalogue it has, the schema and the source settings. Window-free: it reads only what it is
// given. The simulation runs on a thread of its own, so the GUI thread never waits for it, and
// the worker program starts with the first prediction, never at program start.
#include <QObject>
#include <QString>

#include <array>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "shared/cvars.h"

namespace orb {

// One prediction's input: the catalogue, the placements in list order, and the six source
// settings as typed (U1 U2 U3 Us1 Us2 Us3; empty = 0 V).
struct VstupPredpovede {
  Katalog katalog{};
  std::vector<umiestnenie> schema;
  std::array<QString, siete::kZdrojov> zdroje;
};

// The placements 1..pocet of a schema, in list order.
std::vector<umiestnenie> umiestneniaSchemy(const Schema& schema, int pocet);

// Where the client finds its simulation worker: beside its own program, else in the installed
// program's folder; empty when neither has it.
QString predvolenyPracovnikKlienta();
// The folder of the laboratory's models and simulation settings installed with the client
// (modely.lib, simulacia.ini, katalog.txt); empty when not found.
QString adresarSimulacie();

class Predpoved : public QObject {
  Q_OBJECT
 public:
  // `adresarModelov`: modely.lib and simulacia.ini; `pracovnik`: the worker program.
  Predpoved(QString adresarModelov, QString pracovnik, QObject* parent = nullptr);
  ~Predpoved() override;

  // Asks for a prediction and returns its number. A newer request supersedes an older one: a
  // request still waiting is dropped, and a result that arrives after a newer request is not
  // announced.
  uint64_t poziadaj(VstupPredpovede vstup);
  // The number of the latest request (0: none yet).
  uint64_t posledna() const { return posledna_; }

 signals:
  // The prediction of request `poradie` by slot, as the laboratory would send it; `chyba` says
  // why there are no values (the simulator failed), else empty.
  void predpovedane(quint64 poradie, const orb::MeraneHodnoty& hodnoty, const QString& chyba);

 private:
  struct Stroj;  // the thread's side: the simulator and its catalogue
  void slucka();

  QString adresar_, pracovnik_;
  std::unique_ptr<Stroj> stroj_;
  std::mutex mutex_;
  std::condition_variable podmienka_;
  std::optional<std::pair<uint64_t, VstupPredpovede>> caka_;
  bool koniec_ = false;
  uint64_t posledna_ = 0;
  std::thread vlakno_;
};

// The predictions of one circuit at several settings, one after another on one simulator: a
// task's steps. A new series supersedes one still running.
class PredpovedKrokov : public QObject {
  Q_OBJECT
 public:
  PredpovedKrokov(QString adresarModelov, QString pracovnik, QObject* parent = nullptr);

  // The circuit `katalog` + `schema` at each of `kroky` (the six settings as typed).
  void poziadaj(const Katalog& katalog, std::vector<umiestnenie> schema,
                std::vector<std::array<QString, siete::kZdrojov>> kroky);
  // Drops the series still running: nothing more is announced for it.
  void zrus();
  bool bezi() const { return !kroky_.empty(); }

 signals:
  // Every step's prediction in the order asked; or, when step `krok` (0-based) could not be
  // simulated, why (`chyba`) and the steps before it.
  void hotove(const std::vector<orb::MeraneHodnoty>& hodnoty, const QString& chyba, int krok);

 private:
  void dalsi();
  void prisla(quint64 poradie, const MeraneHodnoty& hodnoty, const QString& chyba);

  Predpoved predpoved_;
  VstupPredpovede zaklad_;
  std::vector<std::array<QString, siete::kZdrojov>> kroky_;
  std::vector<MeraneHodnoty> hotove_;
  uint64_t caka_ = 0;  // the request this series waits for
};

}  // namespace orb
