#include "shared/cvars.h"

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
  for (int znakov = 0; znakov < n && i < s.size(); ++znakov)
    i += (s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) ? 2 : 1;
  return s.left(i);
}

void MeraneHodnoty::vymaz() { *this = MeraneHodnoty{}; }

// The values' arrays hold the slots of sloty.h, 1-based.
static_assert(std::tuple_size_v<decltype(MeraneHodnoty::zdroje)> == siete::kZdrojov + 1);
static_assert(std::tuple_size_v<decltype(MeraneHodnoty::voltmetre)> == siete::kVoltmetrov + 1);
static_assert(std::tuple_size_v<decltype(MeraneHodnoty::ampermetre)> == siete::kAmpermetrov + 1);
static_assert(std::tuple_size_v<decltype(MeraneHodnoty::watmetre)> == siete::kWattmetrov + 1);
static_assert(std::tuple_size_v<decltype(MeraneHodnoty::watmetre)::value_type> == siete::kCitaniePrud + 1);

QString MeraneHodnoty::citanie(int id, int k) const {
  const siete::Slot* s = siete::slot(id);
  if (!s) return {};
  switch (s->skupina) {
    case siete::Skupina::Zdroj: return zdroje[s->index];
    case siete::Skupina::Voltmeter: return voltmetre[s->index];
    case siete::Skupina::Ampermeter: return ampermetre[s->index];
    case siete::Skupina::Wattmeter: return watmetre[s->index][k];
    case siete::Skupina::AnalogovyWattmeter: return {};
  }
  return {};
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
  adresaURL = vstavanaAdresaURL();
  adresaServera = vstavanaAdresaServera();
}

Cvars& cv() {
  static Cvars* instancia = [] {
    auto* c = new Cvars;
    c->reset();
    return c;
  }();
  return *instancia;
}

}  // namespace orb
