// The table of reading slots and the table of element types, and the client's readings read
// through them.
#include <gtest/gtest.h>

#include "measuring/merania.h"
#include "shared/cvars.h"
#include "siete/siete.h"
#include "siete/sloty.h"
#include "siete/typy.h"

using namespace orb;
using siete::Skupina;

namespace {

// One expected row, written out by hand so that the table is checked against something other than
// itself. The index counts within the group and starts at 1. It can differ from the number in the
// label: id 21 is the fourth source but is labelled Us1.
struct OcakavanySlot {
  int id;
  Skupina skupina;
  int index;
  const char* oznacenie;
  const char* jednotka;
};

// The laboratory's fixed ids at the ends of each run, and ids next to them that fill no slot.
const OcakavanySlot kKraje[] = {
    {11, Skupina::Zdroj, 1, "U1", "V"},        {13, Skupina::Zdroj, 3, "U3", "V"},
    {21, Skupina::Zdroj, 4, "Us1", "V"},       {23, Skupina::Zdroj, 6, "Us3", "V"},
    {31, Skupina::Voltmeter, 1, "V1", "V"},    {40, Skupina::Voltmeter, 10, "V10", "V"},
    {41, Skupina::Ampermeter, 1, "A1", "A"},   {50, Skupina::Ampermeter, 10, "A10", "A"},
    {120, Skupina::Wattmeter, 1, "W1", "W"},   {122, Skupina::Wattmeter, 3, "W3", "W"},
    {123, Skupina::AnalogovyWattmeter, 1, "W4", "W"}, {125, Skupina::AnalogovyWattmeter, 3, "W6", "W"},
};
// Both edges of each gap are here: 14 and 20 lie between the sources 11-13 and 21-23, 51 and 119
// between the ammeters and the wattmeters. The reading test below uses the same ids and expects
// empty text for them.
const int kBezSlotu[] = {-1, 0, 1, 10, 14, 20, 24, 30, 51, 119, 126, 199, 201, 205};

// Every value names its own place: "z3" is zdroje[3], "w2.4" is watmetre[2][4].
MeraneHodnoty oznaceneHodnoty() {
  // Position 0 of each array stays unset because the slots' indexes start at 1.
  MeraneHodnoty z;
  for (int i = 1; i <= 6; ++i) z.zdroje[i] = QStringLiteral("z%1").arg(i);
  for (int i = 1; i <= 10; ++i) {
    z.voltmetre[i] = QStringLiteral("v%1").arg(i);
    z.ampermetre[i] = QStringLiteral("a%1").arg(i);
  }
  // Three wattmeters with four values each give 12, which with 6 sources, 10 voltmeters and 10
  // ammeters makes the 38 readings.
  for (int w = 1; w <= 3; ++w)
    for (int k = 1; k <= 4; ++k) z.watmetre[w][k] = QStringLiteral("w%1.%2").arg(w).arg(k);
  return z;
}

}  // namespace

TEST(Sloty, IdsAtTheEndsOfEachRunAndBesideThem) {
  for (const auto& o : kKraje) {
    const siete::Slot* s = siete::slot(o.id);
    // An ASSERT, since the lines below dereference s and a missing slot must end the test here.
    ASSERT_NE(s, nullptr) << o.id;
    EXPECT_EQ(s->id, o.id);
    EXPECT_EQ(s->skupina, o.skupina) << o.id;
    EXPECT_EQ(s->index, o.index) << o.id;
    EXPECT_EQ(siete::oznacenieSlotu(*s), o.oznacenie) << o.id;
    EXPECT_STREQ(s->jednotka, o.jednotka) << o.id;
    // Only ids 21 to 23 are marked as alternating. The meters carry false.
    EXPECT_EQ(s->striedavy, o.id >= 21 && o.id <= 23) << o.id;
    // The way back to the id is checked by both keys, group with index and mark with number, so
    // slot() and the two idSlotu() overloads must stay inverses of each other.
    EXPECT_EQ(siete::idSlotu(o.skupina, o.index), o.id);
    EXPECT_EQ(siete::idSlotu(s->znacka, s->cislo), o.id);
  }
  for (int id : kBezSlotu) EXPECT_EQ(siete::slot(id), nullptr) << id;
  // 0 is the answer for "no such slot", which works because 0 is itself an id without one. The
  // sources end at index 6, and the label W runs on through the second wattmeter group up to W6.
  EXPECT_EQ(siete::idSlotu(Skupina::Zdroj, 7), 0);
  EXPECT_EQ(siete::idSlotu("W", 7), 0);
}

// Each group's slots are numbered 1..n without a gap, in the order of their ids, and the table
// runs in the readings table's order of groups.
TEST(Sloty, GroupsAreCompleteAndInOrder) {
  const std::pair<Skupina, int> skupiny[] = {{Skupina::Zdroj, siete::kZdrojov},
                                             {Skupina::Voltmeter, siete::kVoltmetrov},
                                             {Skupina::Ampermeter, siete::kAmpermetrov},
                                             {Skupina::Wattmeter, siete::kWattmetrov},
                                             {Skupina::AnalogovyWattmeter, siete::kAnalogovychWattmetrov}};
  // Runs on across the groups as the position in the whole table, while i starts again at 1 in
  // each group.
  size_t n = 0;
  // Starting from 0 makes the first id positive, and the strict comparison below also rules out a
  // repeated id.
  int predosle = 0;
  for (const auto& [skupina, pocet] : skupiny)
    for (int i = 1; i <= pocet; ++i, ++n) {
      // Stops the test before the table is indexed past its end when a group has fewer slots than
      // its constant says.
      ASSERT_LT(n, siete::sloty().size());
      const siete::Slot& s = siete::sloty()[n];
      EXPECT_EQ(s.skupina, skupina) << s.id;
      EXPECT_EQ(s.index, i) << s.id;
      EXPECT_GT(s.id, predosle);
      // Addresses are compared, not contents: slot() has to return a pointer into this very table,
      // not to a copy.
      EXPECT_EQ(siete::slot(s.id), &s);
      predosle = s.id;
    }
  // Catches slots left over after the last group, which the loops would never visit.
  EXPECT_EQ(n, siete::sloty().size());
  // MeraneHodnoty holds the 38 values of exactly these groups.
  EXPECT_EQ(siete::kZdrojov + siete::kVoltmetrov + siete::kAmpermetrov + 4 * siete::kWattmetrov, 38);
}

TEST(Sloty, MetersWithAReadingAmongTheValues) {
  // The range starts below the first id and ends beyond the last, so the gaps between the runs are
  // covered too.
  for (int id = -1; id <= 210; ++id) {
    const siete::Slot* s = siete::slot(id);
    // The last wattmeter group, ids 123 to 125, has slots but must give false, as must the
    // sources.
    const bool ocakavane = s && (s->skupina == Skupina::Voltmeter || s->skupina == Skupina::Ampermeter ||
                                 s->skupina == Skupina::Wattmeter);
    EXPECT_EQ(siete::jeMeracSCitanim(id), ocakavane) << id;
  }
}

// The client reads an element's reading from its slot; the readings table's text of a
// wattmeter is its power and power factor.
TEST(Sloty, ReadingOfAnElementAndItsSavedText) {
  const MeraneHodnoty z = oznaceneHodnoty();
  // With no kind given, a wattmeter yields the second of its four values, so 120 reads "w1.2". Ids
  // 123 and 125 fill slots yet read as empty.
  const std::pair<int, const char*> pripady[] = {
      {11, "z1"}, {13, "z3"}, {21, "z4"}, {23, "z6"}, {31, "v1"}, {40, "v10"},
      {41, "a1"}, {50, "a10"}, {120, "w1.2"}, {122, "w3.2"}, {123, ""}, {125, ""}};
  for (const auto& [id, text] : pripady) EXPECT_EQ(z.citanie(id), QString::fromLatin1(text)) << id;
  for (int id : kBezSlotu) EXPECT_TRUE(z.citanie(id).isEmpty()) << id;
  // The kind picks the position among a wattmeter's four values: the power factor is 1, voltage 3
  // and current 4.
  EXPECT_EQ(z.citanie(121, siete::kCitanieCos), QStringLiteral("w2.1"));
  EXPECT_EQ(z.citanie(121, siete::kCitanieNapatie), QStringLiteral("w2.3"));
  EXPECT_EQ(z.citanie(121, siete::kCitaniePrud), QStringLiteral("w2.4"));
  EXPECT_EQ(z.citanie(31, siete::kCitaniePrud), QStringLiteral("v1"));  // one reading only

  // The text is value 2, then "W (", value 1 and ")". With no readings the frame remains, so the
  // result is "W ()" and not an empty string.
  EXPECT_EQ(textUlozenej(121, z), QStringLiteral("w2.2W (w2.1)"));
  EXPECT_EQ(textUlozenej(121, MeraneHodnoty{}), QStringLiteral("W ()"));
  EXPECT_EQ(textUlozenej(45, z), QStringLiteral("a5"));
  EXPECT_EQ(textUlozenej(22, z), QStringLiteral("z5"));
  // Two different reasons for empty text: 124 has a slot without a reading, 60 has no slot.
  EXPECT_TRUE(textUlozenej(124, z).isEmpty());
  EXPECT_TRUE(textUlozenej(60, z).isEmpty());
}

// The saved texts are a view of the saved readings: storing a reading shows at once, and a
// model back at its start keeps its view on its own readings.
TEST(UlozeneHodnoty, ViewOfTheSavedReadings) {
  Merania m;
  // Taken once and used to the end, so each later check also proves that the reference still
  // follows the model.
  const UlozeneHodnoty& t = m.tabulka();
  // Columns count from 1: the third set of readings appears in column 3, and the two empty ones
  // before it leave columns 1 and 2 empty.
  m.nastavSeriu({MeraneHodnoty{}, MeraneHodnoty{}, oznaceneHodnoty()});
  EXPECT_EQ(t[33][3], QStringLiteral("v3"));
  EXPECT_EQ(t[120][3], QStringLiteral("w1.2W (w1.1)"));
  EXPECT_TRUE(t[33][2].isEmpty());
  // The copy holds its own texts. It equals the view now and must differ once the series is
  // replaced below.
  const UlozeneHodnoty::Tabulka kopia = t;
  EXPECT_EQ(kopia[42][3], QStringLiteral("a2"));
  EXPECT_TRUE(t == kopia);
  MeraneHodnoty ina = oznaceneHodnoty();
  ina.ampermetre[2] = QStringLiteral("0.5");
  m.nastavSeriu({MeraneHodnoty{}, MeraneHodnoty{}, ina});
  EXPECT_FALSE(t == kopia);
  m.obnov();
  EXPECT_TRUE(t[42][3].isEmpty());
  MeraneHodnoty prva;
  prva.ampermetre[2] = QStringLiteral("0.7");
  m.zobraz(prva);
  m.uloz();
  // After obnov() the numbering starts again, so the first reading stored lands in column 1.
  EXPECT_EQ(t[42][1], QStringLiteral("0.7"));
}

TEST(TypyPrvkov, WhatEachTypeIs) {
  using siete::Druh;
  using siete::Meranie;
  struct Pripad {
    const char* kod;
    Druh druh;
    Meranie meranie;
    bool striedavy;
    int svoriek;
  };
  // The order of the rows matters: each row's position is the index expected from both indexTypu()
  // functions.
  const Pripad pripady[] = {
      {"Ujs", Druh::Zdroj, Meranie::Nic, false, 2},      {"Ust", Druh::Zdroj, Meranie::Nic, true, 2},
      {"Vjs", Druh::Merac, Meranie::Napatie, false, 2},  {"Vst", Druh::Merac, Meranie::Napatie, true, 2},
      {"Ajs", Druh::Merac, Meranie::Prud, false, 2},     {"Ast", Druh::Merac, Meranie::Prud, true, 2},
      {"R", Druh::Pasivny, Meranie::Nic, false, 2},      {"L", Druh::Pasivny, Meranie::Nic, false, 2},
      {"C", Druh::Pasivny, Meranie::Nic, false, 2},      {"D", Druh::Polovodic, Meranie::Nic, false, 2},
      {"TranNPN", Druh::Polovodic, Meranie::Nic, false, 3}, {"TranPNP", Druh::Polovodic, Meranie::Nic, false, 3},
      {"Tyr", Druh::Polovodic, Meranie::Nic, false, 3},  {"Triak", Druh::Polovodic, Meranie::Nic, false, 3},
      {"Pot", Druh::Pasivny, Meranie::Nic, false, 3},    {"Watt", Druh::Merac, Meranie::Vykon, false, 3},
      {"Watt4", Druh::Merac, Meranie::Vykon, false, 3},  {"Z", Druh::Pasivny, Meranie::Nic, false, 4},
  };
  // A type added to kTypy fails here until it gets a row of its own.
  ASSERT_EQ(std::size(pripady), siete::kTypy.size());
  for (size_t i = 0; i < std::size(pripady); ++i) {
    const Pripad& p = pripady[i];
    const siete::Typ* t = siete::typ(p.kod);
    ASSERT_NE(t, nullptr) << p.kod;
    EXPECT_EQ(siete::indexTypu(p.kod), int(i)) << p.kod;  // the panel's and the type names' order
    EXPECT_EQ(indexTypu(QString::fromLatin1(p.kod)), int(i)) << p.kod;
    EXPECT_EQ(t->druh, p.druh) << p.kod;
    EXPECT_EQ(t->meranie, p.meranie) << p.kod;
    EXPECT_EQ(t->striedavy, p.striedavy) << p.kod;
    // Four places are enough for the largest element, Z. Only the returned count is checked, not
    // the terminals written.
    std::array<int, 4> svorky{};
    EXPECT_EQ(siete::pouziteSvorky(p.kod, svorky), p.svoriek) << p.kod;
    // The four predicates take the code alone, so they must agree with the kind and quantity in
    // the table.
    EXPECT_EQ(siete::jeZdroj(p.kod), p.druh == Druh::Zdroj) << p.kod;
    EXPECT_EQ(siete::jeVoltmeter(p.kod), p.meranie == Meranie::Napatie) << p.kod;
    EXPECT_EQ(siete::jeAmpermeter(p.kod), p.meranie == Meranie::Prud) << p.kod;
    EXPECT_EQ(siete::jeWattmeter(p.kod), p.meranie == Meranie::Vykon) << p.kod;
  }
  // Codes match exactly: a change of case, a trailing space or an extra digit makes them unknown,
  // which gives a null type and 0 terminals.
  for (const char* zly : {"", "r", "R ", "Watt5", "ujs", "I"}) {
    EXPECT_EQ(siete::typ(zly), nullptr) << zly;
    std::array<int, 4> svorky{};
    EXPECT_EQ(siete::pouziteSvorky(zly, svorky), 0) << zly;
    EXPECT_FALSE(siete::jeZdroj(zly) || siete::jeVoltmeter(zly) || siete::jeAmpermeter(zly) || siete::jeWattmeter(zly));
  }
}
