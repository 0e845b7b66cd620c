#pragma once
// The placement list and its operations (on cv().schema, cv().raster and the selection).
// Every change is followed by a full raster rebuild. An operation that is refused says so in
// what it returns; the editor tells the user.
#include <QFontMetrics>
#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>
#include <vector>

#include "shared/cvars.h"

namespace orb {

// The list has this many slots.
inline constexpr int kMaxUmiestneni = kPocetBuniek;

// True when the placement may not be made: its anchor is off the grid or taken by another
// element, or a catalogue element would leave the grid or cover another element.
bool jeKolizia(int bunka, int idPrvku, int orientacia);

// Why the list refused a change.
enum class Odmietnutie {
  PlnaSchema,   // all kMaxUmiestneni slots are taken
  Prekryvanie,  // the placement would leave the grid or cover another element (jeKolizia)
};
// The refusals one operation met, in the order they came: a loaded file may hold several
// placements at one cell, and each of them is refused on its own. True when there was none.
struct VysledokUpravy {
  std::vector<Odmietnutie> odmietnutia;
  explicit operator bool() const { return odmietnutia.empty(); }
  bool operator==(const VysledokUpravy&) const = default;
};

// Adds a placement with orientation 1; true when it was added.
VysledokUpravy pridajPrvok(int idPrvku, int bunka);
// Moves, or turns, every placement anchored at the cell; each that would collide stays.
VysledokUpravy presunPrvok(int zBunky, int doBunky);
VysledokUpravy otocPrvok(int bunka);
void odoberPrvok(int bunka);
void vyberPrvok(int bunka);
// cv().raster := postavRaster(cv().schema)
void prestavRaster();

// Empties the list, clears the used flags, rebuilds the raster and clears the selection.
void vymazSchemu();
// Replaces the list by the given slots (a loaded schema file): clears as vymazSchemu, keeps
// the placements in slot order without gaps, counts them, sets the used flags of the catalogue
// elements among them and rebuilds the raster. Values are not checked; the raster skips what
// does not fit.
void nastavSchemu(const Schema& sloty);

// The grid's pixel geometry (siete/mriezka.h) in Qt's types.
// Cell under a canvas pixel, 0 outside the canvas.
int bunkaNaPozicii(int x, int y);
// Top-left pixel of a cell on the grid (1..600).
int xBunky(int bunka);
int yBunky(int bunka);
// Top-left pixel of any cell value a file may hold, without overflow (siete::pixelBunky).
std::optional<QPoint> bodBunky(int bunka);
// Where the canvas writes an element's designation: beside the picture whose top-left pixel is
// `bod` (above a lying one, to the right of a standing one), as wide and high as the text.
QRect obdlznikOznacenia(const QPoint& bod, int orientacia, const QString& oznacenie, const QFontMetrics& fm);

}  // namespace orb
