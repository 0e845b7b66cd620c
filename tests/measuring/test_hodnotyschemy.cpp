// The readings beside the meters on the canvas: where the boxes go and what they say.
#include <QAction>
#include <QFont>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "session/relaciamodel.h"
#include "app/okna.h"
#include "app/orbeta.h"
#include "common/ovladac.h"
#include "common/pomocky.h"
#include "common/testserver.h"
#include "editor/plocha.h"
#include "session/uLogin.h"
#include "shared/hlasenia.h"
#include "measuring/hodnotyschemy.h"
#include "schema/rastergen.h"
#include "schema/schema.h"
#include "shared/cvars.h"
#include "web/spojenie.h"

using namespace orb;

namespace {

constexpr int kV1 = 31, kA1 = 41, kDrot = 201;
const QSize kBox(50, 14);

struct Umiestnenie {
  int id, bunka, orientacia;
};

// The raster of the given placements, built as the editor builds it.
Raster raster(const std::vector<Umiestnenie>& us) {
  Schema s{};
  int i = 1;
  for (const auto& u : us) s[i++] = {u.bunka, u.id, u.orientacia};
  return postavRaster(s);
}

MeracNaScheme merac(int bunka, int orientacia, QRect oznacenie = {}) {
  return {obdlznikPrvku({bunka, kV1, orientacia}), oznacenie, kBox};
}

// Every cell from..to in rows od..po (1-based) holds a wire, except the listed ones.
std::vector<Umiestnenie> drotyOkrem(int stlpecOd, int stlpecPo, int riadokOd, int riadokPo, std::vector<int> volne) {
  std::vector<Umiestnenie> r;
  for (int riadok = riadokOd; riadok <= riadokPo; ++riadok)
    for (int stlpec = stlpecOd; stlpec <= stlpecPo; ++stlpec) {
      const int c = (riadok - 1) * kStlpcov + stlpec;
      if (std::find(volne.begin(), volne.end(), c) == volne.end()) r.push_back({kDrot, c, 1});
    }
  return r;
}

}  // namespace

TEST(HodnotyNaScheme, BoxGoesWhereTheGridHasRoom) {
  // Cell 65 is row 3, column 5: its top-left pixel is (124, 62).
  const QRect nadV1(149, 49, 12, 13);  // the designation above a horizontal element at 65
  const QRect vedlaV1(154, 87, 12, 13);  // beside a vertical one
  struct Pripad {
    const char* nazov;
    std::vector<Umiestnenie> schema;
    MeracNaScheme m;
    QRect box;
  };
  const Pripad pripady[] = {
      {"room to the right", {{kV1, 65, 1}}, merac(65, 1), QRect(188, 70, 50, 14)},
      {"vertical, right of its designation", {{kV1, 65, 2}}, merac(65, 2, vedlaV1), QRect(168, 86, 50, 14)},
      {"last columns: to the left", {{kV1, 29, 1}}, merac(29, 1), QRect(816, 8, 50, 14)},
      {"bottom right corner: to the left", {{kV1, 599, 1}}, merac(599, 1), QRect(816, 597, 50, 14)},
      {"vertical in the last column: to the left", {{kV1, 30, 2}}, merac(30, 2), QRect(847, 24, 50, 14)},
      {"wires on both sides: below", {{kV1, 65, 1}, {kDrot, 64, 1}, {kDrot, 67, 1}}, merac(65, 1),
       QRect(130, 95, 50, 14)},
      {"wires beside and below: above, clear of the designation",
       {{kV1, 65, 1}, {kDrot, 64, 1}, {kDrot, 67, 1}, {kDrot, 94, 1}, {kDrot, 95, 1}, {kDrot, 96, 1}, {kDrot, 97, 1}},
       merac(65, 1, nadV1), QRect(130, 33, 50, 14)},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.nazov);
    const auto r = rozmiestniHodnoty(raster(p.schema), p.m.oznacenie.isNull() ? std::vector<QRect>{}
                                                                                : std::vector<QRect>{p.m.oznacenie},
                                     {p.m});
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0], p.box);
  }
}

TEST(HodnotyNaScheme, CrowdedBoxesKeepOffTheirMetersAndEachOther) {
  // Every cell around is taken: the box still leaves its meter's picture and designation free
  // and stays on the canvas.
  {
    auto s = drotyOkrem(1, 10, 1, 6, {65, 66});
    s.push_back({kV1, 65, 1});
    const QRect nad(149, 49, 12, 13);
    const auto r = rozmiestniHodnoty(raster(s), {nad}, {merac(65, 1, nad)});
    ASSERT_EQ(r.size(), 1u);
    EXPECT_FALSE(r[0].intersects(obdlznikPrvku({65, kV1, 1})));
    EXPECT_FALSE(r[0].intersects(nad));
    EXPECT_TRUE(QRect(0, 0, 930, 620).contains(r[0]));
  }
  // V1 at 65 and A1 at 125 each between wires, with the row below A1 full: A1's box takes a
  // wire's cell rather than the place above it, where V1's box already stands.
  {
    const std::vector<Umiestnenie> s = {{kV1, 65, 1},   {kDrot, 64, 1},  {kDrot, 67, 1},  {kA1, 125, 1},
                                        {kDrot, 124, 1}, {kDrot, 127, 1}, {kDrot, 155, 1}, {kDrot, 156, 1}};
    const auto r = rozmiestniHodnoty(raster(s), {}, {merac(65, 1), {obdlznikPrvku({125, kA1, 1}), {}, kBox}});
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0], QRect(130, 95, 50, 14));
    EXPECT_FALSE(r[1].intersects(r[0]));
    EXPECT_FALSE(r[1].intersects(obdlznikPrvku({125, kA1, 1})));
  }
}

TEST(HodnotyNaScheme, TextIsTheValueAsSentWithItsUnit) {
  MeraneHodnoty z;
  z.voltmetre[1] = QStringLiteral("5.003");
  z.voltmetre[2] = QStringLiteral("OVL");
  z.ampermetre[10] = QStringLiteral("-0.012");
  z.watmetre[2][1] = QStringLiteral("0.98");
  z.watmetre[2][2] = QStringLiteral("12.5");
  const std::pair<int, const char*> pripady[] = {{31, "5.003 V"}, {32, "OVL"},     {33, ""},  {50, "-0.012 A"},
                                                 {121, "12.5 W"}, {120, ""},       {123, ""}, {11, ""}};
  for (const auto& [id, text] : pripady) EXPECT_EQ(textNaScheme(id, z), QString::fromUtf8(text)) << id;
}

// On a drawn canvas: a box beside the meter with a value, nothing for one without.
TEST(HodnotyNaScheme, DrawsBoxesOnlyForMetersWithAValue) {
  orbtest::resetStavu();
  orbtest::sloty()[1] = {65, kV1, 1};
  orbtest::sloty()[2] = {305, kA1, 1};
  orbtest::pocet() = 2;
  orbtest::schema().prestavRaster();
  MeraneHodnoty z;
  z.voltmetre[1] = QStringLiteral("5.003");
  QImage platno(930, 620, QImage::Format_RGB32);
  platno.fill(Qt::white);
  kresliHodnotyNaScheme(orbtest::schema(), platno, QFont(), z, cv().zobrazOznacenie);
  auto biely = [&](const QRect& r) {
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (platno.pixel(x, y) != qRgb(255, 255, 255)) return false;
    return true;
  };
  EXPECT_FALSE(biely(QRect(188, 62, 40, 31))) << "V1's box right of it";
  EXPECT_TRUE(biely(QRect(0, 124, 930, 496))) << "nothing for A1, which has no value";
  EXPECT_EQ(textyNaScheme(orbtest::schema(), z), (QStringList{QStringLiteral("5.003 V"), QString()}));
  orbtest::resetStavu();
}

// A file may hold any cell value: meters at the integer limits get no box (nothing of them shows
// on the canvas), and the meters on the grid get theirs as if those were not there.
TEST(HodnotyNaScheme, MetersAtExtremeCellsOfAFileGetNoBox) {
  orbtest::resetStavu();
  MeraneHodnoty z;
  z.voltmetre[1] = QStringLiteral("5.003");
  z.voltmetre[2] = QStringLiteral("1.5");
  z.ampermetre[1] = QStringLiteral("0.25");
  auto nakresli = [&](const std::vector<umiestnenie>& us) {
    Schema s{};
    for (size_t i = 0; i < us.size(); ++i) s[i + 1] = us[i];
    orbtest::schema().nastavSchemu(s);
    QImage platno(kSirkaPlochy, kVyskaPlochy, QImage::Format_RGB32);
    platno.fill(Qt::white);
    kresliHodnotyNaScheme(orbtest::schema(), platno, QFont(), z, cv().zobrazOznacenie);
    return platno;
  };
  const QImage len = nakresli({{65, kA1, 1}});
  const QImage s = nakresli({{INT_MAX, kV1, 1}, {65, kA1, 1}, {INT_MIN, kV1 + 1, 2}});
  EXPECT_EQ(s, len);
  EXPECT_EQ(textyNaScheme(orbtest::schema(), z), (QStringList{QStringLiteral("5.003 V"), QStringLiteral("0.25 A"), QStringLiteral("1.5 V")}));
  EXPECT_TRUE(obdlznikPrvku({INT_MAX, kV1, 1}).isEmpty());
  orbtest::resetStavu();
}

// Through the windows: a session against a scripted laboratory shows the boxes after each
// reading, the menu item takes them away and back, and the end of the session removes them.
TEST(HodnotyNaScheme, ComeWithReadingsGoWithTheSessionOrTheMenuItem) {
  orbtest::resetStavu();
  orbtest::DocasnyAdresar adresar;
  orbtest::TestServer server;
  Spojenie::hlavne().nastavAdresu(QString::fromStdString(server.adresa()));
  vytvorOkna();
  orbtest::vybavSiet();
  TForm1* f1 = okna().Form1;
  orbtest::casovacPollu()->stop();
  orbtest::ovladac<QTimer>(*f1, "Timer4")->stop();
  orbtest::ovladac<QTimer>(*f1, "phpTimer")->stop();
  orbtest::relacia().pauza = [](int, std::function<void()> k) { k(); };
  auto& c = cv();
  orbtest::sloty()[1] = {65, kV1, 1};
  orbtest::pocet() = 1;
  c.pouzitePrvky[kV1] = 1;
  orbtest::schema().prestavRaster();
  f1->prekresliCanvas();
  TPlocha* plocha = orbtest::ovladac<TPlocha>(*f1, QStringLiteral("Plocha"));
  const QImage bez = plocha->obraz().copy();
  QAction* hodnotyNaScheme = orbtest::ovladac<QAction>(*f1, QStringLiteral("HodnotyNaScheme1"));
  ASSERT_TRUE(hodnotyNaScheme->isChecked());
  // Followed by "Predpoveď na schéme", the last item.
  const auto akcie = orbtest::ovladac<QMenu>(*f1, "fgh1")->actions();
  ASSERT_GE(akcie.size(), 2);
  EXPECT_EQ(akcie[akcie.size() - 2], hodnotyNaScheme);
  EXPECT_EQ(akcie.back(), orbtest::ovladac<QAction>(*f1, "PredpovedNaScheme1"));

  std::string realne;
  for (int i = 1; i <= 38; ++i) realne += (i == 7 ? std::string("5.003") : std::string()) + ";";
  server.nastav("Authentication", "SUCCESED;10;K1");
  server.nastav("GetReal", realne);
  server.nastav("Logout", "OK");
  orbtest::nastavStav(1);
  f1->updateGUI();
  f1->connectionClick();
  ASSERT_TRUE(orbtest::vybavSiet());
  QTest::keyClicks(okna().Form3->Edit1, QStringLiteral("jozef"));
  okna().Form3->Label2Click();
  ASSERT_TRUE(orbtest::vybavSiet());
  ASSERT_EQ(orbtest::relacia().stav(), 3);
  EXPECT_EQ(plocha->obraz(), bez) << "no value yet, no box";

  f1->Timer3stavServeraTimer();
  ASSERT_TRUE(orbtest::vybavSiet());
  ASSERT_EQ(orbtest::merania().zobrazene().voltmetre[1], QStringLiteral("5.003"));
  const QImage s = plocha->obraz().copy();
  EXPECT_NE(s, bez);
  EXPECT_EQ(s.copy(0, 0, 930, 62), bez.copy(0, 0, 930, 62)) << "nothing above the meter's row";

  hodnotyNaScheme->setChecked(false);
  EXPECT_EQ(plocha->obraz(), bez);
  f1->Timer3stavServeraTimer();
  ASSERT_TRUE(orbtest::vybavSiet());
  EXPECT_EQ(plocha->obraz(), bez);
  hodnotyNaScheme->setChecked(true);
  EXPECT_EQ(plocha->obraz(), s);

  f1->connectionClick();  // "Odpojiť"
  EXPECT_NE(orbtest::relacia().stav(), 3);
  EXPECT_EQ(plocha->obraz(), bez);
  zrusOkna();
  orbtest::resetStavu();
}
