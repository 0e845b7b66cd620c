#pragma once
// The link to the laboratory: asynchronous requests, sent one at a time in the order they
// were asked for, so a status poll can never overtake a login, a wish or a logout. The GUI
// thread never waits for the network; each request's continuation runs on it when the reply
// (or the failure) arrives.
#include <QObject>
#include <QString>

#include <deque>
#include <functional>
#include <memory>

#include "web/phpcomm.h"

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace orb {

// What a request came to: the raw reply body, or the failure of the transport.
class Vysledok {
 public:
  static Vysledok odpoved(QString surova);
  static Vysledok zlyhanie(const ChybaSpojenia& chyba);

  static Vysledok zrusene();

  bool ok() const { return !chyba_ && !zrusene_; }
  // Withdrawn before its reply came (zrusZrusitelne): nothing to handle.
  bool bolZruseny() const { return zrusene_; }
  // The raw reply; throws the transport's failure (ChybaSpojenia) when there was one, so the
  // continuation stops where the request stood and the boundary reports it.
  const QString& surova() const;
  const ChybaSpojenia* chyba() const { return chyba_.get(); }

 private:
  QString surova_;
  std::shared_ptr<const ChybaSpojenia> chyba_;
  bool zrusene_ = false;
};

class Spojenie : public QObject {
  Q_OBJECT
 public:
  using Pokracovanie = std::function<void(const Vysledok&)>;

  explicit Spojenie(QObject* rodic = nullptr);
  ~Spojenie() override;

  // The program's link (made on first use, on the calling thread, which must be the GUI thread).
  static Spojenie& hlavne();

  // The laboratory's address the requests go to.
  const QString& adresa() const;

  // Queues one request to the laboratory's address + the script's path. The continuation runs once,
  // on this object's thread, after every request queued before it has been answered.
  void posli(Skript skript, Polia polia, Pokracovanie pokracovanie, bool zrusitelna = false);

  // Withdraws the requests sent as withdrawable (the polls), queued or under way, so that a
  // user's request goes out at once; their continuations get Vysledok::zrusene().
  void zrusZrusitelne();

  // Nothing queued and nothing under way.
  bool volne() const { return !bezi_ && fronta_.empty(); }
  // Requests queued or under way.
  int pocet() const { return static_cast<int>(fronta_.size()) + (bezi_ ? 1 : 0); }

 private:
  struct Polozka {
    Skript skript;
    Polia polia;
    Pokracovanie pokracovanie;
    bool zrusitelna = false;
  };
  void dalsia();
  void dokonci(QNetworkReply* r);
  void ukonci(const Vysledok& v);

  QNetworkAccessManager* siet_ = nullptr;
  std::deque<Polozka> fronta_;
  bool bezi_ = false;
  Pokracovanie aktualne_;
  bool aktualneZrusitelne_ = false;
  QNetworkReply* odpoved_ = nullptr;
  QTimer* limitPripojenia_ = nullptr;
  QTimer* limitCelkom_ = nullptr;
  ChybaSpojenia::Druh dovodPrerusenia_ = ChybaSpojenia::Druh::Iny;
  bool zrusenaOdpoved_ = false;
};

}  // namespace orb
