/*
 * Checks the laboratory's commands from request to handled reply. A prikaz function builds the
 * request, orbtest::poziadavka sends it over the shared link to a test server, and a spracuj
 * function turns the raw reply into a value, an error message or a refusal. The readings of the
 * last good reply are kept in one variable shared by the helpers, which the fixture resets before
 * each test. Errors written in a reply come back as values, while a failed transfer throws before
 * any handling starts. The last test feeds the parser directly, without a server.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/pomocky.h"
#include "common/testserver.h"
#include "shared/cvars.h"
#include "shared/hlasenia.h"
#include "web/phpcomm.h"
#include "web/prikazy.h"
#include "web/spojenie.h"

using namespace orb;

namespace {

// Ends every value with ";", the last one too, because the parser takes a value only when its ";"
// follows: hodnoty(3) is "v1;v2;v3;".
std::string hodnoty(int pocet, const std::string& predpona = "v") {
  std::string r;
  for (int i = 1; i <= pocet; ++i) r += predpona + std::to_string(i) + ";";
  return r;
}

// Each command as the session model sends it: its request on the link, its reply handled when
// it comes.
Spracovane<QString> prihlas(const QString& login, const QString& heslo, const QString& sprava) {
  return spracujPrihlasenie(orbtest::poziadavka(prikazPrihlasenia(login, heslo, sprava)));
}
Spracovane<int> zistiStavServera() { return spracujStav(orbtest::poziadavka(prikazStavu())); }
const QString kKod = QStringLiteral("KOD42");
// The readings as the session model keeps them: the last ones a reply carried.
MeraneHodnoty posledne;
std::optional<Hlasenie> odhlas() { return spracujOdhlasenie(orbtest::poziadavka(prikazOdhlasenia(kKod))); }
// Replaces the kept readings only when the reply carried some, so an error or a refusal leaves
// them alone. GetReal and SetWish both go through here, as either can bring new readings.
OdpovedRealnych spracuj(const QString& surova) {
  OdpovedRealnych r = spracujRealne(surova);
  if (r.hodnoty) posledne = *r.hodnoty;
  return r;
}
OdpovedRealnych nacitajRealne() { return spracuj(orbtest::poziadavka(prikazRealnych(kKod))); }
OdpovedRealnych odosliZelanie(const QString& zelanie) {
  return spracuj(orbtest::poziadavka(prikazZelania(kKod, zelanie)));
}

class Prikazy : public ::testing::Test {
 protected:
  void SetUp() override {
    orbtest::resetStavu();
    Spojenie::hlavne().nastavAdresu(QString::fromStdString(server.adresa()));
    // The variable lives at namespace scope and outlasts a test, so it would otherwise bring
    // readings over from the one before.
    posledne = MeraneHodnoty{};
  }
  void TearDown() override { orbtest::resetStavu(); }
  // Each test gets its own server. As a member it exists before SetUp asks for its address and is
  // destroyed only after TearDown.
  orbtest::TestServer server;
};

}  // namespace

TEST_F(Prikazy, RequestsCarryTheirFieldsInOrder) {
  // nastav() takes the reply as plain text, and the client sees this same text after decoding.
  // nastavSurovu() takes the body as it goes over the wire, which is why the table below calls
  // b64().
  server.nastav("Authentication", "SUCCESED;45;abc");
  EXPECT_EQ(prihlas(QStringLiteral("žiak"), QStringLiteral("heslo"), QStringLiteral("0;0;0;schemaKONIEC")).hodnota,
            QStringLiteral("SUCCESED;45;abc"));
  odosliZelanie(QStringLiteral("12.5;;;050;;;"));
  const auto p = server.poziadavky();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].cesta, "/orb/app/delphi.php");
  EXPECT_EQ(p[0].polia.at("l"), "žiak");
  // The password travels as its MD5 digest, never as typed.
  EXPECT_EQ(p[0].polia.at("p"), md5Hex(QStringLiteral("heslo")).toStdString());
  EXPECT_EQ(p[0].polia.at("s"), "0;0;0;schemaKONIEC");
  EXPECT_EQ(p[0].telo.rfind("CMD=", 0), 0u);
  // Fields looked up by name say nothing of their order, so it is read from the raw body. The
  // lookups above have already shown that the fields are present. That matters because find()
  // returns the largest size for a missing one, and a comparison could then pass.
  EXPECT_LT(p[0].telo.find("&l="), p[0].telo.find("&p="));
  EXPECT_LT(p[0].telo.find("&p="), p[0].telo.find("&s="));
  EXPECT_EQ(p[1].cesta, "/orb/app/measuring.php");
  EXPECT_EQ(p[1].polia.at("code"), "KOD42");
  EXPECT_EQ(p[1].polia.at("wishString"), "12.5;;;050;;;");
  EXPECT_LT(p[1].telo.find("&code="), p[1].telo.find("&wishString="));
}

// Each command against a raw "Error", a decoded "Error" and a good reply.
TEST_F(Prikazy, ReplyTable) {
  // The command is held as a function returning only the error, so commands with different results
  // fit in one table and run after their reply has been prepared.
  struct Pripad {
    const char* cmd;
    std::function<std::optional<Hlasenie>()> spusti;
    std::string surova;
    bool ok;
    QString titulok, text;
  };
  const QString serverError = QStringLiteral("Server error");
  const QString naStraneServera = QStringLiteral("Chyba na strane servera!");
  auto b64 = orbtest::base64;
  // "Error" counts in any case and anywhere in the text. Found in the raw body it gives the
  // general message, found after decoding it gives the decoded text itself. ServerStatus differs:
  // a decoded reply that is not a number, "error" or "free", gives a connection message. "FAILED"
  // at login is an ordinary value, not an error.
  const Pripad pripady[] = {
      {"Authentication", [] { return prihlas({}, {}, {}).chyba; }, "<b>Fatal error</b>", false, serverError, naStraneServera},
      {"Authentication", [] { return prihlas({}, {}, {}).chyba; }, b64("DB error 7"), false, serverError, QStringLiteral("DB error 7")},
      {"Authentication", [] { return prihlas({}, {}, {}).chyba; }, b64("FAILED"), true, {}, {}},
      {"ServerStatus", [] { return zistiStavServera().chyba; }, "xxERRORxx", false, serverError, naStraneServera},
      {"ServerStatus", [] { return zistiStavServera().chyba; }, b64("error"), false, QStringLiteral("Chyba spojenia"),
       QStringLiteral("Chyba pri načítaní stavu servera")},
      {"ServerStatus", [] { return zistiStavServera().chyba; }, b64("free"), false, QStringLiteral("Chyba spojenia"),
       QStringLiteral("Chyba pri načítaní stavu servera")},
      {"ServerStatus", [] { return zistiStavServera().chyba; }, b64("2"), true, {}, {}},
      {"Logout", [] { return odhlas(); }, "Error", false, serverError, naStraneServera},
      {"Logout", [] { return odhlas(); }, b64("no session: ERROR"), false, serverError, QStringLiteral("no session: ERROR")},
      {"GetReal", [] { return nacitajRealne().chyba; }, "eRRor", false, serverError, naStraneServera},
      {"GetReal", [] { return nacitajRealne().chyba; }, b64("Error: device"), false, serverError, QStringLiteral("Error: device")},
      {"SetWish", [] { return odosliZelanie({}).chyba; }, "Error", false, serverError, naStraneServera},
      {"SetWish", [] { return odosliZelanie({}).chyba; }, b64("Error: wish"), false, serverError, QStringLiteral("Error: wish")},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(std::string(p.cmd) + " <- " + p.surova);
    server.nastavSurovu(p.cmd, p.surova);
    // Must come after the reply is set, since this call sends the request.
    const std::optional<Hlasenie> chyba = p.spusti();
    EXPECT_EQ(chyba.has_value(), !p.ok);
    if (!p.ok) {
      EXPECT_EQ(chyba, (Hlasenie{p.titulok, p.text}));
    }
  }
}

TEST_F(Prikazy, ServerStatusGivesTheCode) {
  // Spaces and line ends around the number are ignored.
  server.nastav("ServerStatus", " 3\r\n");
  const Spracovane<int> stav = zistiStavServera();
  EXPECT_EQ(stav.hodnota, 3);
  EXPECT_TRUE(stav.ok());
}

TEST_F(Prikazy, MeasuredValuesComeOnlyWithSuccess) {
  server.nastav("GetReal", hodnoty(38));
  // The text handed back is the whole decoded reply, while the parsed values go to the kept
  // readings.
  EXPECT_EQ(nacitajRealne().text, QString::fromStdString(hodnoty(38)));
  EXPECT_EQ(posledne.zdroje[1], QStringLiteral("v1"));
  EXPECT_EQ(posledne.watmetre[3][4], QStringLiteral("v38"));

  // A command error and a failed Logout leave the last readings in place.
  const MeraneHodnoty pred = posledne;
  server.nastav("GetReal", "Error: busy");
  EXPECT_EQ(nacitajRealne().text, QString());
  server.nastav("SetWish", "Error: busy");
  odosliZelanie(QStringLiteral(";;;;;;"));
  server.nastav("Logout", "Error");
  odhlas();
  EXPECT_EQ(posledne, pred);

  // The other prefix tells these readings from the first set. Six sources come first on the wire,
  // so voltmeter 1 gets the seventh value, "w7".
  server.nastav("SetWish", hodnoty(38, "w"));
  odosliZelanie(QStringLiteral(";;;;;;"));
  EXPECT_EQ(posledne.voltmetre[1], QStringLiteral("w7"));

  server.nastav("Logout", "bye");
  EXPECT_EQ(odhlas(), std::nullopt);
}

// A refused access code is told apart from other errors (the session model ends the session on
// it) and leaves the readings as they were, even when the reply also says "Error".
TEST_F(Prikazy, RefusedCodeIsToldApartAndKeepsTheReadings) {
  // Returns the whole reply, because the refusal is a flag beside the error and not an error
  // itself.
  struct Pripad {
    const char* cmd;
    std::function<OdpovedRealnych()> spusti;
  };
  const Pripad pripady[] = {
      {"GetReal", [] { return nacitajRealne(); }},
      {"SetWish", [] { return odosliZelanie(QStringLiteral(";;;;;;")); }},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.cmd);
    posledne.zdroje[1] = QStringLiteral("5.0");
    // Holds both the refusal and the word "Error". The refusal has to win: the flag is set, while
    // the error and the text stay empty.
    server.nastav(p.cmd, "nespravny pristupovy kod; Error");
    const OdpovedRealnych r = p.spusti();
    EXPECT_EQ(r.text, QString());
    EXPECT_TRUE(r.odmietnuty);
    EXPECT_EQ(r.chyba, std::nullopt);
    EXPECT_EQ(posledne.zdroje[1], QStringLiteral("5.0"));
    // What the session model leaves after ending the session: the command's own message, over
    // whatever the teardown's Logout left.
    Spojenie spojenie;
    // Stands for the message left by the Logout. The next call must come second, since the later
    // outcome replaces the pending one and the user should see why the session ended.
    spojenie.zapisOdpoved(Hlasenie{QStringLiteral("Server error"), QStringLiteral("from Logout")});
    spojenie.zapisOdpoved(chybaOdmietnutia(std::string(p.cmd) == "GetReal" ? kKoniecMerania : kKoniecZelania));
    EXPECT_FALSE(spojenie.odpovedOk());
    ASSERT_TRUE(spojenie.chyba().has_value());
    EXPECT_EQ(spojenie.chyba()->titulok, QStringLiteral("Odpojený"));
  }
  EXPECT_EQ(kKoniecMerania, QStringLiteral("Meranie bolo ukončené zo strany servera!"));
  EXPECT_EQ(kKoniecZelania, QStringLiteral("Meanie bolo ukončené zo strany servera!"));
}

TEST_F(Prikazy, TransportFailureLeavesEverythingAsItWas) {
  server.nastavSurovu("GetReal", "", 500);
  posledne.zdroje[1] = QStringLiteral("1");
  // Records a good outcome first, so that a failure wrongly written as a reply would show in the
  // checks below.
  Spojenie::hlavne().zapisOdpoved(std::nullopt);
  // The exception leaves the sending step, so the handling that could replace the readings never
  // runs.
  EXPECT_THROW(nacitajRealne(), ChybaSpojenia);
  EXPECT_TRUE(Spojenie::hlavne().odpovedOk());
  EXPECT_FALSE(Spojenie::hlavne().chyba().has_value());
  EXPECT_EQ(posledne.zdroje[1], QStringLiteral("1"));
}

TEST(RozoberRealne, SplitsThirtyEightValues) {
  struct Pripad {
    std::string odpoved;
    QString prvy, v10, posledny;  // zdroje[1], voltmetre[4] (wire position 10), watmetre[3][4]
  };
  // With 37 values the last place stays empty, and "v38" without its ";" is dropped as well.
  // Values after the 38th are ignored. The 16 characters in front are cut to 15, and that extra
  // value moves the rest by one, so wire position 10 holds "v9" and position 38 holds "v37".
  const Pripad pripady[] = {
      {hodnoty(38), QStringLiteral("v1"), QStringLiteral("v10"), QStringLiteral("v38")},
      {hodnoty(37), QStringLiteral("v1"), QStringLiteral("v10"), QString()},
      {hodnoty(37) + "v38", QStringLiteral("v1"), QStringLiteral("v10"), QString()},  // no ";" after the last
      {hodnoty(40), QStringLiteral("v1"), QStringLiteral("v10"), QStringLiteral("v38")},
      {"1234567890123456;" + hodnoty(37), QStringLiteral("123456789012345"), QStringLiteral("v9"), QStringLiteral("v37")},
      {";;;", QString(), QString(), QString()},
      {"", QString(), QString(), QString()},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.odpoved);
    MeraneHodnoty h;
    h.zdroje[1] = h.voltmetre[4] = h.watmetre[3][4] = QStringLiteral("old");  // nothing survives a parse
    rozoberRealne(QString::fromStdString(p.odpoved), h);
    EXPECT_EQ(h.zdroje[1], p.prvy);
    EXPECT_EQ(h.voltmetre[4], p.v10);
    EXPECT_EQ(h.watmetre[3][4], p.posledny);
  }
  // The wire order is sources 1-6, voltmeters 7-16, ammeters 17-26, then four values for each
  // wattmeter from 27. Value k of wattmeter w is at 26 + 4 * (w - 1) + k, so watmetre[2][1] is
  // "v31".
  MeraneHodnoty h;
  rozoberRealne(QString::fromStdString(hodnoty(38)), h);
  EXPECT_EQ(h.zdroje[6], QStringLiteral("v6"));
  EXPECT_EQ(h.voltmetre[1], QStringLiteral("v7"));
  EXPECT_EQ(h.ampermetre[1], QStringLiteral("v17"));
  EXPECT_EQ(h.ampermetre[10], QStringLiteral("v26"));
  EXPECT_EQ(h.watmetre[1][1], QStringLiteral("v27"));
  EXPECT_EQ(h.watmetre[2][1], QStringLiteral("v31"));
}
