/*
 * Builds the reply's order at compile time by placing each value of each group at the position
 * poziciaHodnoty computes, so the table and the function cannot disagree.
 */
#include "siete/hodnoty.h"

#include <array>

namespace siete {

namespace {

constexpr std::array<Hodnota, kPocetHodnot> kPoradie = [] {
  std::array<Hodnota, kPocetHodnot> t{};
  for (const SkupinaHodnot& g : kSkupinyHodnot)
    for (int i = 1; i <= g.slotov; ++i)
      for (int k = 1; k <= g.citani; ++k) {
        // Groups with one value per slot use reading 0; poziciaHodnoty answers -1 for them with
        // any other.
        const int citanie = g.citani == 1 ? 0 : k;
        t[poziciaHodnoty(g.skupina, i, citanie)] = {g.skupina, i, citanie};
      }
  return t;
}();

// Every position filled once, in a closed run.
static_assert([] {
  for (int p = 0; p < kPocetHodnot; ++p)
    if (poziciaHodnoty(kPoradie[p].skupina, kPoradie[p].index, kPoradie[p].citanie) != p) return false;
  return true;
}());

}  // namespace

int poziciaHodnoty(int id, int citanie) {
  const Slot* s = slot(id);
  if (!s) return -1;
  return poziciaHodnoty(s->skupina, s->index, s->skupina == Skupina::Wattmeter ? citanie : 0);
}

std::span<const Hodnota> poradieHodnot() { return kPoradie; }

}  // namespace siete
