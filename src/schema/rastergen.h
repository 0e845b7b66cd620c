#pragma once
// The occupancy raster, rebuilt from the whole placement list after every change.
#include "shared/cvars.h"

namespace orb {

// Writes one placement into the raster r by the builder's rules.
void vlozDoRastra(Raster& r, int bunka, int idPrvku, int orientacia);
// Rebuilds the raster from all 600 slots.
Raster postavRaster(const Schema& s);

}  // namespace orb
