// The laboratory's web service over real HTTP on 127.0.0.1.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

#include "kodovanie.h"
#include "labpomocky.h"
#include "pouzivatelia.h"

using namespace std::chrono_literals;
using labtest::kFero;
using labtest::kJano;
using labtest::TestLab;
using lab::Skript;

namespace {

// Splits text at c and keeps empty pieces in the middle. A separator at the very end adds no
// piece, so "a;b;" gives two, and an empty text gives none.
std::vector<std::string> rozdel(const std::string& text, char c) {
  std::vector<std::string> von;
  std::string kus;
  std::istringstream s(text);
  while (std::getline(s, kus, c)) von.push_back(kus);
  return von;
}

// The session code is the third of exactly three fields. Any other reply, such as FAILED, gives an
// empty string, so callers can tell a failed login by the length.
std::string kodZ(const std::string& odpoved) {
  const auto casti = rozdel(odpoved, ';');
  return casti.size() == 3 ? casti[2] : std::string();
}

}  // namespace

// Literal wire texts, so that the framing does not rest on the lab's own encoder alone.
TEST(Ramec, PoziadavkyAOdpovedeAkoNaDrote) {
  TestLab lab;
  struct Pripad {
    const char* cesta;
    const char* telo;
    const char* odpoved;
  } pripady[] = {
      {"/orb/app/delphi.php", "CMD=U2VydmVyU3RhdHVz", "MQ=="},                          // ServerStatus → "1"
      {"/orb/app/measuring.php", "CMD=R2V0UmVhbA%3D%3D&code=", "TmVzcHJhdm55IHByaXN0dXBvdnkga29k"},  // empty code refused
      {"/orb/app/measuring.php", "CMD=TG9nb3V0&code=YWJj", "TmVzcHJhdm55IHByaXN0dXBvdnkga29k"},
  };
  for (const auto& p : pripady) {
    const auto [status, telo] = lab.post(p.cesta, p.telo);
    EXPECT_EQ(status, 200) << p.telo;
    EXPECT_EQ(telo, p.odpoved) << p.telo;
  }
}

TEST(Ramec, KatalogAPripojenePrvky) {
  TestLab lab("11 12 13 21 31 41 120 123 1 3");
  // Sent with post instead of prikaz, because the check below needs the reply before it is
  // decoded.
  const auto [status, surova] = lab.post("/orb/app/delphi.php", "CMD=" + labtest::formKoduj(lab::zakoduj64("DevicesAll")));
  ASSERT_EQ(status, 200);
  // Searched in the Base64 text as it travels, so letters that happen to spell the word in the
  // encoding count too.
  EXPECT_FALSE(lab::obsahujeBezOhladuNaVelkost(surova, "error"));
  const std::string katalog = *lab::odkoduj64(surova);
  EXPECT_EQ(katalog.find("\r\n\r\n"), std::string::npos) << "an empty line would end the catalogue";
  EXPECT_NE(katalog.find("&#269;"), std::string::npos) << "diacritics travel as references";
  // The cast matters where char is signed: there a byte such as 0xC4 is negative and would pass as
  // below 0x80.
  EXPECT_TRUE(std::all_of(katalog.begin(), katalog.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }));

  std::map<int, std::vector<std::string>> podlaId;
  for (const std::string& riadok : rozdel(katalog, '\n')) {
    std::string r = riadok;
    // Splitting at the line feed leaves the carriage return of a CRLF ending on the line; it must
    // go before the emptiness check and the split into fields.
    if (!r.empty() && r.back() == '\r') r.pop_back();
    ASSERT_FALSE(r.empty());
    EXPECT_NE(r[0], '#') << "comments of the file are not sent";
    auto polia = rozdel(r, ';');
    // Guards the indexing that follows: field 0 is the type, field 2 the id, and field 3 may hold
    // at most five bytes.
    ASSERT_GE(polia.size(), 11u) << r;
    EXPECT_LE(polia[3].size(), 5u) << r;
    podlaId[std::stoi(polia[2])] = polia;
  }
  // The ids the client gives a fixed role, with their types.
  auto typy = [&](int od, int po, std::set<std::string> dovolene) {
    // Both ends of the range count. A failed ASSERT inside a lambda leaves only the lambda, so the
    // remaining ranges are still checked.
    for (int id = od; id <= po; ++id) {
      ASSERT_TRUE(podlaId.count(id)) << id;
      EXPECT_TRUE(dovolene.count(podlaId[id][0])) << id << " " << podlaId[id][0];
    }
  };
  typy(11, 13, {"Ujs"});
  typy(21, 23, {"Ust"});
  typy(31, 40, {"Vjs", "Vst"});
  typy(41, 50, {"Ajs", "Ast"});
  typy(120, 122, {"Watt"});
  typy(123, 125, {"Watt4"});
  // Types outside the fixed id ranges need only occur somewhere in the catalogue, under whatever
  // id.
  std::set<std::string> vsetkyTypy;
  for (const auto& [id, p] : podlaId) vsetkyTypy.insert(p[0]);
  for (const char* t : {"R", "L", "C", "D", "TranNPN", "TranPNP", "Tyr", "Triak", "Pot", "Z"})
    EXPECT_TRUE(vsetkyTypy.count(t)) << t;

  // The ids come back in the order of the settings, not sorted, and each one is followed by ";",
  // the last included.
  EXPECT_EQ(lab.sluzba("DevicesConnected"), "11;12;13;21;31;41;120;123;1;3;");
}

TEST(Ramec, MeranieOdPrihlaseniaPoOdhlasenie) {
  TestLab lab;
  EXPECT_EQ(lab.sluzba("ServerStatus"), "1");
  const std::string odpoved = lab.prihlas(kJano);
  // The 45 is the "minuty" value TestLab writes into its settings; the code is 32 lowercase
  // hexadecimal digits.
  EXPECT_TRUE(std::regex_match(odpoved, std::regex("SUCCESED;45;[0-9a-f]{32}"))) << odpoved;
  const std::string kod = kodZ(odpoved);
  // The status turns from 1 to 2 with the login and back to 1 after the logout below.
  EXPECT_EQ(lab.sluzba("ServerStatus"), "2");

  // Sources echo the wishes as sent, the meters read empty: 38 values, each with its ";".
  const std::string zmerane = lab.prikaz(Skript::Meranie, {{"CMD", "SetWish"}, {"code", kod}, {"wishString", "12.5;;;050;;;"}});
  // The wish string already holds six separators, so 32 more make 38. "050" returns with its
  // leading zero, which shows that the text is echoed and not reformatted from a number.
  EXPECT_EQ(zmerane, "12.5;;;050;;;" + std::string(32, ';'));
  // GetReal sends no wishes of its own, so an equal reply means the session kept those from
  // SetWish.
  EXPECT_EQ(lab.meranie("GetReal", kod), zmerane) << "the wishes stay for the session";

  EXPECT_EQ(lab.meranie("Logout", kod), "OK");
  EXPECT_EQ(lab.meranie("GetReal", kod), lab::kKodOdmietnuty);
  EXPECT_EQ(lab.sluzba("ServerStatus"), "1");
  const std::string druhy = kodZ(lab.prihlas(kJano));
  EXPECT_EQ(druhy.size(), 32u);
  EXPECT_NE(druhy, kod) << "every session has a code of its own";

  // The W4 page and its data.
  httplib::Client k("127.0.0.1", lab.port());
  // Plain GET requests, with neither Base64 framing nor a session code; the second login's session
  // is still open at this point.
  auto strana = k.Get("/orb/soft/watta/uploaded/w4.html");
  ASSERT_TRUE(strana);
  EXPECT_EQ(strana->status, 200);
  EXPECT_NE(strana->get_header_value("Content-Type").find("text/html"), std::string::npos);
  EXPECT_NE(strana->body.find("w4.json"), std::string::npos);
  auto data = k.Get("/orb/soft/watta/uploaded/w4.json");
  ASSERT_TRUE(data);
  EXPECT_EQ(data->body, "{\"stav\":2,\"w4\":\"\"}");
}

// A measurement that waits for the simulator holds up nobody: the status is answered meanwhile.
TEST(Ramec, PomaleMeranieNezdrziStav) {
  // A measurer that stops inside zmeraj until the test lets it go. meria tells the test that a
  // measurement has begun, pusti releases it, and both are guarded by m. The 20 s limit keeps a
  // failing test from hanging for good.
  struct Zastaveny : lab::Merac {
    std::mutex m;
    std::condition_variable cv;
    bool pusti = false, meria = false;
    lab::Hodnoty zmeraj(const std::vector<lab::Umiestnenie>&, const lab::Zelania&) override {
      std::unique_lock<std::mutex> l(m);
      meria = true;
      cv.notify_all();
      cv.wait_for(l, 20s, [&] { return pusti; });
      return {};
    }
  };
  auto merac = std::make_unique<Zastaveny>();
  // The reference is taken before the pointer is moved away; it stays usable because the
  // laboratory then holds the object and outlives every use below.
  Zastaveny& z = *merac;
  TestLab lab("11 12 21 31 41 120 123 1 3", std::move(merac));
  const std::string kod = kodZ(lab.prihlas(kJano));
  // Two measurements wait (the second for the first), as many as the event loop has threads.
  std::string zmerane[2];
  std::thread merania[2];
  // i is captured by value, since the loop changes it while the threads start; each thread writes
  // only its own element of zmerane.
  for (int i = 0; i < 2; ++i) merania[i] = std::thread([&, i] { zmerane[i] = lab.meranie("GetReal", kod); });
  {
    // Without this wait the status request might arrive before any measurement had started, and
    // the test would prove nothing.
    std::unique_lock<std::mutex> l(z.m);
    ASSERT_TRUE(z.cv.wait_for(l, 10s, [&] { return z.meria; }));
  }
  // Asked from another thread, so that the test can give up waiting and still release the
  // measurer.
  auto stav = std::async(std::launch::async, [&] { return lab.sluzba("ServerStatus"); });
  // 10 s is shorter than the measurer's 20 s, so a status stuck behind the measurements shows up
  // as not ready. The result is only stored here and judged after the threads are released and
  // joined.
  const bool odpovedane = stav.wait_for(10s) == std::future_status::ready;
  {
    // pusti changes under the same mutex the waiting measurer checks it with; otherwise the
    // wake-up could fall between its check and its sleep and be lost.
    std::lock_guard<std::mutex> l(z.m);
    z.pusti = true;
  }
  z.cv.notify_all();
  for (auto& m : merania) m.join();
  EXPECT_TRUE(odpovedane) << "the status waited for the measurements";
  EXPECT_EQ(stav.get(), "2");
  // The measurer returned only empty values, which leaves just the 38 separators.
  for (const auto& m : zmerane) EXPECT_EQ(m, std::string(38, ';'));
}

TEST(Relacia, DruhePrihlasenieZleHesloAOdmietnutyKod) {
  TestLab lab;
  // A wrong password and an unknown name get the same answer.
  EXPECT_EQ(lab.prihlas({kJano.first, "zle"}), "FAILED");
  EXPECT_EQ(lab.prihlas({"nikto", "heslo"}), "FAILED");
  const std::string kod = kodZ(lab.prihlas(kJano));
  ASSERT_FALSE(kod.empty());

  EXPECT_EQ(lab.prihlas(kFero), lab::kObsadene);
  EXPECT_EQ(lab.prihlas(kJano), lab::kObsadene) << "one session at a time, also for the same user";
  // Compare with the two logins above: while the laboratory is taken, right credentials get
  // kObsadene, but a wrong password still gets FAILED.
  EXPECT_EQ(lab.prihlas({kFero.first, "zle"}), "FAILED");

  std::string cudzi = kod;
  // Swaps the first digit for a different one, so the code keeps its length and its alphabet but
  // is certain to differ.
  cudzi[0] = cudzi[0] == 'a' ? 'b' : 'a';
  // Four near misses: one digit changed, 31 characters, none at all, and 33 characters whose
  // beginning is the right code.
  for (const std::string& zly : {cudzi, kod.substr(1), std::string(), kod + "0"}) {
    EXPECT_EQ(lab.meranie("GetReal", zly), lab::kKodOdmietnuty) << zly;
    EXPECT_EQ(lab.prikaz(Skript::Meranie, {{"CMD", "SetWish"}, {"code", zly}, {"wishString", ";;;;;;"}}),
              lab::kKodOdmietnuty);
    EXPECT_EQ(lab.meranie("Logout", zly), lab::kKodOdmietnuty);
  }
  EXPECT_EQ(lab.sluzba("ServerStatus"), "2") << "a refused code does not end someone else's session";
  EXPECT_NE(lab.meranie("GetReal", kod), lab::kKodOdmietnuty);
}

TEST(Relacia, KonciUplynutimCasu) {
  TestLab lab;
  // This replaces the whole settings file, so the session now lasts 2 minutes instead of TestLab's
  // 45.
  lab.zapisNastavenia("minuty = 2\npripojene = 11\n");
  const std::string odpoved = lab.prihlas(kJano);
  ASSERT_EQ(odpoved.rfind("SUCCESED;2;", 0), 0u) << odpoved;
  const std::string kod = kodZ(odpoved);
  for (int i = 0; i < 5; ++i) {  // polled every 20 s: 100 s, not yet over
    lab.posun(20s);
    EXPECT_NE(lab.meranie("GetReal", kod), lab::kKodOdmietnuty) << i;
  }
  // The sixth step brings the total to exactly 120 s, and the code is refused at that very moment:
  // the last instant no longer belongs to the session. The regular polls keep the silence at 20 s,
  // so only the session's length can end it.
  lab.posun(20s);
  EXPECT_EQ(lab.meranie("GetReal", kod), lab::kKodOdmietnuty);
  EXPECT_EQ(lab.sluzba("ServerStatus"), "1");
  EXPECT_EQ(kodZ(lab.prihlas(kFero)).size(), 32u);
}

// A laptop's lid or a Wi-Fi drop: the session outlives a silence of its client up to the setting
// (2 minutes by default), not longer.
TEST(Relacia, KlientBezOzvyUvolniLaboratorium) {
  // An empty string keeps the settings TestLab wrote, which do not set "necinnost", so that row
  // tests the default.
  struct {
    const char* nastavenia;
    std::chrono::seconds ticho;
  } pripady[] = {{"", 120s}, {"necinnost = 30\n", 30s}};
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.nastavenia);
    TestLab lab;
    if (*p.nastavenia) lab.zapisNastavenia(p.nastavenia);
    const std::string kod = kodZ(lab.prihlas(kJano));
    // One second short of the limit: 119 s in the first row, 29 s in the second.
    lab.posun(p.ticho - 1s);
    EXPECT_NE(lab.meranie("GetReal", kod), lab::kKodOdmietnuty);
    lab.posun(p.ticho - 1s);  // twice the silence since login, each within the limit
    // At 238 s or 58 s since login this is still accepted, so the silence is counted from the last
    // request, which was GetReal, and not from the login.
    EXPECT_NE(lab.prikaz(Skript::Meranie, {{"CMD", "SetWish"}, {"code", kod}, {"wishString", ";;;;;;"}}),
              lab::kKodOdmietnuty);
    lab.posun(p.ticho);
    // The status is asked before the old code is used again; otherwise that request itself might
    // have caused the release.
    EXPECT_EQ(lab.sluzba("ServerStatus"), "1") << "released without a request of its client";
    EXPECT_EQ(lab.meranie("GetReal", kod), lab::kKodOdmietnuty);
    EXPECT_EQ(kodZ(lab.prihlas(kFero)).size(), 32u);
  }
}

TEST(Relacia, VypinacMimoPrevadzky) {
  TestLab lab;
  lab.zapisNastavenia("offline = 1\n");
  EXPECT_EQ(lab.sluzba("ServerStatus"), "4");
  // The name and password are right, so the switch alone is the reason for the refusal.
  EXPECT_EQ(lab.prihlas(kJano), lab::kMimoPrevadzky);
  lab.zapisNastavenia("offline = 0\n");
  EXPECT_EQ(lab.sluzba("ServerStatus"), "1");
  lab.zapisNastavenia("offline = nie\n");  // a broken file keeps the last good settings
  EXPECT_EQ(lab.sluzba("ServerStatus"), "1");
}

TEST(Relacia, LogNeobsahujeDigestAniKod) {
  TestLab lab;
  const std::string kod = kodZ(lab.prihlas(kJano));
  lab.meranie("GetReal", kod);
  lab.meranie("Logout", kod);
  const std::string digest = lab::md5Klienta(kJano.second);
  // Waits for all three lines, since the last may still be unwritten when its reply arrives.
  const auto log = lab.log(3);
  ASSERT_EQ(log.size(), 3u) << "one line per request";
  for (const std::string& riadok : log) {
    // Looks for the code and the digest both as they are and in Base64. Twelve characters are
    // enough to find a shortened copy too; in Base64 they stand for the first nine of the
    // original.
    for (const std::string& tajne : {kod, digest, lab::zakoduj64(kod), lab::zakoduj64(digest)}) {
      EXPECT_FALSE(lab::obsahujeBezOhladuNaVelkost(riadok, tajne.substr(0, 12))) << riadok;
    }
  }
  // The server writes a request's line after its reply, so the next request's line may come first.
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& r) {
    return r.find("Authentication user=jano") != std::string::npos;
  }));
}

// Bad input gets a reply with "Error" and a reason, and the laboratory serves on.
TEST(ZlyVstup, OdpovedSChybouALaboratoriumIdeDalej) {
  TestLab lab;
  const std::string b = "";  // readability of the table below
  // Frames one field as prikaz does, but returns it as text, so a row of the table can leave a
  // field out or put a broken one beside it.
  auto f = [](const std::string& meno, const std::string& hodnota) {
    return meno + "=" + labtest::formKoduj(lab::zakoduj64(hodnota));
  };
  // Everything but the schema is valid here, digest included, so the reason in the reply can come
  // only from the schema.
  auto prihlasenie = [&](const std::string& schema) {
    return f("CMD", "Authentication") + "&" + f("l", "jano") + "&" + f("p", lab::md5Klienta("heslo")) + "&" + f("s", schema);
  };
  // The code "x" belongs to no session, yet the rows expect the reason to name the wish: the
  // wishes are checked before the code.
  auto zelanie = [&](const std::string& w) { return f("CMD", "SetWish") + "&" + f("code", "x") + "&" + f("wishString", w); };
  const std::string sluzba = "/orb/app/delphi.php", meranie = "/orb/app/measuring.php";
  // Several rows sit just past a limit: cell 601 of 600, orientation 5 of 4, 60.01 above 60 and
  // 251 above 250.
  struct Pripad {
    std::string nazov, cesta, telo;
    int status;
    // False where no command was recognised for that script, and for the 413 and 404 replies:
    // there the reason is plain text. Once the command is known, faults in its fields come back
    // encoded.
    bool zakodovana;   // the reason travels Base64 like a reply (the client shows it)
    std::string dovod;  // part of the reason
  } pripady[] = {
      {"bez CMD", sluzba, f("l", "x"), 200, false, "CMD"},
      {"prazdne telo", sluzba, "", 200, false, "CMD"},
      {"neznamy prikaz", sluzba, f("CMD", "Format"), 200, false, "Format"},
      {"prikaz na zlom skripte", sluzba, f("CMD", "GetReal") + "&" + f("code", "x"), 200, false, "GetReal"},
      {"CMD nie je Base64", sluzba, "CMD=U2Vy*", 200, false, "Base64"},
      {"CMD s dlzkou mimo stvorice", sluzba, "CMD=U2VydmVyU3RhdHV", 200, false, "Base64"},
      {"CMD nie je UTF-8", sluzba, "CMD=" + labtest::formKoduj(lab::zakoduj64("\xff\xfe")), 200, false, "UTF-8"},
      {"chyba pole s", sluzba, f("CMD", "Authentication") + "&" + f("l", "jano") + "&" + f("p", "x"), 200, true, "pole s"},
      {"zle Base64 v poli", meranie, f("CMD", "GetReal") + "&code=%%%%", 200, true, "Base64"},
      {"schema bez KONIEC", sluzba, prihlasenie("32;11;1;schema0;0;0;schema"), 200, true, "KONIEC"},
      {"prazdna schema", sluzba, prihlasenie("0;0;0;schemaKONIEC"), 200, true, "prázdna"},
      {"schema z nezmyslu", sluzba, prihlasenie("ahoj svet KONIEC"), 200, true, "schema"},
      {"schema bez zakoncenia", sluzba, prihlasenie("32;11;1;schemaKONIEC"), 200, true, "0;0;0"},
      {"neznamy prvok", sluzba, prihlasenie("32;98;1;schema0;0;0;schemaKONIEC"), 200, true, "98"},
      {"zla orientacia", sluzba, prihlasenie("32;11;5;schema0;0;0;schemaKONIEC"), 200, true, "orientácia"},
      {"bunka mimo mriezky", sluzba, prihlasenie("601;11;1;schema0;0;0;schemaKONIEC"), 200, true, "bunka"},
      {"prvok dvakrat", sluzba, prihlasenie("32;11;1;schema40;11;1;schema0;0;0;schemaKONIEC"), 200, true, "dvakrát"},
      {"polozka po konci", sluzba, prihlasenie("32;11;1;schema0;0;0;schema33;1;1;schemaKONIEC"), 200, true, "0;0;0"},
      {"cislo so znamienkom", sluzba, prihlasenie("-32;11;1;schema0;0;0;schemaKONIEC"), 200, true, "čísla"},
      {"malo zelani", meranie, zelanie("1;2;3;"), 200, true, "šesť"},
      {"text za zelaniami", meranie, zelanie(";;;;;;7"), 200, true, "šiestou"},
      {"ciarka namiesto bodky", meranie, zelanie("12,5;;;;;;"), 200, true, "U1"},
      {"jednosmerny nad 60", meranie, zelanie(";60.01;;;;;"), 200, true, "U2"},
      {"striedavy nad 250", meranie, zelanie(";;;251;;;"), 200, true, "Us1"},
      {"striedavy nie je cislo", meranie, zelanie(";;;;;$FA;"), 200, true, "Us3"},
      {"privelke telo", sluzba, f("CMD", "ServerStatus") + "&x=" + std::string(70000, 'A'), 413, false, "bajtov"},
      {"neznama adresa", "/orb/app/ine.php", f("CMD", "ServerStatus"), 404, false, "ine.php"},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.nazov);
    const auto [status, telo] = lab.post(p.cesta, p.telo);
    EXPECT_EQ(status, p.status);
    // A reply that does not decode is kept as text with a note, so the checks below fail with the
    // body in their message.
    const std::string text = p.zakodovana ? lab::odkoduj64(telo).value_or("not Base64: " + telo) : telo;
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(text.rfind("Error: ", 0), 0u) << text;
    EXPECT_NE(text.find(p.dovod), std::string::npos) << text;
    EXPECT_EQ(text.find('\n'), std::string::npos) << "one line";
  }
  // Still 1: although the logins in the table carried a correct password, none of them opened a
  // session.
  EXPECT_EQ(lab.sluzba("ServerStatus"), "1");
  // One line for each row and one for the status just asked; requests refused with 413 or 404 are
  // logged as well.
  EXPECT_EQ(lab.log(std::size(pripady) + 1).size(), std::size(pripady) + 1);
}

TEST(Schema, PlatneSpravy) {
  // The parser is called directly with the real catalogue, without a server, so chyba can be
  // compared as it is.
  const lab::Katalog k = lab::citajKatalog(std::filesystem::path(ORB_LAB_DATA) / lab::kSuborKatalogu);
  const auto dva = lab::rozoberSchemu("32;11;1;schema34;204;1;schema0;0;0;schemaKONIEC", k);
  ASSERT_EQ(dva.chyba, "");
  ASSERT_EQ(dva.umiestnenia.size(), 2u);
  EXPECT_EQ(dva.umiestnenia[1].bunka, 34);
  EXPECT_EQ(dva.umiestnenia[1].id, 204);
  EXPECT_EQ(dva.umiestnenia[1].orientacia, 1);

  // A full grid has no closing 0;0;0 entry; connectors may repeat.
  std::string plna;
  // Fills cells 1 to 600 with the same id, 201, while b % 4 + 1 runs through the orientations 2,
  // 3, 4, 1.
  for (int b = 1; b <= 600; ++b) plna += std::to_string(b) + ";201;" + std::to_string(b % 4 + 1) + ";schema";
  const auto vsetky = lab::rozoberSchemu(plna + "KONIEC", k);
  EXPECT_EQ(vsetky.chyba, "");
  EXPECT_EQ(vsetky.umiestnenia.size(), 600u);
  // The closing entry that a shorter schema must have is an error once all 600 cells are used.
  EXPECT_NE(lab::rozoberSchemu(plna + "0;0;0;schemaKONIEC", k).chyba, "");
}

// The largest login the client sends: every cell of the grid, over the wire.
TEST(Schema, PlnaMriezkaSaPrihlasi) {
  TestLab lab;
  std::string plna;
  // Here b % 5 varies the id from 201 to 205, and the orientation again takes all four values.
  for (int b = 1; b <= 600; ++b)
    plna += std::to_string(b) + ";" + std::to_string(201 + b % 5) + ";" + std::to_string(b % 4 + 1) + ";schema";
  plna += "KONIEC";
  // Makes sure the body really is large, over 12288 bytes for this field alone; a shorter text
  // would not test the size.
  ASSERT_GT(labtest::formKoduj(lab::zakoduj64(plna)).size(), 12u * 1024);
  const std::string odpoved = lab.prihlas(kJano, plna);
  EXPECT_EQ(odpoved.rfind("SUCCESED;", 0), 0u) << odpoved;
  const auto log = lab.log(1);
  ASSERT_FALSE(log.empty());
  // The count in the log shows that all the placements were read, not merely that the login
  // passed.
  EXPECT_NE(log.back().find("600 placements"), std::string::npos) << log.back();
}

TEST(Pouzivatelia, SuborDrziLenArgon2idHash) {
  TestLab lab;
  const auto subor = lab.adresar() / lab::kSuborPouzivatelov;
  // Writes to the file behind the running laboratory's back; the logins at the end show that it
  // takes up the change without a restart.
  lab::Pouzivatelia::nastavHeslo(subor, "jano", "nové heslo", lab::Narocnost::Minimalna);
  std::ifstream f(subor);
  // The extra parentheses around the first argument keep the line from being read as the
  // declaration of a function.
  const std::string obsah((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  EXPECT_EQ(obsah.find(lab::md5Klienta("nové heslo")), std::string::npos);
  // The two lines are jano and fero; the line feed at the end of the file adds no third piece in
  // rozdel.
  EXPECT_EQ(rozdel(obsah, '\n').size(), 2u) << "the password changed, no second line";
  EXPECT_NE(obsah.find("jano\t$argon2id$"), std::string::npos);
  EXPECT_EQ(std::filesystem::status(subor).permissions() & std::filesystem::perms::others_read,
            std::filesystem::perms::none);

  // The running laboratory sees the change; the client's digest replaces each non-ASCII letter by "?".
  EXPECT_EQ(lab.prihlas({"jano", "heslo"}), "FAILED");
  // "é" takes two bytes in UTF-8 but counts as one letter, so "nové heslo" and "nov? heslo" give
  // the same digest.
  EXPECT_EQ(lab.prihlas({"jano", "nov? heslo"}).rfind("SUCCESED", 0), 0u);
  // In the file a tab stands between the name and the hash, so a name containing one would split
  // its line in the wrong place.
  EXPECT_NE(lab::Pouzivatelia::chybaMena("a\tb"), "");
  EXPECT_NE(lab::Pouzivatelia::chybaMena(""), "");
}

// An unknown name is checked against another user's hash (for the same reply time), and must
// never pass with that user's password.
TEST(Pouzivatelia, NeznameMenoNeprejdeSHeslomInehoPouzivatela) {
  TestLab lab;
  // A second reader over the same file, so over can be asked directly, without HTTP or a session
  // in the way.
  lab::Pouzivatelia p(lab.adresar() / lab::kSuborPouzivatelov);
  // Both users' digests are tried with the unknown name, so the test does not depend on whose hash
  // stands in for it.
  for (const auto& [meno, heslo] : {kJano, kFero}) {
    EXPECT_TRUE(p.over(meno, lab::md5Klienta(heslo))) << meno;
    EXPECT_FALSE(p.over("nikto", lab::md5Klienta(heslo))) << heslo;
  }
}

// Root adding a user to a service's data folder leaves the file with the service's owner.
TEST(Pouzivatelia, ZmenaSuboruNechavaVlastnika) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to hand the file to another owner";
  TestLab lab;
  const auto subor = lab.adresar() / lab::kSuborPouzivatelov;
  // The two numbers differ from root's 0 and from each other, so a lost owner and a swapped user
  // and group would both show.
  ASSERT_EQ(::chown(subor.c_str(), 4242, 4343), 0);
  // Adds a third user, so the file's content has to change while its owner stays.
  lab::Pouzivatelia::nastavHeslo(subor, "novy", "heslo", lab::Narocnost::Minimalna);
  // The word struct is needed because stat is also the name of the function called next.
  struct stat s {};
  ASSERT_EQ(::stat(subor.c_str(), &s), 0);
  EXPECT_EQ(s.st_uid, 4242u);
  EXPECT_EQ(s.st_gid, 4343u);
}
