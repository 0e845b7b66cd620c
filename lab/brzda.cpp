#include "brzda.h"

#include <algorithm>

#include "kodovanie.h"

namespace lab {

namespace {

std::string klucDvojice(const std::string& meno, const std::string& adresa) { return "p:" + adresa + " " + meno; }
std::string klucAdresy(const std::string& adresa) { return "a:" + adresa; }
std::string klucMena(const std::string& meno) { return "m:" + meno; }

constexpr std::size_t kNajviacMienAdresy = 64;  // names an address record remembers (addresses a name's)
constexpr std::size_t kNajviacDomacich = 16;    // addresses a name's record remembers as its user's

}  // namespace

void Brzda::nastav(Nastavenia n) {
  std::lock_guard<std::mutex> l(mutex_);
  n_ = n;
}

bool Brzda::zabudnutelny(const Zaznam& z, Cas teraz) const {
  return teraz - z.poslednyPokus >= n_.zabudnutie && teraz >= z.volnoOd;
}

Brzda::Zaznam& Brzda::ziskaj(const std::string& kluc, Cas teraz, const std::string& chranit, const std::string& ajTento) {
  if (const auto it = zaznamy_.find(kluc); it != zaznamy_.end()) {
    if (zabudnutelny(it->second, teraz)) it->second = Zaznam{};
    return it->second;
  }
  if (zaznamy_.size() >= n_.najviacZaznamov) {
    for (auto it = zaznamy_.begin(); it != zaznamy_.end();)
      it = zabudnutelny(it->second, teraz) ? zaznamy_.erase(it) : std::next(it);
  }
  // Still full of live records: the one quiet longest goes, never the new attempt's count.
  while (zaznamy_.size() >= std::max<std::size_t>(n_.najviacZaznamov, 3)) {
    auto najstarsi = zaznamy_.end();
    for (auto it = zaznamy_.begin(); it != zaznamy_.end(); ++it)
      if (it->first != chranit && it->first != ajTento && (najstarsi == zaznamy_.end() || it->second.poslednyPokus < najstarsi->second.poslednyPokus))
        najstarsi = it;
    zaznamy_.erase(najstarsi);
  }
  Zaznam& z = zaznamy_[kluc];
  z.poslednyPokus = teraz;
  return z;
}

void Brzda::zapocitaj(Zaznam& z, int volne, Cas teraz, ms najdlhsia) {
  ++z.neuspechy;
  z.poslednyPokus = teraz;
  const int nad = z.neuspechy - volne;
  if (nad < 0) return;
  ms pauza = n_.prvaPauza;
  for (int i = 0; i < nad && pauza < najdlhsia; ++i) pauza *= 2;
  z.volnoOd = teraz + std::min(pauza, najdlhsia);
}

Brzda::Zaznam* Brzda::brzdi(const std::string& meno, const std::string& adresa, Cas teraz) {
  Zaznam* von = nullptr;
  auto zvaz = [&](const std::string& kluc) {
    const auto it = zaznamy_.find(kluc);
    if (it != zaznamy_.end() && it->second.volnoOd > teraz && (!von || it->second.volnoOd > von->volnoOd))
      von = &it->second;
  };
  zvaz(klucDvojice(meno, adresa));
  zvaz(klucAdresy(adresa));
  // The name's pause holds back everybody but its user's own machines.
  if (const auto it = zaznamy_.find(klucMena(meno)); it != zaznamy_.end() && !it->second.domace.count(adresa))
    zvaz(it->first);
  return von;
}

Brzda::Pokus Brzda::pokus(const std::string& meno, const std::string& adresa, Cas teraz) {
  std::lock_guard<std::mutex> l(mutex_);
  const std::string kp = klucDvojice(meno, adresa), ka = klucAdresy(adresa), km = klucMena(meno);
  // Making room for one record never evicts the other two.
  ziskaj(kp, teraz, ka, km);
  ziskaj(ka, teraz, kp, km);
  ziskaj(km, teraz, kp, ka);
  Zaznam &p = zaznamy_.at(kp), &a = zaznamy_.at(ka), &m = zaznamy_.at(km);
  a.poslednyPokus = p.poslednyPokus = m.poslednyPokus = teraz;

  if (Zaznam* b = brzdi(meno, adresa, teraz)) {
    const bool zapisat = !b->odmietnutieOhlasene;
    b->odmietnutieOhlasene = true;
    return {std::chrono::ceil<ms>(b->volnoOd - teraz), zapisat};
  }
  zapocitaj(p, n_.volnePokusy, teraz, n_.najdlhsiaPauza);
  if (!a.mena.count(meno)) {
    if (a.mena.size() < kNajviacMienAdresy) a.mena.insert(meno);
    zapocitaj(a, n_.volneMena, teraz, n_.najdlhsiaPauza);
  }
  // Every attempt from a machine that is not the user's counts for the name, but only guesses
  // from more than one address pause it: one guesser is the pair's and the address's business.
  if (!m.domace.count(adresa)) {
    if (m.mena.size() < kNajviacMienAdresy) m.mena.insert(adresa);
    zapocitaj(m, n_.volneAdresy, teraz, std::min(n_.najdlhsiaPauzaMena, n_.najdlhsiaPauza));
    if (m.mena.size() < 2) m.volnoOd = {};
  }
  return {};
}

std::string Brzda::poznamka(Zaznam& z, const std::string& popis, Cas teraz) {
  if (z.volnoOd <= teraz || z.ohlasene) return {};
  z.ohlasene = true;
  return "; logins " + popis + " slowed down after " + std::to_string(z.neuspechy) + " failures";
}

std::string Brzda::neuspech(const std::string& meno, const std::string& adresa, Cas teraz) {
  std::lock_guard<std::mutex> l(mutex_);
  std::string von;
  if (const auto it = zaznamy_.find(klucDvojice(meno, adresa)); it != zaznamy_.end())
    von += poznamka(it->second, "for user=" + bezpecneDoLogu(meno) + " from " + bezpecneDoLogu(adresa), teraz);
  if (const auto it = zaznamy_.find(klucAdresy(adresa)); it != zaznamy_.end()) {
    ++it->second.potvrdene;
    von += poznamka(it->second, "from address " + bezpecneDoLogu(adresa), teraz);
  }
  if (const auto it = zaznamy_.find(klucMena(meno)); it != zaznamy_.end() && it->second.mena.count(adresa))
    von += poznamka(it->second, "for user=" + bezpecneDoLogu(meno) + " from new addresses", teraz);
  return von;
}

void Brzda::uspech(const std::string& meno, const std::string& adresa) {
  std::lock_guard<std::mutex> l(mutex_);
  zaznamy_.erase(klucDvojice(meno, adresa));
  // The name's user is at this machine: its pause no longer holds it back here. The crowd's
  // count stays.
  if (const auto it = zaznamy_.find(klucMena(meno)); it != zaznamy_.end()) {
    Zaznam& m = it->second;
    if (!m.domace.count(adresa)) --m.neuspechy;  // this attempt was counted
    m.mena.erase(adresa);
    // The pause this very attempt armed goes with it.
    if (m.mena.size() < 2 || m.neuspechy < n_.volneAdresy) m.volnoOd = {};
    if (m.domace.size() < kNajviacDomacich) m.domace.insert(adresa);
  }
  const auto it = zaznamy_.find(klucAdresy(adresa));
  if (it == zaznamy_.end() || !it->second.mena.erase(meno)) return;
  Zaznam& a = it->second;
  --a.neuspechy;
  if (a.neuspechy < n_.volneMena) a.volnoOd = {};
}

Brzda::ms Brzda::cakanie(const std::string& meno, const std::string& adresa, Cas teraz) {
  std::lock_guard<std::mutex> l(mutex_);
  const Zaznam* b = brzdi(meno, adresa, teraz);
  return b ? std::chrono::ceil<ms>(b->volnoOd - teraz) : ms(0);
}

bool Brzda::bezNeuspechov(const std::string& adresa, Cas teraz) {
  std::lock_guard<std::mutex> l(mutex_);
  const auto it = zaznamy_.find(klucAdresy(adresa));
  return it == zaznamy_.end() || zabudnutelny(it->second, teraz) || it->second.potvrdene == 0;
}

std::size_t Brzda::pocetZaznamov() {
  std::lock_guard<std::mutex> l(mutex_);
  return zaznamy_.size();
}

}  // namespace lab
