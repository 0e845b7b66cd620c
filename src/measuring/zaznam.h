#pragma once
// Where the measurement notebook hears what happens: one call per event, made where the event
// happens. The notebook's adapter (app/zaznamnik.cpp) fills the hooks; without it (tests,
// tools) they are empty and the calls do nothing.
#include <QString>

#include <functional>

namespace orb {

struct UdalostiMerania {
  std::function<void(int minuty)> relaciaZacala;          // a login was granted
  std::function<void(const QString& dovod)> relaciaSkoncila;
  std::function<void()> nastavenieOdoslane;               // cv().zelaneHodnoty went out
  std::function<void()> citaniePrislo;                    // cv().realneHodnoty were read
  std::function<void(int poradie)> hodnotyUlozene;        // cv().ulozeneMerania[poradie]
  std::function<void(const QString& druh, const QString& cesta)> vystupZapisany;  // "report", "csv"
  std::function<void()> zatvorenie;                       // the program closes
};
UdalostiMerania& udalostiMerania();

namespace zaznam {
inline void relaciaZacala(int minuty) { if (auto& f = udalostiMerania().relaciaZacala) f(minuty); }
inline void relaciaSkoncila(const QString& dovod) { if (auto& f = udalostiMerania().relaciaSkoncila) f(dovod); }
inline void nastavenieOdoslane() { if (auto& f = udalostiMerania().nastavenieOdoslane) f(); }
inline void citaniePrislo() { if (auto& f = udalostiMerania().citaniePrislo) f(); }
inline void hodnotyUlozene(int poradie) { if (auto& f = udalostiMerania().hodnotyUlozene) f(poradie); }
inline void vystupZapisany(const QString& druh, const QString& cesta) {
  if (auto& f = udalostiMerania().vystupZapisany) f(druh, cesta);
}
inline void zatvorenie() { if (auto& f = udalostiMerania().zatvorenie) f(); }
}  // namespace zaznam

}  // namespace orb
