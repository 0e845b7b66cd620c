#include "measuring/ulozene.h"

#include <algorithm>

namespace orb {

int ulozNamerane() {
  auto& c = cv();
  // The command is disabled after the tenth reading; the guard keeps the table in bounds anyway.
  if (c.pocetHodnot >= kMaxHodnot) return c.pocetHodnot;
  const int n = ++c.pocetHodnot;
  c.ulozeneMerania[n] = c.zobrazeneHodnoty;
  return n;
}

std::span<const MeraneHodnoty> ulozeneMerania() {
  const auto& c = cv();
  return std::span<const MeraneHodnoty>(c.ulozeneMerania).subspan(1, std::clamp(c.pocetHodnot, 0, kMaxHodnot));
}

}  // namespace orb
