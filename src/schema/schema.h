#pragma once
// The schema document: the placement list, its raster and the selection, and their operations.
// Every change is followed by a full raster rebuild. An operation that is refused says so in
// what it returns; the editor tells the user.
#include <QFontMetrics>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>
#include <vector>

#include "shared/cvars.h"

namespace orb {

// The list has this many slots.
inline constexpr int kMaxUmiestneni = kPocetBuniek;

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

// The schema document: the placement list (slots 1..pocet()), the raster built from it and the
// selection, in one object. Every change of the list goes through its operations (the undo
// steps call them) and ends with a full raster rebuild and zmenena(). Placing or removing a
// catalogue element also sets its used flag in the flags the document is given.
class DokumentSchemy : public QObject {
  Q_OBJECT
 public:
  // What a document's ids refer to, and where it keeps its used flags: the program's document
  // is given the program's; a stored session's schema, looked at for a moment, flags of its own.
  struct Zdroje {
    const Katalog& katalog;
    const NazvyTypov& nazvyTypov;  // the types' names as the interface shows them
    PriznakyPrvkov& pouzite;
  };
  explicit DokumentSchemy(const Zdroje& zdroje, QObject* rodic = nullptr);

  // The catalogue its ids refer to, the types' names, and the flags of the catalogue elements
  // it places (1 placed).
  const Katalog& katalog() const { return katalog_; }
  const NazvyTypov& nazvyTypov() const { return nazvyTypov_; }
  const PriznakyPrvkov& pouzite() const { return pouzite_; }

  const Schema& sloty() const { return sloty_; }
  int pocet() const { return pocet_; }
  const Raster& raster() const { return raster_; }
  // The element chosen in the panel or on the canvas (0 none), and the cell of the selected
  // placement (0: none placed is selected).
  int vybranyPrvok() const { return vybranyPrvok_; }
  int vybraneUmiestnenie() const { return vybraneUmiestnenie_; }

  // True when the placement may not be made: its anchor is off the grid or taken by another
  // element, or a catalogue element would leave the grid or cover another element.
  bool jeKolizia(int bunka, int idPrvku, int orientacia) const;

  // Adds a placement with orientation 1; true when it was added.
  VysledokUpravy pridajPrvok(int idPrvku, int bunka);
  // Moves, or turns, every placement anchored at the cell; each that would collide stays.
  VysledokUpravy presunPrvok(int zBunky, int doBunky);
  VysledokUpravy otocPrvok(int bunka);
  void odoberPrvok(int bunka);
  // Empties the list, clears the used flags, rebuilds the raster and clears the selection.
  void vymazSchemu();
  // Replaces the list by the given slots (a loaded schema file): clears as vymazSchemu, keeps
  // the placements in slot order without gaps, counts them, sets the used flags of the catalogue
  // elements among them and rebuilds the raster. Values are not checked; the raster skips what
  // does not fit.
  void nastavSchemu(const Schema& sloty);
  // The list is these placements with these used flags (a step of the history).
  void obnov(const std::vector<umiestnenie>& sloty, const PriznakyPrvkov& pouzite);

  // Selects what the cell holds (nothing for a free cell).
  void vyberPrvok(int bunka);
  // A catalogue element chosen in the panel, none placed selected.
  void vyberZKatalogu(int idPrvku);
  // The element to place (a connector's key), the selected placement as it was.
  void nastavVybranyPrvok(int idPrvku) { vybranyPrvok_ = idPrvku; }
  void zrusVyber() { vyberZKatalogu(0); }

  // raster := postavRaster(sloty)
  void prestavRaster();

 signals:
  // The placements changed (an edit, a loaded schema, a step of the history).
  void zmenena();

 private:
  friend struct DokumentSkusky;  // tests put the document into a state
  int obsadenie(int bunka) const;
  bool obsadenaInym(int bunka, int idPrvku) const;
  template <typename Krok>
  VysledokUpravy naBunke(int bunka, Krok krok);
  void vymaz();
  void nastavPouzity(int idPrvku, int32_t hodnota);

  const Katalog& katalog_;
  const NazvyTypov& nazvyTypov_;
  PriznakyPrvkov& pouzite_;
  Schema sloty_{};
  int32_t pocet_ = 0;
  Raster raster_{};
  int32_t vybranyPrvok_ = 0;
  int32_t vybraneUmiestnenie_ = 0;
};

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
