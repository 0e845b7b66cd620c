#pragma once
// The measuring session without its windows. It owns everything the session is: the state, the
// access code, the remaining time and its countdown, the polling and its back-off, the restart
// pause, and the replies parsed into values. The windows call its operations and react to its
// signals; nothing here waits for the network or reads a widget.
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>

#include "shared/cvars.h"
#include "web/spojenie.h"

class QTimer;

namespace orb {

// What a login came to, parsed once.
struct Prihlasenie {
  enum class Druh {
    Udelene,     // "SUCCESED;minutes;code": the session runs
    Neuplne,     // a success without a usable length or code: no session can run
    Zamietnute,  // "FAILED": wrong name or password
    Chyba,       // the laboratory's error or a failed request: the reason is pending
    Nezname,     // any other reply
    Vratene,     // granted while the program closes: given back at once
    Vypadok,     // the request could not be carried out (told as an outage)
  };
  Druh druh = Druh::Nezname;
  QString odpoved;   // the decoded reply
  int32_t minuty = 0;
  QString minutyText;  // as the reply gives them
  QString kod;
  // The reply as it may be shown: the access code, when there is one, masked.
  QString naZobrazenie() const;
};
Prihlasenie rozoberPrihlasenie(const QString& odpoved);

// Why a session ended.
enum class KoniecRelacie {
  Pouzivatel,       // "KONIEC", "Odpojiť" or the program closing
  CasVyprsal,       // the countdown reached zero
  OdmietnutyKod,    // the laboratory no longer knows the code (GetReal)
  OdmietnuteZelanie,// the same, told by SetWish
  NeuplnePrihlasenie,
};

class Relacia : public QObject {
  Q_OBJECT
 public:
  // The laboratory's state codes; the laboratory may send others, which are kept as they are.
  enum class Stav : int32_t { Zistujem = 0, Volny = 1, Obsadeny = 2, Meriam = 3, Offline = 4 };
  using Hodiny = std::function<int64_t()>;  // monotonic milliseconds
  // Runs a handler of the session's own timers and replies at the program's error boundary.
  using Hranica = std::function<void(const std::function<void()>&)>;

  // The application owns its one session and hands it to whoever uses it.
  explicit Relacia(Spojenie& spojenie, QObject* rodic = nullptr);

  // ---- what the session is (read-only) ----
  // The state code (the laboratory's code, as the top bar shows it).
  int32_t stav() const { return stav_; }
  bool meria() const { return stav_ == static_cast<int32_t>(Stav::Meriam); }
  const QString& kod() const { return kod_; }
  // The laboratory's address (the link's).
  const QString& adresa() const { return spojenie_.adresa(); }
  // The link the session's requests go on (its record and the error pending for the user).
  Spojenie& spojenie() const { return spojenie_; }
  // Seconds left of a granted session.
  int32_t zostava() const { return zostava_; }
  // The last readings the laboratory sent in this session (emptied when it ends).
  const MeraneHodnoty& hodnoty() const { return hodnoty_; }

  // ---- polling ----
  // The poll timer (its interval follows the failures in a row; stopped while polling is off).
  QTimer& casovacPollu() { return *poll_; }
  // The countdown's one-second timer (runs while a session does).
  QTimer& casovacOdpoctu() { return *odpocet_; }
  // Polling on at the regular interval (the start, a session granted).
  void spustiPolling();
  // One tick: "GetReal" while measuring, else "ServerStatus". Sends nothing (false) while a
  // poll or a login is under way. A reply that a login, logout or restart has overtaken is
  // dropped.
  bool tikPollu();
  // Withdraws a poll that is queued or under way, so that the next one goes out at once.
  void zrusPoll();
  // "Reštart spojenia" outside a session: state 0, then after a one-second pause polling again.
  void restart();
  // "Reštart spojenia" in a session: the session goes on, its polling starts afresh now.
  void restartMerania();
  // A request that could not be carried out: told (vypadok), and the polling rule applied.
  void spojenieZlyhalo(const ChybaSpojenia& chyba);
  // The polling rule after a failed request: a session is polled on, more slowly while the
  // failures last; outside one polling stops until a restart or a session.
  void poZlyhaniSpojenia();
  // Every timer of the session stopped (the program closes).
  void zastav();
  // The restart's pause: runs the continuation after that many milliseconds; replaceable so
  // tests need not wait.
  std::function<void(int, std::function<void()>)> pauza;

  // ---- the user's requests ----
  // "Authentication". A granted session starts here (state, code, time, countdown, polling)
  // before the continuation gets what the login came to.
  void prihlas(const QString& login, const QString& heslo, const QString& spravaSchemy,
               std::function<void(const Prihlasenie&)> pokracovanie);
  // "SetWish". A refused code ends the session (with why); the values go to hodnoty().
  void posliZelanie(const QString& zelanie);
  // Ends a running session: the Logout goes out and the session ends here at once, whether
  // the laboratory is reached or not; polling restarts after the pause. Nothing when none runs.
  void ukonci(KoniecRelacie dovod = KoniecRelacie::Pouzivatel);
  // The program is closing: a login granted from now on is given back at once.
  void zatvaraSa() { zatvara_ = true; }
  bool zatvara() const { return zatvara_; }

  // A line for the session log (zaznam), from whoever acts for the session.
  void zaznamenaj(const QString& riadok) { emit zaznam(riadok); }

  // ---- the countdown ----
  // One second of the countdown (the timer Timer1): the time left follows the clock, and at
  // zero the session ends.
  void tikOdpoctu();
  // The seconds left at this tick: one less than at the last tick at least, and no more than
  // the clock leaves.
  int32_t zostavaPodlaHodin(int32_t doteraz) const;
  Hodiny hodiny;

  Hranica hranica;

  // Back to the start (tests): nothing under way, every reply still on its way dropped.
  void obnov();

  // Runs `potom` once no Logout is under way, or after `ms` at the latest.
  void pockajNaOdhlasenie(int ms, std::function<void()> potom);

 signals:
  void stavZmeneny(int32_t novy, int32_t stary);
  // A granted login: the session runs.
  void relaciaZacala();
  // The session has ended (why); the Logout is on its way.
  void relaciaSkoncila(orb::KoniecRelacie dovod);
  // A poll's readings, as the laboratory sent them.
  void hodnotyPrisli(const orb::MeraneHodnoty& hodnoty);
  // The countdown moved.
  void zostavaZmenena(int32_t sekundy);
  // A line for the session log.
  void zaznam(const QString& riadok);
  // A request that could not be carried out (told once per outage by whoever listens).
  void vypadok(const orb::ChybaSpojenia& chyba);
  // The last Logout under way has been answered (or has failed).
  void odhlasenieVybavene();

 private:
  friend struct RelaciaSkusky;  // tests put the session into a state without a laboratory
  void nastavStav(int32_t s);
  // A change that every reply still on its way must not undo (a session ended or restarted).
  void prelom() { ++epocha_; }
  void vykonaj(const std::function<void()>& f);
  void zacni(const Prihlasenie& p);
  void ohlasPoOdhlaseni(const QString& sprava);
  void poStave(const QString& surova);
  void poRealnych(const QString& surova);
  void odhlas();
  void nastavIntervalPollingu();

  Spojenie& spojenie_;
  int32_t stav_ = 0;
  QString kod_;
  int32_t zostava_ = 0;
  MeraneHodnoty hodnoty_;
  QTimer* poll_ = nullptr;
  QTimer* odpocet_ = nullptr;
  QTimer* pauzaCasovac_ = nullptr;
  std::function<void()> poPauze_;
  bool pollBezi_ = false;
  bool prihlasovanieBezi_ = false;
  bool zatvara_ = false;
  int odhlasovani_ = 0;
  uint64_t epocha_ = 0;
  int64_t zaciatokOdpoctu_ = 0;
  int32_t pridelene_ = 0;
};

}  // namespace orb
