#pragma once
// The latest readings on the schema: while measuring, every placed voltmeter, ammeter and
// wattmeter W1..W3 gets a small framed box with its value beside its picture on the canvas.
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

#include "shared/cvars.h"

namespace orb {

class DokumentSchemy;  // schema/schema.h

// What a meter's box says: the value as sent and its unit ("5.003 V"; the wattmeters their
// power), "OVL" as sent, and the empty text (no box) when there is no value or the id is no
// such meter.
QString textNaScheme(int idPrvku, const MeraneHodnoty& z);

// Where an element's picture lies on the canvas (62 x 31 or 31 x 62 from its anchor cell);
// empty for a cell so far off the canvas that bodBunky gives no pixel.
QRect obdlznikPrvku(const umiestnenie& u);

// A meter that gets a box: its picture, its designation (empty rectangle when none is drawn)
// and the size of the box.
struct MeracNaScheme {
  QRect prvok;
  QRect oznacenie;
  QSize rozmer;
};

// Places the boxes in the given order. A box never covers its own meter's picture or
// designation and stays on the canvas; among the places beside (right, left), below and above
// it takes the first that covers no occupied cell of the raster, no designation and no box
// placed before it, and where there is no such room the one that covers least of them.
std::vector<QRect> rozmiestniHodnoty(const Raster& raster, const std::vector<QRect>& oznacenia,
                                     const std::vector<MeracNaScheme>& merace);

// The texts of the boxes that the placed meters would show now, in list order (one entry per
// placed meter, empty ones included): a redraw is due when this changes.
QStringList textyNaScheme(const DokumentSchemy& d, const MeraneHodnoty& z);

// Draws the boxes for the document's placed meters on a canvas drawn from it (with the
// elements' designations when `sOznaceniami`: the boxes keep clear of them), with the values of z.
void kresliHodnotyNaScheme(const DokumentSchemy& d, QImage& platno, const QFont& pismo, const MeraneHodnoty& z,
                           bool sOznaceniami);

// A meter's box: its text (none when empty) and whether it is marked (a reading that disagrees
// with its prediction: a red frame on a pink ground).
struct BoxNaScheme {
  QString text;
  bool oznaceny = false;
};
// The same with each placed meter's box given by `box(id)`.
void kresliBoxyNaScheme(const DokumentSchemy& d, QImage& platno, const QFont& pismo, bool sOznaceniami,
                        const std::function<BoxNaScheme(int)>& box);

}  // namespace orb
