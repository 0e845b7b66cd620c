#pragma once
// The grid of a schema: 30 columns and 20 rows of cells numbered 1..600 row by row, each cell
// 31 pixels square on the canvas. A catalogue element covers two cells: its anchor and the
// right neighbour when it lies (orientation 1 or 3), or the cell below when it stands (2 or 4).
// Plain C++ without Qt: the client's editor and canvas, the nets and the laboratory count cells
// with these numbers alone.
#include <cstdint>
#include <optional>

namespace siete {

inline constexpr int kStlpce = 30;
inline constexpr int kRiadky = 20;
inline constexpr int kBunky = kStlpce * kRiadky;     // cells 1..600
inline constexpr int kBunkaPx = 31;                  // a cell's side on the canvas
inline constexpr int kSirkaPx = kStlpce * kBunkaPx;  // the canvas: 930
inline constexpr int kVyskaPx = kRiadky * kBunkaPx;  // and 620

constexpr bool jeNaMriezke(int bunka) { return bunka >= 1 && bunka <= kBunky; }
// Row and column, from 0, of a cell on the grid.
constexpr int riadokBunky(int bunka) { return (bunka - 1) / kStlpce; }
constexpr int stlpecBunky(int bunka) { return (bunka - 1) % kStlpce; }
// The cell in a row and column from 0.
constexpr int bunkaNa(int riadok, int stlpec) { return riadok * kStlpce + stlpec + 1; }

constexpr bool jeVodorovna(int orientacia) { return orientacia == 1 || orientacia == 3; }
constexpr bool jeZvisla(int orientacia) { return orientacia == 2 || orientacia == 4; }

// The cell a two-cell element anchored at `bunka` covers besides the anchor, whether it fits
// or not; 0 for an orientation outside 1..4.
constexpr int druhaBunka(int bunka, int orientacia) {
  return jeVodorovna(orientacia) ? bunka + 1 : jeZvisla(orientacia) ? bunka + kStlpce : 0;
}
// True when such an element lies wholly on the grid: its anchor on it, not in the last column
// when it lies (the neighbour would be the next row's first cell), not in the last row when it
// stands, and its orientation 1..4.
constexpr bool zmestiSa(int bunka, int orientacia) {
  if (!jeNaMriezke(bunka)) return false;
  if (jeVodorovna(orientacia)) return stlpecBunky(bunka) != kStlpce - 1;
  if (jeZvisla(orientacia)) return riadokBunky(bunka) != kRiadky - 1;
  return false;
}

// The cell under a canvas pixel; 0 outside the canvas.
constexpr int bunkaNaPixeli(int x, int y) {
  if (x < 0 || y < 0 || x >= kSirkaPx || y >= kVyskaPx) return 0;
  return bunkaNa(y / kBunkaPx, x / kBunkaPx);
}

struct Pixel {
  int x = 0, y = 0;
  bool operator==(const Pixel&) const = default;
};
// Top-left pixel of any cell value a file may hold (off the grid too: cell 0 lies left of the
// canvas, cell 601 below it), computed without overflow. Empty when it lies so far off the
// canvas that nothing drawn there could show, nor a coordinate computed from it overflow.
constexpr std::optional<Pixel> pixelBunky(int bunka) {
  // Far beyond any picture's size, far below the int limits.
  constexpr int64_t kDosah = int64_t(1) << 24;
  const int64_t i = int64_t(bunka) - 1;
  const int64_t x = kBunkaPx * (i % kStlpce);  // truncating: a cell below 1 lies to the left
  const int64_t y = kBunkaPx * (i / kStlpce);
  if (y < -kDosah || y > kVyskaPx + kDosah) return std::nullopt;
  return Pixel{int(x), int(y)};
}

}  // namespace siete
