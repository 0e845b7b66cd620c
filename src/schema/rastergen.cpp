#include "schema/rastergen.h"

namespace orb {

void vlozDoRastra(Raster& r, int bunka, int idPrvku, int orientacia) {
  if (!siete::jeNaMriezke(bunka)) return;
  if (jeKatalogovy(idPrvku)) {
    if (!siete::zmestiSa(bunka, orientacia)) return;
    const int druha = siete::druhaBunka(bunka, orientacia);
    // Only the second cell decides: a later element may take over an occupied anchor cell.
    if (r[druha] != 0) return;
    r[bunka] = idPrvku;
    r[druha] = idPrvku;
    return;
  }
  if (jeKonektor(idPrvku)) {
    // "+" and "O" look the same in every orientation; the others need a valid one.
    const bool lubovolna = idPrvku == siete::kSpojkaP || idPrvku == siete::kSpojkaO;
    if (!lubovolna && (orientacia < 1 || orientacia > 4)) return;
    r[bunka] = idPrvku;
  }
}

Raster postavRaster(const Schema& s) {
  Raster r{};
  for (int i = 1; i <= kPocetBuniek; ++i) vlozDoRastra(r, s[i].bunka, s[i].idPrvku, s[i].orientacia);
  return r;
}

}  // namespace orb
