/*
 * Keeps the program-wide state in one object and turns element ids into the texts measured for
 * them. A lookup by id asks siete::poziciaHodnoty for the position in the reply, takes the group
 * and slot found there and ends in one of the four arrays of MeraneHodnoty. The readings table
 * takes the same path through textUlozenej. The state is created, already reset, on the first call
 * of cv().
 */
#include "shared/cvars.h"

#include <stdexcept>
#include <utility>

#ifndef ORB_ADRESA_SERVERA
#define ORB_ADRESA_SERVERA "http://127.0.0.1:8080"
#endif
#ifndef ORB_ADRESA_URL
#define ORB_ADRESA_URL "http://127.0.0.1:8080/orb/soft/watta/uploaded/"
#endif

namespace orb {

QString skratText(const QString& s, int n) {
  if (n <= 0) return {};
  if (s.size() <= n) return s;
  // Count characters (code points), so that a surrogate pair is one character and never split.
  int i = 0;
  // i counts UTF-16 units. For an emoji followed by "ab" and n = 2 it goes 0, 2, 3, so the result
  // is the emoji and "a".
  for (int znakov = 0; znakov < n && i < s.size(); ++znakov)
    i += (s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) ? 2 : 1;
  return s.left(i);
}

void MeraneHodnoty::vymaz() { *this = MeraneHodnoty{}; }

QString& MeraneHodnoty::operator[](const siete::Hodnota& h) {
  return const_cast<QString&>(std::as_const(*this)[h]);
}

const QString& MeraneHodnoty::operator[](const siete::Hodnota& h) const {
  // Only the reply's values are asked for (siete::poradieHodnot): the slot is in its group.
  switch (h.skupina) {
    case siete::Skupina::Zdroj: return zdroje.at(h.index);
    case siete::Skupina::Voltmeter: return voltmetre.at(h.index);
    case siete::Skupina::Ampermeter: return ampermetre.at(h.index);
    case siete::Skupina::Wattmeter: return watmetre.at(h.index).at(h.citanie);
    case siete::Skupina::AnalogovyWattmeter: break;
  }
  throw std::out_of_range("W4..W6 have no value in the reply");
}

QString MeraneHodnoty::citanie(int id, int k) const {
  const int p = siete::poziciaHodnoty(id, k);
  // The sign must be tested first, since -1 would index before the table.
  return p < 0 ? QString() : (*this)[siete::poradieHodnot()[p]];
}

int indexTypu(const QString& typ) { return siete::indexTypu(typ.toStdString()); }

QString textUlozenej(int id, const MeraneHodnoty& z) {
  const siete::Slot* s = siete::slot(id);
  if (s && s->skupina == siete::Skupina::Wattmeter)
    return z.citanie(id, siete::kCitanieVykon) + QStringLiteral("W (") + z.citanie(id, siete::kCitanieCos) +
           QLatin1Char(')');
  return z.citanie(id);
}

UlozeneHodnoty::operator Tabulka() const {
  Tabulka t;
  for (int id = 0; id <= kMaxPrvkov; ++id)
    for (int k = 0; k <= kMaxHodnot; ++k) t[id][k] = (*this)[id][k];
  return t;
}

QString vstavanaAdresaServera() { return QStringLiteral(ORB_ADRESA_SERVERA); }
QString vstavanaAdresaURL() { return QStringLiteral(ORB_ADRESA_URL); }

void Cvars::reset() {
  *this = Cvars{};
  // Must follow the assignment, which leaves this address empty.
  adresaURL = vstavanaAdresaURL();
}

Cvars& cv() {
  // Built once and never deleted, so it stays valid while other static objects are destroyed.
  static Cvars* instancia = [] {
    auto* c = new Cvars;
    c->reset();
    return c;
  }();
  return *instancia;
}

}  // namespace orb
