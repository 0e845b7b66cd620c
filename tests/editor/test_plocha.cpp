// The canvas, checked by its pixels.
#include <QFile>
#include <QFontMetrics>
#include <QPixmap>
#include <QRect>

#include <climits>
#include <iterator>

#include "ovladace/ovladace.h"
#include "editor/canvas.h"
#include "editor/plocha.h"
#include "okno.h"
#include "suciastky.h"

using namespace orb;
using namespace orbtest;

namespace {

constexpr QRgb kBiela = 0xFFFFFFFF;
constexpr QRgb kMriezka = 0xFFD3D3D3;

void umiestni(int slot, int bunka, int id, int orientacia) {
  orbtest::sloty()[slot] = {bunka, id, orientacia};
  orbtest::pocet() = std::max(orbtest::pocet(), slot);
}

// Does the canvas hold the picture at (x, y), pixel for pixel?
bool obsahuje(const QImage& platno, const QImage& obr, int x, int y) {
  const QImage o = obr.convertToFormat(QImage::Format_RGB32);
  for (int j = 0; j < o.height(); ++j)
    for (int i = 0; i < o.width(); ++i)
      if (platno.pixel(x + i, y + j) != o.pixel(i, j)) return false;
  return true;
}

QRect rozdiel(const QImage& a, const QImage& b) {
  QRect r;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) r |= QRect(x, y, 1, 1);
  return r;
}

}  // namespace

class Plocha : public OknoEditora {
 protected:
  const QImage& platno() { return plocha()->obraz(); }
};

TEST_F(Plocha, EmptySchemaWhiteLogoAndDottedGrid) {
  cv().zobrazMriezku = true;
  f->prekresliCanvas();
  const QImage& p = platno();
  ASSERT_EQ(p.size(), QSize(930, 620));
  EXPECT_EQ(p.pixel(5, 5), kBiela);
  EXPECT_EQ(p.pixel(929, 619), kBiela);
  // Dotted lines at every 31st column and row.
  EXPECT_EQ(p.pixel(0, 0), kMriezka);
  EXPECT_EQ(p.pixel(31, 100), kMriezka);
  EXPECT_EQ(p.pixel(31, 101), kBiela);
  EXPECT_EQ(p.pixel(100, 589), kMriezka);
  EXPECT_EQ(p.pixel(899, 300), kMriezka);

  // The logo at (230, 180), under the grid, widened with white.
  const QImage logo = dekodujLogo().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(logo.size(), QSize(484, 183));
  EXPECT_EQ(p.pixel(235, 185), logo.pixel(5, 5));
  EXPECT_NE(p.pixel(235, 185), kBiela);
  EXPECT_EQ(p.pixel(248, 200), kMriezka);  // column 248 is grid: a dot over the logo
  EXPECT_EQ(p.pixel(230 + 488, 181), kBiela);  // the widening
  // The header picture shows the same logo from its top-left corner.
  ASSERT_FALSE(o<TObrazok>("Image1")->pixmap().isNull());
  const QImage hlavicka = o<TObrazok>("Image1")->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(hlavicka.pixel(5, 5), logo.pixel(5, 5));

  cv().zobrazMriezku = false;
  f->prekresliCanvas();
  EXPECT_EQ(platno().pixel(0, 0), kBiela);
  EXPECT_EQ(platno().pixel(31, 100), kBiela);
}

TEST_F(Plocha, PicturesAtTheirAnchorCells) {
  cv().zobrazMriezku = true;
  umiestni(1, 30, 204, 1);   // "+" in the last column of the first row
  umiestni(2, 600, 202, 3);  // "L" in the last cell
  umiestni(3, 95, 5, 2);     // R1 upright from cell 95
  f->prekresliCanvas();
  EXPECT_TRUE(obsahuje(platno(), orbkresba::nakresli(QStringLiteral("spojp"), 1), 899, 0));
  EXPECT_TRUE(obsahuje(platno(), orbkresba::nakresli(QStringLiteral("spojl"), 3), 899, 589));
  EXPECT_TRUE(obsahuje(platno(), orbkresba::nakresli(QStringLiteral("R"), 2), 124, 93));
}

TEST_F(Plocha, PictureChangedOnDiskShowsAtTheNextRedraw) {
  // Two placements share one file: both show the file as it is at each redraw.
  umiestni(1, 33, 204, 1);
  umiestni(2, 40, 204, 1);
  f->prekresliCanvas();
  const QImage stary = orbkresba::nakresli(QStringLiteral("spojp"), 1);
  ASSERT_TRUE(obsahuje(platno(), stary, 62, 31));

  const QImage novy = orbkresba::nakresli(QStringLiteral("spojo"), 1);
  ASSERT_TRUE(orbkresba::zapisBmp(novy, adresar->cesta() + QStringLiteral("/suciastky/spojp-1.bmp")));
  f->prekresliCanvas();
  EXPECT_TRUE(obsahuje(platno(), novy, 62, 31));
  EXPECT_TRUE(obsahuje(platno(), novy, 279, 31));
  EXPECT_FALSE(obsahuje(platno(), stary, 279, 31));
}

TEST_F(Plocha, DesignationBesideOrAboveTheElement) {
  cv().zobrazMriezku = true;
  struct Pripad {
    int bunka, orientacia;
    QPoint kde;
  };
  const Pripad pripady[] = {{1, 2, {30, 25}}, {1, 4, {30, 25}}, {95, 1, {124 + 25, 93 - 13}}, {95, 3, {149, 80}}};
  const QFontMetrics fm([&] {
    QFont p = plocha()->font();
    p.setPointSize(8);
    return p;
  }());
  for (const auto& p : pripady) {
    orbtest::pocet() = 0;
    umiestni(1, p.bunka, 31, p.orientacia);  // V1
    cv().zobrazOznacenie = false;
    f->prekresliCanvas();
    const QImage bez = platno().copy();
    cv().zobrazOznacenie = true;
    f->prekresliCanvas();
    const QRect stitok(p.kde, QSize(fm.horizontalAdvance(QStringLiteral("V1")), fm.height()));
    const QRect zmena = rozdiel(bez, platno());
    EXPECT_FALSE(zmena.isEmpty()) << p.bunka << "/" << p.orientacia;
    EXPECT_TRUE(stitok.contains(zmena)) << p.bunka << "/" << p.orientacia;
    EXPECT_LE(zmena.left(), p.kde.x() + 2);
    // Opaque on white: no grid dot survives under the designation, but the text is dark.
    int mriezka = 0, tmave = 0;
    for (int y = stitok.top(); y <= stitok.bottom(); ++y)
      for (int x = stitok.left(); x <= stitok.right(); ++x) {
        if (platno().pixel(x, y) == kMriezka) ++mriezka;
        if (qGray(platno().pixel(x, y)) < 100) ++tmave;
      }
    EXPECT_EQ(mriezka, 0);
    EXPECT_GT(tmave, 3);
  }
}

TEST_F(Plocha, MissingPictureStopsTheRedrawAtThatElement) {
  umiestni(1, 1, 204, 1);
  umiestni(2, 5, 5, 1);
  umiestni(3, 10, 204, 1);
  const QString chyba = adresar->cesta() + QStringLiteral("/suciastky/R-1.bmp");
  ASSERT_TRUE(QFile::remove(chyba));
  try {
    f->prekresliCanvas();
    FAIL() << "a missing picture must stop the redraw";
  } catch (const ChybaObrazka& e) {
    EXPECT_TRUE(QString::fromUtf8(e.what()).contains(chyba)) << e.what();
  }
  const QImage plus = orbkresba::nakresli(QStringLiteral("spojp"), 1);
  EXPECT_TRUE(obsahuje(platno(), plus, 0, 0));       // before it: drawn
  EXPECT_FALSE(obsahuje(platno(), plus, 279, 0));    // after it: not
  EXPECT_EQ(platno().pixel(279 + 15, 15), kBiela);

  // A file that is no picture fails the same way.
  QFile zly(chyba);
  ASSERT_TRUE(zly.open(QIODevice::WriteOnly));
  zly.write("not a bitmap");
  zly.close();
  EXPECT_THROW(f->prekresliCanvas(), ChybaObrazka);
}

TEST_F(Plocha, ElementsWithoutPicturesGetAMarkedStandIn) {
  struct Pripad {
    int id, orientacia;
    QSize velkost;
  };
  cv().katalogPrvkov[7] = {};  // an id the catalogue does not name
  cv().katalogPrvkov[8].typ = QStringLiteral("../R");  // a code that is no file name
  const Pripad pripady[] = {{207, 1, {31, 31}}, {200, 2, {31, 31}}, {7, 1, {62, 31}}, {7, 2, {31, 62}},
                            {8, 3, {62, 31}}};
  for (const auto& p : pripady) {
    orbtest::pocet() = 0;
    umiestni(1, 33, p.id, p.orientacia);
    ASSERT_NO_THROW(f->prekresliCanvas()) << p.id;
    const QImage stand = nahradnyObrazok(p.id, p.orientacia);
    EXPECT_EQ(stand.size(), p.velkost) << p.id;
    EXPECT_TRUE(obsahuje(platno(), stand, 62, 31)) << p.id;
    EXPECT_EQ(qRed(platno().pixel(62, 31)), 220);
  }
}

// Cells a file may hold off the grid draw where their position falls: off the canvas, or partly
// on it; values near the integer limits draw nowhere and overflow nothing.
TEST_F(Plocha, CellsOffTheGridDrawWhereTheyFall) {
  f->prekresliCanvas();
  const QImage prazdne = platno().copy();
  const int bunky[] = {INT_MIN, INT_MIN + 1, -1'000'000'000, -31, 601, 1'000'000'000, INT_MAX - 1, INT_MAX};
  for (int i = 0; i < int(std::size(bunky)); ++i) umiestni(i + 1, bunky[i], 204, 1);
  cv().zobrazOznacenie = true;
  ASSERT_NO_THROW(f->prekresliCanvas());
  EXPECT_EQ(platno(), prazdne);

  // R1 from cell 0: one cell left of the canvas, its right half on it.
  cv().zobrazOznacenie = false;
  umiestni(1, 0, 5, 1);
  f->prekresliCanvas();
  const QImage r = orbkresba::nakresli(QStringLiteral("R"), 1);
  EXPECT_TRUE(obsahuje(platno(), r.copy(31, 0, r.width() - 31, r.height()), 0, 0));
}
