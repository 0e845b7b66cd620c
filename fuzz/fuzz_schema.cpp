// Arbitrary bytes as a schema file: the reader, the raster builder, the load into the program
// state and the editor operations on whatever cells and ids the file holds. Any index outside a
// table aborts (bounds-checked std::array); the checks below stop on a broken invariant.
#include <cstdint>
#include <cstdlib>

#include "schema/rastergen.h"
#include "schema/schema.h"
#include "schema/subory.h"
#include "shared/cvars.h"
#include "shared/hlasenia.h"

using namespace orb;

namespace {

void over(bool podmienka) {
  if (!podmienka) std::abort();
}

void overRaster(const Raster& r) {
  over(r[0] == 0);
  for (int b = 1; b <= kPocetBuniek; ++b) over(r[b] == 0 || jeKatalogovy(r[b]) || jeKonektor(r[b]));
}

// The list is compact, the raster is the list's, flags are 0 or 1, the selection is on the grid.
void overStav() {
  const auto& c = cv();
  over(c.pocetUmiestneni >= 0 && c.pocetUmiestneni <= kMaxUmiestneni);
  for (int i = c.pocetUmiestneni + 1; i <= kMaxUmiestneni; ++i) over(c.schema[i] == umiestnenie{});
  over(c.schema[0] == umiestnenie{});
  over(c.raster == postavRaster(c.schema));
  overRaster(c.raster);
  for (int id = 0; id <= kMaxPrvkov; ++id) over(c.pouzitePrvky[id] == 0 || c.pouzitePrvky[id] == 1);
  over(c.pouzitePrvky[0] == 0);
  over(c.vybranyPrvok == 0 || jeKatalogovy(c.vybranyPrvok) || jeKonektor(c.vybranyPrvok));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  NacitanaSchema n;
  try {
    n = rozoberSchemu(QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  } catch (const ChybaSuboru&) {
    over(size / 4 % 3 != 0);
    return 0;
  }
  over(n.vynechanych >= 0);
  overRaster(postavRaster(n.sloty));

  resetHooks();
  nastavSchemu(n.sloty);
  overStav();

  // The editor's operations with the file's own values as cells and ids (in range or not).
  for (int i = 1; i <= 8 && n.sloty[i].idPrvku != 0; ++i) {
    const umiestnenie u = n.sloty[i];
    vyberPrvok(u.bunka);
    overStav();
    otocPrvok(u.bunka);
    overStav();
    presunPrvok(u.bunka, u.orientacia);
    overStav();
    pridajPrvok(u.idPrvku, u.bunka);
    overStav();
    odoberPrvok(u.orientacia);
    overStav();
    vyberPrvok(u.idPrvku);
    overStav();
  }
  hooks().zaznam.clear();
  return 0;
}
