#include "schema/rastergen.h"

namespace orb {

// Placeholders until the raster builder lands.
void vlozDoRastra(Raster&, int, int, int) {}
Raster postavRaster(const Schema&) { return Raster{}; }

}  // namespace orb
