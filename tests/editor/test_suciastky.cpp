// The element pictures: sizes, file format, and terminals where the laboratory connects them
// (the nets library's terminals and connector sides, siete/siete.h).
#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <set>

#include "common/pomocky.h"
#include "schema/katalog.h"
#include "siete/siete.h"
#include "suciastky.h"

using namespace orbkresba;

namespace {

// An anchor where an element fits in every orientation; the picture's top-left is its pixel.
constexpr int kKotva = siete::bunkaNa(1, 1);

// A cell's square in a picture drawn from the anchor's top-left corner.
QRect vObrazku(int bunka) {
  const siete::Pixel b = *siete::pixelBunky(bunka), k = *siete::pixelBunky(kKotva);
  return QRect(b.x - k.x, b.y - k.y, siete::kBunkaPx, siete::kBunkaPx);
}
// The pixel of a cell's edge midpoint there.
QPoint vObrazku(int bunka, int strana) {
  const int stred = siete::kBunkaPx / 2, kraj = siete::kBunkaPx - 1;
  const QPoint v[] = {{stred, 0}, {kraj, stred}, {stred, kraj}, {0, stred}};  // N E S W
  return vObrazku(bunka).topLeft() + v[strana];
}

bool tmavy(const QImage& o, QPoint b) { return qGray(o.pixel(b)) < 128; }

const orb::Konektor* konektorObrazka(const QString& zaklad) {
  for (const orb::Konektor& k : orb::kKonektory)
    if (zaklad == QLatin1String(k.obrazok)) return &k;
  return nullptr;
}

}  // namespace

// Every outer edge midpoint of an element's two cells is marked exactly when the nets put one of
// the type's terminals there.
TEST(Suciastky, TerminalsOfElementsWhereTheNetsPutThem) {
  int typov = 0;
  for (const QString& typ : zakladneNazvy()) {
    if (konektorObrazka(typ)) continue;
    std::array<int, 4> pouzite{};
    const int pocet = siete::pouziteSvorky(typ.toStdString(), pouzite);
    ASSERT_GT(pocet, 0) << typ.toStdString() << " is no type the nets know";
    ++typov;
    for (int o = 1; o <= 4; ++o) {
      const QImage obr = nakresli(typ, o);
      const int druha = siete::druhaBunka(kKotva, o);
      ASSERT_EQ(obr.size(), (siete::jeVodorovna(o) ? QSize(62, 31) : QSize(31, 62))) << typ.toStdString() << o;
      std::array<int, 4> svorky{};
      ASSERT_TRUE(siete::svorkyPrvku(kKotva, o, svorky));
      std::set<int> pripojene;
      for (int i = 0; i < pocet; ++i) pripojene.insert(svorky[size_t(pouzite[size_t(i)])]);
      int vonkajsich = 0;
      for (const int bunka : {kKotva, druha})
        for (int strana = siete::N; strana <= siete::W; ++strana) {
          const int bod = siete::bodHrany(bunka, strana);
          const int ina = bunka == kKotva ? druha : kKotva;
          bool vnutorna = false;  // the edge the two cells share
          for (int s = siete::N; s <= siete::W; ++s) vnutorna |= siete::bodHrany(ina, s) == bod;
          if (vnutorna) continue;
          ++vonkajsich;
          EXPECT_EQ(tmavy(obr, vObrazku(bunka, strana)), pripojene.count(bod) == 1)
              << typ.toStdString() << "-" << o << " cell " << bunka << " side " << strana;
        }
      EXPECT_EQ(vonkajsich, 6) << typ.toStdString() << o;
    }
  }
  EXPECT_EQ(typov, 18);
}

TEST(Suciastky, SourcesMarkTheirLiveEnd) {
  for (const char* typ : {"Ujs", "Ust"}) {
    for (int o = 1; o <= 4; ++o) {
      const QImage obr = nakresli(QString::fromLatin1(typ), o);
      const QRect prva = vObrazku(siete::bunkaSvorky(kKotva, o, 0));  // the cell of t1, the + end
      int cervene[2] = {0, 0};
      for (int y = 0; y < obr.height(); ++y)
        for (int x = 0; x < obr.width(); ++x) {
          const QColor c = obr.pixelColor(x, y);
          if (c.red() > 150 && c.green() < 80) ++cervene[prva.contains(x, y) ? 0 : 1];
        }
      EXPECT_GT(cervene[0], 0) << typ << o;
      EXPECT_EQ(cervene[1], 0) << typ << o;
    }
  }
}

// A connector's picture joins exactly the sides the nets join in that orientation.
TEST(Suciastky, ConnectorsJoinTheSidesOfTheirNets) {
  ASSERT_EQ(orb::kKonektory.size(), 5u);
  for (const orb::Konektor& k : orb::kKonektory) {
    const QString nazov = QLatin1String(k.obrazok);
    ASSERT_TRUE(zakladneNazvy().contains(nazov)) << k.obrazok;
    for (int o = 1; o <= 4; ++o) {
      const QImage obr = nakresli(nazov, o);
      ASSERT_EQ(obr.size(), QSize(31, 31));
      std::set<int> spojene;
      for (const auto& skupina : siete::skupinySpojky(k.id, o)) spojene.insert(skupina.begin(), skupina.end());
      for (int strana = siete::N; strana <= siete::W; ++strana)
        EXPECT_EQ(tmavy(obr, vObrazku(kKotva, strana)), spojene.count(strana) == 1)
            << k.obrazok << "-" << o << " side " << strana;
    }
  }
}

TEST(Suciastky, FolderHoldsEveryPictureAs24BitBmp) {
  orbtest::DocasnyAdresar adr;
  const QString priecinok = adr.cesta() + QStringLiteral("/suciastky");
  ASSERT_EQ(zapisVsetky(priecinok), 0);
  const QStringList subory = QDir(priecinok).entryList(QDir::Files);
  EXPECT_EQ(subory.size(), 23 * 4);
  for (const QString& z : zakladneNazvy())
    for (int o = 1; o <= 4; ++o) {
      const QString cesta = QDir(priecinok).filePath(nazovSuboru(z, o));
      QFile f(cesta);
      ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << cesta.toStdString();
      const QByteArray hlavicka = f.read(54);
      ASSERT_EQ(hlavicka.left(2), QByteArray("BM"));
      EXPECT_EQ(quint8(hlavicka[28]), 24) << cesta.toStdString();
      const QImage nacitany(cesta);
      EXPECT_EQ(nacitany.convertToFormat(QImage::Format_RGB32), nakresli(z, o).convertToFormat(QImage::Format_RGB32))
          << cesta.toStdString();
    }
  EXPECT_TRUE(nazovSuboru(QStringLiteral("R"), 2) == QStringLiteral("R-2.bmp"));
}
