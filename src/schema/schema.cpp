#include "schema/schema.h"

#include <algorithm>

#include "schema/rastergen.h"

namespace orb {

DokumentSchemy::DokumentSchemy(const Zdroje& zdroje, QObject* rodic)
    : QObject(rodic), katalog_(zdroje.katalog), nazvyTypov_(zdroje.nazvyTypov), pouzite_(zdroje.pouzite) {}

void DokumentSchemy::nastavPouzity(int idPrvku, int32_t hodnota) {
  if (jeKatalogovy(idPrvku)) pouzite_[idPrvku] = hodnota;
}

// The raster's occupant of a cell; cells off the grid read as free.
int DokumentSchemy::obsadenie(int bunka) const { return siete::jeNaMriezke(bunka) ? raster_[bunka] : 0; }

// Occupied by an element other than the one being placed (an element never collides with itself).
bool DokumentSchemy::obsadenaInym(int bunka, int idPrvku) const {
  const int o = obsadenie(bunka);
  return o != 0 && o != idPrvku;
}

bool DokumentSchemy::jeKolizia(int bunka, int idPrvku, int orientacia) const {
  if (!siete::jeNaMriezke(bunka)) return true;
  if (obsadenaInym(bunka, idPrvku)) return true;
  if (idPrvku >= 200) return false;
  const int druha = siete::druhaBunka(bunka, orientacia);
  if (druha == 0) return false;  // an orientation from a file covers no second cell
  return !siete::zmestiSa(bunka, orientacia) || obsadenaInym(druha, idPrvku);
}

VysledokUpravy DokumentSchemy::pridajPrvok(int idPrvku, int bunka) {
  if (pocet_ >= kMaxUmiestneni) return {{Odmietnutie::PlnaSchema}};
  if (jeKolizia(bunka, idPrvku, 1)) return {{Odmietnutie::Prekryvanie}};
  pocet_ = std::max(pocet_, 0) + 1;
  sloty_[pocet_] = {bunka, idPrvku, 1};
  prestavRaster();
  nastavPouzity(idPrvku, 1);
  emit zmenena();
  return {};
}

// Runs `krok` on each placement anchored at the cell, in list order (a file may stack several);
// each one it leaves as it was, because it would collide, is a refusal.
template <typename Krok>
VysledokUpravy DokumentSchemy::naBunke(int bunka, Krok krok) {
  VysledokUpravy v;
  bool zmena = false;
  const int n = std::min(pocet_, kMaxUmiestneni);
  for (int i = 1; i <= n; ++i) {
    if (sloty_[i].bunka != bunka) continue;
    if (krok(sloty_[i]))
      zmena = true;
    else
      v.odmietnutia.push_back(Odmietnutie::Prekryvanie);
  }
  if (zmena) emit zmenena();
  return v;
}

VysledokUpravy DokumentSchemy::presunPrvok(int zBunky, int doBunky) {
  return naBunke(zBunky, [this, doBunky](umiestnenie& u) {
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

VysledokUpravy DokumentSchemy::otocPrvok(int bunka) {
  return naBunke(bunka, [this](umiestnenie& u) {
    // 1 → 2 → 3 → 4 → 1; an orientation out of range (from a file) starts over at 1.
    const int nova = (u.orientacia >= 1 && u.orientacia <= 3) ? u.orientacia + 1 : 1;
    const bool koliduje = jeKolizia(u.bunka, u.idPrvku, nova);
    if (!koliduje) u.orientacia = nova;
    prestavRaster();
    return !koliduje;
  });
}

void DokumentSchemy::odoberPrvok(int bunka) {
  bool zmena = false;
  const int n = std::min(pocet_, kMaxUmiestneni);
  for (int i = 1; i <= n; ++i) {
    // Slots past the current count are free (they only moved down); never touch them.
    if (i > pocet_ || sloty_[i].bunka != bunka) continue;
    nastavPouzity(sloty_[i].idPrvku, 0);
    // The last placement fills the gap; the walk goes on with the next slot.
    sloty_[i] = sloty_[pocet_];
    sloty_[pocet_] = umiestnenie{};
    pocet_ = std::max(pocet_ - 1, 0);
    prestavRaster();
    vybraneUmiestnenie_ = 0;
    vybranyPrvok_ = 0;
    zmena = true;
  }
  if (zmena) emit zmenena();
}

void DokumentSchemy::vyberPrvok(int bunka) {
  const int o = obsadenie(bunka);
  if (o == 0) {
    vybranyPrvok_ = 0;
    vybraneUmiestnenie_ = 0;
    return;
  }
  vybranyPrvok_ = o;
  if (!jeKatalogovy(o)) {
    vybraneUmiestnenie_ = bunka;
    return;
  }
  // Either cell of an element selects it by its anchor. A loaded file may hold an element
  // twice: the placement that covers the clicked cell wins.
  vybraneUmiestnenie_ = 0;
  const int n = std::min(pocet_, kMaxUmiestneni);
  for (int i = 1; i <= n; ++i) {
    const umiestnenie& u = sloty_[i];
    if (u.idPrvku != o) continue;
    const int druha = siete::druhaBunka(u.bunka, u.orientacia);
    if (u.bunka == bunka || druha == bunka) {
      vybraneUmiestnenie_ = u.bunka;
      return;
    }
    if (vybraneUmiestnenie_ == 0) vybraneUmiestnenie_ = u.bunka;
  }
}

void DokumentSchemy::vyberZKatalogu(int idPrvku) {
  vybranyPrvok_ = idPrvku;
  vybraneUmiestnenie_ = 0;
}

void DokumentSchemy::prestavRaster() { raster_ = postavRaster(sloty_); }

void DokumentSchemy::vymaz() {
  sloty_ = Schema{};
  pocet_ = 0;
  for (int id = 1; id <= kMaxPrvkov; ++id) pouzite_[id] = 0;
  prestavRaster();
  vybraneUmiestnenie_ = 0;
  vybranyPrvok_ = 0;
}

void DokumentSchemy::vymazSchemu() {
  vymaz();
  emit zmenena();
}

void DokumentSchemy::nastavSchemu(const Schema& sloty) {
  vymaz();
  // Kept compact, so that slots 1..count are the placements and an add never lands on one.
  int n = 0;
  for (int i = 1; i <= kMaxUmiestneni; ++i)
    if (sloty[i] != umiestnenie{}) sloty_[++n] = sloty[i];
  pocet_ = n;
  for (int i = 1; i <= n; ++i) nastavPouzity(sloty_[i].idPrvku, 1);
  prestavRaster();
  emit zmenena();
}

void DokumentSchemy::obnov(const std::vector<umiestnenie>& sloty, const PriznakyPrvkov& pouzite) {
  sloty_ = Schema{};
  const int n = std::min<int>(static_cast<int>(sloty.size()), kMaxUmiestneni);
  std::copy(sloty.begin(), sloty.begin() + n, sloty_.begin() + 1);
  pocet_ = n;
  pouzite_ = pouzite;
  prestavRaster();
  emit zmenena();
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
