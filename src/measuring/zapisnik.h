#pragma once
// The measurement notebook: an SQLite file that keeps, as they happen, every session, source
// setting, reading, saved reading, task result and report, and the schema being edited, so
// that nothing measured is lost with the process. Window-free: what it records comes in as
// parameters. The GUI thread only queues records; one writer thread of its own owns the
// database connection and commits whatever has queued up in one transaction.
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "shared/cvars.h"

class QLockFile;

namespace orb {

// The notebook's file in the user's data folder ($XDG_DATA_HOME/orbeta/zapisnik.sqlite).
QString predvolenyZapisnik();

// A session as the notebook lists it.
struct ZaznamRelacie {
  qint64 id = 0;
  QDateTime zaciatok;
  QDateTime koniec;      // invalid while it runs, or when the program died in it
  QString dovod;         // why it ended
  QString adresa;        // the laboratory
  QString pouzivatel;    // the login name
  QByteArray schema;     // the schema sent, as a schema file's bytes (relacia() only)
  QString popis;         // the schema in short: its sources and meters
  int minuty = 0;        // the granted time
  QString uloha;         // the open task's name, empty without one
  QString vysledokUlohy; // its result when last evaluated
  int citani = 0;        // readings received
  int ulozenych = 0;     // saved readings
};

struct ZaznamCitania {
  QDateTime cas;
  MeraneHodnoty hodnoty;
};

struct ZaznamUlozenej {
  qint64 seria = 0;
  int poradie = 0;  // 1..10 within its series
  QDateTime cas;
  MeraneHodnoty hodnoty;
  MeraneHodnoty predpoved;  // what the schema predicted when it was saved (empty: nothing)
};

struct ZaznamNastavenia {
  QDateTime cas;
  std::array<QString, 7> zelane;  // 1..6: U1 U2 U3 Us1 Us2 Us3
};

struct ZaznamVystupu {
  QDateTime cas;
  QString druh;  // "report" or "csv"
  QString cesta;
};

// What an unclean exit left: the last schema on the canvas and the series of saved readings
// that was being filled.
struct Obnova {
  QByteArray schema;
  qint64 seria = 0;
  std::vector<MeraneHodnoty> ulozene;  // reading 1 first
  std::vector<MeraneHodnoty> predpovede;  // beside each, its prediction (empty: none)
  int neodovzdane = 0;  // of them, those saved after the run's last report or CSV
};

// How the opening went.
struct Otvorenie {
  // Odlozeny: the file opens with the first record (Zapisnik::otvorPriPrvomZazname).
  enum class Stav { Otvoreny, NovyZaPoskodeny, Nedostupny, Odlozeny };
  Stav stav = Stav::Nedostupny;
  QString sprava;                // for the user: empty when all is well
  std::optional<Obnova> obnova;  // set after an unclean exit that left something
};

// The saved readings a stored session's report shows: its last series (at most ten), with the
// prediction each was saved with.
struct SeriaNaReport {
  std::vector<MeraneHodnoty> hodnoty;
  std::vector<MeraneHodnoty> predpovede;
};
SeriaNaReport ulozeneNaReport(const std::vector<ZaznamUlozenej>& ulozene);

// The measured values in the order of the wire, as one text (stored) and back.
QString textHodnot(const MeraneHodnoty& h);
MeraneHodnoty hodnotyZTextu(const QString& t);

class Zapisnik {
 public:
  static constexpr int kVerzia = 3;

  Zapisnik();
  // Writes what is queued and closes; marks the run as ended cleanly when uzavri() was called.
  ~Zapisnik();
  Zapisnik(const Zapisnik&) = delete;
  Zapisnik& operator=(const Zapisnik&) = delete;

  // Opens (or creates) the file on the writer thread and calls `hotovo` on the thread of
  // `kontext` (the GUI's) when done. Records made meanwhile wait for it; after a failure they
  // are dropped. A damaged file is kept aside under a name of its own and a fresh one made; a
  // file in use by another running program, or a folder that cannot be written, leaves the
  // notebook off.
  void otvor(const QString& cesta, QObject* kontext, std::function<void(const Otvorenie&)> hotovo);
  // The same, but a run that records nothing never opens the file nor loads SQLite: it opens
  // with the first record. Only the lock is taken now, so a second running program is told at
  // once. A lock that a program which died left behind means an unclean exit: then the file is
  // opened now, for what that run left. `hotovo` hears "Odlozeny" at once for a deferred file,
  // and again, with how it went, when the first record opens it.
  void otvorPriPrvomZazname(const QString& cesta, QObject* kontext, std::function<void(const Otvorenie&)> hotovo);
  // Open (or waiting for its first record to open) and writing: records are kept.
  bool zapisuje() const;
  QString cesta() const { return cesta_; }
  // A write failed after opening (a full disk, the file taken away): the reason, once; the
  // notebook records nothing more.
  void priChybe(QObject* kontext, std::function<void(const QString&)> chyba);

  // ---- records (GUI thread: they only queue) ----
  void zacniRelaciu(const QDateTime& cas, const QString& adresa, const QString& pouzivatel,
                    const QByteArray& schema, const QString& popis, int minuty);
  void ukonciRelaciu(const QDateTime& cas, const QString& dovod);
  void nastavenie(const QDateTime& cas, const std::array<QString, 7>& zelane);
  void citanie(const QDateTime& cas, const MeraneHodnoty& h);
  // `predpoved`: what the schema predicted when it was saved (empty: nothing).
  void ulozene(const QDateTime& cas, int poradie, const MeraneHodnoty& h, const MeraneHodnoty& predpoved = {});
  // The saved readings start again at 1 in a series of their own.
  void novaSeria();
  // The saved readings go on in an earlier series (one restored after an unclean exit).
  void pokracujSeriu(qint64 seria);
  void uloha(const QString& nazov, const QString& vysledok);
  void vystup(const QDateTime& cas, const QString& druh, const QString& cesta);
  // The schema on the canvas, kept for recovery after each edit.
  void schema(const QByteArray& obsah);
  // The program closes as it should: no recovery offered at the next start.
  void uzavri();

  // Waits until everything queued so far is committed (tests, the benchmark, the close).
  bool dopis(int ms = 5000);

 private:
  struct Stav;
  struct Odlozene;  // an opening that waits for the first record
  using Zaznam = std::function<void(Stav&)>;
  void pridaj(Zaznam z);
  void beh();
  void spustiOtvorenie(QObject* kontext, std::function<void(const Otvorenie&)> hotovo,
                       std::unique_ptr<QLockFile> zamok);

  QString cesta_;
  std::unique_ptr<Stav> stav_;
  mutable std::mutex m_;
  std::condition_variable cv_;
  std::condition_variable hotovoCv_;
  std::deque<Zaznam> fronta_;
  bool koniec_ = false;
  bool otvoreny_ = false;   // the writer took the file
  bool vypnuty_ = false;    // failed: records are dropped
  bool pracuje_ = false;    // a batch is being written
  std::unique_ptr<Odlozene> odlozene_;
  QPointer<QObject> kontextChyby_;
  std::function<void(const QString&)> chyba_;
  std::thread vlakno_;
};

// Reads the notebook for the window (GUI thread): a connection of its own, read only, so the
// writer goes on meanwhile.
class CitacZapisnika {
 public:
  explicit CitacZapisnika(const QString& cesta);
  ~CitacZapisnika();
  CitacZapisnika(const CitacZapisnika&) = delete;
  CitacZapisnika& operator=(const CitacZapisnika&) = delete;
  bool otvoreny() const { return !spojenie_.isEmpty(); }

  // Newest first; with a date, only the sessions begun that day.
  std::vector<ZaznamRelacie> relacie(const QDate& den = QDate()) const;
  std::optional<ZaznamRelacie> relacia(qint64 id) const;
  std::vector<ZaznamCitania> citania(qint64 relacia) const;
  std::vector<ZaznamUlozenej> ulozene(qint64 relacia) const;
  std::vector<ZaznamNastavenia> nastavenia(qint64 relacia) const;
  std::vector<ZaznamVystupu> vystupy(qint64 relacia) const;

 private:
  QString spojenie_;
};

}  // namespace orb
