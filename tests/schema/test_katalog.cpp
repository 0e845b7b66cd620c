/*
 * Checks how the parts catalogue is parsed from text and how it is loaded from the server. The
 * plain tests feed strings straight to the line, catalogue and connected-list parsers and compare
 * whole records or the set of marked ids. The fixture tests run the two-step load against a
 * scripted server: DevicesAll must succeed before DevicesConnected is asked for. A reply that
 * reports an error ends the load with false and a message on the link, while a bad number or a
 * dead connection ends it with an exception.
 */
#include <gtest/gtest.h>

#include <QTest>

#include <exception>
#include <optional>
#include <stdexcept>
#include <set>

#include "common/pomocky.h"
#include "common/testserver.h"
#include "schema/katalog.h"
#include "shared/cvars.h"
#include "web/phpcomm.h"
#include "web/spojenie.h"

using namespace orb;

namespace {

// The arguments follow the field order of a catalogue line. The aggregate is filled by position
// and the four terminals are all plain ints, so swapping two of them would still compile.
prvok entry(QString typ, int cislo, int id, QString ozn, QString hod, QString jed, int s1, int s2, int s3, int s4,
            QString pozn) {
  return prvok{typ, cislo, id, ozn, hod, jed, s1, s2, s3, s4, pozn};
}

// Turns the flags into a set, so a failed comparison prints ids. The scan starts at 0, which is no
// valid id, so that a mark wrongly put there shows up too.
std::set<int> oznacene(const PriznakyPrvkov& p) {
  std::set<int> s;
  for (int id = 0; id <= kMaxPrvkov; ++id)
    if (p[id]) s.insert(id);
  return s;
}

// Used both as a plain well-formed line and as the first holder of id 5, which a later line of the
// catalogue text then replaces.
const QString kR1 = "R;1;5;R1;100;Ohm;11;12;0;0;Odpor 100 Ohm";

}  // namespace

// Whole records are compared, so a field that should have stayed empty is checked as well. A field
// counts as ended at its ";": "R;1;5;R1" has three of them, which close type, number and id, and
// the unclosed "R1" becomes the note instead of the designation.
TEST(RiadokKatalogu, Fields) {
  // Ten characters over the 120 that a note may hold, so the cut is visible in the result.
  const QString dlha = QString(130, u'n');
  struct Pripad {
    QString riadok;
    prvok vysledok;
  };
  const Pripad pripady[] = {
      {kR1, entry("R", 1, 5, "R1", "100", "Ohm", 11, 12, 0, 0, "Odpor 100 Ohm")},
      // Widths: type 10, designation 5, value 8, unit 5, note 120.
      {"Typ12345678;2;6;ABCDEFG;123456789;kOhmsX;-1;+2;3;4;" + dlha,
       entry("Typ1234567", 2, 6, "ABCDE", "12345678", "kOhms", -1, 2, 3, 4, dlha.left(120))},
      // A reference inside the note is a letter; a reference to ";" separates fields.
      {"R;1;5;R1;100;Ohm;11;12;0;0;Odpor &#269;.1", entry("R", 1, 5, "R1", "100", "Ohm", 11, 12, 0, 0, "Odpor č.1")},
      {"R;1;5;R1&#59;100;Ohm;11;12;0;0;x", entry("R", 1, 5, "R1", "100", "Ohm", 11, 12, 0, 0, "x")},
      // Further ";" belong to the note.
      {"C;1;7;C1;10;uF;1;2;3;4;a;b;", entry("C", 1, 7, "C1", "10", "uF", 1, 2, 3, 4, "a;b;")},
      // Missing ";": the fields up to svorka4 stay empty, the note takes the rest.
      {"R;1;5;R1", entry("R", 1, 5, "", "", "", 0, 0, 0, 0, "R1")},
      {"bez oddelovaca", entry("", 0, 0, "", "", "", 0, 0, 0, 0, "bez oddelovaca")},
      {"R;;;;;;;;;;", entry("R", 0, 0, "", "", "", 0, 0, 0, 0, "")},
      // A malformed reference spoils the whole line.
      {"R;1;5;R1;100;Ohm;11;12;0;0;&#x;",
       entry("", 0, 0, "", "", "", 0, 0, 0, 0, "*** unicode string error ***")},
  };
  for (const auto& p : pripady) EXPECT_EQ(rozoberRiadokKatalogu(p.riadok), p.vysledok) << p.riadok.toStdString();
}

// A number must fill its field completely: a trailing letter, a fraction, a leading space, a lone
// minus or a value beyond int throws. An empty field is different and reads as 0, and "+2" is
// accepted, as the Fields cases show.
TEST(RiadokKatalogu, NonNumericFieldThrows) {
  const QString riadky[] = {
      "R;x;5;R1;100;Ohm;11;12;0;0;",
      "R;1;5a;R1;100;Ohm;11;12;0;0;",
      "R;1;5;R1;100;Ohm;1.5;12;0;0;",
      "R;1;5;R1;100;Ohm;11; 12;0;0;",
      "R;1;5;R1;100;Ohm;11;12;-;0;",
      "R;1;99999999999;R1;100;Ohm;11;12;0;0;",
  };
  for (const auto& r : riadky) EXPECT_THROW(rozoberRiadokKatalogu(r), ChybaKonverzie) << r.toStdString();
}

// Ids outside 1..199 are dropped without stopping the reading, and a missing id reads as 0 and
// goes the same way. A repeated id overwrites the earlier record as a whole. An empty line ends
// the catalogue, so D with id 9 never gets in.
TEST(Katalog, LinesIdsAndEnd) {
  const QString text = kR1 +
                       "\r\n"
                       "C;1;0;C0;1;F;0;0;0;0;id 0\n"
                       "C;1;200;C200;1;F;0;0;0;0;id 200\r"
                       "C;1;;Cx;1;F;0;0;0;0;no id\r\n"
                       "L;2;199;L1;1;H;0;0;0;0;posledny\n"
                       "R;3;5;R2;220;Ohm;0;0;0;0;replaces the first\n"
                       "\n"
                       "D;1;9;D1;;;0;0;0;0;after the empty line\n";
  const Katalog k = rozoberKatalog(text);
  // Id 9 is deliberately not skipped here: its empty slot proves that nothing after the empty line
  // was read.
  for (int id = 1; id <= kMaxPrvkov; ++id) {
    if (id == 5 || id == 199) continue;
    EXPECT_EQ(k[id], prvok{}) << id;
  }
  EXPECT_EQ(k[5], entry("R", 3, 5, "R2", "220", "Ohm", 0, 0, 0, 0, "replaces the first"));
  EXPECT_EQ(k[199].oznacenie, "L1");
  // CR LF, LF and CR all end a line; a final line break adds no line.
  EXPECT_EQ(rozoberKatalog("L;2;3;L1;;;0;0;0;0;\rC;1;4;C1;;;0;0;0;0;\n")[4].oznacenie, "C1");
  // An empty line ends the catalogue even when it comes first, so nothing is stored.
  EXPECT_EQ(rozoberKatalog("\nR;1;5;R1;;;0;0;0;0;")[5], prvok{});
}

// An item counts when a ";" closes it. Ids out of range and empty items mark nothing but do not
// stop the scan, and empty items still use up one of the 32 positions. With 31 empty items in
// front, 5 takes position 32 and 6 falls outside.
TEST(Pripojene, Positions) {
  QString dlhy;
  // One item more than the 32 positions, so id 33 must stay unmarked.
  for (int id = 1; id <= 33; ++id) dlhy += QString::number(id) + ";";
  std::set<int> prvych32;
  for (int id = 1; id <= 32; ++id) prvych32.insert(id);
  struct Pripad {
    QString text;
    std::set<int> ids;
  };
  const Pripad pripady[] = {
      {"3;7;12", {3, 7}},  // text after the last ";" is never taken
      {"3;;7;", {3, 7}},
      {"0;200;-1;199;1;", {1, 199}},
      {"", {}},
      {dlhy, prvych32},  // only 32 positions
      {QString(31, u';') + "5;6;", {5}},  // empty items use up positions
  };
  for (const auto& p : pripady) {
    PriznakyPrvkov priznaky{};
    rozoberPripojene(p.text, priznaky);
    EXPECT_EQ(oznacene(priznaky), p.ids) << p.text.toStdString();
  }
}

// Marks are set while the text is read and are not rolled back on failure: 3 is marked, "x"
// throws, and 7 is never reached.
TEST(Pripojene, NonNumericIdThrowsAndKeepsTheIdsBefore) {
  PriznakyPrvkov priznaky{};
  EXPECT_THROW(rozoberPripojene("3;x;7;", priznaky), ChybaKonverzie);
  EXPECT_EQ(oznacene(priznaky), (std::set<int>{3}));
}

// The start-up load against a scripted laboratory, on a link of its own, into a catalogue of
// its own.
class NacitanieKatalogu : public ::testing::Test {
 protected:
  void SetUp() override { spojenie.nastavAdresu(QString::fromStdString(server.adresa())); }
  // The load, waited for: whether both replies came through; the failure that ended it is
  // thrown again.
  bool nacitaj() {
    // Empty until the callback has run, which keeps "still loading" apart from "ended with false".
    std::optional<bool> ok;
    std::exception_ptr chyba;
    // std::current_exception() gives the exception only while it is being handled, so the load has
    // to call back from inside its catch block. Called later, it would give a null pointer and the
    // failure would look like a normal end.
    nacitajKatalogAPripojene(spojenie, ciel, [&](const std::exception* e, bool dobre) {
      if (e) chyba = std::current_exception();
      ok = dobre;
    });
    // qWaitFor keeps processing events while it waits, which the replies need in order to arrive.
    // The limit is one minute.
    if (!QTest::qWaitFor([&] { return ok.has_value(); }, 60000)) throw std::runtime_error("the load never ended");
    if (chyba) std::rethrow_exception(chyba);
    return *ok;
  }
  // Declared before the link, so the server is built first and destroyed after it.
  orbtest::TestServer server;
  Spojenie spojenie;
  StavKatalogu ciel;
};

// The word "error" is looked for in the raw reply in any letter case, and again after decoding,
// with a different message for each stage. A failed catalogue stops the load after one command. A
// failed connected list leaves the catalogue installed and marks nothing.
TEST_F(NacitanieKatalogu, ErrorReplies) {
  struct Pripad {
    const char* nazov;
    std::string devicesAll;        // raw
    std::string devicesConnected;  // raw
    std::vector<std::string> prikazy;
    bool katalog;
    QString titulok;
    QString text;
  };
  const std::string katalog = orbtest::base64("R;1;5;R1;100;Ohm;11;12;0;0;\nC;1;6;C1;1;uF;0;0;0;0;\n");
  const std::string pripojene = orbtest::base64("5;6;");
  const std::vector<std::string> oba = {"DevicesAll", "DevicesConnected"};
  const Pripad pripady[] = {
      {"raw error", "Error: database", pripojene, {"DevicesAll"}, false, "Server error", "Chyba na strane servera!"},
      {"raw eRRoR inside Base64", "QUJDeRRoRA==", pripojene, {"DevicesAll"}, false, "Server error",
       "Chyba na strane servera!"},
      {"decoded error", orbtest::base64("DB ERROR 7"), pripojene, {"DevicesAll"}, false, "Web error",
       "DB ERROR 7\\nNepodarilo sa načítať databázu prvkov"},
      {"connected: raw error", katalog, "error", oba, true, "Server error", "Chyba na strane servera!"},
      {"connected: decoded error", katalog, orbtest::base64("Error"), oba, true, "Chyba spojenia",
       "Nepodarilo sa načítať zoznam pripojených prvkov"},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.nazov);
    // Each case needs a fresh link, target and command log, or the previous failure would show in
    // the checks below.
    spojenie.obnov();
    spojenie.nastavAdresu(QString::fromStdString(server.adresa()));
    ciel = StavKatalogu{};
    server.vymazZaznam();
    server.nastavSurovu("DevicesAll", p.devicesAll);
    server.nastavSurovu("DevicesConnected", p.devicesConnected);
    EXPECT_FALSE(nacitaj());
    EXPECT_EQ(server.prikazy(), p.prikazy);
    EXPECT_EQ(ciel.katalogPrvkov[5].oznacenie, p.katalog ? "R1" : "");
    EXPECT_EQ(oznacene(ciel.pripojenePrvky), std::set<int>{});
    EXPECT_FALSE(spojenie.odpovedOk());
    EXPECT_EQ(spojenie.chyba(), (Hlasenie{p.titulok, p.text}));
  }
}

// Id 77 is marked although the catalogue has no such part: the connected list is not matched
// against the catalogue. The order of its ids does not matter.
TEST_F(NacitanieKatalogu, Success) {
  server.nastav("DevicesAll", "R;1;5;R1;100;Ohm;11;12;0;0;Odpor &#269;.1\r\nUjs;1;11;U1;30;V;0;0;0;0;\r\n");
  server.nastav("DevicesConnected", "11;5;77;");
  EXPECT_TRUE(nacitaj());
  EXPECT_EQ(server.prikazy(), (std::vector<std::string>{"DevicesAll", "DevicesConnected"}));
  EXPECT_EQ(ciel.katalogPrvkov[5], entry("R", 1, 5, "R1", "100", "Ohm", 11, 12, 0, 0, "Odpor č.1"));
  EXPECT_EQ(ciel.katalogPrvkov[11].typ, "Ujs");
  EXPECT_EQ(oznacene(ciel.pripojenePrvky), (std::set<int>{5, 11, 77}));
  EXPECT_TRUE(spojenie.odpovedOk());
  EXPECT_FALSE(spojenie.chyba().has_value());
}

TEST_F(NacitanieKatalogu, BadNumbersEndTheLoad) {
  // In the catalogue: nothing is installed and the connected list is not asked for.
  server.nastav("DevicesAll", "R;1;5;R1;100;Ohm;11;12;0;0;\nC;1;x;C1;1;uF;0;0;0;0;\n");
  server.nastav("DevicesConnected", "5;");
  EXPECT_THROW(nacitaj(), ChybaKonverzie);
  EXPECT_EQ(ciel.katalogPrvkov[5], prvok{});
  EXPECT_EQ(server.prikazy(), std::vector<std::string>{"DevicesAll"});

  // In the connected list: the catalogue stays, the ids before the bad one are marked.
  ciel = StavKatalogu{};
  server.nastav("DevicesAll", "R;1;5;R1;100;Ohm;11;12;0;0;\n");
  server.nastav("DevicesConnected", "5;6;?;7;");
  EXPECT_THROW(nacitaj(), ChybaKonverzie);
  EXPECT_EQ(ciel.katalogPrvkov[5].oznacenie, "R1");
  EXPECT_EQ(oznacene(ciel.pripojenePrvky), (std::set<int>{5, 6}));
}

TEST_F(NacitanieKatalogu, NoServerThrows) {
  {
    // This server is gone at the end of the block, so the link is left with an address where
    // nobody answers. The fixture's own server still runs but is no longer the target.
    orbtest::TestServer zatvoreny;
    spojenie.nastavAdresu(QString::fromStdString(zatvoreny.adresa()));
  }
  EXPECT_THROW(nacitaj(), ChybaSpojenia);
  EXPECT_EQ(ciel.katalogPrvkov[5], prvok{});
  // A lost connection is told by the exception alone; no message is left on the link.
  EXPECT_FALSE(spojenie.chyba().has_value());
}
