#include "schema/schema.h"

#include <algorithm>

#include "schema/rastergen.h"

namespace orb {

namespace {

// The raster's occupant of a cell; cells off the grid read as free.
int obsadenie(int bunka) { return siete::jeNaMriezke(bunka) ? cv().raster[bunka] : 0; }

// Occupied by an element other than the one being placed (an element never collides with itself).
bool obsadenaInym(int bunka, int idPrvku) {
  const int o = obsadenie(bunka);
  return o != 0 && o != idPrvku;
}

void nastavPouzity(int idPrvku, int32_t hodnota) {
  if (jeKatalogovy(idPrvku)) cv().pouzitePrvky[idPrvku] = hodnota;
}

}  // namespace

bool jeKolizia(int bunka, int idPrvku, int orientacia) {
  if (!siete::jeNaMriezke(bunka)) return true;
  if (obsadenaInym(bunka, idPrvku)) return true;
  if (idPrvku >= 200) return false;
  const int druha = siete::druhaBunka(bunka, orientacia);
  if (druha == 0) return false;  // an orientation from a file covers no second cell
  return !siete::zmestiSa(bunka, orientacia) || obsadenaInym(druha, idPrvku);
}

VysledokUpravy pridajPrvok(int idPrvku, int bunka) {
  auto& c = cv();
  if (c.pocetUmiestneni >= kMaxUmiestneni) return {{Odmietnutie::PlnaSchema}};
  if (jeKolizia(bunka, idPrvku, 1)) return {{Odmietnutie::Prekryvanie}};
  c.pocetUmiestneni = std::max(c.pocetUmiestneni, 0) + 1;
  c.schema[c.pocetUmiestneni] = {bunka, idPrvku, 1};
  prestavRaster();
  nastavPouzity(idPrvku, 1);
  return {};
}

namespace {

// Runs `krok` on each placement anchored at the cell, in list order (a file may stack several);
// each one it leaves as it was, because it would collide, is a refusal.
template <typename Krok>
VysledokUpravy naBunke(int bunka, Krok krok) {
  auto& c = cv();
  VysledokUpravy v;
  const int n = std::min(c.pocetUmiestneni, kMaxUmiestneni);
  for (int i = 1; i <= n; ++i)
    if (c.schema[i].bunka == bunka && !krok(c.schema[i])) v.odmietnutia.push_back(Odmietnutie::Prekryvanie);
  return v;
}

}  // namespace

VysledokUpravy presunPrvok(int zBunky, int doBunky) {
  return naBunke(zBunky, [doBunky](umiestnenie& u) {
    // A connector needs a free cell; a catalogue element may overlap only itself.
    const bool koliduje = u.idPrvku >= 200 ? obsadenie(doBunky) != 0 || !siete::jeNaMriezke(doBunky)
                                           : jeKolizia(doBunky, u.idPrvku, u.orientacia);
    if (koliduje) return false;
    u.bunka = doBunky;
    prestavRaster();
    vyberPrvok(doBunky);
    return true;
  });
}

VysledokUpravy otocPrvok(int bunka) {
  return naBunke(bunka, [](umiestnenie& u) {
    // 1 → 2 → 3 → 4 → 1; an orientation out of range (from a file) starts over at 1.
    const int nova = (u.orientacia >= 1 && u.orientacia <= 3) ? u.orientacia + 1 : 1;
    const bool koliduje = jeKolizia(u.bunka, u.idPrvku, nova);
    if (!koliduje) u.orientacia = nova;
    prestavRaster();
    return !koliduje;
  });
}

void odoberPrvok(int bunka) {
  auto& c = cv();
  const int n = std::min(c.pocetUmiestneni, kMaxUmiestneni);
  for (int i = 1; i <= n; ++i) {
    // Slots past the current count are free (they only moved down); never touch them.
    if (i > c.pocetUmiestneni || c.schema[i].bunka != bunka) continue;
    nastavPouzity(c.schema[i].idPrvku, 0);
    // The last placement fills the gap; the walk goes on with the next slot.
    c.schema[i] = c.schema[c.pocetUmiestneni];
    c.schema[c.pocetUmiestneni] = umiestnenie{};
    c.pocetUmiestneni = std::max(c.pocetUmiestneni - 1, 0);
    prestavRaster();
    c.vybraneUmiestnenie = 0;
    c.vybranyPrvok = 0;
  }
}

void vyberPrvok(int bunka) {
  auto& c = cv();
  const int o = obsadenie(bunka);
  if (o == 0) {
    c.vybranyPrvok = 0;
    c.vybraneUmiestnenie = 0;
    return;
  }
  c.vybranyPrvok = o;
  if (!jeKatalogovy(o)) {
    c.vybraneUmiestnenie = bunka;
    return;
  }
  // Either cell of an element selects it by its anchor. A loaded file may hold an element
  // twice: the placement that covers the clicked cell wins.
  c.vybraneUmiestnenie = 0;
  const int n = std::min(c.pocetUmiestneni, kMaxUmiestneni);
  for (int i = 1; i <= n; ++i) {
    const umiestnenie& u = c.schema[i];
    if (u.idPrvku != o) continue;
    const int druha = siete::druhaBunka(u.bunka, u.orientacia);
    if (u.bunka == bunka || druha == bunka) {
      c.vybraneUmiestnenie = u.bunka;
      return;
    }
    if (c.vybraneUmiestnenie == 0) c.vybraneUmiestnenie = u.bunka;
  }
}

void prestavRaster() { cv().raster = postavRaster(cv().schema); }

void vymazSchemu() {
  auto& c = cv();
  c.schema = Schema{};
  c.pocetUmiestneni = 0;
  for (int id = 1; id <= kMaxPrvkov; ++id) c.pouzitePrvky[id] = 0;
  prestavRaster();
  c.vybraneUmiestnenie = 0;
  c.vybranyPrvok = 0;
}

void nastavSchemu(const Schema& sloty) {
  vymazSchemu();
  auto& c = cv();
  // Kept compact, so that slots 1..count are the placements and an add never lands on one.
  int n = 0;
  for (int i = 1; i <= kMaxUmiestneni; ++i)
    if (sloty[i] != umiestnenie{}) c.schema[++n] = sloty[i];
  c.pocetUmiestneni = n;
  for (int i = 1; i <= n; ++i) nastavPouzity(c.schema[i].idPrvku, 1);
  prestavRaster();
}

int bunkaNaPozicii(int x, int y) { return siete::bunkaNaPixeli(x, y); }
int xBunky(int bunka) { return kBunkaPx * siete::stlpecBunky(bunka); }
int yBunky(int bunka) { return kBunkaPx * siete::riadokBunky(bunka); }

std::optional<QPoint> bodBunky(int bunka) {
  const std::optional<siete::Pixel> p = siete::pixelBunky(bunka);
  if (!p) return std::nullopt;
  return QPoint(p->x, p->y);
}

QRect obdlznikOznacenia(const QPoint& bod, int orientacia, const QString& oznacenie, const QFontMetrics& fm) {
  const QPoint kde = bod + (siete::jeVodorovna(orientacia) ? QPoint(25, -13) : QPoint(30, 25));
  return QRect(kde, QSize(fm.horizontalAdvance(oznacenie), fm.height()));
}

}  // namespace orb
