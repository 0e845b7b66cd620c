#include "brzda.h"

#include <algorithm>

#include "kodovanie.h"

namespace lab {

namespace {

std::string klucDvojice(const std::string& meno, const std::string& adresa) { return "p:" + adresa + " " + meno; }
std::string klucAdresy(const std::string& adresa) { return "a:" + adresa; }

constexpr std::size_t kNajviacMienAdresy = 64;  // names an address record remembers

}  // namespace

void Brzda::nastav(Nastavenia n) {
  std::lock_guard<std::mutex> l(mutex_);
  n_ = n;
}

bool Brzda::zabudnutelny(const Zaznam& z, Cas teraz) const {
  return teraz - z.poslednyPokus >= n_.zabudnutie && teraz >= z.volnoOd;
}

Brzda::Zaznam& Brzda::ziskaj(const std::string& kluc, Cas teraz, const std::string& chranit) {
  if (const auto it = zaznamy_.find(kluc); it != zaznamy_.end()) {
    if (zabudnutelny(it->second, teraz)) it->second = Zaznam{};
    return it->second;
  }
  if (zaznamy_.size() >= n_.najviacZaznamov) {
    for (auto it = zaznamy_.begin(); it != zaznamy_.end();)
      it = zabudnutelny(it->second, teraz) ? zaznamy_.erase(it) : std::next(it);
  }
  // Still full of live records: the one quiet longest goes, never the new attempt's count.
  while (zaznamy_.size() >= std::max<std::size_t>(n_.najviacZaznamov, 2)) {
    auto najstarsi = zaznamy_.end();
    for (auto it = zaznamy_.begin(); it != zaznamy_.end(); ++it)
      if (it->first != chranit && (najstarsi == zaznamy_.end() || it->second.poslednyPokus < najstarsi->second.poslednyPokus))
        najstarsi = it;
    zaznamy_.erase(najstarsi);
  }
  Zaznam& z = zaznamy_[kluc];
  z.poslednyPokus = teraz;
  return z;
}

void Brzda::zapocitaj(Zaznam& z, int volne, Cas teraz) {
  ++z.neuspechy;
  z.poslednyPokus = teraz;
  const int nad = z.neuspechy - volne;
  if (nad < 0) return;
  ms pauza = n_.prvaPauza;
  for (int i = 0; i < nad && pauza < n_.najdlhsiaPauza; ++i) pauza *= 2;
  z.volnoOd = teraz + std::min(pauza, n_.najdlhsiaPauza);
}

Brzda::Pokus Brzda::pokus(const std::string& meno, const std::string& adresa, Cas teraz) {
  std::lock_guard<std::mutex> l(mutex_);
  const std::string kp = klucDvojice(meno, adresa), ka = klucAdresy(adresa);
  ziskaj(kp, teraz, ka);
  Zaznam& a = ziskaj(ka, teraz, kp);  // making room for it never evicts the pair
  Zaznam& p = zaznamy_.at(kp);
  a.poslednyPokus = p.poslednyPokus = teraz;

  Zaznam* brzdi = p.volnoOd > a.volnoOd ? &p : &a;
  if (brzdi->volnoOd > teraz) {
    const bool zapisat = !brzdi->odmietnutieOhlasene;
    brzdi->odmietnutieOhlasene = true;
    return {std::chrono::ceil<ms>(brzdi->volnoOd - teraz), zapisat};
  }
  zapocitaj(p, n_.volnePokusy, teraz);
  if (!a.mena.count(meno)) {
    if (a.mena.size() < kNajviacMienAdresy) a.mena.insert(meno);
    zapocitaj(a, n_.volneMena, teraz);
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
  if (const auto it = zaznamy_.find(klucAdresy(adresa)); it != zaznamy_.end())
    von += poznamka(it->second, "from address " + bezpecneDoLogu(adresa), teraz);
  return von;
}

void Brzda::uspech(const std::string& meno, const std::string& adresa) {
  std::lock_guard<std::mutex> l(mutex_);
  zaznamy_.erase(klucDvojice(meno, adresa));
  const auto it = zaznamy_.find(klucAdresy(adresa));
  if (it == zaznamy_.end() || !it->second.mena.erase(meno)) return;
  Zaznam& a = it->second;
  --a.neuspechy;
  if (a.neuspechy < n_.volneMena) a.volnoOd = {};
}

Brzda::ms Brzda::cakanie(const std::string& meno, const std::string& adresa, Cas teraz) {
  std::lock_guard<std::mutex> l(mutex_);
  ms zostava{0};
  for (const std::string& k : {klucDvojice(meno, adresa), klucAdresy(adresa)}) {
    const auto it = zaznamy_.find(k);
    if (it != zaznamy_.end() && it->second.volnoOd > teraz)
      zostava = std::max(zostava, std::chrono::ceil<ms>(it->second.volnoOd - teraz));
  }
  return zostava;
}

std::size_t Brzda::pocetZaznamov() {
  std::lock_guard<std::mutex> l(mutex_);
  return zaznamy_.size();
}

}  // namespace lab
