// The nets of a schema (the builder the laboratory uses too) and the circuit check.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "common/pomocky.h"
#include "schema/schema.h"
#include "schema/subory.h"
#include "schema/zapojenie.h"
#include "shared/cvars.h"

using namespace orb;

namespace {

constexpr int U1 = 11, A1 = 41, V1 = 31, R3 = 3, R11 = 60, R4 = 4;
constexpr int I = 201, L = 202, T = 203, P = 204, O = 205;

class ZapojenieTest : public ::testing::Test {
 protected:
  void SetUp() override {
    orbtest::resetStavu();
    auto prvok = [](int id, const char* typ, const char* oznacenie) {
      auto& p = cv().katalogPrvkov[id];
      p.id = id;
      p.typ = QString::fromLatin1(typ);
      p.oznacenie = QString::fromLatin1(oznacenie);
    };
    prvok(U1, "Ujs", "U1");
    prvok(A1, "Ajs", "A1");
    prvok(V1, "Vjs", "V1");
    prvok(R3, "R", "R3");
    prvok(R4, "R", "R4");
    prvok(R11, "R", "R11");
  }
  void TearDown() override { orbtest::resetStavu(); }

  static void nastav(const std::vector<umiestnenie>& u) {
    Schema s{};
    for (size_t i = 0; i < u.size(); ++i) s[i + 1] = u[i];
    orbtest::schema().nastavSchemu(s);
  }
  // The divider as shipped: U1 feeds A1, R3 and R11 in series, V1 across R11.
  static std::vector<umiestnenie> delic() {
    const NacitanaSchema n = citajSchemu(QStringLiteral(ORB_SCHEMY "/delic.orb"));
    std::vector<umiestnenie> v;
    for (int i = 1; i <= kPocetBuniek && n.sloty[i].idPrvku != 0; ++i) v.push_back(n.sloty[i]);
    return v;
  }
  static std::vector<umiestnenie> bez(std::vector<umiestnenie> v, int bunka) {
    std::erase_if(v, [&](const umiestnenie& u) { return u.bunka == bunka; });
    return v;
  }
  static std::vector<umiestnenie> zmen(std::vector<umiestnenie> v, int bunka, umiestnenie nove) {
    for (auto& u : v)
      if (u.bunka == bunka) u = nove;
    return v;
  }

  // Net of terminal t (1..4) of a placed catalogue element.
  static int uzolSvorky(siete::Siete& s, int id, int t) {
    for (const auto& p : s.prvky)
      if (p.id == id) return s.uzol(p.svorky[t - 1]);
    ADD_FAILURE() << "element " << id << " is not in the nets";
    return -1;
  }
  static int uzolHrany(siete::Siete& s, int bunka, int strana) { return s.uzol(siete::bodHrany(bunka, strana)); }

  static std::vector<Nalez::Druh> druhy(const std::vector<Nalez>& n) {
    std::vector<Nalez::Druh> d;
    for (const auto& x : n) d.push_back(x.druh);
    return d;
  }
};

}  // namespace

TEST_F(ZapojenieTest, DividerFromTheSchemaFolderHasFourNets) {
  nastav(delic());
  ASSERT_EQ(orbtest::pocet(), 17);
  siete::Siete s = sieteSchemy(orbtest::schema());
  EXPECT_TRUE(s.vynechane.empty());
  const int plus = uzolSvorky(s, U1, 1), medzi = uzolSvorky(s, A1, 2), stred = uzolSvorky(s, R3, 2),
            minus = uzolSvorky(s, U1, 2);
  EXPECT_EQ(uzolSvorky(s, A1, 1), plus);
  EXPECT_EQ(uzolSvorky(s, R3, 1), medzi);
  EXPECT_EQ(uzolSvorky(s, R11, 1), stred);
  EXPECT_EQ(uzolSvorky(s, V1, 1), stred);  // through the T at 125 and the L at 126
  EXPECT_EQ(uzolSvorky(s, R11, 2), minus);
  EXPECT_EQ(uzolSvorky(s, V1, 2), minus);  // through the T at 215 and the wire back along row 8
  std::vector<int> v{plus, medzi, stred, minus};
  std::sort(v.begin(), v.end());
  EXPECT_EQ(std::unique(v.begin(), v.end()), v.end()) << "the four nets must differ";

  // Hovering A1 shows its two nets: U1's + cell, the L at 32, A1 itself, the L at 35, R3's top.
  EXPECT_EQ(bunkySieti(orbtest::schema(), 33), (std::vector<int>{32, 33, 34, 35, 62, 65}));
  EXPECT_EQ(bunkySieti(orbtest::schema(), 34), bunkySieti(orbtest::schema(), 33));
  // The T at 125 belongs to the middle net only.
  EXPECT_EQ(bunkySieti(orbtest::schema(), 125), (std::vector<int>{95, 125, 126, 155, 156}));
  EXPECT_TRUE(bunkySieti(orbtest::schema(), 1).empty());
}

TEST_F(ZapojenieTest, GapInTheReturnWireSplitsTheMinusNet) {
  nastav(bez(delic(), 152));
  siete::Siete s = sieteSchemy(orbtest::schema());
  EXPECT_NE(uzolSvorky(s, U1, 2), uzolSvorky(s, R11, 2));
  EXPECT_EQ(uzolSvorky(s, U1, 2), uzolHrany(s, 122, siete::S));  // U1 still reaches the wire above the gap
  EXPECT_EQ(uzolSvorky(s, R11, 2), uzolHrany(s, 182, siete::N));
  const auto n = kontrolaZapojenia(orbtest::schema(), std::nullopt);
  ASSERT_EQ(druhy(n), (std::vector<Nalez::Druh>{Nalez::VolnyKoniec, Nalez::VolnyKoniec}));
  EXPECT_EQ(n[0].bunka, 122);
  EXPECT_EQ(n[0].text, QStringLiteral("Spoj I (bunka 122, riadok 5, stĺpec 2): koniec dole nevedie nikam"));
  EXPECT_EQ(n[1].bunka, 182);
  EXPECT_EQ(n[1].text, QStringLiteral("Spoj I (bunka 182, riadok 7, stĺpec 2): koniec hore nevedie nikam"));
}

TEST_F(ZapojenieTest, MisturnedCornerLeavesTheAmmeterUnconnected) {
  // The L at 32 turned once too many: S–W instead of E–S.
  nastav(zmen(delic(), 32, {32, L, 2}));
  siete::Siete s = sieteSchemy(orbtest::schema());
  EXPECT_NE(uzolSvorky(s, U1, 1), uzolSvorky(s, A1, 1));
  EXPECT_EQ(uzolSvorky(s, U1, 1), uzolHrany(s, 32, siete::W));
  const auto n = kontrolaZapojenia(orbtest::schema(), std::nullopt);
  ASSERT_EQ(druhy(n), (std::vector<Nalez::Druh>{Nalez::VolnyKoniec, Nalez::NepripojenaSvorka}));
  EXPECT_EQ(n[0].text, QStringLiteral("Spoj L (bunka 32, riadok 2, stĺpec 2): koniec vľavo nevedie nikam"));
  EXPECT_EQ(n[1].text, QStringLiteral("A1 (bunka 33, riadok 2, stĺpec 3): svorka vľavo nie je nikam pripojená"));
  EXPECT_EQ(n[1].bunka, 33);
  EXPECT_EQ(n[1].idPrvku, A1);
}

TEST_F(ZapojenieTest, TJoinsThreeSidesAndTurnsWithItsOrientation) {
  // R3 ends at the T's west, R4 starts at its east, R11 hangs below it.
  for (int orientacia : {1, 3}) {
    nastav({{32, R3, 1}, {34, T, orientacia}, {35, R4, 1}, {64, R11, 2}});
    siete::Siete s = sieteSchemy(orbtest::schema());
    EXPECT_EQ(uzolSvorky(s, R3, 2), uzolSvorky(s, R4, 1)) << orientacia;
    // Orientation 1 is W–E–S, orientation 3 W–E–N: only the first reaches R11.
    EXPECT_EQ(uzolSvorky(s, R11, 1) == uzolSvorky(s, R4, 1), orientacia == 1) << orientacia;
  }
}

TEST_F(ZapojenieTest, CrossingKeepsItsTwoWiresApartWhereThePlusJoinsThem) {
  for (int id : {O, P}) {
    // R3 and R4 meet across cell 64 from the west and the east, R11 and V1 from above and below.
    nastav({{62, R3, 1}, {64, id, 1}, {65, R4, 1}, {4, R11, 2}, {94, V1, 2}});
    siete::Siete s = sieteSchemy(orbtest::schema());
    EXPECT_EQ(uzolSvorky(s, R3, 2), uzolSvorky(s, R4, 1)) << id;
    EXPECT_EQ(uzolSvorky(s, R11, 2), uzolSvorky(s, V1, 1)) << id;
    EXPECT_EQ(uzolSvorky(s, R3, 2) == uzolSvorky(s, R11, 2), id == P) << id;
  }
  // Hovering R3 over the crossing tints the horizontal wire, not the vertical one.
  nastav({{62, R3, 1}, {64, O, 1}, {65, R4, 1}, {4, R11, 2}, {94, V1, 2}});
  EXPECT_EQ(bunkySieti(orbtest::schema(), 62), (std::vector<int>{62, 63, 64, 65}));
}

TEST_F(ZapojenieTest, CheckFindsEachKindOnce) {
  struct Pripad {
    const char* nazov;
    std::vector<umiestnenie> schema;
    Nalez::Druh druh;
    int bunka;
    QString text;
  };
  // A two-terminal element at 32 (cells 32, 33) with both ends joined by a wire below it.
  auto slucka = [](int id) {
    return std::vector<umiestnenie>{{32, id, 1}, {31, L, 1}, {34, L, 2}, {61, L, 4}, {62, I, 1}, {63, I, 1}, {64, L, 3}};
  };
  // U1 upright at 32 and another upright element at 35, joined at the top and at the bottom.
  auto vedla = [](int id) {
    return std::vector<umiestnenie>{{32, U1, 2}, {35, id, 2}, {2, L, 1},  {3, I, 1},
                                    {4, I, 1},   {5, L, 2},   {92, L, 4}, {93, I, 1},
                                    {94, I, 1},  {95, L, 3}};
  };
  // U1, R3 and V1 in one loop: V1 in the bottom wire.
  std::vector<umiestnenie> vSerii{{32, U1, 2}, {35, R3, 2}, {2, L, 1},  {3, I, 1}, {4, I, 1},
                                  {5, L, 2},   {92, L, 4},  {93, V1, 1}, {95, L, 3}};
  const Pripad pripady[] = {
      {"shorted resistor", slucka(R3), Nalez::SkratPrvku, 32,
       QStringLiteral("R3 (bunka 32, riadok 2, stĺpec 2): všetky svorky sú spojené do jedného uzla")},
      {"shorted source", slucka(U1), Nalez::SkratZdroja, 32,
       QStringLiteral("U1 (bunka 32, riadok 2, stĺpec 2): svorky zdroja sú spojené nakrátko")},
      {"ammeter across the source", vedla(A1), Nalez::AmpermeterNaZdroji, 35,
       QStringLiteral("A1 (bunka 35, riadok 2, stĺpec 5): ampérmeter je zapojený priamo na svorky zdroja U1")},
      {"voltmeter in series", vSerii, Nalez::VoltmeterVSerii, 93,
       QStringLiteral("V1 (bunka 93, riadok 4, stĺpec 3): voltmeter je zapojený do série s prvkom U1")},
  };
  for (const auto& p : pripady) {
    nastav(p.schema);
    const auto n = kontrolaZapojenia(orbtest::schema(), std::nullopt);
    ASSERT_EQ(n.size(), 1u) << p.nazov << ": " << (n.empty() ? "" : n[0].text.toStdString());
    EXPECT_EQ(n[0].druh, p.druh) << p.nazov;
    EXPECT_EQ(n[0].bunka, p.bunka) << p.nazov;
    EXPECT_EQ(n[0].text, p.text) << p.nazov;
  }
  // The same shapes done right give nothing: a resistor beside the source, the voltmeter across it.
  nastav(vedla(R3));
  EXPECT_TRUE(kontrolaZapojenia(orbtest::schema(), std::nullopt).empty());
  nastav(vedla(V1));
  EXPECT_TRUE(kontrolaZapojenia(orbtest::schema(), std::nullopt).empty());
}

TEST_F(ZapojenieTest, CorrectDividerAndEmptySchemaGiveNoFindings) {
  nastav(delic());
  for (const auto& n : kontrolaZapojenia(orbtest::schema(), std::nullopt)) ADD_FAILURE() << n.text.toStdString();
  nastav({});
  EXPECT_TRUE(kontrolaZapojenia(orbtest::schema(), std::nullopt).empty());
}

// The schema in words: a line per placement, in list order, each terminal with what meets it.
TEST_F(ZapojenieTest, DescriptionNamesCellsOrientationsAndWhatEachTerminalMeets) {
  cv().nazvyTypov[indexTypu(QStringLiteral("R"))] = QStringLiteral("Odpor");  // V1 keeps its code: names not known
  // R3 -- I -- R4 along row 2, a crossing after R4 whose other wire leads nowhere, V1 standing alone.
  nastav({{32, R3, 1}, {34, I, 1}, {35, R4, 1}, {37, O, 1}, {62, V1, 2}});
  const std::vector<QString> ocakavane = {
      "R3 (Odpor), riadok 2, stĺpec 2, orientácia 1 (vodorovne); svorka 1 (vľavo): nepripojená; "
      "svorka 2 (vpravo): R4 svorka 1",
      "Spoj I, riadok 2, stĺpec 4, orientácia 1; spája: R3 svorka 2, R4 svorka 1",
      "R4 (Odpor), riadok 2, stĺpec 5, orientácia 1 (vodorovne); svorka 1 (vľavo): R3 svorka 2; "
      "svorka 2 (vpravo): nepripojená",
      "Spoj O, riadok 2, stĺpec 7, orientácia 1; kríži navzájom neprepojené vodiče: R4 svorka 2 | nevedie k prvku",
      "V1 (Vjs), riadok 3, stĺpec 2, orientácia 2 (zvislo); svorka 1 (hore): nepripojená; "
      "svorka 2 (dole): nepripojená",
  };
  EXPECT_EQ(popisUmiestneni(orbtest::schema()), ocakavane);
  EXPECT_TRUE(popisZapojenia(orbtest::schema()).startsWith(QStringLiteral("Prvkov a spojov v schéme: 5\n") + ocakavane[0] + "\n"));

  // A cell: the placement covering it (either cell of an element), or that it is free.
  EXPECT_EQ(popisBunky(orbtest::schema(), 33), "riadok 2, stĺpec 3: " + ocakavane[0]);
  EXPECT_EQ(popisBunky(orbtest::schema(), 34), "riadok 2, stĺpec 4: " + ocakavane[1]);
  EXPECT_EQ(popisBunky(orbtest::schema(), 92), "riadok 4, stĺpec 2: " + ocakavane[4]);
  EXPECT_EQ(popisBunky(orbtest::schema(), 1), QStringLiteral("riadok 1, stĺpec 1: voľná"));

  // What the nets leave out keeps its line: an element leaving the grid, one of unknown type.
  nastav({{30, R3, 1}, {40, 77, 1}, {34, I, 1}});
  EXPECT_EQ(popisUmiestneni(orbtest::schema()), (std::vector<QString>{
                                   "R3, riadok 1, stĺpec 30, orientácia 1; nie je súčasťou zapojenia",
                                   "Prvok 77, riadok 2, stĺpec 10, orientácia 1; nie je súčasťou zapojenia",
                                   "Spoj I, riadok 2, stĺpec 4, orientácia 1; spája: nevedie k prvku",
                               }));

  nastav({});
  EXPECT_TRUE(popisUmiestneni(orbtest::schema()).empty());
  EXPECT_EQ(popisZapojenia(orbtest::schema()), QStringLiteral("Schéma je prázdna."));
}

TEST_F(ZapojenieTest, DescriptionOfTheDividerNamesAllFiveElementsAndTheirNets) {
  nastav(delic());
  const QString t = popisZapojenia(orbtest::schema());
  auto riadok = [&](const char* oznacenie) {
    for (const QString& r : popisUmiestneni(orbtest::schema()))
      if (r.startsWith(QLatin1String(oznacenie) + " (")) return r;
    ADD_FAILURE() << oznacenie << " has no line in:\n" << t.toStdString();
    return QString();
  };
  // The four nets of the divider, each seen from one terminal on it.
  const struct {
    const char* prvok;
    int svorka;
    std::vector<const char*> ina;
  } siete[] = {
      {"U1", 1, {"A1 svorka 1"}},
      {"A1", 2, {"R3 svorka 1"}},
      {"R3", 2, {"R11 svorka 1", "V1 svorka 1"}},
      {"R11", 2, {"U1 svorka 2", "V1 svorka 2"}},
  };
  for (const auto& s : siete) {
    const QString r = riadok(s.prvok);
    const qsizetype od = r.indexOf(QStringLiteral("svorka %1 (").arg(s.svorka));
    ASSERT_GE(od, 0) << r.toStdString();
    const QString svorka = r.mid(od).section(QLatin1Char(';'), 0, 0);
    for (const char* x : s.ina) EXPECT_TRUE(svorka.contains(QLatin1String(x))) << svorka.toStdString() << " / " << x;
  }
  EXPECT_EQ(popisUmiestneni(orbtest::schema()).size(), 17u);
  EXPECT_FALSE(t.contains(QStringLiteral("nepripojená"))) << t.toStdString();
}
