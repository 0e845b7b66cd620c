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
#include <optional>
#include <utility>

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

  // A link to the built-in address (vstavanaAdresaServera).
  explicit Spojenie(QObject* rodic = nullptr);
  ~Spojenie() override;

  // The program's link (made on first use, on the calling thread, which must be the GUI thread).
  static Spojenie& hlavne();

  // ---- the link's record ----
  // The laboratory's address the requests go to (requests already sent keep theirs).
  const QString& adresa() const { return adresa_; }
  void nastavAdresu(QString adresa) { adresa_ = std::move(adresa); }
  // Requests in a row that could not be carried out; the next one that gets through ends the
  // outage they make.
  int zlyhaniZaSebou() const { return zlyhaniZaSebou_; }
  // Whether the outage has been told (once per outage).
  bool vypadokOhlaseny() const { return vypadokOhlaseny_; }
  void nastavVypadokOhlaseny(bool ohlaseny) { vypadokOhlaseny_ = ohlaseny; }

  // ---- what the last reply came to, and the error pending for the user ----
  // The last reply handled was not marked as failed by the laboratory.
  bool odpovedOk() const { return odpovedOk_; }
  // A reply handled (Spracovane::chyba): ok, or not ok with its error pending.
  void zapisOdpoved(const std::optional<Hlasenie>& chyba);
  // An error pending for the user that no reply brought (a failed request, an interrupted
  // start): what the last reply came to stays.
  void nastavChybu(Hlasenie chyba) { chyba_ = std::move(chyba); }
  const std::optional<Hlasenie>& chyba() const { return chyba_; }
  // Takes the pending error away.
  std::optional<Hlasenie> vezmiChybu() { return std::exchange(chyba_, std::nullopt); }
  // Shows the pending error, if there is one, once.
  void zobrazCakajucuChybu();

  // The record and the pending error back to a new link's (the requests are left alone).
  void obnov();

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

  QString adresa_;
  int zlyhaniZaSebou_ = 0;
  bool vypadokOhlaseny_ = false;
  bool odpovedOk_ = false;
  std::optional<Hlasenie> chyba_;
};

}  // namespace orb
