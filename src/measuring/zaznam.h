#pragma once
// Where the measurement notebook hears what happens outside the session model and the readings
// model (whose own signals tell a session's start, end and readings, and each saved reading):
// one call per event, made where the event happens. The notebook's adapter (app/zaznamnik.cpp) fills the hooks; without it (tests,
// tools) they are empty and the calls do nothing.
#include <QString>

#include <functional>

namespace orb {

struct UdalostiMerania {
  std::function<void()> nastavenieOdoslane;               // the wished values went out
  std::function<void(const QString& druh, const QString& cesta)> vystupZapisany;  // "report", "csv"
  std::function<void()> zatvorenie;                       // the program closes
};
UdalostiMerania& udalostiMerania();

namespace zaznam {
inline void nastavenieOdoslane() { if (auto& f = udalostiMerania().nastavenieOdoslane) f(); }
inline void vystupZapisany(const QString& druh, const QString& cesta) {
  if (auto& f = udalostiMerania().vystupZapisany) f(druh, cesta);
}
inline void zatvorenie() { if (auto& f = udalostiMerania().zatvorenie) f(); }
}  // namespace zaznam

}  // namespace orb
