#pragma once
// Drawing the schema: the window-free half of the canvas (the benchmark and the report use it
// too). Everything is read afresh at every redraw: the logo resource, every element picture
// (each distinct picture file once per redraw).
#include <QFont>
#include <QImage>
#include <QString>

#include <stdexcept>

#include "shared/cvars.h"

namespace orb {

class DokumentSchemy;  // schema/schema.h

// A picture or the logo could not be read; what() is the text shown to the user (UTF-8).
class ChybaObrazka : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr int kLogoX = 230;
inline constexpr int kLogoY = 180;
inline constexpr int kLogoSirka = 494;   // the logo's bitmap on the canvas, widened with white
inline constexpr int kLogoVyska = 179;   // and cut at the bottom

// The "logo" resource decoded with libjpeg (484 x 183). Throws ChybaObrazka.
QImage dekodujLogo();
// Path of an element's picture in the working folder's "suciastky" folder (named by its type in
// the catalogue); empty when the element has no picture of its own (an unknown id, or a type code
// that is no plain file name).
QString cestaObrazka(const Katalog& katalog, const QString& pracovnyAdresar, int idPrvku, int orientacia);
// Reads a picture file. Throws ChybaObrazka with the reason when it is missing or unreadable.
QImage nacitajObrazok(const QString& cesta);
// The stand-in for an element without a picture of its own: the size its cells take, marked.
QImage nahradnyObrazok(int idPrvku, int orientacia);

// Repaints the whole 930 x 620 canvas from the document's placement list, with the grid and the
// designations as the settings say and the pictures from their working folder. The decoded logo is handed back
// in *logo (for the header picture). A picture that cannot be read stops the drawing at that
// element with ChybaObrazka; what was drawn until then stays.
// citac reads one picture file (nacitajObrazok; the benchmark compares another).
using CitacObrazka = QImage (*)(const QString& cesta);
void prekresliPlochu(const DokumentSchemy& d, const NastaveniaProgramu& nastavenia, QImage& platno, const QFont& pismo, QImage* logo = nullptr,
                     CitacObrazka citac = nacitajObrazok);

}  // namespace orb
