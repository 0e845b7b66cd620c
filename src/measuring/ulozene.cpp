#include "measuring/ulozene.h"

namespace orb {

int ulozNamerane() {
  auto& c = cv();
  // The command is disabled after the tenth reading; the guard keeps the table in bounds anyway.
  if (c.pocetHodnot >= kMaxHodnot) return c.pocetHodnot;
  const int n = ++c.pocetHodnot;
  c.ulozeneMerania[n] = c.zobrazeneHodnoty;
  return n;
}

}  // namespace orb
