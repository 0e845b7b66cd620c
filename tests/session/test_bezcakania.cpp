// The window never waits for the laboratory: requests go out as in the program, the replies come
// later, in the order the requests were made.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "app/okna.h"
#include "app/orbeta.h"
#include "common/ovladac.h"
#include "ovladace/ovladace.h"
#include "common/pomocky.h"
#include "common/ovladac.h"
#include "common/testserver.h"
#include "measuring/uMeasuring.h"
#include "session/relaciamodel.h"
#include "session/uLogin.h"
#include "shared/cvars.h"
#include "shared/hlasenia.h"
#include "web/spojenie.h"

using namespace orb;

namespace {

class Asynchronne : public ::testing::Test {
 protected:
  void SetUp() override {
    orbtest::resetStavu();
    ASSERT_EQ(orbtest::zapisSuciastky(adresar.cesta()), 0);
    Spojenie::hlavne().nastavAdresu(QString::fromStdString(server.adresa()));
    server.nastav("DevicesAll", "R;1;5;R1;100;Ohm;11;12;0;0;\nUjs;1;11;U1;30;V;0;0;0;0;\n");
    server.nastav("DevicesConnected", "5;11;");
  }
  void TearDown() override {
    zrusOkna();
    orbtest::resetStavu();
  }
  // The windows with the timers stopped: the test makes the ticks.
  void vytvor() {
    vytvorOkna();
    orbtest::vybavSiet();
    f1 = okna().Form1;
    for (QTimer* t : {orbtest::casovacPollu(), orbtest::casovacOdpoctu(), orbtest::ovladac<QTimer>(*f1, "Timer4"), orbtest::ovladac<QTimer>(*f1, "phpTimer")}) t->stop();
    orbtest::relacia().pauza = [](int, std::function<void()> k) { k(); };
    server.vymazZaznam();
  }
  void polozZdroj() {
    auto& c = cv();
    orbtest::sloty()[1] = {32, 11, 1};
    orbtest::pocet() = 1;
    c.pouzitePrvky[11] = 1;
  }
  void prihlasSa() {
    f1->connectionClick();
    okna().Form3->Edit1->setText(QStringLiteral("jozef"));
    okna().Form3->Edit2->setText(QStringLiteral("tajne"));
    okna().Form3->Label2Click();
  }

  orbtest::DocasnyAdresar adresar;
  orbtest::TestServer server;
  TForm1* f1 = nullptr;
};

}  // namespace

TEST_F(Asynchronne, TheLoopTurnsWhileAReplyIsHeld) {
  server.nastavSurovu("ServerStatus", orbtest::base64("1"), 200, 1000);
  vytvor();
  int tikov = 0;
  QTimer sonda;
  QObject::connect(&sonda, &QTimer::timeout, [&] { ++tikov; });
  sonda.start(20);
  f1->Timer3stavServeraTimer();
  EXPECT_FALSE(Spojenie::hlavne().volne());
  ASSERT_TRUE(orbtest::vybavSiet());
  EXPECT_GE(tikov, 40);
  EXPECT_EQ(orbtest::relacia().stav(), 1);
}

TEST_F(Asynchronne, TheWindowShowsBeforeTheCatalogueAndFillsWhenItArrives) {
  server.nastavSurovu("DevicesAll", orbtest::base64("R;1;5;R1;100;Ohm;11;12;0;0;\n"), 200, 500);
  vytvorOkna();
  f1 = okna().Form1;
  // The sequence has run to its end: polling on, the panel with the connectors only.
  EXPECT_TRUE(orbtest::casovacPollu()->isActive());
  ASSERT_EQ(orbtest::ovladac<QComboBox>(*f1, QStringLiteral("TypPrvkuComboB"))->count(), 1);
  EXPECT_EQ(orbtest::ovladac<QComboBox>(*f1, QStringLiteral("TypPrvkuComboB"))->itemText(0),
            cv().textPrepojovaciePrvky);
  EXPECT_TRUE(cv().katalogPrvkov[5].oznacenie.isEmpty());

  ASSERT_TRUE(orbtest::vybavSiet());
  EXPECT_EQ(server.prikazy(), (std::vector<std::string>{"DevicesAll", "DevicesConnected"}));
  EXPECT_EQ(cv().katalogPrvkov[5].oznacenie, QStringLiteral("R1"));
  EXPECT_EQ(cv().pripojenePrvky[11], 1);
  EXPECT_EQ(orbtest::ovladac<QComboBox>(*f1, QStringLiteral("TypPrvkuComboB"))->count(), 2);
  EXPECT_TRUE(hooks().zaznam.empty());
}

TEST_F(Asynchronne, RestartAsksForAMissingCatalogueAgain) {
  server.nastavSurovu("DevicesAll", "", 503);
  vytvor();
  ASSERT_EQ(orbtest::ovladac<QComboBox>(*f1, QStringLiteral("TypPrvkuComboB"))->count(), 1);
  server.nastav("DevicesAll", "R;1;5;R1;100;Ohm;11;12;0;0;\n");
  orbtest::ovladac<QAction>(*f1, "Retartspojenia1")->trigger();
  ASSERT_TRUE(orbtest::vybavSiet());
  EXPECT_EQ(server.prikazy(), (std::vector<std::string>{"DevicesAll", "DevicesConnected"}));
  EXPECT_EQ(orbtest::ovladac<QComboBox>(*f1, QStringLiteral("TypPrvkuComboB"))->count(), 2);
  // Once it is there, a restart asks only for the state.
  server.vymazZaznam();
  orbtest::ovladac<QAction>(*f1, "Retartspojenia1")->trigger();
  ASSERT_TRUE(orbtest::vybavSiet());
  EXPECT_TRUE(server.prikazy().empty());
}

TEST_F(Asynchronne, ATickWhileAPollIsUnderWaySendsNothing) {
  server.nastavSurovu("ServerStatus", orbtest::base64("1"), 200, 300);
  vytvor();
  f1->Timer3stavServeraTimer();
  f1->Timer3stavServeraTimer();
  f1->Timer3stavServeraTimer();
  ASSERT_TRUE(orbtest::vybavSiet());
  EXPECT_EQ(server.prikazy(), std::vector<std::string>{"ServerStatus"});
  f1->Timer3stavServeraTimer();
  ASSERT_TRUE(orbtest::vybavSiet());
  EXPECT_EQ(server.prikazy(), (std::vector<std::string>{"ServerStatus", "ServerStatus"}));
}

TEST_F(Asynchronne, LoginComesBeforeTheReadingsAlsoWithAPollUnderWay) {
  polozZdroj();
  server.nastavSurovu("ServerStatus", orbtest::base64("2"), 200, 300);
  server.nastav("Authentication", "SUCCESED;45;K1");
  server.nastav("GetReal", "1;;;;;;5.000;");
  vytvor();
  orbtest::nastavStav(1);
  f1->updateGUI();

  f1->Timer3stavServeraTimer();  // the poll is on its way and has reached the laboratory
  QTRY_COMPARE(server.prikazy().size(), size_t{1});
  prihlasSa();
  EXPECT_TRUE(okna().Form3->caka());
  EXPECT_FALSE(okna().Form3->Label2->isEnabled());
  okna().Form3->Label2Click();     // a second click while waiting sends nothing
  f1->Timer3stavServeraTimer();  // nor does a tick while the login is answered
  ASSERT_TRUE(orbtest::vybavSiet());
  EXPECT_EQ(server.prikazy(), (std::vector<std::string>{"ServerStatus", "Authentication"}));
  EXPECT_FALSE(okna().Form3->caka());
  EXPECT_EQ(orbtest::relacia().stav(), 3);  // the withdrawn poll's "busy" did not come back

  f1->Timer3stavServeraTimer();
  ASSERT_TRUE(orbtest::vybavSiet());
  EXPECT_EQ(server.prikazy().back(), "GetReal");
  EXPECT_EQ(orbtest::merania().zobrazene().voltmetre[1], QStringLiteral("5.000"));
}

TEST_F(Asynchronne, AReplyOvertakenByTheSessionsEndIsDropped) {
  polozZdroj();
  server.nastav("Authentication", "SUCCESED;45;K1");
  server.nastavSurovu("GetReal", orbtest::base64("1;;;;;;5.000;"), 200, 300);
  server.nastav("Logout", "OK");
  vytvor();
  orbtest::nastavStav(1);
  prihlasSa();
  ASSERT_TRUE(orbtest::vybavSiet());
  ASSERT_EQ(orbtest::relacia().stav(), 3);
  f1->Timer3stavServeraTimer();  // GetReal on its way
  QTRY_COMPARE(server.prikazy().back(), std::string("GetReal"));
  QTest::mouseClick(orbtest::ovladac<TPopis>(*f1, "Label31"), Qt::LeftButton);  // "Odpojiť"
  EXPECT_EQ(orbtest::relacia().stav(), 0);
  ASSERT_TRUE(orbtest::vybavSiet());
  EXPECT_EQ(server.prikazy(), (std::vector<std::string>{"Authentication", "GetReal", "Logout"}));
  // The readings of the ended session do not come back on the screen.
  EXPECT_EQ(orbtest::merania().zobrazene(), MeraneHodnoty{});
  EXPECT_FALSE(okna().Form2->isVisible());
}

TEST_F(Asynchronne, AnErrorReplyToTheLoginIsOneMessageWithItsReason) {
  polozZdroj();
  server.nastav("Authentication", "Error: laboratórium sa práve kalibruje");
  vytvor();
  orbtest::nastavStav(1);
  prihlasSa();
  ASSERT_TRUE(orbtest::vybavSiet());
  ASSERT_EQ(hooks().zaznam.size(), 1u);
  EXPECT_EQ(hooks().zaznam[0].titulok, QStringLiteral("Server error"));
  EXPECT_EQ(hooks().zaznam[0].text, QStringLiteral("Error: laboratórium sa práve kalibruje"));
  f1->phpTimerTimer();
  EXPECT_EQ(hooks().zaznam.size(), 1u);  // nothing follows a second later
}

TEST_F(Asynchronne, CloseDuringASessionWithAHungLaboratoryEndsWithinItsLimit) {
  polozZdroj();
  server.nastav("Authentication", "SUCCESED;45;K1");
  server.nastavSurovu("Logout", orbtest::base64("OK"), 200, 5000);
  server.nastavSurovu("GetReal", orbtest::base64("1;"), 200, 5000);
  vytvor();
  orbtest::nastavStav(1);
  prihlasSa();
  ASSERT_TRUE(orbtest::vybavSiet());
  ASSERT_EQ(orbtest::relacia().stav(), 3);
  f1->Timer3stavServeraTimer();  // a poll hangs as well; the Logout does not queue behind it
  QTRY_COMPARE(server.prikazy().back(), std::string("GetReal"));
  bool ukonceny = false;
  okna().ukonciProgram = [&] { ukonceny = true; };
  QElapsedTimer t;
  t.start();
  f1->close();
  // The windows are gone at once; the program waits for the Logout, then ends without it.
  EXPECT_FALSE(f1->isVisible());
  EXPECT_FALSE(okna().Form2->isVisible());
  EXPECT_FALSE(ukonceny);
  QTRY_COMPARE(server.prikazy().back(), std::string("Logout"));
  QTRY_VERIFY_WITH_TIMEOUT(ukonceny, 4500);
  EXPECT_EQ(server.poziadavky().back().polia["code"], "K1");
  EXPECT_LT(t.elapsed(), 4500);
}

TEST_F(Asynchronne, TheCountdownFollowsTheClock) {
  polozZdroj();
  server.nastav("Authentication", "SUCCESED;45;K1");
  server.nastav("Logout", "OK");
  int64_t teraz = 0;
  orbtest::relacia().hodiny = [&teraz] { return teraz; };
  vytvor();
  orbtest::nastavStav(1);
  prihlasSa();
  ASSERT_TRUE(orbtest::vybavSiet());
  ASSERT_EQ(orbtest::relacia().stav(), 3);
  teraz += 1000;
  f1->Timer1Timer();
  EXPECT_EQ(orbtest::ovladac<QLabel>(*f1, "Label45")->text(), QStringLiteral("44:59"));
  // The machine was busy for a minute: the next tick shows what is really left.
  teraz += 61000;
  f1->Timer1Timer();
  EXPECT_EQ(orbtest::ovladac<QLabel>(*f1, "Label45")->text(), QStringLiteral("43:58"));
  // Past the end at once: "00:00", and the end watch ends the session.
  teraz += 3600 * 1000;
  f1->Timer1Timer();
  EXPECT_EQ(orbtest::ovladac<QLabel>(*f1, "Label45")->text(), QStringLiteral("00:00"));
  f1->Timer4Timer();
  ASSERT_TRUE(orbtest::vybavSiet());
  EXPECT_EQ(orbtest::relacia().stav(), 0);
  EXPECT_EQ(server.prikazy().back(), "Logout");
}

TEST_F(Asynchronne, CloseOutsideASessionDoesNotWaitForTheLaboratory) {
  server.nastavSurovu("ServerStatus", orbtest::base64("1"), 200, 3000);
  vytvor();
  f1->Timer3stavServeraTimer();  // a poll hangs
  bool ukonceny = false;
  okna().ukonciProgram = [&] { ukonceny = true; };
  f1->close();
  EXPECT_TRUE(ukonceny);  // no Logout to wait for: the program ends at once
}
