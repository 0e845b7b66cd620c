// Arbitrary bytes as a schema file: the reader, the raster builder, the load into the program
// state, the editor operations on whatever cells and ids the file holds, and drawing the
// result on the canvas (cells anywhere, orientations of any value, designations on). Any index
// outside a table aborts (bounds-checked std::array), so does an overflow (UBSan); the checks
// below stop on a broken invariant.
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>

#include <cstdint>
#include <cstdlib>

#include "editor/canvas.h"
#include "schema/rastergen.h"
#include "schema/schema.h"
#include "schema/subory.h"
#include "shared/cvars.h"
#include "shared/hlasenia.h"
#include "suciastky.h"

using namespace orb;

namespace {

void over(bool podmienka) {
  if (!podmienka) std::abort();
}

void overRaster(const Raster& r) {
  over(r[0] == 0);
  for (int b = 1; b <= kPocetBuniek; ++b) over(r[b] == 0 || jeKatalogovy(r[b]) || jeKonektor(r[b]));
}

// The schema the input is loaded into and edited.
DokumentSchemy& dokument() {
  static DokumentSchemy d;
  return d;
}

// The list is compact, the raster is the list's, flags are 0 or 1, the selection is on the grid.
void overStav() {
  const auto& c = cv();
  const DokumentSchemy& d = dokument();
  over(d.pocet() >= 0 && d.pocet() <= kMaxUmiestneni);
  for (int i = d.pocet() + 1; i <= kMaxUmiestneni; ++i) over(d.sloty()[i] == umiestnenie{});
  over(d.sloty()[0] == umiestnenie{});
  over(d.raster() == postavRaster(d.sloty()));
  overRaster(d.raster());
  for (int id = 0; id <= kMaxPrvkov; ++id) over(c.pouzitePrvky[id] == 0 || c.pouzitePrvky[id] == 1);
  over(c.pouzitePrvky[0] == 0);
  over(d.vybranyPrvok() == 0 || jeKatalogovy(d.vybranyPrvok()) || jeKonektor(d.vybranyPrvok()));
}

// The element pictures, drawn in memory instead of read from the folder: a picture the folder
// would not hold (an orientation out of 1..4) fails as a missing file does.
QImage citajObrazok(const QString& cesta) {
  static QHash<QString, QImage> nakreslene;
  if (auto it = nakreslene.constFind(cesta); it != nakreslene.constEnd()) return *it;
  const QString meno = QFileInfo(cesta).completeBaseName();  // base, "-", orientation
  const qsizetype pomlcka = meno.lastIndexOf(QLatin1Char('-'));
  bool ok = false;
  const int orientacia = pomlcka > 0 ? meno.mid(pomlcka + 1).toInt(&ok) : 0;
  const QImage o = ok ? orbkresba::nakresli(meno.left(pomlcka), orientacia) : QImage();
  if (o.isNull()) throw ChybaObrazka("missing picture");
  nakreslene.insert(cesta, o);
  return o;
}

void kresli() {
  static QImage platno(kSirkaPlochy, kVyskaPlochy, QImage::Format_RGB32);
  static const QFont pismo = [] {
    QFont f;
    f.setPointSize(8);
    return f;
  }();
  try {
    prekresliPlochu(dokument(), platno, pismo, nullptr, citajObrazok);
  } catch (const ChybaObrazka&) {
    // A picture that is not there stops the drawing at that element, as in the program.
  }
  over(platno.size() == QSize(kSirkaPlochy, kVyskaPlochy) && platno.format() == QImage::Format_RGB32);
}

}  // namespace

// Drawing needs the application object (fonts); a catalogue in which every element has a type
// of the panel's, some none, and designations to write.
extern "C" int LLVMFuzzerInitialize(int*, char*** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Its own arguments: Qt would take out of libFuzzer's those it knows.
  static int n = 1;
  static char* argumenty[] = {(*argv)[0], nullptr};
  new QGuiApplication(n, argumenty);
  auto& c = cv();
  for (int id = 1; id <= kMaxPrvkov; ++id) {
    c.katalogPrvkov[id].id = id;
    c.katalogPrvkov[id].typ = id % 19 == 0 ? QString() : QString::fromLatin1(siete::kTypy[size_t(id % 19 - 1)].kod);
    c.katalogPrvkov[id].oznacenie = QStringLiteral("P%1").arg(id);
  }
  c.zobrazMriezku = true;
  c.zobrazOznacenie = true;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  NacitanaSchema n;
  try {
    n = rozoberSchemu(QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  } catch (const ChybaSuboru&) {
    over(size / 4 % 3 != 0);
    return 0;
  }
  over(n.vynechanych >= 0);
  overRaster(postavRaster(n.sloty));

  resetHooks();
  dokument().nastavSchemu(n.sloty);
  overStav();
  kresli();

  // The editor's operations with the file's own values as cells and ids (in range or not).
  for (int i = 1; i <= 8 && n.sloty[i].idPrvku != 0; ++i) {
    const umiestnenie u = n.sloty[i];
    dokument().vyberPrvok(u.bunka);
    overStav();
    dokument().otocPrvok(u.bunka);
    overStav();
    dokument().presunPrvok(u.bunka, u.orientacia);
    overStav();
    dokument().pridajPrvok(u.idPrvku, u.bunka);
    overStav();
    dokument().odoberPrvok(u.orientacia);
    overStav();
    dokument().vyberPrvok(u.idPrvku);
    overStav();
  }
  kresli();
  hooks().zaznam.clear();
  return 0;
}
