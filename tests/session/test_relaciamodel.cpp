// The session model alone, without windows, against the scripted laboratory: from a state, one
// event and the laboratory's reply to the new state, the requests sent and the signals.
#include <gtest/gtest.h>

#include <QTest>

#include <string>
#include <vector>

#include "common/pomocky.h"
#include "common/testserver.h"
#include "session/relaciamodel.h"
#include "shared/cvars.h"
#include "web/spojenie.h"
#include "web/phpcomm.h"

using namespace orb;

namespace {

// What the model told, in order: "stav 1>2", "zacala", "skoncila 2", "hodnoty g1", "vypadok",
// "zostava 599".
class Zaznamnik {
 public:
  explicit Zaznamnik(Relacia& r) {
    // The state signal passes the new state first and the old one second, and the text turns them
    // round: new 2, old 1 becomes "stav 1>2".
    spojenia_ = {
        QObject::connect(&r, &Relacia::stavZmeneny,
                         [this](int32_t n, int32_t s) { udalosti.push_back("stav " + std::to_string(s) + ">" + std::to_string(n)); }),
        QObject::connect(&r, &Relacia::relaciaZacala, [this] { udalosti.push_back("zacala"); }),
        QObject::connect(&r, &Relacia::relaciaSkoncila,
                         [this](KoniecRelacie d) { udalosti.push_back("skoncila " + std::to_string(static_cast<int>(d))); }),
        QObject::connect(&r, &Relacia::hodnotyPrisli,
                         [this](const MeraneHodnoty& h) { udalosti.push_back("hodnoty " + h.zdroje[1].toStdString()); }),
        QObject::connect(&r, &Relacia::vypadok, [this](const ChybaSpojenia&) { udalosti.push_back("vypadok"); }),
    };
  }
  // The model outlives the recorder and the lambdas hold this. Without the disconnect, a signal
  // from the next table row would write into a destroyed list.
  ~Zaznamnik() {
    for (auto& s : spojenia_) QObject::disconnect(s);
  }
  std::vector<std::string> udalosti;

 private:
  std::vector<QMetaObject::Connection> spojenia_;
};

class RelaciaModel : public ::testing::Test {
 protected:
  // The reset puts the default address back, so the scripted server's address has to be set after
  // it. The replaced pauza ignores the delay and runs the continuation at once, so no test waits
  // for it.
  void SetUp() override {
    orbtest::resetStavu();
    Spojenie::hlavne().nastavAdresu(QString::fromStdString(server.adresa()));
    r.pauza = [](int, std::function<void()> k) { k(); };
  }
  void TearDown() override { orbtest::resetStavu(); }
  // The reply is scripted before the request goes out, and vybavSiet lets the exchange finish, so
  // prihlasenie and the session are settled for the checks that follow. A failed ASSERT leaves
  // just this helper, not the test that called it.
  void prihlas(const std::string& odpoved) {
    server.nastav("Authentication", odpoved);
    r.prihlas(QStringLiteral("jozef"), QStringLiteral("tajne"), QStringLiteral("0;0;0;schemaKONIEC"),
              [this](const Prihlasenie& p) { prihlasenie = p; });
    ASSERT_TRUE(orbtest::vybavSiet());
  }
  // A session granted by the laboratory, the record emptied.
  void vRelacii() {
    // The login starts from state 1 and grants 10 minutes under the code K1.
    orbtest::nastavStav(1);
    prihlas("SUCCESED;10;K1");
    ASSERT_TRUE(orbtest::relacia().meria());
    server.vymazZaznam();
  }

  orbtest::TestServer server;
  // The model is shared, not made anew for each test, so its state carries over unless it is
  // reset.
  Relacia& r = orbtest::relacia();
  Prihlasenie prihlasenie;
};

}  // namespace

// The polls: the state's reply, a failure, readings, a refused code.
TEST_F(RelaciaModel, PollRepliesMoveTheSession) {
  struct Pripad {
    const char* nazov;
    bool meria;        // the session runs before the tick
    std::string cmd;   // the command the tick sends
    std::string odpoved;
    int status;
    int stav;          // after the reply
    bool pollBezi;     // the poll timer after the reply
    std::vector<std::string> prikazy;
    std::vector<std::string> udalosti;
  };
  const std::string g = orbtest::hodnotyOdpovede("g");
  // In these rows state 1 has no session and 3 is a running one. An outage stops polling in state
  // 1 but leaves timer and state alone in state 3. A refused code makes the model send Logout by
  // itself and ends in state 0 with reason 2, the poll timer still active.
  const Pripad pripady[] = {
      {"state changes", false, "ServerStatus", orbtest::base64("2"), 200, 2, true, {"ServerStatus"}, {"stav 1>2"}},
      {"same state", false, "ServerStatus", orbtest::base64("1"), 200, 1, true, {"ServerStatus"}, {}},
      {"state error stops polling", false, "ServerStatus", "Error", 200, 1, false, {"ServerStatus"}, {}},
      {"outage stops polling", false, "ServerStatus", "", 500, 1, false, {"ServerStatus"}, {"vypadok"}},
      {"readings", true, "GetReal", orbtest::base64(g), 200, 3, true, {"GetReal"}, {"hodnoty g1"}},
      {"refused code ends the session", true, "GetReal", orbtest::base64("Nespravny pristupovy kod"), 200, 0, true,
       {"GetReal", "Logout"}, {"stav 3>0", "skoncila 2"}},
      {"outage in a session keeps polling", true, "GetReal", "", 500, 3, true, {"GetReal"}, {"vypadok"}},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.nazov);
    // SetUp runs once for the whole table, so each row repeats its steps.
    orbtest::resetStavu();
    Spojenie::hlavne().nastavAdresu(QString::fromStdString(server.adresa()));
    r.pauza = [](int, std::function<void()> k) { k(); };
    server.nastav("Logout", "OK");
    if (p.meria) {
      vRelacii();
      // An ASSERT inside vRelacii returns only from that helper, so the test has to stop itself
      // here.
      if (HasFatalFailure()) return;
    } else {
      orbtest::nastavStav(1);
      // A login starts the poll timer itself. Without a session it is started by hand, or the rows
      // that expect it to stop would prove nothing.
      r.spustiPolling();
    }
    server.vymazZaznam();
    server.nastavSurovu(p.cmd, p.odpoved, p.status);
    // Connected after the setup, so that the login's own signals stay out of the row's list.
    Zaznamnik z(r);
    ASSERT_TRUE(r.tikPollu());
    ASSERT_TRUE(orbtest::vybavSiet());
    EXPECT_EQ(orbtest::relacia().stav(), p.stav);
    EXPECT_EQ(r.casovacPollu().isActive(), p.pollBezi);
    EXPECT_EQ(server.prikazy(), p.prikazy);
    EXPECT_EQ(z.udalosti, p.udalosti);
    if (p.meria && p.stav == 3 && p.status == 200) {
      EXPECT_EQ(r.hodnoty().zdroje[1], QStringLiteral("g1"));
    }
    if (p.stav == 0) {
      EXPECT_EQ(r.hodnoty(), MeraneHodnoty{});
    }
  }
}

// The login's replies, parsed once, and what each does to the session.
TEST_F(RelaciaModel, LoginRepliesAreParsedOnce) {
  using D = Prihlasenie::Druh;
  struct Pripad {
    std::string odpoved;
    D druh;
    int stav;
    std::vector<std::string> prikazy;
    std::vector<std::string> udalosti;
  };
  // The last row has a code but a time that is no number: the session is entered, 1>3, then closed
  // with Logout and reason 4, and "zacala" is never told. An unknown reply such as "busy" changes
  // no more than FAILED does.
  const Pripad pripady[] = {
      {"SUCCESED;10;K1", D::Udelene, 3, {"Authentication"}, {"stav 1>3", "zacala"}},
      {"FAILED", D::Zamietnute, 1, {"Authentication"}, {}},
      {"busy", D::Nezname, 1, {"Authentication"}, {}},
      {"SUCCESED;4x;K9", D::Neuplne, 0, {"Authentication", "Logout"}, {"stav 1>3", "stav 3>0", "skoncila 4"}},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.odpoved);
    orbtest::resetStavu();
    Spojenie::hlavne().nastavAdresu(QString::fromStdString(server.adresa()));
    r.pauza = [](int, std::function<void()> k) { k(); };
    server.nastav("Logout", "OK");
    server.vymazZaznam();
    orbtest::nastavStav(1);
    Zaznamnik z(r);
    prihlas(p.odpoved);
    EXPECT_EQ(prihlasenie.druh, p.druh);
    EXPECT_EQ(orbtest::relacia().stav(), p.stav);
    EXPECT_EQ(server.prikazy(), p.prikazy);
    EXPECT_EQ(z.udalosti, p.udalosti);
  }
  // The granted session: its code on the next requests, its time counting down.
  orbtest::resetStavu();
  Spojenie::hlavne().nastavAdresu(QString::fromStdString(server.adresa()));
  orbtest::nastavStav(1);
  prihlas("SUCCESED;10;K1");
  EXPECT_EQ(r.kod(), QStringLiteral("K1"));
  // The reply's 10 minutes times 60 give 600 seconds.
  EXPECT_EQ(r.zostava(), 600);
  EXPECT_TRUE(r.casovacOdpoctu().isActive());
  EXPECT_TRUE(r.casovacPollu().isActive());
  EXPECT_EQ(prihlasenie.naZobrazenie(), QStringLiteral("SUCCESED;10;***"));
}

// Ending: by the user, by the clock, and a login granted while the program closes.
TEST_F(RelaciaModel, SessionsEndWithTheirReason) {
  server.nastav("Logout", "OK");
  server.nastav("GetReal", orbtest::hodnotyOdpovede("g"));
  {
    vRelacii();
    // One poll fills the readings, so that the check after the end can show them emptied.
    r.tikPollu();
    ASSERT_TRUE(orbtest::vybavSiet());
    Zaznamnik z(r);
    r.ukonci();
    ASSERT_TRUE(orbtest::vybavSiet());
    EXPECT_EQ(z.udalosti, (std::vector<std::string>{"stav 3>0", "skoncila 0"}));
    EXPECT_EQ(server.prikazy(), (std::vector<std::string>{"GetReal", "Logout"}));
    EXPECT_EQ(server.poziadavky().back().polia["code"], "K1");
    EXPECT_EQ(r.hodnoty(), MeraneHodnoty{});
    EXPECT_FALSE(r.casovacOdpoctu().isActive());
    r.ukonci();  // nothing runs: nothing is sent
    ASSERT_TRUE(orbtest::vybavSiet());
    EXPECT_EQ(server.prikazy().size(), 2u);
  }
  {
    vRelacii();
    int64_t teraz = 0;
    r.hodiny = [&teraz] { return teraz; };
    // With 1 second left, the first tick brings 0 and the session still runs; the second finds 0
    // and ends it with reason 1.
    orb::RelaciaSkusky::nastavZostatok(1);
    Zaznamnik z(r);
    r.tikOdpoctu();
    EXPECT_EQ(r.zostava(), 0);
    EXPECT_TRUE(orbtest::relacia().meria());
    r.tikOdpoctu();
    ASSERT_TRUE(orbtest::vybavSiet());
    EXPECT_EQ(z.udalosti, (std::vector<std::string>{"stav 3>0", "skoncila 1"}));
    EXPECT_EQ(server.prikazy(), (std::vector<std::string>{"Logout"}));
  }
  {
    orbtest::resetStavu();
    Spojenie::hlavne().nastavAdresu(QString::fromStdString(server.adresa()));
    server.vymazZaznam();
    orbtest::nastavStav(1);
    // Closing is announced before the login is sent. The grant that still arrives is not taken up:
    // the state stays 1, no signal comes, and Logout returns the code K7 to the laboratory.
    r.zatvaraSa();
    Zaznamnik z(r);
    prihlas("SUCCESED;10;K7");
    EXPECT_EQ(prihlasenie.druh, Prihlasenie::Druh::Vratene);
    EXPECT_EQ(orbtest::relacia().stav(), 1);
    EXPECT_TRUE(z.udalosti.empty());
    EXPECT_EQ(server.prikazy(), (std::vector<std::string>{"Authentication", "Logout"}));
    EXPECT_EQ(server.poziadavky().back().polia["code"], "K7");
  }
}
