#include "measuring/ulozene.h"

namespace orb {

int ulozNamerane() {
  auto& c = cv();
  // The command is disabled after the tenth reading; the guard keeps the table in bounds anyway.
  if (c.pocetHodnot >= kMaxHodnot) return c.pocetHodnot;
  const int n = ++c.pocetHodnot;
  const MeraneHodnoty& z = c.zobrazeneHodnoty;
  auto& u = c.ulozeneHodnoty;
  c.ulozeneMerania[n] = z;
  for (int i = 1; i <= 3; ++i) u[10 + i][n] = z.zdroje[i];
  for (int i = 1; i <= 3; ++i) u[20 + i][n] = z.zdroje[3 + i];
  for (int r = 1; r <= 10; ++r) u[30 + r][n] = z.voltmetre[r];
  for (int r = 1; r <= 10; ++r) u[40 + r][n] = z.ampermetre[r];
  for (int j = 1; j <= 3; ++j)
    u[119 + j][n] = z.watmetre[j][2] + QStringLiteral("W (") + z.watmetre[j][1] + QLatin1Char(')');
  return n;
}

}  // namespace orb
