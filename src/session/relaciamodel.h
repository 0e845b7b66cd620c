#pragma once
// The measuring session without its windows: the state, what is under way on the link, the
// countdown by the clock. The windows call its operations and react in the continuations;
// nothing here waits for the network or reads a widget.
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>

#include "web/spojenie.h"

class QTimer;

namespace orb {

class Relacia : public QObject {
  Q_OBJECT
 public:
  // The laboratory's state codes; the laboratory may send others, which are kept as they are.
  enum class Stav : int32_t { Zistujem = 0, Volny = 1, Obsadeny = 2, Meriam = 3, Offline = 4 };
  using Hodiny = std::function<int64_t()>;  // monotonic milliseconds

  explicit Relacia(Spojenie& spojenie, QObject* rodic = nullptr);

  // The program's session, on the program's link.
  static Relacia& hlavna();

  // The state. Its store is cv().stavServera, the name the program's code reads; only the
  // session's operations write it.
  static int32_t stav();
  static bool meria() { return stav() == static_cast<int32_t>(Stav::Meriam); }
  void nastavStav(int32_t s);

  // One poll: "GetReal" while measuring, else "ServerStatus". Sends nothing (returns false)
  // while a poll or a login is under way. The continuation runs only when the session is still
  // where it was when the poll went out; a reply that a login, logout or restart has overtaken
  // is dropped.
  bool poll(std::function<void(const Vysledok&)> pokracovanie);
  // Withdraws a poll that is queued or under way (its continuation does not run), so that the
  // next poll goes out at once.
  void zrusPoll();
  // The user's requests withdraw a poll that is queued or under way (its reply would come too
  // late to matter), so that they go out at once.
  // "Authentication"; the continuation gets the reply.
  void prihlas(const QString& login, const QString& heslo, const QString& spravaSchemy,
               std::function<void(const Vysledok&)> pokracovanie);
  // "SetWish".
  void posliZelanie(const QString& zelanie, std::function<void(const Vysledok&)> pokracovanie);
  // "Logout" with the access code; its reply is handled here (it empties the measured values),
  // the continuation may add to it.
  void odhlas(std::function<void(const Vysledok&)> pokracovanie = {});

  // The countdown follows the clock from the granted seconds; a tick that comes late (a busy
  // machine, a suspended one) shows what is really left.
  void spustiOdpocet(int32_t sekundy);
  // The seconds left at this tick: one less than at the last tick at least, and no more than
  // the clock leaves.
  int32_t tikOdpoctu(int32_t doteraz) const;
  Hodiny hodiny;

  // Back to the start (tests): nothing under way, every reply still on its way dropped.
  void obnov();

  // Runs `potom` once no Logout is under way, or after `ms` at the latest.
  void pockajNaOdhlasenie(int ms, std::function<void()> potom);

 signals:
  // The last Logout under way has been answered (or has failed).
  void odhlasenieVybavene();

 private:
  // A change that every reply still on its way must not undo (a session ended or restarted).
  void prelom() { ++epocha_; }

  Spojenie& spojenie_;
  bool pollBezi_ = false;
  bool prihlasovanieBezi_ = false;
  int odhlasovani_ = 0;
  uint64_t epocha_ = 0;
  int64_t zaciatokOdpoctu_ = 0;
  int32_t pridelene_ = 0;
};

}  // namespace orb
