/*
 * Sends requests to the laboratory's server one at a time and hands each outcome to the
 * continuation queued with it. posli queues a request and dalsia starts it; when the reply
 * finishes or is aborted, dokonci turns it into a result, and ukonci calls the continuation and
 * moves on to the next. bezi_ is set from dalsia to ukonci, odpoved_ only while a network reply is
 * under way. Whoever aborts a reply must first record why, since dokonci reads the cause from
 * those members.
 */
#include "web/spojenie.h"

#include <QCoreApplication>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>

#include <utility>
#include <vector>

#include "shared/cvars.h"
#include "shared/hlasenia.h"

namespace orb {

Vysledok Vysledok::odpoved(QString surova) {
  Vysledok v;
  v.surova_ = std::move(surova);
  return v;
}

Vysledok Vysledok::zlyhanie(const ChybaSpojenia& chyba) {
  Vysledok v;
  v.chyba_ = std::make_shared<const ChybaSpojenia>(chyba);
  return v;
}

Vysledok Vysledok::zrusene() {
  Vysledok v;
  v.zrusene_ = true;
  return v;
}

// A failure surfaces only here, as an exception in the continuation that asks for the reply. A
// withdrawn request does not throw but gives an empty text, so a continuation has to tell that
// case apart itself.
const QString& Vysledok::surova() const {
  if (chyba_) throw *chyba_;
  return surova_;
}

Spojenie::Spojenie(QObject* rodic)
    : QObject(rodic), siet_(new QNetworkAccessManager(this)), adresa_(vstavanaAdresaServera()) {
  // Only what the laboratory's requests need: no proxy looked up, nothing cached.
  siet_->setProxy(QNetworkProxy::NoProxy);
  limitPripojenia_ = new QTimer(this);
  limitPripojenia_->setSingleShot(true);
  limitCelkom_ = new QTimer(this);
  limitCelkom_->setSingleShot(true);
  auto prerus = [this](ChybaSpojenia::Druh druh) {
    if (!odpoved_) return;
    // Set before abort, which emits finished at once and so runs dokonci before returning.
    dovodPrerusenia_ = druh;
    odpoved_->abort();
  };
  connect(limitPripojenia_, &QTimer::timeout, this, [prerus] { prerus(ChybaSpojenia::Druh::CasVyprsal); });
  connect(limitCelkom_, &QTimer::timeout, this, [prerus] { prerus(ChybaSpojenia::Druh::CasVyprsal); });
}

Spojenie::~Spojenie() {
  if (odpoved_) {
    // Disconnected first, or the abort would call dokonci on an object being destroyed.
    odpoved_->disconnect(this);
    odpoved_->abort();
  }
}

Spojenie& Spojenie::hlavne() {
  static Spojenie* s = new Spojenie;  // lives to the end of the program, as the GUI thread does
  return *s;
}

void Spojenie::zapisOdpoved(const std::optional<Hlasenie>& chyba) {
  odpovedOk_ = !chyba;
  // A good reply leaves an earlier error pending; it is not cleared here.
  if (chyba) chyba_ = chyba;
}

void Spojenie::zobrazCakajucuChybu() {
  if (const std::optional<Hlasenie> c = vezmiChybu()) zobrazChybu(c->titulok, c->text);
}

// Leaves the queue and the running request alone. Requests still waiting go to the new address,
// since dalsia reads it when it starts them.
void Spojenie::obnov() {
  adresa_ = vstavanaAdresaServera();
  zlyhaniZaSebou_ = 0;
  vypadokOhlaseny_ = false;
  odpovedOk_ = false;
  chyba_.reset();
}

void Spojenie::posli(Skript skript, Polia polia, Pokracovanie pokracovanie, bool zrusitelna) {
  fronta_.push_back({skript, std::move(polia), std::move(pokracovanie), zrusitelna});
  if (!bezi_) dalsia();
}

void Spojenie::dalsia() {
  if (fronta_.empty()) return;
  Polozka p = std::move(fronta_.front());
  fronta_.pop_front();
  bezi_ = true;
  aktualne_ = std::move(p.pokracovanie);
  aktualneZrusitelne_ = p.zrusitelna;
  // Cleared for each request, so that an earlier time-out is not reported as the cause of this
  // one's end.
  dovodPrerusenia_ = ChybaSpojenia::Druh::Iny;

  QNetworkRequest r(QUrl(adresa_ + cestaSkriptu(p.skript)));
  r.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
  // Nothing is carried from one request to the next: no cookies, no redirects followed.
  r.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
  r.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
  r.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  r.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  r.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
  r.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
  const QString certifikaty = doveryhodneCertifikaty();
  if (!certifikaty.isEmpty()) {
    // Starts from the default configuration, so the file's certificates add to those already
    // accepted instead of replacing them.
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.addCaCertificates(QSslCertificate::fromPath(certifikaty));
    r.setSslConfiguration(ssl);
  }

  const QUrl url = r.url();
  if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
    // Only the web's two schemes: anything else is refused before it goes anywhere.
    ++zlyhaniZaSebou_;
    const Vysledok v = Vysledok::zlyhanie(
        ChybaSpojenia(QCoreApplication::translate("Spojenie", "Nepodporovaná adresa %1").arg(url.toString())));
    // Reported from the event loop, so that posli returns before its continuation runs. bezi_
    // stays set until then and keeps later requests waiting.
    QTimer::singleShot(0, this, [this, v] { ukonci(v); });
    return;
  }

  odpoved_ = siet_->post(r, vytvorTelo(p.polia));
  // The connect limit ends when the request has gone out (connected, TLS agreed).
  connect(odpoved_, &QNetworkReply::requestSent, limitPripojenia_, &QTimer::stop);
  connect(odpoved_, &QNetworkReply::finished, this, [this, r = odpoved_] { dokonci(r); });
  limitPripojenia_->start(static_cast<int>(casoveLimity().pripojenieMs));
  // Unlike the connect limit, this one runs on until dokonci stops it, so it also covers a slow
  // reply body.
  limitCelkom_->start(static_cast<int>(casoveLimity().celkomMs));
}

void Spojenie::zrusZrusitelne() {
  // Continuations are collected first and called after the loop: one of them may call posli, which
  // changes fronta_ and would upset the iteration.
  std::vector<Pokracovanie> zrusene;
  for (auto it = fronta_.begin(); it != fronta_.end();) {
    if (it->zrusitelna) {
      zrusene.push_back(std::move(it->pokracovanie));
      it = fronta_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& k : zrusene) {
    try {
      if (k) k(Vysledok::zrusene());
    } catch (...) {
      if (hooks().zachyteneZlyhanie) hooks().zachyteneZlyhanie();
    }
  }
  if (odpoved_ && aktualneZrusitelne_) {
    dovodPrerusenia_ = ChybaSpojenia::Druh::Iny;
    zrusenaOdpoved_ = true;
    odpoved_->abort();  // finished comes at once; dokonci hands on the withdrawal
  }
}

void Spojenie::dokonci(QNetworkReply* r) {
  limitPripojenia_->stop();
  limitCelkom_->stop();
  // Cleared before the continuation runs, so that neither a timer nor zrusZrusitelne can abort a
  // reply that has already finished.
  odpoved_ = nullptr;
  // Deleted later because this runs inside the reply's own signal and its status and body are
  // still read below.
  r->deleteLater();
  // A fresh connection for every request, as the laboratory expects of its clients.
  siet_->clearConnectionCache();

  // The flag is reset as it is read, so the next request is not taken for withdrawn. A withdrawal
  // leaves the count of failures unchanged.
  if (std::exchange(zrusenaOdpoved_, false)) {
    ukonci(Vysledok::zrusene());
    return;
  }
  const QVariant stav = r->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  Vysledok v = Vysledok::odpoved({});
  // An aborted reply may already have a status if its headers arrived; it still belongs to the
  // other branch, which reports the time-out.
  if (stav.isValid() && r->error() != QNetworkReply::OperationCanceledError) {
    const int s = stav.toInt();
    // Redirects are not followed, so a 302 also ends here as a failure.
    if (s < 200 || s > 299) {
      ++zlyhaniZaSebou_;
      v = Vysledok::zlyhanie(ChybaSpojenia(QCoreApplication::translate("Spojenie", "HTTP stav %1").arg(s),
                                           ChybaSpojenia::Druh::HttpStav, s));
    } else {
      // The request got through: an outage, if there was one, is over.
      zlyhaniZaSebou_ = 0;
      vypadokOhlaseny_ = false;
      v = Vysledok::odpoved(textOdpovede(r->readAll(), r->header(QNetworkRequest::ContentTypeHeader).toString()));
    }
  } else {
    ChybaSpojenia::Druh druh = ChybaSpojenia::Druh::Iny;
    switch (r->error()) {
      case QNetworkReply::OperationCanceledError:
        druh = dovodPrerusenia_;
        break;
      case QNetworkReply::TimeoutError:
        druh = ChybaSpojenia::Druh::CasVyprsal;
        break;
      case QNetworkReply::ConnectionRefusedError:
      case QNetworkReply::HostNotFoundError:
      case QNetworkReply::ProxyNotFoundError:
        druh = ChybaSpojenia::Druh::Nedostupny;
        break;
      default:
        break;
    }
    QString text = r->errorString();
    // For an aborted reply Qt's own text speaks of a cancelled operation, so a time-out gets its
    // own wording.
    if (druh == ChybaSpojenia::Druh::CasVyprsal)
      text = QCoreApplication::translate("Spojenie", "Čas na odpoveď vypršal");
    ++zlyhaniZaSebou_;
    v = Vysledok::zlyhanie(ChybaSpojenia(text, druh));
  }

  ukonci(v);
}

void Spojenie::ukonci(const Vysledok& v) {
  // Taken out and bezi_ cleared before the call, because the continuation may call posli, which
  // then starts a request at once and fills aktualne_ anew.
  Pokracovanie k = std::move(aktualne_);
  aktualne_ = nullptr;
  bezi_ = false;
  // The continuation is a handler that Qt calls: nothing may pass through here.
  try {
    if (k) k(v);
  } catch (...) {
    if (hooks().zachyteneZlyhanie) hooks().zachyteneZlyhanie();
  }
  // If the continuation has already started a request through posli, another start here would put
  // two on the way together.
  if (!bezi_) dalsia();
}

}  // namespace orb
