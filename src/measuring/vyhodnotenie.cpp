/*
 * Assigns saved readings to the steps of a task by their source values, then compares each step's
 * expected values with the reading assigned to it. Readings arrive as texts, and one that
 * cisloHodnoty does not accept as a number counts as unmet.
 */
#include "measuring/vyhodnotenie.h"

#include <algorithm>
#include <cmath>

#include "measuring/velicina.h"
#include "measuring/vystupy.h"

namespace orb {

bool splnaNastavenie(const KrokUlohy& k, const ZdrojeMerania& zdroje) {
  bool nejake = false;
  for (int i = 1; i <= siete::kZdrojov; ++i) {
    if (!k.zdroje[i]) continue;
    nejake = true;
    const auto a = cisloHodnoty(zdroje[i].trimmed());
    const double s = *k.zdroje[i];
    // The larger limit applies: 0.1 V for a setting of 10 V, 0.05 V for 2 V, with 1e-9 for
    // rounding.
    if (!a || std::abs(*a - s) > std::max(0.01 * std::abs(s), 0.05) + 1e-9) return false;
  }
  // A step without settings matches nothing, not everything.
  return nejake;
}

int krokPreNastavenie(const Uloha& u, const ZdrojeMerania& zdroje) {
  for (size_t i = 0; i < u.kroky.size(); ++i)
    if (splnaNastavenie(u.kroky[i], zdroje)) return static_cast<int>(i);
  return -1;
}

QString hodnotaPristroja(int idPrvku, const MeraneHodnoty& m) {
  return siete::jeMeracSCitanim(idPrvku) ? m.citanie(idPrvku) : QString();
}

Porovnanie porovnaj(const OcakavanaHodnota& o, const MeraneHodnoty& m) {
  Porovnanie p;
  p.namerane = cisloHodnoty(hodnotaPristroja(o.idPrvku, m).trimmed());
  if (!p.namerane) return p;
  p.odchylka = *p.namerane - o.hodnota;
  p.ok = vTolerancii(*p.namerane, o.hodnota, o.tolerancia);
  return p;
}

std::vector<StavKroku> vyhodnotUlohu(const Uloha& u, std::span<const MeraneHodnoty> ulozene) {
  std::vector<StavKroku> st(u.kroky.size());
  const int n = static_cast<int>(std::min<size_t>(ulozene.size(), kMaxHodnot));
  for (int m = 1; m <= n; ++m) {
    // Indexes of the first matching step and the first matching one still without a reading; -1
    // for none.
    int prvy = -1, volny = -1;
    for (size_t i = 0; i < u.kroky.size() && volny < 0; ++i) {
      if (!splnaNastavenie(u.kroky[i], ulozene[m - 1].zdroje)) continue;
      if (prvy < 0) prvy = static_cast<int>(i);
      if (st[i].meranie == 0) volny = static_cast<int>(i);
    }
    const int ciel = volny >= 0 ? volny : prvy;
    if (ciel >= 0) st[ciel].meranie = m;
  }
  for (size_t i = 0; i < u.kroky.size(); ++i) {
    StavKroku& s = st[i];
    if (s.meranie == 0) continue;
    // A step with a reading but no expected values is fulfilled.
    s.splneny = true;
    for (const auto& o : u.kroky[i].ocakavane) {
      s.hodnoty.push_back(porovnaj(o, ulozene[s.meranie - 1]));
      s.splneny = s.splneny && s.hodnoty.back().ok;
    }
  }
  return st;
}

}  // namespace orb
