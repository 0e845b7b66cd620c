#include "schema/schema.h"

#include "schema/rastergen.h"

namespace orb {

// Placeholders until the placement model lands.
bool jeKolizia(int, int, int) { return false; }
bool pridajPrvok(int, int) { return false; }
void presunPrvok(int, int) {}
void otocPrvok(int) {}
void odoberPrvok(int) {}
void vyberPrvok(int) {}
void prestavRaster() { cv().raster = postavRaster(cv().schema); }

int bunkaNaPozicii(int x, int y) {
  if (x < 0 || y < 0 || x >= kSirkaPlochy || y >= kVyskaPlochy) return 0;
  return kStlpcov * (y / kBunkaPx) + (x / kBunkaPx) + 1;
}
int xBunky(int bunka) { return kBunkaPx * ((bunka - 1) % kStlpcov); }
int yBunky(int bunka) { return kBunkaPx * ((bunka - 1) / kStlpcov); }

}  // namespace orb
