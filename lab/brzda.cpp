#include "brzda.h"

#include <algorithm>

#include "kodovanie.h"

namespace lab {

void Brzda::nastav(Nastavenia n) {
  std::lock_guard<std::mutex> l(mutex_);
  n_ = n;
}

Brzda::Zaznam* Brzda::najdi(const std::string& kluc, Cas teraz) {
  const auto it = zaznamy_.find(kluc);
  if (it == zaznamy_.end()) return nullptr;
  if (teraz - it->second.poslednyNeuspech >= n_.zabudnutie && teraz >= it->second.volnoOd) {
    zaznamy_.erase(it);
    return nullptr;
  }
  return &it->second;
}

Brzda::ms Brzda::cakanie(const std::string& meno, const std::string& adresa, Cas teraz) {
  std::lock_guard<std::mutex> l(mutex_);
  ms zostava{0};
  for (const std::string& kluc : {"u:" + meno, "a:" + adresa}) {
    if (const Zaznam* z = najdi(kluc, teraz); z && z->volnoOd > teraz)
      zostava = std::max(zostava, std::chrono::ceil<ms>(z->volnoOd - teraz));
  }
  return zostava;
}

std::string Brzda::zapocitaj(const std::string& kluc, const std::string& popis, Cas teraz) {
  Zaznam* z = najdi(kluc, teraz);
  if (!z) {
    if (zaznamy_.size() >= n_.najviacZaznamov) uprac(teraz);
    if (zaznamy_.size() >= n_.najviacZaznamov) return {};  // full of live bursts: the others still guard
    z = &zaznamy_[kluc];
  }
  ++z->neuspechy;
  z->poslednyNeuspech = teraz;
  const int nad = z->neuspechy - n_.volnePokusy;
  if (nad < 0) return {};
  ms pauza = n_.prvaPauza;
  for (int i = 0; i < nad && pauza < n_.najdlhsiaPauza; ++i) pauza *= 2;
  pauza = std::min(pauza, n_.najdlhsiaPauza);
  z->volnoOd = teraz + pauza;
  if (nad > 0) return {};
  return "; logins for " + popis + " slowed down after " + std::to_string(z->neuspechy) + " failures";
}

std::string Brzda::neuspech(const std::string& meno, const std::string& adresa, Cas teraz) {
  std::lock_guard<std::mutex> l(mutex_);
  return zapocitaj("u:" + meno, "user=" + bezpecneDoLogu(meno), teraz) +
         zapocitaj("a:" + adresa, "address " + bezpecneDoLogu(adresa), teraz);
}

void Brzda::uspech(const std::string& meno, const std::string& adresa) {
  std::lock_guard<std::mutex> l(mutex_);
  zaznamy_.erase("u:" + meno);
  zaznamy_.erase("a:" + adresa);
}

void Brzda::uprac(Cas teraz) {
  for (auto it = zaznamy_.begin(); it != zaznamy_.end();) {
    const Zaznam& z = it->second;
    if (teraz - z.poslednyNeuspech >= n_.zabudnutie && teraz >= z.volnoOd) it = zaznamy_.erase(it);
    else ++it;
  }
}

}  // namespace lab
