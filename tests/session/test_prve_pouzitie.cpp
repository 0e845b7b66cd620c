// A student's first real use, against a scripted laboratory, with requests going out as in the
// program: the restart during a session, the login dialog opened again, a field whose source
// left the schema, the meters' names, a source that trips, the focus of the instruments window.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <functional>

#include "common/ovladac.h"
#include "editor/editor.h"
#include "session/relaciamodel.h"
#include "app/okna.h"
#include "app/orbeta.h"
#include "ovladace/ovladace.h"
#include "common/pomocky.h"
#include "common/ovladac.h"
#include "common/testserver.h"
#include "measuring/uMeasuring.h"
#include "schema/schema.h"
#include "session/straz.h"
#include "session/uLogin.h"
#include "shared/cvars.h"
#include "web/spojenie.h"
#include "shared/hlasenia.h"

using namespace orb;

namespace {

// The 38 values of a reading: the six sources first, the rest empty.
std::string citanie(const std::array<const char*, 7>& zdroje) {
  std::string r;
  for (int i = 1; i <= 38; ++i) r += std::string(i <= 6 ? zdroje[i] : "") + ";";
  return r;
}

class PrvePouzitie : public ::testing::Test {
 protected:
  void SetUp() override {
    orbtest::resetStavu();
    ASSERT_EQ(orbtest::zapisSuciastky(adresar.cesta()), 0);
    Spojenie::hlavne().nastavAdresu(QString::fromStdString(server.adresa()));
    server.nastav("ServerStatus", "1");
    server.nastav("Authentication", "SUCCESED;45;K7");
    server.nastav("Logout", "OK");
    server.nastav("GetReal", citanie({"", "", "", "", "", "", ""}));
    server.nastav("SetWish", citanie({"", "", "", "", "", "", ""}));
    vytvorOkna();
    ASSERT_TRUE(orbtest::vybavSiet());
    f1 = okna().Form1;
    f2 = okna().Form2;
    f3 = okna().Form3;
    // The test makes the ticks; the restart's pause is not waited for.
    for (QTimer* t : {orbtest::casovacPollu(), orbtest::casovacOdpoctu(), orbtest::ovladac<QTimer>(*f1, "Timer4"), orbtest::ovladac<QTimer>(*f1, "phpTimer")}) t->stop();
    orbtest::relacia().pauza = [](int, std::function<void()> k) { k(); };
    server.vymazZaznam();
    hooks().zaznam.clear();
  }
  void TearDown() override {
    zrusOkna();
    orbtest::resetStavu();
  }
  void prihlasSa() {
    orbtest::nastavStav(1);
    f1->updateGUI();
    f1->connectionClick();
    f3->Edit1->setText(QStringLiteral("jozef"));
    f3->Edit2->setText(QStringLiteral("tajne"));
    f3->Label2Click();
    ASSERT_TRUE(QTest::qWaitFor([] { return orbtest::relacia().stav() == 3; }));
  }
  // One 3-s tick of the session, answered.
  void poll() {
    f1->Timer3stavServeraTimer();
    ASSERT_TRUE(orbtest::vybavSiet());
  }
  int pocet(const std::string& cmd) const {
    int n = 0;
    for (const auto& p : server.prikazy()) n += p == cmd;
    return n;
  }

  orbtest::DocasnyAdresar adresar;
  orbtest::TestServer server;
  TForm1* f1 = nullptr;
  TForm2* f2 = nullptr;
  TForm3* f3 = nullptr;
};

}  // namespace

// "Reštart spojenia" (easily chosen by letters typed while the menu bar is active) must not
// orphan the session: it goes on, polled afresh, and "KONIEC" still ends it with a Logout.
TEST_F(PrvePouzitie, RestartDuringASessionKeepsItAndKoniecEndsItWithALogout) {
  ASSERT_TRUE(orbtest::schema().pridajPrvok(11, 32));
  prihlasSa();
  server.vymazZaznam();
  orbtest::ovladac<QAction>(*f1, "Retartspojenia1")->trigger();
  ASSERT_TRUE(orbtest::vybavSiet());
  EXPECT_EQ(orbtest::relacia().stav(), 3);
  EXPECT_EQ(orbtest::ovladac<QLabel>(*f1, "Label8")->text(), QStringLiteral("Prebieha meranie"));
  EXPECT_EQ(orbtest::ovladac<TPopis>(*f1, "Label31")->text(), QStringLiteral("Odpojiť"));
  EXPECT_TRUE(f2->isVisible());
  EXPECT_TRUE(orbtest::casovacOdpoctu()->isActive());
  EXPECT_TRUE(orbtest::casovacPollu()->isActive());
  EXPECT_EQ(server.prikazy(), std::vector<std::string>{"GetReal"}) << "the readings are polled again at once";
  EXPECT_EQ(pocet("Logout"), 0);

  QTest::keyClick(f2->Label28, Qt::Key_Space);  // "KONIEC"
  ASSERT_TRUE(orbtest::vybavSiet());
  EXPECT_EQ(pocet("Logout"), 1);
  EXPECT_EQ(server.poziadavky().back().polia["code"], "K7");
  EXPECT_EQ(orbtest::relacia().stav(), 0);
  EXPECT_FALSE(f2->isVisible());
  EXPECT_FALSE(f3->isVisible()) << "KONIEC ended the session, it did not open the login";
}

// A poll hanging on the link does not hold the session up after "Reštart spojenia": it is
// withdrawn and the next one is answered.
TEST_F(PrvePouzitie, RestartDuringASessionWithdrawsAHangingPoll) {
  ASSERT_TRUE(orbtest::schema().pridajPrvok(11, 32));
  prihlasSa();
  std::atomic<int> getReal{0};  // counted on the server's thread
  server.nastavObsluhu([&getReal](const orbtest::Poziadavka& p, orbtest::Odpoved& o) {
    if (p.cmd != "GetReal") return false;
    o.telo = orbtest::base64(citanie({"", "7.5", "", "", "", "", ""}));
    if (++getReal == 1) o.oneskorenieMs = 3000;  // the first one hangs
    return true;
  });
  f1->Timer3stavServeraTimer();
  ASSERT_TRUE(QTest::qWaitFor([&] { return getReal == 1; }));
  orbtest::ovladac<QAction>(*f1, "Retartspojenia1")->trigger();
  EXPECT_TRUE(QTest::qWaitFor([] { return orbtest::merania().zobrazene().zdroje[1] == QStringLiteral("7.5"); }, 2000));
  EXPECT_EQ(getReal, 2);
  EXPECT_EQ(orbtest::relacia().stav(), 3);
  server.nastavObsluhu(nullptr);
}

// The second opening of the login dialog in a run starts in the name field, wherever the
// focus was when the dialog was last hidden.
TEST_F(PrvePouzitie, TheLoginDialogStartsInTheNameFieldEveryTime) {
  ASSERT_TRUE(orbtest::schema().pridajPrvok(11, 32));
  orbtest::nastavStav(1);
  f1->updateGUI();
  f1->connectionClick();
  ASSERT_TRUE(f3->isVisible());
  EXPECT_EQ(f3->focusWidget(), f3->Edit1);
  f3->Label1->setFocus(Qt::TabFocusReason);  // "Zatvoriť", reached by Tab
  ASSERT_EQ(f3->focusWidget(), f3->Label1);
  QTest::keyClick(f3->Label1, Qt::Key_Space);
  ASSERT_FALSE(f3->isVisible());

  f1->connectionClick();
  ASSERT_TRUE(f3->isVisible());
  EXPECT_EQ(f3->focusWidget(), f3->Edit1);
}

// A text left in the field of a source that then leaves the schema does not block the sends:
// the field is emptied, and a disabled field sends nothing of what it holds.
TEST_F(PrvePouzitie, AFieldWhoseSourceLeftTheSchemaNoLongerBlocksTheSend) {
  ASSERT_TRUE(orbtest::schema().pridajPrvok(11, 32));
  ASSERT_TRUE(orbtest::schema().pridajPrvok(12, 40));
  prihlasSa();
  ASSERT_TRUE(orbtest::ovladac<QLineEdit>(*f1, "Edit6")->isEnabled());
  orbtest::ovladac<QLineEdit>(*f1, "Edit1")->setText(QStringLiteral("10"));
  orbtest::ovladac<QLineEdit>(*f1, "Edit6")->setText(QStringLiteral("60.5"));  // U2: out of range

  // "odobrať" on U2 while measuring (its picture stays usable).
  orbtest::vybraneUmiestnenie() = 40;
  orbtest::ovladac<EditorSchemy>(*f1, QStringLiteral("editorSchemy"))->odobratClick();
  ASSERT_EQ(cv().pouzitePrvky[12], 0);
  EXPECT_FALSE(orbtest::ovladac<QLineEdit>(*f1, "Edit6")->isEnabled());
  EXPECT_TRUE(orbtest::ovladac<QLineEdit>(*f1, "Edit6")->text().isEmpty());

  // Text in a disabled field by whatever way: it is not sent and not checked.
  orbtest::ovladac<QLineEdit>(*f1, "Edit12")->setText(QStringLiteral("300"));
  ASSERT_FALSE(orbtest::ovladac<QLineEdit>(*f1, "Edit12")->isEnabled());
  server.vymazZaznam();
  QTest::keyClick(orbtest::ovladac<QLineEdit>(*f1, "Edit1"), Qt::Key_Return);
  ASSERT_TRUE(orbtest::vybavSiet());
  ASSERT_EQ(server.prikazy(), std::vector<std::string>{"SetWish"});
  EXPECT_EQ(server.poziadavky()[0].polia["wishString"], "10;;;;;;");
  EXPECT_TRUE(hooks().zaznam.empty()) << hooks().zaznam.front().titulok.toStdString();
}

// Each meter row bears its element's designation from the catalogue, the fixed captions only
// until the catalogue has arrived.
TEST_F(PrvePouzitie, MeterRowsBearTheCatalogueDesignations) {
  const struct {
    int id;
    const char* predKatalogom;
    const char* zKatalogu;
  } riadky[] = {{31, "V1", "V1"}, {34, "V7", "V4"}, {36, "V4", "V6"}, {37, "V5", "V7"}, {38, "V6", "V8"},
                {44, "A4", "A4"}, {46, "A4", "A6"}, {47, "A5", "A7"}, {48, "A6", "A8"}, {50, "A5", "Am10"}};
  auto popis = [&](int id) { return id <= 40 ? f2->voltmetreL[id - 30] : f2->ampermetreL[id - 40]; };
  auto pole = [&](int id) { return id <= 40 ? f2->voltmetreE[id - 30] : f2->ampermetreE[id - 40]; };
  f2->FormActivate();
  for (const auto& r : riadky) {
    SCOPED_TRACE(r.id);
    EXPECT_EQ(popis(r.id)->text(), QLatin1String(r.predKatalogom));
  }

  std::string katalog, pripojene;
  for (const auto& r : riadky) {
    katalog += std::string(r.id <= 40 ? "Vst;" : "Ast;") + std::to_string(r.id) + ";" + std::to_string(r.id) + ";" +
               r.zKatalogu + ";250;V;0;0;0;0;\n";
    pripojene += std::to_string(r.id) + ";";
  }
  server.nastav("DevicesAll", katalog);
  server.nastav("DevicesConnected", pripojene);
  f1->nacitajKatalog();
  ASSERT_TRUE(orbtest::vybavSiet());
  // The catalogue has arrived.
  ASSERT_EQ(cv().katalogPrvkov[riadky[0].id].oznacenie, QLatin1String(riadky[0].zKatalogu));
  for (const auto& r : riadky) {
    SCOPED_TRACE(r.id);
    EXPECT_EQ(popis(r.id)->text(), QLatin1String(r.zKatalogu));
    EXPECT_EQ(pole(r.id)->accessibleName(), QLatin1String(r.zKatalogu));
  }
}

// A source the laboratory switched off reads about 0 while its setting is above 0: after two
// such readings in a row the panel marks it and one message says so.
TEST_F(PrvePouzitie, ATrippedSourceIsMarkedAndToldOnce) {
  ASSERT_TRUE(orbtest::schema().pridajPrvok(21, 32));
  prihlasSa();
  orbtest::ovladac<QLineEdit>(*f1, "Edit7")->setText(QStringLiteral("150"));
  QTest::keyClick(orbtest::ovladac<QLineEdit>(*f1, "Edit7"), Qt::Key_Return);
  ASSERT_TRUE(orbtest::vybavSiet());
  auto vypnutia = [] {
    int n = 0;
    for (const auto& h : hooks().zaznam) n += h.titulok == QStringLiteral("Zdroj sa vypol");
    return n;
  };
  server.nastav("GetReal", citanie({"", "", "", "", "0.000", "", ""}));
  poll();
  EXPECT_EQ(vypnutia(), 0) << "one reading may still be from before the setting";
  EXPECT_TRUE(orbtest::ovladac<QLabel>(*f1, "vypnuty4")->isHidden());
  poll();
  ASSERT_EQ(vypnutia(), 1);
  EXPECT_TRUE(hooks().zaznam.back().text.startsWith(QStringLiteral("Zdroj Us1 sa vypol: prúd prekročil obmedzenie")));
  EXPECT_FALSE(orbtest::ovladac<QLabel>(*f1, "vypnuty4")->isHidden());
  poll();
  EXPECT_EQ(vypnutia(), 1) << "the same trip is told once";

  server.nastav("GetReal", citanie({"", "", "", "", "149.9", "", ""}));
  poll();
  EXPECT_TRUE(orbtest::ovladac<QLabel>(*f1, "vypnuty4")->isHidden());
  f1->OdpojKlienta();
  ASSERT_TRUE(orbtest::vybavSiet());
  EXPECT_TRUE(orbtest::ovladac<QLabel>(*f1, "vypnuty4")->isHidden());
}

TEST(StrazZdrojov, TwoReadingsAboutZeroWithASettingAboveZeroAreATrip) {
  const struct {
    const char* nastavenie;
    std::vector<const char*> citania;
    int hlasenych;
  } pripady[] = {
      {"150", {"0.000", "0.000"}, 1},
      {"150", {"0.000"}, 0},
      {"150", {"0.000", "149.8", "0.000"}, 0},
      {"150", {"0.000", "0.000", "0.000", "0.000"}, 1},
      {"150", {"0.000", "0.000", "150.1", "0.000", "0.000"}, 2},
      {"10", {"0.004", "-0.002"}, 1},
      {"10", {"0,000", "0,000"}, 1},
      {"10", {"0.2", "0.2"}, 0},
      {"0.03", {"0.030", "0.030"}, 0},
      {"0", {"0.000", "0.000"}, 0},
      {"", {"0.000", "0.000"}, 0},
      {"10", {"", ""}, 0},
      {"10", {"OVL", "OVL"}, 0},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(std::string(p.nastavenie) + " / " + std::to_string(p.citania.size()));
    for (int zdroj = 1; zdroj <= 6; ++zdroj) {
      StrazZdrojov s;
      std::array<QString, 7> zelane{};
      zelane[zdroj] = QLatin1String(p.nastavenie);
      s.nastavenia(zelane);
      int hlasenych = 0;
      for (const char* c : p.citania) {
        std::array<QString, 7> skutocne{};
        skutocne[zdroj] = QLatin1String(c);
        for (int z : s.citanie(skutocne)) hlasenych += z == zdroj ? 1 : 100;
      }
      EXPECT_EQ(hlasenych, p.hlasenych) << "source " << zdroj;
    }
  }
}

// The instruments window of a later session does not open with the focus on "KONIEC", where
// one Space would end the session.
TEST_F(PrvePouzitie, TheInstrumentsWindowOpensWithTheFocusOffKoniec) {
  ASSERT_TRUE(orbtest::schema().pridajPrvok(11, 32));
  ASSERT_TRUE(orbtest::schema().pridajPrvok(33, 100));
  prihlasSa();
  f2->Label28->setFocus(Qt::TabFocusReason);
  ASSERT_EQ(f2->focusWidget(), f2->Label28);
  f1->OdpojKlienta();
  ASSERT_TRUE(orbtest::vybavSiet());

  prihlasSa();
  ASSERT_TRUE(f2->isVisible());
  EXPECT_EQ(f2->focusWidget(), f2->voltmetreE[3]);
  QTest::keyClick(f2->focusWidget(), Qt::Key_Space);
  ASSERT_TRUE(orbtest::vybavSiet());
  EXPECT_EQ(orbtest::relacia().stav(), 3);
  EXPECT_EQ(pocet("Logout"), 1);
}
