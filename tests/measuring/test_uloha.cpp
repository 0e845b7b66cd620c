// Tasks from the teacher: the file, expected values and tolerances, matching readings to steps,
// the report's table, a task made from readings, and the circuit check's refusals.
#include <QDir>
#include <QFile>
#include <QWidget>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <vector>

#include "common/ovladac.h"
#include "common/pomocky.h"
#include "measuring/report.h"
#include "measuring/htmlulohy.h"
#include "measuring/otvorenauloha.h"
#include "measuring/panelulohy.h"
#include "measuring/uUloha.h"
#include "measuring/uloha.h"
#include "measuring/vyhodnotenie.h"
#include "measuring/merania.h"
#include "schema/schema.h"
#include "schema/subory.h"
#include "schema/zapojenie.h"
#include "shared/cvars.h"

using namespace orb;

namespace {

// The ids lead to slots in the readings: U1 is zdroje[1], Us1 is zdroje[4], and V1, A1 and W1 are
// number 1 of their kind. R3 and R11 have no readings.
constexpr int U1 = 11, Us1 = 21, V1 = 31, A1 = 41, R3 = 3, R11 = 60, W1 = 120;

// Names a small catalogue in the shared state, so that the parser can check designations, and
// keeps the readings and the open task as members. The circuit lives in the shared state too,
// hence the reset before and after each test.
class UlohaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    orbtest::resetStavu();
    auto prvok = [](int id, const char* ozn) {
      cv().katalogPrvkov[id].id = id;
      cv().katalogPrvkov[id].oznacenie = QString::fromUtf8(ozn);
    };
    prvok(U1, "U1");
    prvok(Us1, "Us1");
    prvok(V1, "V1");
    prvok(A1, "A1");
    prvok(R3, "R3");
    prvok(R11, "R11");
    prvok(W1, "W1");
  }
  void TearDown() override { orbtest::resetStavu(); }

  // The divider as shipped (U1, A1, R3, R11, V1 and connectors).
  static void delic() { orbtest::schema().nastavSchemu(citajSchemu(QStringLiteral(ORB_SCHEMY "/delic.orb")).sloty); }

  // Saves a reading with these actual source values (U1, Us1) and meter readings.
  void uloz(const char* u1, const char* v1, const char* a1, const char* us1 = "", const char* w1 = "") {
    // Empty texts stand for values not measured. The reading has to be shown first, as uloz()
    // takes what is shown.
    MeraneHodnoty z;
    z.zdroje[1] = QString::fromLatin1(u1);
    z.zdroje[4] = QString::fromLatin1(us1);
    z.voltmetre[1] = QString::fromLatin1(v1);
    z.ampermetre[1] = QString::fromLatin1(a1);
    z.watmetre[1][2] = QString::fromLatin1(w1);
    merania.zobraz(z);
    merania.uloz();
  }
  Merania merania;                         // the saved readings
  std::shared_ptr<const Uloha> otvorena;   // the open task

  // Returns null when the text does not open. The function has a result, so it cannot use a fatal
  // assertion itself; callers that need the task assert on the pointer before using it. The last
  // argument of the parser is the folder in which schemas given by name are looked up.
  static std::shared_ptr<const Uloha> otvor(const QByteArray& text) {
    const CitanieUlohy c = rozoberUlohu(cv().katalogPrvkov, text, QStringLiteral(ORB_SCHEMY));
    EXPECT_TRUE(c.uloha) << c.chyba.toStdString();
    return c.uloha ? std::make_shared<const Uloha>(*c.uloha) : nullptr;
  }
};

// A small valid task; the cases change one thing in it.
QByteArray platna() {
  return R"({"verzia": 1, "nazov": "Delič", "pokyny": ["Prvý odsek.", "Druhý."], "povolene": ["U1", "R3"],
  "kroky": [{"zdroje": {"U1": 10}, "ocakavane": {"V1": "5 V ± 2 %", "A1": "50 mA ± 1 mA"}},
            {"zdroje": {"U1": 20, "Us1": 50}}]})";
}

struct PripadSuboru {
  const char* nazov;
  QByteArray text;
  const char* chyba;  // expected in the message (where, then what); empty: the task opens
};

TEST_F(UlohaTest, TaskFilesOpenOrSayWhatAndWhere) {
  // Each call starts from a fresh copy of the valid task, so the cases do not affect one another.
  // A pattern that is not found leaves the task valid, and a case expecting an error then fails
  // instead of passing unnoticed.
  auto zmen = [](const char* z, const char* na) { return platna().replace(z, na); };
  // A message gives the place first, counting steps from 1 and naming the key, then the reason. In
  // the case with the key "x" the steps move there and "kroky" is left empty; the message is still
  // about the unknown key, so keys are checked before the steps.
  const std::vector<PripadSuboru> pripady = {
      {"valid", platna(), ""},
      {"schema by name", zmen(R"("povolene")", R"("schema": "delic.orb", "povolene")"), ""},
      {"schema as triples", zmen(R"("povolene")", R"("schema": [[62, 11, 2], [65, 3, 2]], "povolene")"), ""},
      {"newer version", zmen(R"("verzia": 1)", R"("verzia": 2)"), "kľúč „verzia“: úloha má verziu 2"},
      {"no version", zmen(R"("verzia": 1,)", ""), "kľúč „verzia“: chýba číslo verzie"},
      {"unknown instrument", zmen(R"("A1": "50 mA)", R"("A11": "50 mA)"),
       "krok 1, kľúč „ocakavane.A11“: prístroj „A11“ v laboratóriu nie je"},
      {"unknown source", zmen(R"("Us1": 50)", R"("U4": 50)"), "krok 2, kľúč „zdroje.U4“: zdroj „U4“ neexistuje"},
      {"unknown element", zmen(R"("R3"])", R"("R99"])"), "kľúč „povolene“: prvok „R99“ v laboratóriu nie je"},
      {"element in the schema not in the laboratory", zmen(R"("povolene")", R"("schema": [[62, 150, 2]], "povolene")"),
       "kľúč „schema“, umiestnenie 1: prvok číslo 150 v laboratóriu nie je"},
      {"schema file missing", zmen(R"("povolene")", R"("schema": "nie.orb", "povolene")"),
       "kľúč „schema“: schému „nie.orb“ nemožno prečítať"},
      {"tolerance missing", zmen("5 V ± 2 %", "5 V"), "krok 1, kľúč „ocakavane.V1“: chýba tolerancia"},
      {"tolerance not a number", zmen("5 V ± 2 %", "5 V ± dva %"), "krok 1, kľúč „ocakavane.V1“: „5 V ± dva %“ nie je hodnota"},
      {"tolerance in another quantity", zmen("1 mA\"", "1 mV\""), "krok 1, kľúč „ocakavane.A1“: tolerancia „mV“ nie je v A ani v %"},
      {"value in another quantity", zmen("5 V ± 2 %", "5 A ± 2 %"), "jednotka „A“ nepatrí k prístroju, ten meria v V"},
      {"step without settings", zmen(R"("zdroje": {"U1": 20, "Us1": 50})", R"("zdroje": {})"),
       "krok 2, kľúč „zdroje“: chýbajú nastavenia zdrojov"},
      {"step with expected values only", zmen(R"({"zdroje": {"U1": 20, "Us1": 50}})", R"({"ocakavane": {}})"),
       "krok 2, kľúč „zdroje“: chýbajú nastavenia zdrojov"},
      {"negative setting", zmen(R"("U1": 20)", R"("U1": -1)"), "krok 2, kľúč „zdroje.U1“: nastavenie zdroja musí byť nezáporné"},
      {"no steps", R"({"verzia": 1, "nazov": "t", "kroky": []})", "kľúč „kroky“: úloha nemá žiadny krok"},
      {"unknown key", zmen(R"("kroky": [)", R"("kroky": [], "x": [)"), "kľúč „x“: neznámy kľúč"},
      {"misspelt key", zmen(R"("pokyny")", R"("pokyn")"), "kľúč „pokyn“: neznámy kľúč"},
      {"broken JSON on line 2", zmen(R"("kroky": [)", R"("kroky": [,)"), "riadok 2: chybný zápis JSON"},
      {"not UTF-8", zmen("Delič", "Deli\xe8"), "riadok 1: text nie je v kódovaní UTF-8"},
      {"not an object", "[1, 2]", "riadok 1: úloha musí byť objekt JSON"},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.nazov);
    const CitanieUlohy c = rozoberUlohu(cv().katalogPrvkov, p.text, QStringLiteral(ORB_SCHEMY));
    if (*p.chyba == 0) {
      EXPECT_TRUE(c.uloha) << c.chyba.toStdString();
    } else {
      EXPECT_FALSE(c.uloha);
      EXPECT_TRUE(c.chyba.startsWith(QString::fromUtf8(p.chyba)) || c.chyba.contains(QString::fromUtf8(p.chyba)))
          << c.chyba.toStdString();
    }
  }
}

TEST_F(UlohaTest, BeforeTheCatalogueArrivesElementsCannotBeCheckedAndMetersStillCan) {
  // An empty catalogue is the state before the laboratory has sent its elements. "U1" stands first
  // in the list and passes, while "R3" is refused: sources and meters have standard designations
  // that need no catalogue.
  cv().katalogPrvkov = Katalog{};
  const CitanieUlohy c = rozoberUlohu(cv().katalogPrvkov, platna(), QString());
  EXPECT_EQ(c.chyba, QStringLiteral("kľúč „povolene“: prvok „R3“ nemožno overiť: katalóg prvkov laboratória ešte nie je "
                                    "načítaný (Reštart spojenia)"));
  // Without the list of allowed elements nothing depends on the catalogue, so the same task opens.
  EXPECT_TRUE(rozoberUlohu(cv().katalogPrvkov, QByteArray(platna()).replace(R"("povolene": ["U1", "R3"],)", ""), QString()).uloha);
}

TEST_F(UlohaTest, ValidTaskHoldsWhatTheFileSays) {
  const auto u = otvor(platna().replace(R"("povolene")", R"("schema": "delic.orb", "povolene")"));
  ASSERT_TRUE(u);
  EXPECT_EQ(u->nazov, QStringLiteral("Delič"));
  EXPECT_EQ(u->pokyny, (QStringList{QStringLiteral("Prvý odsek."), QStringLiteral("Druhý.")}));
  ASSERT_TRUE(u->schema);
  EXPECT_EQ(*u->schema, citajSchemu(QStringLiteral(ORB_SCHEMY "/delic.orb")).sloty);
  EXPECT_EQ(*u->povolene, (std::vector<int>{U1, R3}));
  ASSERT_EQ(u->kroky.size(), 2u);
  // A setting is optional for each source. U1 has 10 in the first step, while Us1 has no value
  // there, which is different from a setting of 0.
  EXPECT_EQ(u->kroky[0].zdroje[1], 10.0);
  EXPECT_FALSE(u->kroky[0].zdroje[4]);
  EXPECT_EQ(u->kroky[1].zdroje[4], 50.0);
  ASSERT_EQ(u->kroky[0].ocakavane.size(), 2u);
  // JSON objects come back in key order.
  EXPECT_EQ(u->kroky[0].ocakavane[0].idPrvku, A1);
  // Values are held in the meter's base unit, so 50 mA becomes 0.05 and the tolerance of 1 mA
  // becomes 0.001. The flag percenta tells whether a tolerance is such a value or a percentage.
  EXPECT_DOUBLE_EQ(u->kroky[0].ocakavane[0].hodnota, 0.05);
  EXPECT_DOUBLE_EQ(u->kroky[0].ocakavane[0].tolerancia.hodnota, 0.001);
  EXPECT_FALSE(u->kroky[0].ocakavane[0].tolerancia.percenta);
  EXPECT_EQ(u->kroky[0].ocakavane[1].idPrvku, V1);
  // A step may ask for settings alone; its list of expected values is then empty, not an error.
  EXPECT_TRUE(u->kroky[1].ocakavane.empty());
}

TEST_F(UlohaTest, TheShippedSampleOpensWithItsSchema) {
  const CitanieUlohy c = citajUlohu(cv().katalogPrvkov, QStringLiteral(ORB_SCHEMY "/delic.orbu"));
  ASSERT_TRUE(c.uloha) << c.chyba.toStdString();
  EXPECT_TRUE(c.uloha->schema);
  EXPECT_FALSE(c.uloha->kroky.empty());
}

struct PripadHodnoty {
  const char* text;
  int id;
  // The value is in the meter's base unit. The tolerance is in the same unit or, when percenta is
  // set, the number of percent, so "± 2 %" is 2 and not 0.02.
  double hodnota, tolerancia;
  bool percenta;
};

TEST_F(UlohaTest, ExpectedValuesReadInTheMetersUnitWithPrefixes) {
  // A missing unit is filled in from the meter for the value, so "7" is 7 V for V1, and from the
  // value for the tolerance. A tolerance may have its own prefix: 1.2 kW ± 10 W is 1200 and 10.
  const std::vector<PripadHodnoty> pripady = {
      {"5 V ± 2 %", V1, 5, 2, true},
      {"50 mA ± 1 mA", A1, 0.05, 0.001, false},
      {"0,5 V ± 0,1", V1, 0.5, 0.1, false},          // decimal comma; the tolerance in the value's unit
      {"200mA+-5%", A1, 0.2, 5, true},
      {"1.2 kW ± 10 W", W1, 1200, 10, false},
      {"-3 V ± 50 mV", V1, -3, 0.05, false},
      {"500 µA ± 20 uA", A1, 0.0005, 0.00002, false},
      {"7 ± 1 %", V1, 7, 1, true},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.text);
    QString chyba;
    const auto o = rozoberOcakavanu(QString::fromUtf8(p.text), p.id, &chyba);
    ASSERT_TRUE(o) << chyba.toStdString();
    EXPECT_NEAR(o->hodnota, p.hodnota, 1e-12);
    EXPECT_NEAR(o->tolerancia.hodnota, p.tolerancia, 1e-12);
    EXPECT_EQ(o->tolerancia.percenta, p.percenta);
    // Written and read again, the same.
    const auto z = rozoberOcakavanu(textOcakavanej(*o), p.id, &chyba);
    ASSERT_TRUE(z) << textOcakavanej(*o).toStdString();
    EXPECT_NEAR(z->hodnota, o->hodnota, 1e-12);
    EXPECT_NEAR(z->tolerancia.hodnota, o->tolerancia.hodnota, 1e-12);
  }
  // The writer chooses the prefix by the value and uses it for the tolerance as well, so 0.05 A ±
  // 0.001 becomes 50 mA ± 1 mA.
  EXPECT_EQ(textOcakavanej(*rozoberOcakavanu(QStringLiteral("0.05 A ± 0.001"), A1, nullptr)), QStringLiteral("50 mA ± 1 mA"));
  const auto a1 = *rozoberOcakavanu(QStringLiteral("50 mA ± 1 mA"), A1, nullptr);
  Porovnanie presne;
  presne.namerane = 0.05;
  EXPECT_EQ(textOdchylky(a1, presne), QStringLiteral("+0 mA"));  // the scale of what was expected
}

struct PripadTolerancie {
  double namerane, ocakavane, tolerancia;
  bool percenta, dnu;
};

TEST_F(UlohaTest, InsideOrOutsideEachToleranceKind) {
  // With 5 ± 2 % the band is 4.9 to 5.1 and both ends belong to it, even though such decimals are
  // not exact in binary. A percentage of 0 is 0, so an expected 0 with a percent tolerance accepts
  // nothing but 0. An absolute tolerance keeps its width there: 0.0011 is outside 0 ± 0.001.
  const std::vector<PripadTolerancie> pripady = {
      {5.1, 5, 2, true, true},        // on the edge: inside
      {4.9, 5, 2, true, true},
      {5.11, 5, 2, true, false},
      {4.89, 5, 2, true, false},
      {-5.1, -5, 2, true, true},      // a negative expected value: percent of its size
      {-5.2, -5, 2, true, false},
      {0, 0, 5, true, true},          // nothing measured where nothing is expected
      {0.001, 0, 5, true, false},
      {0.051, 0.05, 0.001, false, true},
      {0.049, 0.05, 0.001, false, true},
      {0.0511, 0.05, 0.001, false, false},
      {0.0011, 0, 0.001, false, false},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(testing::Message() << p.namerane << " vs " << p.ocakavane << " ± " << p.tolerancia << (p.percenta ? " %" : ""));
    EXPECT_EQ(vTolerancii(p.namerane, p.ocakavane, {p.tolerancia, p.percenta}), p.dnu);
  }
}

struct PripadNastavenia {
  const char* nazov;
  double u1;    // step setting of U1 (negative: none)
  double us1;   // of Us1 (negative: none)
  const char* skutocneU1;
  const char* skutocneUs1;
  bool splna;
};

TEST_F(UlohaTest, ReadingsMeetAStepsSettingsWithinOnePercentOrFiftyMillivolts) {
  // The wider of the two limits applies. At 10 V one percent is 0.1 V, so 10.10 passes and 10.11
  // does not. At 2 V it would be 0.02 V, so the 0.05 V takes over: 2.05 passes and 1.94, 0.06 V
  // off, does not. Around 0 V the fixed limit is the one that lets a small offset through.
  const std::vector<PripadNastavenia> pripady = {
      {"exact", 10, -1, "10.00", "", true},
      {"1 % above", 10, -1, "10.10", "", true},
      {"just over 1 %", 10, -1, "10.11", "", false},
      {"1 % below", 10, -1, "9.9", "", true},
      {"0.05 V at a low setting", 2, -1, "2.05", "", true},
      {"over 0.05 V at a low setting", 2, -1, "1.94", "", false},
      {"zero setting", 0, -1, "0.04", "", true},
      {"AC as the laboratory writes it", -1, 50, "", "050", true},
      {"both sources set, one off", 10, 50, "10.0", "40", false},
      {"both sources met", 10, 50, "10.0", "50.2", true},
      {"a source not set is not compared", 10, -1, "10", "230", true},
      {"no value yet", 10, -1, "", "", false},
      {"overload", 10, -1, "OVL", "", false},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.nazov);
    KrokUlohy k;
    // A negative number in the table leaves the setting unset, so the source is not compared. Zero
    // must be set, as it is a real setting.
    if (p.u1 >= 0) k.zdroje[1] = p.u1;
    if (p.us1 >= 0) k.zdroje[4] = p.us1;
    // Counted like the sources from 1, with place 0 unused; the index has to match the one in the
    // step's settings.
    std::array<QString, 7> z;
    z[1] = QString::fromLatin1(p.skutocneU1);
    z[4] = QString::fromLatin1(p.skutocneUs1);
    EXPECT_EQ(splnaNastavenie(k, z), p.splna);
  }
}

TEST_F(UlohaTest, EachReadingGoesToTheStepItsSettingsMeet) {
  // Steps 1 and 3 ask for the same 10 V, so the settings alone cannot tell which of them a reading
  // belongs to; the order of saving decides.
  auto u = otvor(R"({"verzia": 1, "nazov": "t", "kroky": [
    {"zdroje": {"U1": 10}, "ocakavane": {"V1": "5 V ± 2 %"}},
    {"zdroje": {"U1": 20}, "ocakavane": {"V1": "10 V ± 2 %"}},
    {"zdroje": {"U1": 10}, "ocakavane": {"V1": "5 V ± 1 %"}},
    {"zdroje": {"U1": 30}, "ocakavane": {"V1": "15 V ± 2 %"}}]})");
  ASSERT_TRUE(u);
  uloz("20.1", "10.3", "");   // 1 → step 2, outside its tolerance
  uloz("10.0", "5.05", "");   // 2 → step 1
  uloz("9.95", "5.08", "");   // 3 → step 3, the first matching step without a reading; outside 1 %
  uloz("12", "6", "");        // 4 → no step
  uloz("20.0", "10.1", "");   // 5 → step 2 again: the newer reading counts
  // Each saved reading goes to the first matching step that has none yet. When the matching steps
  // are taken, the newer reading replaces the older one, as the fifth does in step 2.
  const auto st = vyhodnotUlohu(*u, merania.ulozene());
  ASSERT_EQ(st.size(), 4u);
  // Numbers of readings count from 1, and 0 means that the step has none. Steps in the vector
  // count from 0.
  EXPECT_EQ(st[0].meranie, 2);
  EXPECT_EQ(st[1].meranie, 5);
  EXPECT_EQ(st[2].meranie, 3);
  EXPECT_EQ(st[3].meranie, 0);
  EXPECT_TRUE(st[0].splneny);
  EXPECT_TRUE(st[1].splneny);
  EXPECT_FALSE(st[2].splneny);
  EXPECT_FALSE(st[3].splneny);
  ASSERT_EQ(st[2].hodnoty.size(), 1u);
  // The deviation is kept in the meter's unit, 5.08 − 5 = 0.08 V. The text turns it into percent
  // since the tolerance is given so: 0.08 / 5 = 1.60 %.
  EXPECT_NEAR(st[2].hodnoty[0].odchylka, 0.08, 1e-9);
  EXPECT_EQ(textOdchylky(u->kroky[2].ocakavane[0], st[2].hodnoty[0]), QStringLiteral("+1.60 %"));
  // The live check marks the step the current settings meet.
  MeraneHodnoty zive;
  zive.zdroje[1] = QStringLiteral("30.2");
  // The result is the index from 0, so 3 is the fourth step with its 30 V; 30.2 is within the one
  // percent, 0.3 V.
  EXPECT_EQ(krokPreNastavenie(*u, zive.zdroje), 3);
}

// The report's tag as a table: the cells of each row, and the summary line.
struct TabulkaUlohy {
  // Heading, rows with the header row first, and the closing summary line, each as plain text with
  // the entities already resolved.
  QString nadpis;
  std::vector<QStringList> riadky;
  QString suhrn;
};

TabulkaUlohy rozober(const QString& html) {
  TabulkaUlohy t;
  // The tag gives several elements side by side, and XML allows a single root, so they are wrapped
  // in one.
  QXmlStreamReader r(QStringLiteral("<div>") + html + QStringLiteral("</div>"));
  QString element;
  // Reading the text of an element moves the reader past its end tag, so nested markup inside a
  // cell is not met again as an element. A cell is added to the last row, which requires its row
  // to have started before it.
  while (!r.atEnd()) {
    r.readNext();
    if (r.isStartElement()) {
      element = r.name().toString();
      if (element == QLatin1String("tr")) t.riadky.emplace_back();
      if (element == QLatin1String("td") || element == QLatin1String("th"))
        t.riadky.back() << r.readElementText(QXmlStreamReader::IncludeChildElements);
      if (element == QLatin1String("h2")) t.nadpis = r.readElementText();
      if (element == QLatin1String("p")) t.suhrn = r.readElementText();
    }
  }
  // Parsing as XML also checks the markup itself: an unescaped "<" or "&" from a task's name would
  // stop the reader and show up here.
  EXPECT_FALSE(r.hasError()) << r.errorString().toStdString() << "\n" << html.toStdString();
  return t;
}

TEST_F(UlohaTest, ReportTagGivesTheCheckedTableAndTheSummary) {
  const VstupyReportu v;
  // No task: the report stays as it was.
  EXPECT_EQ(nahradaZnacky(QStringLiteral("task"), v, orbtest::schema(), merania, otvorena.get()), QString());
  otvorena = otvor(R"({"verzia": 1, "nazov": "Delič <R3 & R11>", "kroky": [
    {"zdroje": {"U1": 10}, "ocakavane": {"V1": "5 V ± 2 %", "A1": "50 mA ± 1 mA"}},
    {"zdroje": {"U1": 20}, "ocakavane": {"V1": "10 V ± 2 %"}},
    {"zdroje": {"U1": 6}}]})");
  // V1 is 1 % off and passes, A1 is 2 mA off where 1 mA is allowed. One value outside is enough to
  // leave step 1 unmet.
  uloz("10.0", "5.050", "0.05200");
  uloz("20.0", "10.10", "");
  const TabulkaUlohy t = rozober(nahradaZnacky(QStringLiteral("task"), v, orbtest::schema(), merania, otvorena.get()));
  EXPECT_EQ(t.nadpis, QStringLiteral("Úloha: Delič <R3 & R11>"));
  // A step has one row for each expected value, in the order of the keys, so A1 precedes V1. Step
  // 3 expects nothing and has no reading, yet it keeps a row, so that it does not drop out of the
  // table. Of the three steps just the second is met.
  const std::vector<QStringList> ocakavane = {
      {"Krok", "Prístroj", "Očakávané", "Namerané", "Odchýlka", "Splnené"},
      {"1", "A1", "50 mA ± 1 mA", "52 mA", "+2 mA", "✗"},
      {"1", "V1", "5 V ± 2 %", "5.05 V", "+1.00 %", "✓"},
      {"2", "V1", "10 V ± 2 %", "10.1 V", "+1.00 %", "✓"},
      {"3", "", "", "", "", "✗"},
  };
  ASSERT_EQ(t.riadky.size(), ocakavane.size());
  for (size_t i = 0; i < ocakavane.size(); ++i) EXPECT_EQ(t.riadky[i], ocakavane[i]) << "row " << i;
  EXPECT_EQ(t.suhrn, QStringLiteral("Splnené: 1 z 3 krokov"));
}

TEST_F(UlohaTest, TaskMadeFromReadingsOpensAndMarksEveryStepMet) {
  // Without a circuit there would be no placed sources and meters from which to build the steps.
  delic();
  uloz("10.00", "5.000", "0.05000");
  uloz("20.00", "10.00", "0.1000");
  uloz("20.00", "10.00", "0.1000");  // the same settings twice: two steps
  // A source reading 0 has a value, so this is a valid setting and becomes a step, unlike an empty
  // text.
  uloz("0.000", "0.000", "0.000");
  const CitanieUlohy z = ulohaZMerani(orbtest::schema(), merania.ulozene());
  ASSERT_TRUE(z.uloha) << z.chyba.toStdString();
  // Written to text and opened again, so the checks below cover the file format along with the
  // making of the task.
  const QByteArray text = zostavUlohu(cv().katalogPrvkov, *z.uloha);
  const auto u = otvor(text);
  ASSERT_TRUE(u) << text.toStdString();
  EXPECT_EQ(*u->schema, orbtest::sloty());
  // The list follows the element ids: 3, 11, 31, 41, 60. The connectors of the circuit are not in
  // it.
  EXPECT_EQ(*u->povolene, (std::vector<int>{R3, U1, V1, A1, R11}));
  ASSERT_EQ(u->kroky.size(), 4u);
  // Trailing zeros go, so "10.00" is written as 10, and the tolerance is 5 % when the caller gives
  // none.
  EXPECT_TRUE(text.contains(R"({"zdroje": {"U1":10}, "ocakavane": {"A1":"50 mA ± 5 %","V1":"5 V ± 5 %"}})")) << text.toStdString();

  // The student measures again with the same settings: new readings, within the tolerance.
  merania.novaSeria();
  uloz("10.04", "5.100", "0.04900");
  // 19.9 and 20.1 both meet steps 2 and 3, which ask for 20 V. This reading takes step 2 and the
  // next one step 3, because step 2 is then occupied, so two equal steps need two readings.
  uloz("19.9", "10.20", "0.1030");
  uloz("20.1", "9.800", "0.09800");
  // A step that expects 0 with a percent tolerance is met by exactly 0, so these values cannot be
  // varied like those above.
  uloz("0.000", "0.000", "0.000");
  for (const StavKroku& s : vyhodnotUlohu(*u, merania.ulozene())) {
    EXPECT_GT(s.meranie, 0);
    EXPECT_TRUE(s.splneny);
  }
}

TEST_F(UlohaTest, NoTaskFromNoReadingsOrReadingsWithoutSources) {
  delic();
  EXPECT_TRUE(ulohaZMerani(orbtest::schema(), merania.ulozene()).chyba.startsWith(QStringLiteral("Nie je uložené žiadne meranie")));
  // The meters have values but no source does. A step made from this could not be matched to any
  // settings, so the making is refused and the message names the reading.
  uloz("", "5.000", "0.05000");
  EXPECT_EQ(ulohaZMerani(orbtest::schema(), merania.ulozene()).chyba,
            QStringLiteral("Meranie 1 nemá skutočnú hodnotu žiadneho zdroja v schéme, krok by nemal nastavenie."));
}

TEST_F(UlohaTest, CircuitCheckReportsElementsTheTaskDoesNotAllow) {
  delic();
  // The findings without a task serve as the base line. Comparing against their number keeps the
  // test independent of what else the check has to say about this circuit.
  const auto bez = kontrolaZapojenia(orbtest::schema(), povolenePrvky(otvorena.get()));
  otvorena = otvor(R"({"verzia": 1, "nazov": "t", "povolene": ["U1", "A1", "V1", "R11"], "kroky": [{"zdroje": {"U1": 1}}]})");
  auto s = kontrolaZapojenia(orbtest::schema(), povolenePrvky(otvorena.get()));
  // Exactly one more: R3 is missing from the list, and the connectors, missing as well, are not
  // reported.
  ASSERT_EQ(s.size(), bez.size() + 1);
  const auto n = std::find_if(s.begin(), s.end(), [](const Nalez& x) { return x.druh == Nalez::NepovolenyPrvok; });
  ASSERT_NE(n, s.end());
  EXPECT_EQ(n->idPrvku, R3);
  // The cell is also given as row and column, both from 1. Cell 65 in row 3, column 5 means 30
  // cells a row: 2 · 30 + 5 = 65.
  EXPECT_EQ(n->text, QStringLiteral("R3 (bunka 65, riadok 3, stĺpec 5): úloha tento prvok nepovoľuje"));
  // A task without the list allows everything.
  otvorena = otvor(R"({"verzia": 1, "nazov": "t", "kroky": [{"zdroje": {"U1": 1}}]})");
  EXPECT_EQ(kontrolaZapojenia(orbtest::schema(), povolenePrvky(otvorena.get())).size(), bez.size());
}

}  // namespace

namespace {

TEST_F(UlohaTest, PanelMarksTheStepTheCurrentSettingsMeetAndChecksItLive) {
  auto u = otvor(R"({"verzia": 1, "nazov": "t", "pokyny": ["a < b"], "kroky": [
    {"zdroje": {"U1": 10}, "ocakavane": {"V1": "5 V ± 2 %"}},
    {"zdroje": {"U1": 20}, "ocakavane": {"V1": "10 V ± 2 %"}}]})");
  ASSERT_TRUE(u);
  // Saved under step 1, whose V1 is then 0.3 V or 6 % too high. Step 2 has no saved reading, so
  // its box stays empty even though the live value fits it.
  uloz("10.0", "5.3", "");
  MeraneHodnoty zive;
  zive.zdroje[1] = QStringLiteral("20.1");
  zive.voltmetre[1] = QStringLiteral("10.15");
  // The live reading is passed by pointer and may be null, which means that nothing is being
  // measured.
  const QString s = htmlPaneluUlohy(*u, vyhodnotUlohu(*u, merania.ulozene()), &zive);
  EXPECT_TRUE(s.contains(QStringLiteral("<p>a &lt; b</p>")));
  EXPECT_TRUE(s.contains(QStringLiteral("✗ Krok 1</b> (meranie 1)<br>U1 = 10 V<br>V1 = 5 V ± 2 %: 5.3 V ✗ (+6.00 %)")));
  EXPECT_TRUE(s.contains(QStringLiteral("☐ Krok 2</b> — nastavené teraz<br>U1 = 20 V<br>V1 = 10 V ± 2 %; teraz 10.15 V ✓")));
  // Not measuring: no step is marked.
  EXPECT_FALSE(htmlPaneluUlohy(*u, vyhodnotUlohu(*u, merania.ulozene()), nullptr).contains(QStringLiteral("teraz")));
}

TEST_F(UlohaTest, PanelShowsTheSimulatedValueBesideAnExpectedOneItDiffersFrom) {
  auto u = otvor(R"({"verzia": 1, "nazov": "t", "kroky": [
    {"zdroje": {"U1": 10}, "ocakavane": {"V1": "5 V ± 2 %", "A1": "50 mA ± 2 %"}},
    {"zdroje": {"U1": 20}, "ocakavane": {"V1": "10 V ± 2 %"}}]})");
  ASSERT_TRUE(u);
  // One prediction for each step, in the order of the steps.
  std::vector<MeraneHodnoty> sim(2);
  sim[0].voltmetre[1] = QStringLiteral("5.000");   // the same to the expected value's digits
  sim[0].ampermetre[1] = QStringLiteral("0.04545");
  sim[1].voltmetre[1] = QStringLiteral("9.091");
  const QString s = htmlPaneluUlohy(*u, vyhodnotUlohu(*u, merania.ulozene()), nullptr, &sim);
  // The cell ends right after the expected value: a simulated 5.000 says nothing new beside 5 V
  // and is left out. The differing 0.04545 A is shown, in the prefix of the expected value, as
  // 45.45 mA.
  EXPECT_TRUE(s.contains(QStringLiteral("V1 = 5 V ± 2 %</td>"))) << s.toStdString();
  EXPECT_TRUE(s.contains(QStringLiteral("A1 = 50 mA ± 2 % (simulácia: 45.45 mA)"))) << s.toStdString();
  EXPECT_TRUE(s.contains(QStringLiteral("V1 = 10 V ± 2 % (simulácia: 9.091 V)"))) << s.toStdString();
  // Without predictions (none yet, or switched off) the page is as before.
  EXPECT_FALSE(htmlPaneluUlohy(*u, vyhodnotUlohu(*u, merania.ulozene()), nullptr).contains(QStringLiteral("simulácia")));
}

// The panel beside a window follows the task, the saved and shown readings, the session and the
// predictions handed to it, with nobody asking it to redraw.
TEST_F(UlohaTest, ThePanelFollowsTheTaskTheReadingsTheSessionAndThePredictions) {
  QWidget okno;
  // Made before the panel's keeper and so destroyed after it. The keeper goes on watching this
  // object, which is why a task set later still reaches it.
  OtvorenaUloha uloha;
  PanelUlohy diel(&okno, uloha, merania, orbtest::relacia(), [] { return 0; });
  diel.zobraz();  // no task: nothing is made
  EXPECT_EQ(okno.findChild<TUloha*>(), nullptr);

  uloha.nastav(otvor(R"({"verzia": 1, "nazov": "Delič", "kroky": [
    {"zdroje": {"U1": 10}, "ocakavane": {"V1": "5 V ± 2 %"}},
    {"zdroje": {"U1": 20}, "ocakavane": {"V1": "10 V ± 2 %"}}]})"));
  diel.zobraz();
  const TUloha* panel = orbtest::ovladac<TUloha>(okno, QStringLiteral("TUloha"));
  ASSERT_TRUE(panel->isVisible());
  // The page as text for the failure messages, read anew at each call, since it changes throughout
  // the test.
  auto stranka = [&] { return panel->zobrazene().toStdString(); };
  EXPECT_TRUE(panel->zobrazene().contains(QStringLiteral("☐ Krok 1"))) << stranka();

  // Goes into the fixture's readings, the same object the panel was given, so the page must change
  // without another call of zobraz().
  uloz("10.0", "5.3", "");  // a saved reading
  EXPECT_TRUE(panel->zobrazene().contains(QStringLiteral("✗ Krok 1</b> (meranie 1)"))) << stranka();

  // A reading shown while measuring is checked live; the session's end takes the check away.
  MeraneHodnoty zive;
  zive.zdroje[1] = QStringLiteral("20.1");
  zive.voltmetre[1] = QStringLiteral("10.15");
  // The state comes before the reading: the live check depends on it, and showing the reading is
  // what makes the panel redraw.
  orbtest::nastavStav(3);
  merania.zobraz(zive);
  EXPECT_TRUE(panel->zobrazene().contains(QStringLiteral("nastavené teraz"))) << stranka();
  // The state is changed before the signal is sent, so whoever reacts to the signal already finds
  // the new one.
  orbtest::nastavStav(1);
  emit orbtest::relacia().relaciaSkoncila(KoniecRelacie::Pouzivatel);
  EXPECT_FALSE(panel->zobrazene().contains(QStringLiteral("teraz"))) << stranka();

  // Predictions show only as one per step.
  std::vector<MeraneHodnoty> sim(2);
  sim[1].voltmetre[1] = QStringLiteral("9.091");
  diel.nastavPredpovede(sim);
  EXPECT_TRUE(panel->zobrazene().contains(QStringLiteral("(simulácia: 9.091 V)"))) << stranka();
  // One prediction is left for two steps, so they can no longer be paired and the page shows none.
  sim.pop_back();
  diel.nastavPredpovede(sim);
  EXPECT_FALSE(panel->zobrazene().contains(QStringLiteral("simulácia"))) << stranka();

  uloha.zavri();  // a closed task takes its panel away
  EXPECT_FALSE(panel->isVisible());
  // Asking for the panel again after the task is closed must not bring it back.
  diel.zobraz();
  EXPECT_FALSE(panel->isVisible());
}

}  // namespace

namespace {

// The main window at (135, 110), 1130 × 680 with its frame; its canvas starts 68 px lower.
TEST(MiestoPaneluUlohy, BesideTheWindowOrOverTheCanvasBelowTheTopBar) {
  // The right edge is at 135 + 1130 = 1265 and the bottom at 110 + 680 = 790. A panel 330 wide
  // therefore needs a screen reaching to 1595 to fit beside the window.
  const QRect okno(135, 110, 1130, 680);
  // The window's top 110 plus 68, the height above the canvas that has to stay visible.
  const int vrchPlochy = 178;
  struct Pripad {
    const char* nazov;
    QRect obrazovka;
    QRect miesto;
  };
  // Beside the window the panel takes its top and height. On a screen 1594 wide it is pushed to
  // the screen's right edge instead, 1594 − 330 = 1264, starts at the canvas and still ends level
  // with the window: 790 − 178 = 612.
  const Pripad pripady[] = {
      {"room beside the window", QRect(0, 0, 1920, 1080), QRect(1265, 110, 330, 680)},
      {"room exactly to the screen's edge", QRect(0, 0, 1595, 1080), QRect(1265, 110, 330, 680)},
      // Too narrow: on the screen, over the canvas, and the top bar (state, remaining time) free.
      {"one pixel short", QRect(0, 0, 1594, 1080), QRect(1264, 178, 330, 612)},
      {"a 1400 px screen", QRect(0, 0, 1400, 900), QRect(1070, 178, 330, 612)},
  };
  for (const auto& p : pripady)
    EXPECT_EQ(miestoPaneluUlohy(okno, 330, p.obrazovka, vrchPlochy), p.miesto) << p.nazov;
}

}  // namespace
