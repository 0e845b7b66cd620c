#pragma once
// The occupancy raster, rebuilt from the whole placement list after every change.
// Placements that do not fit (unknown ids, anchors off the grid, elements leaving the grid or
// landing on an occupied second cell) are skipped; nothing outside cells 1..600 is touched.
#include "shared/cvars.h"

namespace orb {

// Writes one placement into the raster r by the builder's rules.
void vlozDoRastra(Raster& r, int bunka, int idPrvku, int orientacia);
// Rebuilds the raster from all 600 slots (free slots included; they write nothing).
Raster postavRaster(const Schema& s);

// Id ranges.
inline bool jeKatalogovy(int id) { return id >= 1 && id <= kMaxPrvkov; }
inline bool jeKonektor(int id) { return siete::jeSpojka(id); }

}  // namespace orb
