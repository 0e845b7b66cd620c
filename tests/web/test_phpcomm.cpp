/*
 * Checks the link to the laboratory's scripts: how fields become a request body, how reply bytes
 * become text, and what a Spojenie remembers about outcomes. The conversions run over tables of
 * inputs and expected results. The transport tests start a test server, point a Spojenie at its
 * address and look at the request recorded or the exception thrown. A failed transfer throws
 * ChybaSpojenia, while an error found in a reply is stored as a pending message until it is taken
 * or shown. Tests that touch the shared link, limits or hooks call resetStavu() first.
 */
#include <gtest/gtest.h>

#include <memory>

#include "common/pomocky.h"
#include "common/testserver.h"
#include "shared/cvars.h"
#include "shared/hlasenia.h"
#include "web/phpcomm.h"
#include "web/spojenie.h"

using namespace orb;

namespace {

// One request with the script path and body it must produce. Each value is encoded as UTF-8, then
// Base64, then form-encoded: "DevicesAll" gives "RGV2aWNlc0FsbA==", whose padding travels as
// "%3D%3D". An empty value keeps its name, as in "code=". The fields keep their order in the body.
struct PripadTela {
  Skript skript;
  Polia polia;
  std::string cesta;
  std::string telo;
};

// Every body is what the laboratory's scripts expect byte for byte (values computed independently).
const PripadTela kTela[] = {
    {Skript::Sluzba, {{"CMD", "DevicesAll"}}, "/orb/app/delphi.php", "CMD=RGV2aWNlc0FsbA%3D%3D"},
    {Skript::Meranie, {{"CMD", "Logout"}, {"code", ""}}, "/orb/app/measuring.php", "CMD=TG9nb3V0&code="},
    {Skript::Meranie,
     {{"CMD", "SetWish"}, {"code", "ab12"}, {"wishString", "1.5;;0;;;;"}},
     "/orb/app/measuring.php",
     "CMD=U2V0V2lzaA%3D%3D&code=YWIxMg%3D%3D&wishString=MS41OzswOzs7Ow%3D%3D"},
    {Skript::Sluzba,
     {{"CMD", "Authentication"}, {"l", "Ján"}, {"p", "X"}, {"s", ""}},
     "/orb/app/delphi.php",
     "CMD=QXV0aGVudGljYXRpb24%3D&l=SsOhbg%3D%3D&p=WA%3D%3D&s="},
    // Base64's "+" and "/" are form-encoded.
    {Skript::Sluzba, {{"CMD", "?" "?>?" "??"}, {"x", "ž~"}}, "/orb/app/delphi.php", "CMD=Pz8%2BPz8%2F&x=xb5%2B"},
};

}  // namespace

TEST(Telo, BuiltByteForByte) {
  for (const auto& p : kTela) EXPECT_EQ(vytvorTelo(p.polia).toStdString(), p.telo);
}

TEST(Telo, PostedToTheScriptAndReplyReturned) {
  orbtest::resetStavu();
  orbtest::TestServer server;
  // Only this command gets a prepared reply, which is why the loop compares the reply for its row
  // alone. The text comes back still in Base64, since decoding is a separate step.
  server.nastavSurovu("DevicesAll", "UmVwbHk=");
  Spojenie::hlavne().nastavAdresu(QString::fromStdString(server.adresa()));
  for (const auto& p : kTela) {
    // Clears the record so that exactly one request can be expected for each row.
    server.vymazZaznam();
    const QString odpoved = orbtest::poziadavka(p.skript, p.polia);
    const auto poz = server.poziadavky();
    ASSERT_EQ(poz.size(), 1u);
    EXPECT_EQ(poz[0].cesta, p.cesta);
    EXPECT_EQ(poz[0].telo, p.telo);
    if (p.polia[0].second == "DevicesAll") {
      EXPECT_EQ(odpoved, "UmVwbHk=");
    }
  }
}

// Each row is read in both directions, so the two functions must be exact inverses for well-formed
// text. The rows cover no padding, one "=" and two, and the last shows UTF-8: "čaj ľ" is five
// characters but seven bytes.
TEST(Base64, EncodeAndDecode) {
  struct Pripad {
    QString odpoved;
    QString text;
  };
  const Pripad pripady[] = {
      {"", ""},
      {"QUJD", "ABC"},
      {"QUI=", "AB"},
      {"QQ==", "A"},
      {"xI1haiDEvg==", "čaj ľ"},
  };
  for (const auto& p : pripady) {
    EXPECT_EQ(odkodujOdpoved(p.odpoved), p.text) << p.odpoved.toStdString();
    EXPECT_EQ(zakodujHodnotu(p.text), p.odpoved) << p.odpoved.toStdString();
  }
}

TEST(Base64, DecodingSkipsForeignCharactersAndObeysPadding) {
  struct Pripad {
    QString odpoved;
    QByteArray utf8;
  };
  // In the last row "ľ" has its two bytes in different groups, the first ending "aiDE" and the
  // second in "vg==". The bytes therefore have to be joined before they are read as UTF-8, because
  // decoding group by group would spoil the letter.
  const Pripad pripady[] = {
      {"QU\r\nJD", "ABC"},                    // line breaks
      {" Q!U@J#D ", "ABC"},                   // anything outside the alphabet
      {QStringLiteral("QU\u010DJD"), "ABC"},  // above 8 bits
      {"QQ=A", "A"},                          // "=" third: one byte, whatever follows
      {"QUI=QUJD", "ABABC"},                  // padding inside the text ends only its group
      {"QQ==\nQUI=", "AAB"},
      {"xI1h\naiDE\r\nvg==", "čaj ľ"},
  };
  for (const auto& p : pripady)
    EXPECT_EQ(odkodujOdpoved(p.odpoved), QString::fromUtf8(p.utf8)) << p.odpoved.toStdString();
}

TEST(Md5Hex, CharactersAbove7BitsBecomeQuestionMarks) {
  struct Pripad {
    QString heslo;
    QString digest;
  };
  // "hesl?", "hesló" and the row ending in the euro sign share one digest, since the replacement
  // comes before the hashing. The last character is a surrogate pair in a QString yet counts once,
  // so "a?" is what gets hashed. The digest is in capital letters.
  const Pripad pripady[] = {
      {"", "D41D8CD98F00B204E9800998ECF8427E"},
      {"heslo", "955DB0B81EF1989B4A4DFEAE8061A9A6"},
      {"hesl?", "15CB6C16C895731166DC71DDF0157FA4"},
      {"hesló", "15CB6C16C895731166DC71DDF0157FA4"},
      {QStringLiteral("hesl\u20AC"), "15CB6C16C895731166DC71DDF0157FA4"},
      {QStringLiteral("a\U0001F600"), "771D1F0F5E79495265522D3392FFBADB"},  // one character, one "?"
  };
  for (const auto& p : pripady) EXPECT_EQ(md5Hex(p.heslo), p.digest) << p.heslo.toStdString();
}

TEST(DekodujEntity, ReferencesAndMalformedCases) {
  // Replaces the whole result, including any part already decoded.
  const QString chyba = QStringLiteral("*** unicode string error ***");
  struct Pripad {
    QString vstup;
    QString vystup;
  };
  // A reference starts only at "&#" written together, so "& #65;" stays as it is. 65601 minus
  // 65536 is 65, hence "A". "&#38;#65;" first becomes "&#65;" and, being searched again, "A".
  const Pripad pripady[] = {
      {"bez referencii", "bez referencii"},
      {"", ""},
      {"&#65;&#66;", "AB"},
      {"A&#269;&#269;B", QStringLiteral("A\u010D\u010DB")},
      {"x&#59;y", "x;y"},
      {"&#0065;", "A"},
      {"&#65601;", "A"},           // modulo 65536
      {"&#38;#65;", "A"},          // the result is searched again from the start
      {"& #65; &65;", "& #65; &65;"},
      {"&#65", chyba},             // no ";"
      {"ok &#65;&#66", chyba},     // the first is decoded, the second has no ";"
      {"&#;", chyba},              // no number
      {"&#x41;", chyba},           // not decimal
      {"&#6a5;", chyba},
      {"&#-65;", chyba},
      {"&#99999999999;", chyba},   // does not fit
  };
  for (const auto& p : pripady) EXPECT_EQ(dekodujEntity(p.vstup), p.vystup) << p.vstup.toStdString();
}

// UTF-8 is used only when the content type declares it, in either case and with or without quotes.
// Otherwise each byte becomes one Latin-1 character, so the two bytes of "č" give two.
TEST(TextOdpovede, DeclaredCharacterSet) {
  const QByteArray utf8 = QStringLiteral("č").toUtf8();
  EXPECT_EQ(textOdpovede(utf8, "text/html; charset=UTF-8"), QStringLiteral("č"));
  EXPECT_EQ(textOdpovede(utf8, "text/html;charset=\"utf-8\""), QStringLiteral("č"));
  EXPECT_EQ(textOdpovede(utf8, "text/html"), QString::fromLatin1(utf8));
  EXPECT_EQ(textOdpovede(utf8, ""), QString::fromLatin1(utf8));
  EXPECT_EQ(textOdpovede(utf8, "text/html; charset=iso-8859-1"), QString::fromLatin1(utf8));
}

// A request that cannot be carried out throws and leaves the pending error and the last reply's
// outcome alone; the link counts it.
class ZlyhanieSpojenia : public ::testing::Test {
 protected:
  // Sets a good last outcome together with a pending error, so a failure that changed either one
  // would show. The time limits are shared by the whole process and are kept here for TearDown to
  // put back.
  void SetUp() override {
    orbtest::resetStavu();
    povodneLimity_ = casoveLimity();
    spojenie.zapisOdpoved(std::nullopt);
    spojenie.nastavChybu({"T", "X"});
  }
  void TearDown() override { casoveLimity() = povodneLimity_; }
  void overNezmenene() {
    EXPECT_TRUE(spojenie.odpovedOk());
    EXPECT_EQ(spojenie.chyba(), (Hlasenie{"T", "X"}));
  }
  // Sends through the fixture's own link, not the shared one, so its counters and pending error
  // belong to this test.
  QString poziadavka(const char* prikaz) { return orbtest::poziadavka(spojenie, Skript::Sluzba, {{"CMD", prikaz}}); }
  CasoveLimity povodneLimity_;
  Spojenie spojenie;
};

TEST_F(ZlyhanieSpojenia, RefusedConnection) {
  {
    orbtest::TestServer server;
    spojenie.nastavAdresu(QString::fromStdString(server.adresa()));
  }  // the port is closed again
  // A plain try block, because the kind carried by the exception is checked as well as its type.
  // Without an exception ADD_FAILURE reports the missing failure.
  try {
    poziadavka("DevicesAll");
    ADD_FAILURE() << "no failure";
  } catch (const ChybaSpojenia& e) {
    EXPECT_EQ(e.druh(), ChybaSpojenia::Druh::Nedostupny);
  }
  overNezmenene();
}

TEST_F(ZlyhanieSpojenia, StatusOtherThanSuccessOrTimeOut) {
  struct Pripad {
    const char* nazov;
    int status;
    int oneskorenieMs;
    ChybaSpojenia::Druh druh;
  };
  const Pripad pripady[] = {
      {"HTTP 500", 500, 0, ChybaSpojenia::Druh::HttpStav},
      {"HTTP 404", 404, 0, ChybaSpojenia::Druh::HttpStav},
      {"redirect not followed", 302, 0, ChybaSpojenia::Druh::HttpStav},
      {"time-out", 200, 1000, ChybaSpojenia::Druh::CasVyprsal},
  };
  orbtest::TestServer server;
  spojenie.nastavAdresu(QString::fromStdString(server.adresa()));
  // Well under the 1000 ms delay of the last row, so that row runs out of time although its status
  // is 200.
  casoveLimity().celkomMs = 150;
  // Set by hand to show that failures leave the mark in place and that the good reply at the end
  // clears it.
  spojenie.nastavVypadokOhlaseny(true);
  // Lives outside the loop: failures of different kinds add to the same run, 1 to 4.
  int zaSebou = 0;
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.nazov);
    server.nastavSurovu("ServerStatus", "MQ==", p.status, p.oneskorenieMs);
    try {
      poziadavka("ServerStatus");
      ADD_FAILURE() << "no failure";
    } catch (const ChybaSpojenia& e) {
      EXPECT_EQ(e.druh(), p.druh);
      // A time-out carries no status, so 0 is expected there and not the 200 that was prepared.
      EXPECT_EQ(e.httpStav(), p.druh == ChybaSpojenia::Druh::HttpStav ? p.status : 0);
    }
    overNezmenene();
    // Failures in a row are counted; the outage stays reported.
    EXPECT_EQ(spojenie.zlyhaniZaSebou(), ++zaSebou);
    EXPECT_TRUE(spojenie.vypadokOhlaseny());
  }
  // The same server answering normally is not a failure, and it ends the outage.
  server.nastavSurovu("ServerStatus", "MQ==");
  EXPECT_EQ(poziadavka("ServerStatus"), "MQ==");
  EXPECT_EQ(spojenie.zlyhaniZaSebou(), 0);
  EXPECT_FALSE(spojenie.vypadokOhlaseny());
}

TEST(PendingError, SetTakenOnceAndShownOnce) {
  orbtest::resetStavu();
  Spojenie spojenie;
  spojenie.zapisOdpoved(std::nullopt);
  EXPECT_TRUE(spojenie.odpovedOk());
  spojenie.zapisOdpoved(Hlasenie{"Prvý", "1"});
  // The later error replaces the earlier one; they do not queue.
  spojenie.zapisOdpoved(Hlasenie{"Server error", "Chyba na strane servera!"});
  EXPECT_FALSE(spojenie.odpovedOk());
  // A good reply takes nothing pending away: only showing it does.
  spojenie.zapisOdpoved(std::nullopt);
  EXPECT_TRUE(spojenie.odpovedOk());
  // Taking the error also removes it, so the next call finds nothing.
  EXPECT_EQ(spojenie.vezmiChybu(), (Hlasenie{"Server error", "Chyba na strane servera!"}));
  EXPECT_EQ(spojenie.vezmiChybu(), std::nullopt);
  // An error no reply brought leaves the last reply's outcome; it is shown once.
  spojenie.nastavChybu({"Chyba spojenia", "X"});
  EXPECT_TRUE(spojenie.odpovedOk());
  spojenie.zobrazCakajucuChybu();
  spojenie.zobrazCakajucuChybu();
  // The hooks' record holds one message after two calls, because the first call used up the
  // pending error.
  EXPECT_EQ(hooks().zaznam, (std::vector<Hlasenie>{{"Chyba spojenia", "X"}}));
  EXPECT_FALSE(spojenie.chyba().has_value());
}
