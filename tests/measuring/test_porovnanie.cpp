// A reading beside its prediction: the tolerance, the boxes' texts, the hint line.
#include <gtest/gtest.h>

#include "common/pomocky.h"
#include "measuring/merania.h"
#include "measuring/porovnanie.h"
#include "measuring/report.h"
#include "measuring/uloha.h"
#include "measuring/vystupy.h"
#include "siete/hodnoty.h"

namespace {

using namespace orb;

// Element ids select a slot in MeraneHodnoty: 31 reads voltmetre[1], 41 ampermetre[1] and 120 the
// power in watmetre[1]. The ids and hodnoty() below must keep pointing at the same meters, or the
// comparisons look at empty slots.
constexpr int kV1 = 31, kA1 = 41, kW1 = 120;

// Readings stay texts, because their digits matter to the comparison: "0.000" carries a resolution
// of 0.001 that the number 0 would lose. An argument left out gives an empty text, which counts as
// no value.
MeraneHodnoty hodnoty(const QString& v1, const QString& a1 = {}, const QString& w1 = {}) {
  MeraneHodnoty z;
  z.voltmetre[1] = v1;
  z.ampermetre[1] = a1;
  z.watmetre[1][siete::kCitanieVykon] = w1;
  return z;
}

// With the default tolerance the limit lies at 5 %: 5.240 against 5.000 is 4.8 % off and passes,
// 5.260 is 5.2 % off and does not. Against 0.000 no percentage can be formed, so one step of the
// last digit, 0.001, is what still passes.
TEST(PorovnaniePredpovede, ToleranciaPercentoAleboPoslednaCislica) {
  struct {
    const char* citanie;
    const char* predpoved;
    // True when the reading is outside the tolerance. A missing reading or prediction gives false,
    // so false does not prove that the two agree. OVL on one side is outside, on both sides it
    // agrees.
    bool mimo;
  } pripady[] = {
      {"5.000", "5.000", false},
      {"5.240", "5.000", false},   // 4.8 % off
      {"5.260", "5.000", true},    // 5.2 %
      {"4.200", "5.000", true},    // -16 %
      {"0.002", "0.000", true},    // 2 of the last digit
      {"0.001", "0.000", false},   // the last digit
      {"0.05100", "0.05000", false},
      {"OVL", "5.000", true},
      {"OVL", "OVL", false},
      {"", "5.000", false},        // nothing measured yet
      {"5.000", "", false},        // nothing predicted
  };
  for (const auto& p : pripady) {
    // The reading comes first and the prediction second. The order matters, as the percentage is
    // taken from the prediction: (4.2 − 5) / 5 = −16 %.
    const auto r = porovnaj(kV1, hodnoty(p.citanie), hodnoty(p.predpoved));
    EXPECT_EQ(r.mimo, p.mimo) << p.citanie << " / " << p.predpoved;
  }
  // The tolerance is a setting: 20 % takes -16 % in.
  EXPECT_FALSE(porovnaj(kV1, hodnoty("4.200"), hodnoty("5.000"), 20).mimo);
}

TEST(PorovnaniePredpovede, TextyBoxovAPopis) {
  // The digits of the prediction reach the text as they are, so "5.000" is shown with its zeros
  // and just gains the unit.
  const auto pred = hodnoty("5.000", "0.05000", "2.500");
  EXPECT_EQ(textPredpovede(kV1, pred), QStringLiteral("≈ 5.000 V"));
  EXPECT_EQ(textPredpovede(kW1, pred), QStringLiteral("≈ 2.500 W"));
  EXPECT_EQ(textPredpovede(kA1, MeraneHodnoty{}), QString());
  // 5.003 is 0.06 % from 5.000, well inside the tolerance, so the text names both values without a
  // percentage. The reading of 4.200 below gets one, written with a true minus sign (−) and not a
  // hyphen.
  const auto blizko = porovnaj(kV1, hodnoty("5.003"), pred);
  EXPECT_EQ(textPorovnania(kV1, blizko), QStringLiteral("5.003 V ≈ 5.000"));
  const auto dalej = porovnaj(kV1, hodnoty("4.200"), pred);
  EXPECT_EQ(textPorovnania(kV1, dalej), QStringLiteral("4.200 V ≈ 5.000 (−16 %)"));
  EXPECT_EQ(popisPorovnania(kV1, dalej, true),
            QStringLiteral("predpoveď 5.000 V, nameraná hodnota 4.200 V, o 16 % menej ako predpoveď"));
  EXPECT_EQ(popisPorovnania(kV1, dalej, false), QStringLiteral("predpoveď 5.000 V"));
}

TEST(PorovnaniePredpovede, UpozornenieMenujeLenNesuhlasiaceMerace) {
  Katalog k{};
  k[kV1].oznacenie = QStringLiteral("V1");
  k[kA1].oznacenie = QStringLiteral("A1");
  // Slots count from 1 and the 3 passed below is the number of slots in use. Each slot gives the
  // cell first and then the element's id. Element 60 has no reading in MeraneHodnoty, so it must
  // add no line to the hints.
  Schema s{};
  s[1] = {10, kV1, 2};
  s[2] = {20, kA1, 1};
  s[3] = {30, 60, 1};
  const auto pred = hodnoty("5.000", "0.05000");
  EXPECT_EQ(nesuhlasiaceMerace(k, s, 3, hodnoty("4.200", "0.05010"), pred),
            QStringList{QStringLiteral("V1 meria o 16 % menej, ako predpovedá schéma")});
  EXPECT_EQ(nesuhlasiaceMerace(k, s, 3, hodnoty("5.010", "0.06000"), pred),
            QStringList{QStringLiteral("A1 meria o 20 % viac, ako predpovedá schéma")});
  EXPECT_TRUE(nesuhlasiaceMerace(k, s, 3, hodnoty("5.010", "0.05010"), pred).isEmpty());
}

// Two saved readings of the divider, the first saved with a prediction, the second without.
class UlozenaPredpoved : public ::testing::Test {
 protected:
  // The order of calls is the point here: uloz() stores the shown reading together with the
  // prediction set at that moment. The prediction is therefore set before the first save and
  // emptied before the second. The shared state needs the elements both named and marked as
  // placed, since the report and the CSV take their rows and columns from it.
  void SetUp() override {
    orbtest::resetStavu();
    auto& c = cv();
    for (int id : {11, kV1, kA1}) c.pouzitePrvky[id] = 1;
    c.katalogPrvkov[11].oznacenie = QStringLiteral("U1");
    c.katalogPrvkov[kV1].oznacenie = QStringLiteral("V1");
    c.katalogPrvkov[kA1].oznacenie = QStringLiteral("A1");
    prva = hodnoty("4.200", "0.05000");
    // The second reading gets no source value, which later shows as an empty U1 field in its CSV
    // row.
    prva.zdroje[1] = QStringLiteral("10.00");
    druha = hodnoty("5.000", "0.05000");
    m.nastavPredpoved(hodnoty("5.000", "0.05000"));
    m.zobraz(prva);
    m.uloz();
    m.nastavPredpoved({});
    m.zobraz(druha);
    m.uloz();
  }
  void TearDown() override { orbtest::resetStavu(); }
  // The same two readings saved without a prediction.
  void bezPredpovedi() { m.nastavSeriu({prva, druha}); }
  MeraneHodnoty prva, druha;
  Merania m;
};

TEST_F(UlozenaPredpoved, ZnackaPorovnaniaDavaTabulkuMeraniaSPredpovedou) {
  // The tag's name picks the replacement text. The null at the end stands for no open task.
  const QString html = nahradaZnacky(QStringLiteral("porovnanie"), VstupyReportu{}, orbtest::schema(), m, nullptr);
  EXPECT_TRUE(html.contains(QStringLiteral("Meranie 1: namerané a predpovedané")));
  EXPECT_FALSE(html.contains(QStringLiteral("Meranie 2")));  // saved without a prediction
  EXPECT_TRUE(html.contains(QStringLiteral("<td>V1</td><td>4.200 V</td><td>5.000 V</td><td>−16 % ✗</td>"))) << html.toStdString();
  EXPECT_TRUE(html.contains(QStringLiteral("<td>A1</td><td>0.05000 A</td><td>0.05000 A</td><td>+0 %</td>"))) << html.toStdString();
  EXPECT_FALSE(html.contains(QStringLiteral("<td>U1</td>")));  // the sources are no meters
  bezPredpovedi();
  EXPECT_EQ(nahradaZnacky(QStringLiteral("porovnanie"), VstupyReportu{}, orbtest::schema(), m, nullptr), QString());
}

TEST_F(UlozenaPredpoved, CsvMaPredpovedVedlaKazdehoMeraca) {
  // The byte-order mark takes three bytes in UTF-8, and left in place it would become part of the
  // first heading.
  const QString csv = QString::fromUtf8(csvHodnot(orbtest::schema(), m).mid(3));  // after the byte-order mark
  const QStringList riadky = csv.split(QStringLiteral("\r\n"));
  ASSERT_GE(riadky.size(), 3);
  EXPECT_EQ(riadky[0], QStringLiteral("Meranie;U1 [V];V1 [V];V1 [V] predpoveď;A1 [A];A1 [A] predpoveď"));
  // Decimal points turn into commas, which is why the fields are parted by semicolons. A
  // prediction column follows its meter; a source has none.
  EXPECT_EQ(riadky[1], QStringLiteral("1;10,00;4,200;5,000;0,05000;0,05000"));
  // Once one reading has a prediction, the columns exist for the whole file, so a reading without
  // one leaves its fields empty and the row keeps its six fields.
  EXPECT_EQ(riadky[2], QStringLiteral("2;;5,000;;0,05000;"));
  // Without any prediction the file is as it always was.
  bezPredpovedi();
  EXPECT_EQ(QString::fromUtf8(csvHodnot(orbtest::schema(), m).mid(3)).split(QStringLiteral("\r\n"))[0],
            QStringLiteral("Meranie;U1 [V];V1 [V];A1 [A]"));
}

TEST_F(UlozenaPredpoved, UlohaZoSimulacieMaKrokyZPredpovede) {
  auto krok = [](const char* u1, const char* v1, const char* a1) {
    MeraneHodnoty z = hodnoty(v1, a1);
    z.zdroje[1] = u1;
    return z;
  };
  // The last argument is the tolerance in percent given to the expected values, seen below as "10
  // V ± 2 %". Each element of the list becomes one step, with the source's text turned into a
  // number.
  const CitanieUlohy c = ulohaZoSimulacie(orbtest::schema(), {krok("10.00", "5.000", "0.05000"), krok("20.00", "10.00", "0.1000")}, 2);
  ASSERT_TRUE(c.uloha) << c.chyba.toStdString();
  EXPECT_EQ(c.uloha->nazov, QStringLiteral("Úloha zo simulácie"));
  ASSERT_EQ(c.uloha->kroky.size(), 2u);
  EXPECT_EQ(c.uloha->kroky[1].zdroje[1], 20.0);
  ASSERT_EQ(c.uloha->kroky[1].ocakavane.size(), 2u);
  EXPECT_EQ(textOcakavanej(c.uloha->kroky[1].ocakavane[0]), QStringLiteral("10 V ± 2 %"));
  // A step whose placed sources have no value has no setting.
  const CitanieUlohy bez = ulohaZoSimulacie(orbtest::schema(), {krok("", "5.000", "0.05000")}, 2);
  EXPECT_FALSE(bez.uloha);
  EXPECT_TRUE(bez.chyba.startsWith(QStringLiteral("Krok 1 "))) << bez.chyba.toStdString();
  EXPECT_FALSE(ulohaZoSimulacie(orbtest::schema(), {}, 2).uloha);
}

}  // namespace

namespace {

TEST(NalezyPredpovede, ZdrojNadObmedzenimAMeradloMimoRozsahu) {
  Katalog k{};
  k[11].oznacenie = QStringLiteral("U1");
  k[kV1].oznacenie = QStringLiteral("V1");
  Schema s{};
  s[1] = {62, 11, 2};
  s[2] = {156, kV1, 2};
  s[3] = {33, kA1, 1};  // no designation: its standard one
  MeraneHodnoty p = hodnoty("OVL", "1.500");
  p.zdroje[1] = QStringLiteral("0.000");
  // The settings count from 0 while zdroje counts from 1, so "60" belongs to zdroje[1], which is
  // U1. A setting of 60 with a predicted 0.000 is what marks the source as tripped; the ammeter's
  // 1.500 yields no finding, hence two in all.
  const auto n = nalezyPredpovede(k, s, 3, p, {QStringLiteral("60"), {}, {}, {}, {}, {}});
  ASSERT_EQ(n.size(), 2u);
  EXPECT_EQ(n[0].druh, Nalez::ZdrojBySaVypol);
  EXPECT_EQ(n[0].bunka, 62);
  EXPECT_EQ(n[0].text, QStringLiteral("U1: pri nastavení 60 V by prúd prekročil obmedzenie zdroja a zdroj by sa vypol"));
  EXPECT_EQ(n[1].druh, Nalez::MimoRozsahu);
  EXPECT_EQ(n[1].text, QStringLiteral("V1: predpovedaná hodnota je mimo rozsahu prístroja (OVL)"));
  // A source set to 0 V reads 0 V without tripping; meters within range say nothing.
  p.voltmetre[1] = QStringLiteral("5.000");
  EXPECT_TRUE(nalezyPredpovede(k, s, 3, p, {QStringLiteral("0"), {}, {}, {}, {}, {}}).empty());
}

}  // namespace
