#pragma once
// The placement list and its operations (on cv().schema, cv().raster and the selection).
// Every change is followed by a full raster rebuild; refusals show the overlap message.
#include "shared/cvars.h"

namespace orb {

bool jeKolizia(int bunka, int idPrvku, int orientacia);
// Returns true when the placement was added.
bool pridajPrvok(int idPrvku, int bunka);
void presunPrvok(int zBunky, int doBunky);
void otocPrvok(int bunka);
void odoberPrvok(int bunka);
void vyberPrvok(int bunka);
// cv().raster := postavRaster(cv().schema)
void prestavRaster();

// Cell under a canvas pixel, 0 outside the canvas.
int bunkaNaPozicii(int x, int y);
// Top-left pixel of a cell.
int xBunky(int bunka);
int yBunky(int bunka);

}  // namespace orb
