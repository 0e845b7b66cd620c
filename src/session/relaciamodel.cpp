#include "session/relaciamodel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <memory>

#include "session/sprava.h"
#include "web/prikazy.h"

namespace orb {

namespace {

int64_t monotonneHodiny() {
  static QElapsedTimer t;
  if (!t.isValid()) t.start();
  return static_cast<int64_t>(t.elapsed());
}

// The minutes of a success reply: a decimal integer that fits the countdown.
bool minutyRelacie(const QString& t, int32_t& minuty) {
  if (t.isEmpty()) return false;
  for (QChar z : t)
    if (z < u'0' || z > u'9') return false;
  bool ok = false;
  const qlonglong v = t.toLongLong(&ok, 10);
  if (!ok || v > std::numeric_limits<int32_t>::max() / 60) return false;
  minuty = static_cast<int32_t>(v);
  return true;
}

}  // namespace

Prihlasenie rozoberPrihlasenie(const QString& odpoved) {
  Prihlasenie p;
  p.odpoved = odpoved;
  if (odpoved.contains(QLatin1String("SUCCESED"), Qt::CaseInsensitive)) {
    QStringList polozky;
    rozdelText(QLatin1Char(';'), odpoved, polozky);
    p.kod = polozky.size() > 2 ? polozky[2] : QString();
    p.minutyText = polozky.size() > 1 ? polozky[1] : QString();
    const bool platna = !p.kod.isEmpty() && minutyRelacie(p.minutyText, p.minuty);
    p.druh = platna ? Prihlasenie::Druh::Udelene : Prihlasenie::Druh::Neuplne;
  } else if (odpoved.contains(QLatin1String("FAILED"), Qt::CaseInsensitive)) {
    p.druh = Prihlasenie::Druh::Zamietnute;
  } else {
    p.druh = Prihlasenie::Druh::Nezname;
  }
  return p;
}

QString Prihlasenie::naZobrazenie() const {
  QString t = odpoved;
  if (!kod.isEmpty()) t.replace(kod, QStringLiteral("***"));
  return t;
}

Relacia::Relacia(Spojenie& spojenie, QObject* rodic)
    : QObject(rodic), hodiny(monotonneHodiny), spojenie_(spojenie) {
  poll_ = new QTimer(this);
  poll_->setInterval(kIntervalPollingu);
  connect(poll_, &QTimer::timeout, this, [this] { vykonaj([this] { tikPollu(); }); });
  odpocet_ = new QTimer(this);
  odpocet_->setInterval(1000);
  odpocet_->setTimerType(Qt::PreciseTimer);  // the countdown's seconds, one per tick
  connect(odpocet_, &QTimer::timeout, this, [this] { vykonaj([this] { tikOdpoctu(); }); });
  pauzaCasovac_ = new QTimer(this);
  pauzaCasovac_->setSingleShot(true);
  connect(pauzaCasovac_, &QTimer::timeout, this, [this] {
    if (auto k = std::exchange(poPauze_, nullptr)) vykonaj(k);
  });
}

void Relacia::vykonaj(const std::function<void()>& f) {
  if (hranica)
    hranica(f);
  else
    f();
}

void Relacia::nastavStav(int32_t s) {
  if (stav_ == s) return;
  const int32_t stary = stav_;
  prelom();
  stav_ = s;
  emit stavZmeneny(s, stary);
}

void Relacia::nastavIntervalPollingu() {
  const int ms = intervalPollingu(spojenie_.zlyhaniZaSebou());
  if (poll_->interval() != ms) poll_->setInterval(ms);
}

void Relacia::spustiPolling() {
  poll_->setInterval(kIntervalPollingu);
  poll_->start();
}

bool Relacia::tikPollu() {
  if (pollBezi_ || prihlasovanieBezi_) return false;
  pollBezi_ = true;
  const uint64_t epocha = epocha_;
  const bool realne = meria();
  const Prikaz p = realne ? prikazRealnych(kod_) : prikazStavu();
  spojenie_.posli(
      p.skript, p.polia,
      [this, epocha, realne](const Vysledok& v) {
        pollBezi_ = false;
        if (v.bolZruseny() || epocha != epocha_) return;
        vykonaj([&] {
          if (const ChybaSpojenia* chyba = v.chyba())
            spojenieZlyhalo(*chyba);
          else if (realne)
            poRealnych(v.surova());
          else
            poStave(v.surova());
        });
      },
      true);
  return true;
}

void Relacia::spojenieZlyhalo(const ChybaSpojenia& chyba) {
  emit vypadok(chyba);
  poZlyhaniSpojenia();
}

void Relacia::poZlyhaniSpojenia() {
  if (meria())
    nastavIntervalPollingu();  // a session is always polled, more slowly while failures last
  else
    poll_->stop();  // until "Reštart spojenia" or a session
}

void Relacia::poStave(const QString& surova) {
  const Spracovane<int> s = spracujStav(surova);
  spojenie_.zapisOdpoved(s.chyba);
  if (!s.ok()) {
    poll_->stop();
    return;
  }
  emit zaznam(QCoreApplication::translate("Relacia", "Nacitany stav servera: ") + QString::number(s.hodnota));
  nastavStav(s.hodnota);
}

void Relacia::poRealnych(const QString& surova) {
  const OdpovedRealnych r = spracujRealne(surova);
  if (r.odmietnuty) {
    // The laboratory no longer knows the session: it ends here, then the message says why.
    ukonci(KoniecRelacie::OdmietnutyKod);
  } else {
    spojenie_.zapisOdpoved(r.chyba);
  }
  nastavIntervalPollingu();  // the request got through: back to the regular interval
  emit zaznam(r.text);
  if (!meria()) return;
  if (r.hodnoty) hodnoty_ = *r.hodnoty;
  emit hodnotyPrisli(hodnoty_);
}

void Relacia::zrusPoll() {
  prelom();
  spojenie_.zrusZrusitelne();
}

void Relacia::restart() {
  poll_->stop();
  pauzaCasovac_->stop();
  nastavStav(static_cast<int32_t>(Stav::Zistujem));
  // The one-second pause before polling again runs on a timer: the window stays live meanwhile.
  auto zapni = [this] { spustiPolling(); };
  if (pauza) {
    pauza(1000, zapni);
  } else {
    poPauze_ = zapni;
    pauzaCasovac_->start(1000);
  }
}

void Relacia::restartMerania() {
  // A session is never left behind: only the polling of its readings starts afresh; a poll
  // hanging on the link is withdrawn and the next one goes out now.
  zrusPoll();
  spustiPolling();
  tikPollu();
}

void Relacia::zastav() {
  poll_->stop();
  odpocet_->stop();
  pauzaCasovac_->stop();
  poPauze_ = nullptr;
}

void Relacia::prihlas(const QString& login, const QString& heslo, const QString& spravaSchemy,
                      std::function<void(const Prihlasenie&)> pokracovanie) {
  prihlasovanieBezi_ = true;
  prelom();
  spojenie_.zrusZrusitelne();  // a poll hanging on a slow laboratory does not hold the user up
  const Prikaz p = prikazPrihlasenia(login, heslo, spravaSchemy);
  spojenie_.posli(p.skript, p.polia, [this, k = std::move(pokracovanie)](const Vysledok& v) {
    prihlasovanieBezi_ = false;
    vykonaj([&] {
      Prihlasenie r;
      if (const ChybaSpojenia* chyba = v.chyba()) {
        r.druh = Prihlasenie::Druh::Vypadok;
        spojenieZlyhalo(*chyba);
      } else {
        const Spracovane<QString> odpoved = spracujPrihlasenie(v.surova());
        spojenie_.zapisOdpoved(odpoved.chyba);
        r = rozoberPrihlasenie(odpoved.hodnota);
        if (r.druh == Prihlasenie::Druh::Nezname && !odpoved.ok()) r.druh = Prihlasenie::Druh::Chyba;
      }
      const bool udelene = r.druh == Prihlasenie::Druh::Udelene || r.druh == Prihlasenie::Druh::Neuplne;
      if (udelene && zatvara_) {
        // Granted while the program closes: nobody will measure, so the session goes back.
        r.druh = Prihlasenie::Druh::Vratene;
        if (!r.kod.isEmpty()) {
          kod_ = r.kod;
          odhlas();
        }
      } else if (r.druh == Prihlasenie::Druh::Neuplne) {
        // No session can run without its length and code: the measuring state is left at once
        // (the code keeps its value); the caller tells the reply after the Logout.
        nastavStav(static_cast<int32_t>(Stav::Meriam));
        ukonci(KoniecRelacie::NeuplnePrihlasenie);
      }
      if (k) k(r);
      if (r.druh == Prihlasenie::Druh::Udelene) zacni(r);
    });
  });
}

void Relacia::zacni(const Prihlasenie& p) {
  nastavStav(static_cast<int32_t>(Stav::Meriam));
  emit zaznam(QCoreApplication::translate("Relacia", "Nacitany cas: ") + p.minutyText);
  kod_ = p.kod;
  zostava_ = p.minuty * 60;
  pridelene_ = zostava_;
  zaciatokOdpoctu_ = hodiny();
  odpocet_->start();
  // A session is always polled, even after a failed status poll switched the polling off.
  if (!poll_->isActive()) {
    nastavIntervalPollingu();
    poll_->start();
  }
  emit relaciaZacala();
}

void Relacia::posliZelanie(const QString& zelanie) {
  const Prikaz p = prikazZelania(kod_, zelanie);
  spojenie_.zrusZrusitelne();
  spojenie_.posli(p.skript, p.polia, [this](const Vysledok& v) {
    vykonaj([&] {
      if (const ChybaSpojenia* chyba = v.chyba()) {
        spojenieZlyhalo(*chyba);
        return;
      }
      const OdpovedRealnych r = spracujRealne(v.surova());
      if (r.hodnoty && meria()) hodnoty_ = *r.hodnoty;
      if (!r.odmietnuty) {
        spojenie_.zapisOdpoved(r.chyba);
        return;
      }
      // A session the user has ended meanwhile is not ended again; the message comes all the same.
      if (meria())
        ukonci(KoniecRelacie::OdmietnuteZelanie);
      else
        ohlasPoOdhlaseni(kKoniecZelania);
    });
  });
}

void Relacia::ukonci(KoniecRelacie dovod) {
  if (!meria()) return;
  // Ending a session never depends on reaching the laboratory: the Logout goes out, the
  // session ends here at once, and a Logout that fails is told like any other failure.
  odhlas();
  odpocet_->stop();
  hodnoty_.vymaz();
  restart();
  emit relaciaSkoncila(dovod);
  if (dovod == KoniecRelacie::OdmietnutyKod) ohlasPoOdhlaseni(kKoniecMerania);
  if (dovod == KoniecRelacie::OdmietnuteZelanie) ohlasPoOdhlaseni(kKoniecZelania);
}

void Relacia::ohlasPoOdhlaseni(const QString& sprava) {
  // The message comes after whatever the Logout leaves, so that nothing replaces it; the wait
  // ends at the latest when the link gives the Logout up.
  pockajNaOdhlasenie(static_cast<int>(casoveLimity().celkomMs) + 1000,
                     [this, sprava] { vykonaj([&] { spojenie_.zapisOdpoved(chybaOdmietnutia(sprava)); }); });
}

void Relacia::odhlas() {
  ++odhlasovani_;
  prelom();
  spojenie_.zrusZrusitelne();
  const Prikaz p = prikazOdhlasenia(kod_);
  spojenie_.posli(p.skript, p.polia, [this](const Vysledok& v) {
    --odhlasovani_;
    vykonaj([&] {
      // A failed Logout says nothing about the polling: only the outage is told.
      if (const ChybaSpojenia* chyba = v.chyba())
        emit vypadok(*chyba);
      else if (v.ok())
        spojenie_.zapisOdpoved(spracujOdhlasenie(v.surova()));
    });
    if (odhlasovani_ == 0) emit odhlasenieVybavene();
  });
}

void Relacia::obnov() {
  zastav();
  pollBezi_ = false;
  prihlasovanieBezi_ = false;
  zatvara_ = false;
  odhlasovani_ = 0;
  zaciatokOdpoctu_ = 0;
  pridelene_ = 0;
  stav_ = 0;
  kod_.clear();
  zostava_ = 0;
  hodnoty_.vymaz();
  hodiny = monotonneHodiny;
  pauza = nullptr;
  poll_->setInterval(kIntervalPollingu);
  prelom();
}

void Relacia::tikOdpoctu() {
  if (zostava_ == 0) {
    odpocet_->stop();
    ukonci(KoniecRelacie::CasVyprsal);
    return;
  }
  zostava_ = zostavaPodlaHodin(zostava_);
  emit zostavaZmenena(zostava_);
}

int32_t Relacia::zostavaPodlaHodin(int32_t doteraz) const {
  // Whole seconds gone, rounded: a tick a little early or late still counts as its second.
  const int64_t preslo = (hodiny() - zaciatokOdpoctu_ + 500) / 1000;
  const int64_t podlaHodin = std::max<int64_t>(0, static_cast<int64_t>(pridelene_) - preslo);
  return static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(doteraz) - 1, podlaHodin));
}

void Relacia::pockajNaOdhlasenie(int ms, std::function<void()> potom) {
  auto hotovo = std::make_shared<bool>(false);
  auto raz = [hotovo, potom = std::move(potom)] {
    if (*hotovo) return;
    *hotovo = true;
    if (potom) potom();
  };
  if (odhlasovani_ == 0) {
    raz();
    return;
  }
  auto* casovac = new QTimer(this);
  casovac->setSingleShot(true);
  auto spojenie = std::make_shared<QMetaObject::Connection>();
  *spojenie = connect(this, &Relacia::odhlasenieVybavene, this, [raz, casovac, spojenie] {
    QObject::disconnect(*spojenie);
    casovac->deleteLater();
    raz();
  });
  connect(casovac, &QTimer::timeout, this, [raz, casovac, spojenie] {
    QObject::disconnect(*spojenie);
    casovac->deleteLater();
    raz();
  });
  casovac->start(ms);
}

}  // namespace orb
