#include "session/relaciamodel.h"

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <memory>

#include "shared/cvars.h"
#include "web/prikazy.h"

namespace orb {

namespace {
int64_t monotonneHodiny() {
  static QElapsedTimer t;
  if (!t.isValid()) t.start();
  return static_cast<int64_t>(t.elapsed());
}
}  // namespace

Relacia::Relacia(Spojenie& spojenie, QObject* rodic) : QObject(rodic), hodiny(monotonneHodiny), spojenie_(spojenie) {}

Relacia& Relacia::hlavna() {
  static Relacia* r = new Relacia(Spojenie::hlavne());
  return *r;
}

int32_t Relacia::stav() { return cv().stavServera; }

void Relacia::nastavStav(int32_t s) {
  if (cv().stavServera != s) prelom();
  cv().stavServera = s;
}

bool Relacia::poll(std::function<void(const Vysledok&)> pokracovanie) {
  if (pollBezi_ || prihlasovanieBezi_) return false;
  pollBezi_ = true;
  const uint64_t epocha = epocha_;
  const Prikaz p = meria() ? prikazRealnych() : prikazStavu();
  spojenie_.posli(
      p.skript, p.polia,
      [this, epocha, k = std::move(pokracovanie)](const Vysledok& v) {
        pollBezi_ = false;
        if (!v.bolZruseny() && epocha == epocha_ && k) k(v);
      },
      true);
  return true;
}

void Relacia::zrusPoll() {
  prelom();
  spojenie_.zrusZrusitelne();
}

void Relacia::prihlas(const QString& login, const QString& heslo, const QString& spravaSchemy,
                      std::function<void(const Vysledok&)> pokracovanie) {
  prihlasovanieBezi_ = true;
  prelom();
  spojenie_.zrusZrusitelne();  // a poll hanging on a slow laboratory does not hold the user up
  const Prikaz p = prikazPrihlasenia(login, heslo, spravaSchemy);
  spojenie_.posli(p.skript, p.polia, [this, k = std::move(pokracovanie)](const Vysledok& v) {
    prihlasovanieBezi_ = false;
    if (k) k(v);
  });
}

void Relacia::posliZelanie(const QString& zelanie, std::function<void(const Vysledok&)> pokracovanie) {
  const Prikaz p = prikazZelania(zelanie);
  spojenie_.zrusZrusitelne();
  spojenie_.posli(p.skript, p.polia, std::move(pokracovanie));
}

void Relacia::odhlas(std::function<void(const Vysledok&)> pokracovanie) {
  ++odhlasovani_;
  prelom();
  spojenie_.zrusZrusitelne();
  const Prikaz p = prikazOdhlasenia();
  spojenie_.posli(p.skript, p.polia, [this, k = std::move(pokracovanie)](const Vysledok& v) {
    --odhlasovani_;
    if (v.ok()) spracujOdhlasenie(v.surova());
    if (k) k(v);
    if (odhlasovani_ == 0) emit odhlasenieVybavene();
  });
}

void Relacia::obnov() {
  pollBezi_ = false;
  prihlasovanieBezi_ = false;
  odhlasovani_ = 0;
  zaciatokOdpoctu_ = 0;
  pridelene_ = 0;
  hodiny = monotonneHodiny;
  prelom();
}

void Relacia::spustiOdpocet(int32_t sekundy) {
  pridelene_ = sekundy;
  zaciatokOdpoctu_ = hodiny();
}

int32_t Relacia::tikOdpoctu(int32_t doteraz) const {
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
