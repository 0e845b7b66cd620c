// The measuring session driven through the real windows, offscreen, against a scripted laboratory.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include "common/ovladac.h"
#include "session/relaciamodel.h"
#include "ovladace/bezpecne.h"
#include <functional>

#include "app/okna.h"
#include "app/orbeta.h"
#include "ovladace/ovladace.h"
#include "common/pomocky.h"
#include "common/ovladac.h"
#include "common/testserver.h"
#include "measuring/uMeasuring.h"
#include "session/uLogin.h"
#include "shared/cvars.h"
#include "web/spojenie.h"
#include "shared/hlasenia.h"
#include "siete/sloty.h"
#include "web/phpcomm.h"

using namespace orb;

namespace {

// Common ground for the tests: every test gets its own windows and scripted server, and no test
// waits for real time. A test usually scripts replies by command name, triggers a click or timer
// handler, lets vybavSiet work off the traffic, and then compares the server's request log, the
// session state and the widgets.
class RelaciaOkna : public ::testing::Test {
 protected:
  // The order matters. Shared state is reset before the windows are built, and the server's
  // address is set before that too, so a request made during construction goes to the scripted
  // server. The traffic of start-up is worked off before the log, the pending error and the
  // messages are cleared, which lets tests compare exact counts.
  void SetUp() override {
    orbtest::resetStavu();
    Spojenie::hlavne().nastavAdresu(QString::fromStdString(server.adresa()));
    vytvorOkna();
    orbtest::vybavSiet();
    f1 = okna().Form1;
    f2 = okna().Form2;
    f3 = okna().Form3;
    // Timers are fired by hand; the pause of a restart is only counted.
    orbtest::casovacPollu()->stop();
    orbtest::ovladac<QTimer>(*f1, "Timer4")->stop();
    orbtest::ovladac<QTimer>(*f1, "phpTimer")->stop();
    // The replacement runs the continuation at once, so a restart completes within the same call
    // and a test reads its length from pauzy. The lambda captures the fixture, so it must not be
    // called after the fixture is gone.
    orbtest::relacia().pauza = [this](int ms, std::function<void()> k) { pauzy.push_back(ms); k(); };
    server.vymazZaznam();
    // Takes out an error left over from start-up, so that it cannot be taken for one caused by the
    // test.
    Spojenie::hlavne().vezmiChybu();
    hooks().zaznam.clear();
  }
  // The windows go first, while the server and the shared state they were built on still exist.
  // After this the three window pointers are dangling.
  void TearDown() override {
    zrusOkna();
    orbtest::resetStavu();
  }

  // A schema with the DC source U1 and the AC source Us1 placed.
  void polozZdroje() {
    // The second number of a slot is also the index into pouzitePrvky, so the slots and the flags
    // must agree: the slots feed the schema sent at login, the flags decide which source fields
    // open. Here 11 opens Edit1 and 21 opens Edit7.
    auto& c = cv();
    orbtest::sloty()[1] = {32, 11, 1};
    orbtest::sloty()[2] = {40, 21, 1};
    // Qualified on purpose: the fixture's own pocet counts requests and would hide this one.
    orbtest::pocet() = 2;
    c.pouzitePrvky[11] = 1;
    c.pouzitePrvky[21] = 1;
  }
  // Puts the session into a state without a login or a poll, then brings the windows in line with
  // it. No request is sent, so the request log stays as it was.
  void nastavStav(int s) {
    orbtest::nastavStav(s);
    f1->updateGUI();
  }
  // Login through the dialog with the given reply.
  void prihlasSa(const std::string& odpoved) {
    // The reply is scripted before the click, because the login goes out within this method. An
    // ASSERT that fails here leaves just this helper and not the test, so callers check the
    // resulting state themselves.
    server.nastav("Authentication", odpoved);
    nastavStav(1);
    f1->connectionClick();
    ASSERT_TRUE(orbtest::vybavSiet());
    // keyClicks adds to the text already there. The result is exactly "jozef" because opening the
    // dialog has emptied the fields.
    QTest::keyClicks(f3->Edit1, QStringLiteral("jozef"));
    QTest::keyClicks(f3->Edit2, QStringLiteral("tajne"));
    f3->Label2Click();
    orbtest::vybavSiet();
  }
  // A timer tick as the running program makes it: through the handler's boundary.
  void tik(void (TForm1::*handler)()) {
    TForm1* okno = f1;  // the window itself, not the fixture, goes into the handler
    bezpecneVykonaj([okno, handler] { (okno->*handler)(); });
    // The reply is handled before the method returns, so timers, fields and state can be checked
    // right after the tick.
    orbtest::vybavSiet();
  }
  // Counts exact matches of the command name in the log since it was last cleared; the comparison
  // yields 0 or 1, which is added up. A command that was not sent gives 0.
  int pocet(const std::string& cmd) const {
    int n = 0;
    for (const auto& p : server.prikazy()) n += p == cmd;
    return n;
  }
  QString log() const { return orbtest::ovladac<QPlainTextEdit>(*f1, "Memo1")->toPlainText(); }
  // Section -1 counts from the end, so this is the text after the last line break, and the whole
  // log if there is none.
  QString poslednyRiadok() const { return log().section(QLatin1Char('\n'), -1); }

  // Declared before the server, so it is built first and destroyed last.
  orbtest::DocasnyAdresar adresar;
  orbtest::TestServer server;
  TForm1* f1 = nullptr;
  TForm2* f2 = nullptr;
  TForm3* f3 = nullptr;
  // Lengths in milliseconds of the pauses asked for by restarts, in order. An empty vector means
  // that no restart took place.
  std::vector<int> pauzy;
};

}  // namespace

// One session from end to end: login, one poll, one wish, one countdown tick, logout. The steps
// build on each other, so the access code given at login has to turn up in the later requests.
TEST_F(RelaciaOkna, WholeSession) {
  polozZdroje();
  server.nastav("Authentication", "SUCCESED;45;K0D-77");
  // The letter tells which reply a value came from. The values are numbered through: 6 sources, 10
  // voltmeters, 10 ammeters and 3 wattmeters with 4 values make 38, so g1 is the first source and
  // g38 the last value of the third wattmeter.
  server.nastav("GetReal", orbtest::hodnotyOdpovede("g"));
  server.nastav("SetWish", orbtest::hodnotyOdpovede("s"));
  server.nastav("Logout", "OK");
  nastavStav(1);
  ASSERT_FALSE(orbtest::ovladac<TPopis>(*f1, "Label31")->isHidden());

  // The connect label opens the dialog with empty fields; Enter in the password field logs in.
  f3->Edit1->setText(QStringLiteral("stale"));
  QTest::mouseClick(orbtest::ovladac<TPopis>(*f1, "Label31"), Qt::LeftButton);
  ASSERT_TRUE(orbtest::vybavSiet());
  ASSERT_TRUE(f3->isVisible());
  EXPECT_TRUE(f3->Edit1->text().isEmpty());
  QTest::keyClicks(f3->Edit1, QStringLiteral("jozef"));
  QTest::keyClicks(f3->Edit2, QStringLiteral("tajn"));
  // The accented letter is put in as text, not as a key press. It checks what happens to a
  // character outside plain ASCII before the password is hashed.
  f3->Edit2->insert(QStringLiteral("é"));
  QTest::keyClick(f3->Edit2, Qt::Key_Return);
  ASSERT_TRUE(orbtest::vybavSiet());

  auto p = server.poziadavky();
  // Exactly one request: Enter in the password field must not start the login twice, and no
  // stopped timer may have added a poll.
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].cmd, "Authentication");
  EXPECT_EQ(p[0].polia["l"], "jozef");
  // The password leaves as an MD5 hex digest, and the accented letter counts as a question mark in
  // it: typed "tajné" gives the digest of "tajn?". A change of the text conversion would change
  // the digest and lock such users out.
  EXPECT_EQ(p[0].polia["p"], md5Hex(QStringLiteral("tajn?")).toStdString());
  // The two placed sources give one triple each, in slot order. A triple of zeros closes the list
  // before KONIEC.
  EXPECT_EQ(p[0].polia["s"], "32;11;1;schema40;21;1;schema0;0;0;schemaKONIEC");

  EXPECT_EQ(orbtest::relacia().stav(), 3);
  // The reply gives minutes, the session counts seconds: 45 * 60 = 2700.
  EXPECT_EQ(orbtest::relacia().zostava(), 45 * 60);
  EXPECT_EQ(orbtest::relacia().kod(), QStringLiteral("K0D-77"));
  EXPECT_FALSE(f3->isVisible());
  EXPECT_TRUE(f2->isVisible());
  EXPECT_TRUE(orbtest::casovacOdpoctu()->isActive());
  EXPECT_FALSE(orbtest::ovladac<QLabel>(*f1, "Label10")->isHidden());
  EXPECT_FALSE(orbtest::ovladac<QLabel>(*f1, "Label45")->isHidden());
  EXPECT_FALSE(orbtest::ovladac<TPopis>(*f1, "Label4")->isEnabled());
  EXPECT_FALSE(orbtest::ovladac<QComboBox>(*f1, "TypPrvkuComboB")->isEnabled());
  EXPECT_EQ(orbtest::ovladac<TPopis>(*f1, "Label31")->text(), QStringLiteral("Odpojiť"));
  EXPECT_EQ(orbtest::ovladac<QLabel>(*f1, "Label8")->text(), QStringLiteral("Prebieha meranie"));
  // Only the fields of placed sources take input.
  EXPECT_TRUE(orbtest::ovladac<QLineEdit>(*f1, "Edit1")->isEnabled());
  EXPECT_TRUE(orbtest::ovladac<QLineEdit>(*f1, "Edit7")->isEnabled());
  EXPECT_FALSE(orbtest::ovladac<QLineEdit>(*f1, "Edit6")->isEnabled());
  EXPECT_FALSE(orbtest::ovladac<QLineEdit>(*f1, "Edit12")->isEnabled());
  EXPECT_TRUE(log().contains(QStringLiteral("Vygenerovana schema: 32;11;1;schema40;21;1;schema0;0;0;schemaKONIEC")));
  EXPECT_TRUE(log().contains(QStringLiteral("Nacitany cas: 45")));
  // The access code must not appear in the visible log, although the schema and the time from the
  // same login do.
  EXPECT_FALSE(log().contains(QStringLiteral("K0D-77")));

  // A poll reads the measured values into the display copy.
  f1->Timer3stavServeraTimer();
  ASSERT_TRUE(orbtest::vybavSiet());
  // The handler is the one that asks for ServerStatus outside a session. In state 3 it asks for
  // the readings and sends the access code along.
  EXPECT_EQ(server.prikazy().back(), "GetReal");
  EXPECT_EQ(server.poziadavky().back().polia["code"], "K0D-77");
  EXPECT_EQ(orbtest::merania().zobrazene().zdroje[1], QStringLiteral("g1"));
  EXPECT_EQ(orbtest::merania().zobrazene().watmetre[3][4], QStringLiteral("g38"));
  // The reply is logged as it came, as the last line.
  EXPECT_EQ(poslednyRiadok(), QString::fromStdString(orbtest::hodnotyOdpovede("g")));

  // Enter in an input sends the whole wish.
  QTest::keyClicks(orbtest::ovladac<QLineEdit>(*f1, "Edit1"), QStringLiteral("12.5"));
  QTest::keyClicks(orbtest::ovladac<QLineEdit>(*f1, "Edit7"), QStringLiteral("50"));
  QTest::keyClick(orbtest::ovladac<QLineEdit>(*f1, "Edit7"), Qt::Key_Return);
  ASSERT_TRUE(orbtest::vybavSiet());
  p = server.poziadavky();
  EXPECT_EQ(p.back().cmd, "SetWish");
  // Six places, each closed by a semicolon: U1 as typed, U2 and U3 empty, Us1 padded to three
  // digits so that 50 becomes 050, Us2 and Us3 empty.
  EXPECT_EQ(p.back().polia["wishString"], "12.5;;;050;;;");
  EXPECT_EQ(p.back().polia["code"], "K0D-77");
  // The reply to a wish carries readings too, and they replace the session's values: s1 where the
  // poll had brought g1.
  EXPECT_EQ(orbtest::relacia().hodnoty().zdroje[1], QStringLiteral("s1"));

  f1->Timer1Timer();
  ASSERT_TRUE(orbtest::vybavSiet());
  // One tick takes one second: 2700 - 1 = 2699, which is 44 * 60 + 59.
  EXPECT_EQ(orbtest::ovladac<QLabel>(*f1, "Label45")->text(), QStringLiteral("44:59"));

  // "Odpojiť" logs out and clears the session display.
  QTest::mouseClick(orbtest::ovladac<TPopis>(*f1, "Label31"), Qt::LeftButton);
  ASSERT_TRUE(orbtest::vybavSiet());
  EXPECT_EQ(server.prikazy().back(), "Logout");
  EXPECT_EQ(server.poziadavky().back().polia["code"], "K0D-77");
  EXPECT_EQ(orbtest::relacia().stav(), 0);
  EXPECT_EQ(orbtest::ovladac<QLabel>(*f1, "Label8")->text(), QStringLiteral("Zisťujem stav servera ..."));
  EXPECT_TRUE(orbtest::ovladac<TPopis>(*f1, "Label31")->isHidden());
  EXPECT_FALSE(f2->isVisible());
  EXPECT_TRUE(orbtest::ovladac<QLabel>(*f1, "Label45")->isHidden());
  EXPECT_TRUE(orbtest::ovladac<QLabel>(*f1, "Label45")->text().isEmpty());
  EXPECT_FALSE(orbtest::casovacOdpoctu()->isActive());
  EXPECT_TRUE(orbtest::casovacPollu()->isActive());
  // Logging out restarts the status polling after a single pause of one second. Both the pause and
  // its length are checked here, since the replaced pauza does not wait.
  EXPECT_EQ(pauzy, std::vector<int>{1000});
  for (QLineEdit* e : {orbtest::ovladac<QLineEdit>(*f1, "Edit1"), orbtest::ovladac<QLineEdit>(*f1, "Edit2"), orbtest::ovladac<QLineEdit>(*f1, "Edit3"), orbtest::ovladac<QLineEdit>(*f1, "Edit4"), orbtest::ovladac<QLineEdit>(*f1, "Edit5"), orbtest::ovladac<QLineEdit>(*f1, "Edit6"), orbtest::ovladac<QLineEdit>(*f1, "Edit7"), orbtest::ovladac<QLineEdit>(*f1, "Edit8"),
                       orbtest::ovladac<QLineEdit>(*f1, "Edit9"), orbtest::ovladac<QLineEdit>(*f1, "Edit10"), orbtest::ovladac<QLineEdit>(*f1, "Edit11"), orbtest::ovladac<QLineEdit>(*f1, "Edit12")})
    EXPECT_TRUE(e->text().isEmpty());
  // Emptied, and open again for the prediction on the schema ("Predpoveď na schéme").
  EXPECT_EQ(orbtest::ovladac<QLineEdit>(*f1, "Edit1")->isEnabled(), orbtest::ovladac<QAction>(*f1, "PredpovedNaScheme1")->isChecked());
  // Compared with a default-built value, so a single reading left behind in any place fails the
  // check. The display copy and the session's values are separate and both have to be emptied.
  EXPECT_EQ(orbtest::merania().zobrazene(), MeraneHodnoty{});
  EXPECT_EQ(orbtest::relacia().hodnoty(), MeraneHodnoty{});
  // The access code must not have leaked into a message shown to the user at any point of the
  // session.
  for (const auto& h : hooks().zaznam) EXPECT_FALSE(h.text.contains(QStringLiteral("K0D-77")));
}

// The laboratory can refuse the access code in reply to a poll or to a wish. Both have to end the
// session on the client and tell the user why, with a text that differs between the two.
TEST_F(RelaciaOkna, RefusedCodeEndsTheSession) {
  struct Pripad {
    const char* cmd;
    QString text;
  };
  const Pripad pripady[] = {{"GetReal", QStringLiteral("Meranie bolo ukončené zo strany servera!")},
                            {"SetWish", QStringLiteral("Meanie bolo ukončené zo strany servera!")}};
  polozZdroje();
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.cmd);
    // Scripted anew in each round, because the round before has left a refusal for one of these
    // commands.
    server.nastav("GetReal", orbtest::hodnotyOdpovede("g"));
    server.nastav("SetWish", orbtest::hodnotyOdpovede("s"));
    prihlasSa("SUCCESED;10;K1");
    ASSERT_EQ(orbtest::relacia().stav(), 3);
    f1->Timer3stavServeraTimer();
    ASSERT_TRUE(orbtest::vybavSiet());
    server.nastav(p.cmd, "Nespravny pristupovy kod");
    // The Logout that follows the refusal fails as well. The session has to end all the same, and
    // this second error must not add to or replace the message about the refusal.
    server.nastavSurovu("Logout", "Error");
    orbtest::ovladac<QLineEdit>(*f1, "Edit1")->setText(QStringLiteral("3"));
    // Each refusal is provoked the way it would occur: the poll through its timer handler, the
    // wish through the send label.
    if (std::string(p.cmd) == "GetReal")
      f1->Timer3stavServeraTimer();
    else
      QTest::mouseClick(orbtest::ovladac<TPopis>(*f1, "Label17"), Qt::LeftButton);
    ASSERT_TRUE(orbtest::vybavSiet());

    EXPECT_EQ(server.prikazy().back(), "Logout");
    EXPECT_EQ(orbtest::relacia().stav(), 0);
    EXPECT_FALSE(f2->isVisible());
    EXPECT_TRUE(orbtest::ovladac<QLineEdit>(*f1, "Edit1")->text().isEmpty());
    // The ended session's readings are gone, on the screen too: the next session must not
    // start with them, whatever became of the Logout.
    EXPECT_EQ(orbtest::relacia().hodnoty(), MeraneHodnoty{});
    EXPECT_TRUE(f2->voltmetreE[1]->text().isEmpty());
    // The message about the end waits until phpTimerTimer shows it. Clearing the record right
    // before the call makes the count below cover that call alone.
    hooks().zaznam.clear();
    f1->phpTimerTimer();
    ASSERT_TRUE(orbtest::vybavSiet());
    ASSERT_EQ(hooks().zaznam.size(), 1u);
    EXPECT_EQ(hooks().zaznam[0], (Hlasenie{QStringLiteral("Odpojený"), p.text}));
    if (std::string(p.cmd) == "GetReal") {
      EXPECT_TRUE(poslednyRiadok().isEmpty());
      EXPECT_EQ(orbtest::merania().zobrazene(), MeraneHodnoty{});
    }
  }
}

// Replies to the login other than a good success.
TEST_F(RelaciaOkna, LoginReplies) {
  struct Pripad {
    std::string odpoved;
    Hlasenie hlasenie;
    bool odhlasenie;  // the measuring state was entered and is left again
  };
  const QString nezname = QStringLiteral("Neznáma odpoveď");
  // A success needs a code and a whole, non-negative number of minutes. The rows lack the code,
  // leave the minutes empty, spoil them with a letter or make them negative. The reply is shown to
  // the user with the code masked, while a reply without a code is shown whole.
  const Pripad pripady[] = {
      {"FAILED", {QStringLiteral("Chyba prihlásenia"), QStringLiteral("Nesprávne meno alebo heslo!")}, false},
      {"busy", {nezname, QStringLiteral("busy")}, false},
      {"SUCCESED;45", {nezname, QStringLiteral("SUCCESED;45")}, true},
      {"SUCCESED;;K9", {nezname, QStringLiteral("SUCCESED;;***")}, true},
      {"SUCCESED;4x;K9", {nezname, QStringLiteral("SUCCESED;4x;***")}, true},
      {"SUCCESED;-5;K9", {nezname, QStringLiteral("SUCCESED;-5;***")}, true},
  };
  polozZdroje();
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.odpoved);
    server.vymazZaznam();
    server.nastav("Logout", "OK");
    hooks().zaznam.clear();
    // An old code is planted so that the check below can tell whether a bad reply overwrote it.
    // Without it, a code that was wrongly cleared would look the same as one left alone.
    orb::RelaciaSkusky::nastavKod(QStringLiteral("STARY"));
    prihlasSa(p.odpoved);
    ASSERT_EQ(hooks().zaznam.size(), 1u);
    EXPECT_EQ(hooks().zaznam[0], p.hlasenie);
    EXPECT_EQ(orbtest::relacia().kod(), QStringLiteral("STARY"));
    // A refusal leaves the state at 1, free to try again. A malformed success has entered the
    // measuring state first, so it is undone by a Logout and ends in state 0.
    EXPECT_EQ(orbtest::relacia().stav(), p.odhlasenie ? 0 : 1);
    EXPECT_EQ(server.prikazy().back(), p.odhlasenie ? "Logout" : "Authentication");
    EXPECT_FALSE(orbtest::casovacOdpoctu()->isActive());
    EXPECT_FALSE(f2->isVisible());
    // The code of a rejected reply must stay out of the log just as it is masked in the message.
    EXPECT_FALSE(log().contains(QStringLiteral("K9")));
    // A refused login keeps the dialog open as typed; reopening empties it.
    EXPECT_EQ(f3->isVisible(), !p.odhlasenie);
    if (!p.odhlasenie) {
      EXPECT_EQ(f3->Edit1->text(), QStringLiteral("jozef"));
      f1->connectionClick();
      ASSERT_TRUE(orbtest::vybavSiet());
      EXPECT_TRUE(f3->Edit1->text().isEmpty());
      EXPECT_TRUE(f3->Edit2->text().isEmpty());
    }
    f3->Label1Click();
    ASSERT_TRUE(orbtest::vybavSiet());
  }
}

// No source is placed, so the generated schema is just the closing triple and the login stops
// before the network. The server would have answered with a success, so the empty request log
// shows that it was not asked.
TEST_F(RelaciaOkna, EmptySchemaSendsNothing) {
  prihlasSa("SUCCESED;45;K1");
  EXPECT_TRUE(server.prikazy().empty());
  EXPECT_EQ(poslednyRiadok(), QStringLiteral("Vygenerovana schema: 0;0;0;schemaKONIEC"));
  ASSERT_EQ(hooks().zaznam.size(), 1u);
  EXPECT_EQ(hooks().zaznam[0].titulok, QStringLiteral("Chyba schemy"));
  EXPECT_EQ(hooks().zaznam[0].text, QStringLiteral("Ak sa vam tato chyba objavila viac krat, restartujte prosim aplikaciu"));
  // The dialog stays open and the state stays 1, so the user can place elements and try again.
  EXPECT_TRUE(f3->isVisible());
  EXPECT_EQ(orbtest::relacia().stav(), 1);
}

TEST_F(RelaciaOkna, UpdateGuiPerState) {
  // What the windows must show in one state. Text and colour of the connect label are compared
  // only in rows where it is visible, so the other rows leave them empty.
  struct Pripad {
    int stav;
    bool pripojViditelne;
    QString pripojText;
    QColor pripojFarba;
    QString stavText;
    bool odoslatPovolene, panelPovoleny, meracieOkno, zdrojPovoleny;
  };
  const QColor lime(0, 255, 0), red(255, 0, 0);
  const Pripad pripady[] = {
      {0, false, {}, {}, QStringLiteral("Zisťujem stav servera ..."), false, true, false, false},
      {1, true, QStringLiteral("Pripojiť"), lime, QStringLiteral("Server voľný"), false, true, false, false},
      {2, false, {}, {}, QStringLiteral("Server je obsadený"), false, true, false, false},
      {3, true, QStringLiteral("Odpojiť"), red, QStringLiteral("Prebieha meranie"), true, false, true, true},
      {4, false, {}, {}, QStringLiteral("OFFLINE"), false, true, false, false},
      {7, true, QStringLiteral("Pripojiť"), lime, QStringLiteral("Server voľný"), false, true, false, false},  // unchanged
  };
  polozZdroje();
  // The fields as without the prediction on the schema; with it, below.
  orbtest::ovladac<QAction>(*f1, "PredpovedNaScheme1")->setChecked(false);
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.stav);
    nastavStav(1);  // the state every row starts from
    // State 7 has no look of its own. Coming from state 1 it has to keep "Server voľný", whereas a
    // row that started from the previous row's state would expect something else.
    nastavStav(p.stav);
    // isHidden looks at the widget's own flag. isVisible would also depend on whether its parents
    // are shown.
    EXPECT_EQ(!orbtest::ovladac<TPopis>(*f1, "Label31")->isHidden(), p.pripojViditelne);
    if (p.pripojViditelne) {
      EXPECT_EQ(orbtest::ovladac<TPopis>(*f1, "Label31")->text(), p.pripojText);
      EXPECT_EQ(orbtest::ovladac<TPopis>(*f1, "Label31")->palette().color(QPalette::WindowText), p.pripojFarba);
      EXPECT_TRUE(orbtest::ovladac<TPopis>(*f1, "Label31")->isEnabled());
    }
    EXPECT_EQ(orbtest::ovladac<QLabel>(*f1, "Label8")->text(), p.stavText);
    EXPECT_EQ(orbtest::ovladac<QLabel>(*f1, "Label8")->palette().color(QPalette::WindowText), QColor(255, 251, 240));
    // The four widgets that send the wish, two labels and two pictures, open and close together.
    for (QWidget* w : {static_cast<QWidget*>(orbtest::ovladac<TPopis>(*f1, "Label17")), static_cast<QWidget*>(orbtest::ovladac<TObrazok>(*f1, "Image15")),
                       static_cast<QWidget*>(orbtest::ovladac<TPopis>(*f1, "Label21")), static_cast<QWidget*>(orbtest::ovladac<TObrazok>(*f1, "Image17"))})
      EXPECT_EQ(w->isEnabled(), p.odoslatPovolene);
    EXPECT_EQ(orbtest::ovladac<QComboBox>(*f1, QStringLiteral("TypPrvkuComboB"))->isEnabled(), p.panelPovoleny);
    EXPECT_EQ(orbtest::ovladac<QListWidget>(*f1, QStringLiteral("PrvkyListBox"))->isEnabled(), p.panelPovoleny);
    EXPECT_EQ(f2->isVisible(), p.meracieOkno);
    EXPECT_EQ(orbtest::ovladac<QLineEdit>(*f1, "Edit1")->isEnabled(), p.zdrojPovoleny);
    EXPECT_EQ(orbtest::ovladac<QLineEdit>(*f1, "Edit7")->isEnabled(), p.zdrojPovoleny);
    // Edit6 belongs to U2, which is not on the schema, so it stays closed even in state 3.
    EXPECT_FALSE(orbtest::ovladac<QLineEdit>(*f1, "Edit6")->isEnabled());
  }
  // With the prediction the placed sources' fields are open in every state, the others not.
  orbtest::ovladac<QAction>(*f1, "PredpovedNaScheme1")->setChecked(true);
  // The same rows again, now with expectations that do not depend on the state: what counts is
  // whether the source is placed.
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.stav);
    nastavStav(1);
    nastavStav(p.stav);
    EXPECT_TRUE(orbtest::ovladac<QLineEdit>(*f1, "Edit1")->isEnabled());
    EXPECT_TRUE(orbtest::ovladac<QLineEdit>(*f1, "Edit7")->isEnabled());
    EXPECT_FALSE(orbtest::ovladac<QLineEdit>(*f1, "Edit6")->isEnabled());
  }
}

TEST_F(RelaciaOkna, StatusPolls) {
  struct Pripad {
    std::string odpoved;
    int stav;
    bool pollingBezi;
  };
  // A repeated status is accepted like the first, and an unknown number such as 7 becomes the
  // state without touching the screen. A reply that is not a number leaves the state at 7, stops
  // the polling and leaves an error waiting.
  const Pripad pripady[] = {{"1", 1, true}, {"1", 1, true}, {"7", 7, true}, {"free", 7, false}};
  // SetUp has stopped this timer, so it has to run again before the test can see a failed poll
  // stop it.
  orbtest::casovacPollu()->start();
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.odpoved);
    server.nastav("ServerStatus", p.odpoved);
    f1->Timer3stavServeraTimer();
    ASSERT_TRUE(orbtest::vybavSiet());
    EXPECT_EQ(orbtest::relacia().stav(), p.stav);
    EXPECT_EQ(orbtest::casovacPollu()->isActive(), p.pollingBezi);
    EXPECT_EQ(orbtest::ovladac<QLabel>(*f1, "Label8")->text(), QStringLiteral("Server voľný"));  // 7 changes nothing on screen
    if (p.pollingBezi) {
      EXPECT_EQ(poslednyRiadok(), "Nacitany stav servera: " + QString::number(p.stav));
    }
  }
  // The error is read while it still waits, because phpTimerTimer is not called in this test.
  EXPECT_EQ(orbtest::cakajucaChyba().titulok, QStringLiteral("Chyba spojenia"));
  EXPECT_EQ(orbtest::cakajucaChyba().text, QStringLiteral("Chyba pri načítaní stavu servera"));
  // "Reštart spojenia" starts again from state 0.
  orbtest::ovladac<QAction>(*f1, "Retartspojenia1")->trigger();
  ASSERT_TRUE(orbtest::vybavSiet());
  EXPECT_EQ(orbtest::relacia().stav(), 0);
  EXPECT_EQ(orbtest::ovladac<QLabel>(*f1, "Label8")->text(), QStringLiteral("Zisťujem stav servera ..."));
  // A restart by the user also switches on the polling that the bad reply had stopped.
  EXPECT_TRUE(orbtest::casovacPollu()->isActive());
}

TEST_F(RelaciaOkna, CountdownEndsTheSession) {
  polozZdroje();
  server.nastav("Logout", "OK");
  prihlasSa("SUCCESED;1;K1");
  ASSERT_EQ(orbtest::relacia().stav(), 3);
  // 61 seconds put the change of minute on the first tick: 60 left reads 01:00. Another 59 ticks
  // leave 1, which reads 00:01.
  orb::RelaciaSkusky::nastavZostatok(61);
  f1->Timer1Timer();
  ASSERT_TRUE(orbtest::vybavSiet());
  EXPECT_EQ(orbtest::ovladac<QLabel>(*f1, "Label45")->text(), QStringLiteral("01:00"));
  for (int i = 0; i < 59; ++i) f1->Timer1Timer();
  EXPECT_EQ(orbtest::ovladac<QLabel>(*f1, "Label45")->text(), QStringLiteral("00:01"));
  // With one second left Timer4Timer must do nothing. Once the countdown stands at zero, the same
  // handler ends the session and logs out.
  f1->Timer4Timer();
  ASSERT_TRUE(orbtest::vybavSiet());
  EXPECT_EQ(orbtest::relacia().stav(), 3);
  f1->Timer1Timer();
  ASSERT_TRUE(orbtest::vybavSiet());
  EXPECT_EQ(orbtest::ovladac<QLabel>(*f1, "Label45")->text(), QStringLiteral("00:00"));
  f1->Timer4Timer();
  ASSERT_TRUE(orbtest::vybavSiet());
  EXPECT_EQ(orbtest::relacia().stav(), 0);
  EXPECT_EQ(server.prikazy().back(), "Logout");
  EXPECT_TRUE(orbtest::ovladac<QLabel>(*f1, "Label45")->text().isEmpty());

  // Zero minutes: the first countdown tick ends the session.
  prihlasSa("SUCCESED;0;K2");
  ASSERT_EQ(orbtest::relacia().stav(), 3);
  // With 0 seconds left at the tick, Timer1Timer ends the session by itself, without Timer4Timer.
  f1->Timer1Timer();
  ASSERT_TRUE(orbtest::vybavSiet());
  EXPECT_EQ(orbtest::relacia().stav(), 0);
  EXPECT_FALSE(orbtest::casovacOdpoctu()->isActive());
}

// Refused values do not hold back the wish: their places go out empty and the good ones are sent.
// The state is set directly, so no login stands in the request log.
TEST_F(RelaciaOkna, WishFromAllFieldsLastMessageWins) {
  polozZdroje();
  nastavStav(3);
  // This has to follow nastavStav, whose updateGUI closes the fields of sources that are not
  // placed.
  for (QLineEdit* e : {orbtest::ovladac<QLineEdit>(*f1, "Edit3"), orbtest::ovladac<QLineEdit>(*f1, "Edit10"), orbtest::ovladac<QLineEdit>(*f1, "Edit12")}) e->setEnabled(true);  // as if placed
  orbtest::ovladac<QLineEdit>(*f1, "Edit1")->setText(QStringLiteral("60"));
  orbtest::ovladac<QLineEdit>(*f1, "Edit6")->setText(QStringLiteral("60.01"));  // disabled: its text is neither checked nor sent
  orbtest::ovladac<QLineEdit>(*f1, "Edit3")->setText(QStringLiteral("-1"));
  // The dollar sign marks a hexadecimal number: $FA is 250, which is still accepted, while 251 in
  // Edit10 is refused.
  orbtest::ovladac<QLineEdit>(*f1, "Edit7")->setText(QStringLiteral("$FA"));
  orbtest::ovladac<QLineEdit>(*f1, "Edit10")->setText(QStringLiteral("251"));
  orbtest::ovladac<QLineEdit>(*f1, "Edit12")->setText(QStringLiteral("5"));
  QTest::mouseClick(orbtest::ovladac<TPopis>(*f1, "Label21"), Qt::LeftButton);
  ASSERT_TRUE(orbtest::vybavSiet());
  ASSERT_EQ(server.prikazy(), std::vector<std::string>{"SetWish"});
  // U1 is 60, U2 is empty because its field is disabled, U3 because -1 is refused. Us1 is 250 in
  // decimal, Us2 is empty because 251 is refused, and Us3 is 5 padded to 005.
  EXPECT_EQ(server.poziadavky()[0].polia["wishString"], "60;;;250;;005;");
  // One message for the direct sources and one for the alternating ones, in this order, so the
  // second is what the user sees last.
  ASSERT_EQ(hooks().zaznam.size(), 2u);
  EXPECT_EQ(hooks().zaznam.front().titulok, QStringLiteral("Nesprávna vstupná hodnota pre jednosmerný zdroj"));
  EXPECT_EQ(hooks().zaznam.back().titulok, QStringLiteral("Nesprávna vstupná hodnota pre striedavý zdroj"));
  EXPECT_EQ(orbtest::merania().zelane()[4], QStringLiteral("250"));
}

// Each source's wished field fills its own place of the wish, in slot order U1 U2 U3 Us1 Us2 Us3.
TEST_F(RelaciaOkna, EachWishedFieldGoesToItsSlot) {
  // The field names do not follow the slot order: U2 is Edit6 and U3 is Edit3. The values all
  // differ, so two swapped fields would show, and the alternating ones have three digits, so
  // padding plays no part.
  const std::pair<const char*, const char*> polia[siete::kZdrojov] = {
      {"Edit1", "11"}, {"Edit6", "12"}, {"Edit3", "13"}, {"Edit7", "101"}, {"Edit10", "102"}, {"Edit12", "103"}};
  // The flags must be set before nastavStav, since its updateGUI reads them to open the six
  // fields.
  for (int i = 1; i <= siete::kZdrojov; ++i) cv().pouzitePrvky[siete::idSlotu(siete::Skupina::Zdroj, i)] = 1;
  nastavStav(3);
  for (auto [meno, hodnota] : polia) {
    auto* pole = orbtest::ovladac<QLineEdit>(*f1, QLatin1String(meno));
    ASSERT_TRUE(pole->isEnabled()) << meno;
    pole->setText(QLatin1String(hodnota));
  }
  QTest::keyClick(orbtest::ovladac<QLineEdit>(*f1, "Edit12"), Qt::Key_Return);
  ASSERT_TRUE(orbtest::vybavSiet());
  ASSERT_EQ(server.prikazy(), std::vector<std::string>{"SetWish"});
  EXPECT_EQ(server.poziadavky()[0].polia["wishString"], "11;12;13;101;102;103;");
  for (int i = 1; i <= siete::kZdrojov; ++i)
    EXPECT_EQ(orbtest::merania().zelane()[i], QLatin1String(polia[i - 1].second)) << polia[i - 1].first;
}

// A new session starts with nothing sent: the settings of the last one do not stand for the
// laboratory's sources (the prediction beside the readings is made for them).
TEST_F(RelaciaOkna, ANewSessionStartsWithNothingSent) {
  polozZdroje();
  server.nastav("SetWish", orbtest::hodnotyOdpovede("s"));
  server.nastav("Logout", "OK");
  prihlasSa("SUCCESED;45;K1");
  ASSERT_TRUE(orbtest::relacia().meria());
  auto* u1 = orbtest::ovladac<QLineEdit>(*f1, "Edit1");
  u1->setText(QStringLiteral("10"));
  QTest::keyClick(u1, Qt::Key_Return);
  ASSERT_TRUE(orbtest::vybavSiet());
  // Makes sure that there is something to forget; otherwise the empty places after the second
  // login would prove nothing.
  ASSERT_EQ(orbtest::merania().zelane()[1], QStringLiteral("10"));

  // Ends the session directly instead of through the label. The second login then sends no wish,
  // so whatever stands in zelane would come from the first session.
  orbtest::relacia().ukonci();
  orbtest::vybavSiet();
  prihlasSa("SUCCESED;45;K2");
  ASSERT_TRUE(orbtest::relacia().meria());
  for (int i = 1; i <= siete::kZdrojov; ++i) EXPECT_TRUE(orbtest::merania().zelane()[i].isEmpty()) << i;
}

// A teardown whose Logout fails does not replace the message about a malformed success.
TEST_F(RelaciaOkna, MalformedSuccessIsReadEvenWhenTheTeardownFails) {
  // Two ways for the Logout to fail: the server answers with an error text, or the request ends
  // with HTTP status 503.
  const char* logouty[] = {"Error", "503"};
  polozZdroje();
  orbtest::ovladac<QTimer>(*f1, "phpTimer")->stop();
  // The element is turned into a std::string, so the comparison below is one of text and not of
  // pointers.
  for (const std::string logout : logouty) {
    SCOPED_TRACE(logout);
    if (logout == "503")
      server.nastavSurovu("Logout", "", 503);
    else
      server.nastavSurovu("Logout", logout);
    hooks().zaznam.clear();
    orb::RelaciaSkusky::nastavKod(QStringLiteral("STARY"));
    prihlasSa("SUCCESED;;K9");
    // Two calls, so that an error still waiting after the first would come out in the second and
    // be counted below.
    f1->phpTimerTimer();
    ASSERT_TRUE(orbtest::vybavSiet());
    f1->phpTimerTimer();
    ASSERT_TRUE(orbtest::vybavSiet());
    EXPECT_EQ(orbtest::relacia().stav(), 0);
    EXPECT_EQ(orbtest::relacia().kod(), QStringLiteral("STARY"));
    // The malformed reply's code was not taken over, so the Logout goes out with the code the
    // session had before.
    EXPECT_EQ(server.poziadavky().back().polia["code"], "STARY");
    ASSERT_FALSE(hooks().zaznam.empty());
    // The message about the reply has to be the last one, so that it is what the user is left
    // with. The failed Logout may not cover it.
    EXPECT_EQ(hooks().zaznam.back(), (Hlasenie{QStringLiteral("Neznáma odpoveď"), QStringLiteral("SUCCESED;;***")}));
    EXPECT_EQ(hooks().zaznam.size(), 2u);  // the teardown's error came first
  }
}

// A click that waits while the login is answered, or the release and double click of the
// same click, sends no second Authentication; reopening the dialog allows a new login.
TEST_F(RelaciaOkna, OneLoginPerOpeningOfTheDialog) {
  polozZdroje();
  server.nastav("Logout", "OK");
  prihlasSa("SUCCESED;10;K1");
  ASSERT_EQ(orbtest::relacia().stav(), 3);
  // The signals are emitted directly, since the successful login has already closed the dialog.
  // Together with Enter they stand for late events of one click, and none of them may reach the
  // server.
  emit f3->Image4->released();
  emit f3->Image4->doubleClicked();
  emit f3->Label2->clicked();
  QTest::keyClick(f3->Edit2, Qt::Key_Return);
  ASSERT_TRUE(orbtest::vybavSiet());
  EXPECT_EQ(pocet("Authentication"), 1);
  EXPECT_EQ(orbtest::relacia().kod(), QStringLiteral("K1"));

  // Refused: the dialog stays open and a new click tries again.
  f1->OdpojKlienta();
  ASSERT_TRUE(orbtest::vybavSiet());
  // Clears the first login from the log, so the count at the end covers the refused attempts
  // alone.
  server.vymazZaznam();
  prihlasSa("FAILED");
  f3->Label2Click();
  ASSERT_TRUE(orbtest::vybavSiet());
  // One from prihlasSa and one from the second click. The fields keep their text after a refusal,
  // so nothing has to be typed again.
  EXPECT_EQ(pocet("Authentication"), 2);
}

// A failed status poll (transport or server) stops polling outside a session; the login
// switches it on again, so the session's values are read.
TEST_F(RelaciaOkna, FailedStatusPollThenLoginPollsTheSession) {
  const char* pripady[] = {"503", "Error"};
  polozZdroje();
  server.nastav("GetReal", orbtest::hodnotyOdpovede("g"));
  server.nastav("Logout", "OK");
  for (const std::string p : pripady) {
    SCOPED_TRACE(p);
    nastavStav(1);
    // SetUp or the failed poll of the round before has left the timer stopped. Starting it here
    // makes the check after the tick meaningful.
    orbtest::casovacPollu()->start();
    if (p == "503")
      server.nastavSurovu("ServerStatus", "", 503);
    else
      server.nastavSurovu("ServerStatus", p);
    tik(&TForm1::Timer3stavServeraTimer);
    EXPECT_FALSE(orbtest::casovacPollu()->isActive());
    // The failure changes neither the state nor the label, so the user can still connect.
    EXPECT_EQ(orbtest::ovladac<QLabel>(*f1, "Label8")->text(), QStringLiteral("Server voľný"));

    prihlasSa("SUCCESED;10;K1");
    ASSERT_EQ(orbtest::relacia().stav(), 3);
    EXPECT_TRUE(orbtest::casovacPollu()->isActive());
    // The session begins at the base interval of 3 seconds, whatever the failed poll before it
    // did.
    EXPECT_EQ(orbtest::casovacPollu()->interval(), 3000);
    server.vymazZaznam();
    tik(&TForm1::Timer3stavServeraTimer);
    EXPECT_EQ(server.prikazy(), std::vector<std::string>{"GetReal"});
    EXPECT_EQ(orbtest::merania().zobrazene().zdroje[1], QStringLiteral("g1"));
    f1->OdpojKlienta();
    ASSERT_TRUE(orbtest::vybavSiet());
    // Empties the display copy, so that g1 in the next round has to come from that round's own
    // poll.
    orbtest::merania().vymazZobrazene();
  }
}

// "GetReal" meets a transport failure in three polls, then the laboratory is back: the session
// goes on, one message, the interval grows and comes back.
TEST_F(RelaciaOkna, OutageDuringASessionIsReportedOnceAndPollingGoesOn) {
  polozZdroje();
  server.nastav("GetReal", orbtest::hodnotyOdpovede("g"));
  prihlasSa("SUCCESED;10;K1");
  // One good poll first: it brings g1, which the checks during the outage expect to stay on
  // display.
  tik(&TForm1::Timer3stavServeraTimer);
  hooks().zaznam.clear();

  server.nastavSurovu("GetReal", "", 503);
  std::vector<int> intervaly;
  for (int i = 0; i < 3; ++i) {
    tik(&TForm1::Timer3stavServeraTimer);
    // Each round also takes a second off the countdown and refreshes the fields. Three rounds take
    // 600 to 597 seconds, which reads 09:57.
    tik(&TForm1::Timer1Timer);
    f1->phpTimerTimer();
    ASSERT_TRUE(orbtest::vybavSiet());
    intervaly.push_back(orbtest::casovacPollu()->interval());
    EXPECT_TRUE(orbtest::casovacPollu()->isActive());
    EXPECT_EQ(orbtest::relacia().stav(), 3);
    EXPECT_TRUE(f2->isVisible());
    EXPECT_EQ(orbtest::merania().zobrazene().zdroje[1], QStringLiteral("g1"));  // the last readings stay
    EXPECT_EQ(orbtest::ovladac<QLineEdit>(*f1, "Edit2")->text(), QStringLiteral("g1"));
  }
  // The first failure keeps the base interval, and each further one doubles it: 3000, 6000, 12000
  // ms.
  EXPECT_EQ(intervaly, (std::vector<int>{3000, 6000, 12000}));
  EXPECT_EQ(orbtest::ovladac<QLabel>(*f1, "Label45")->text(), QStringLiteral("09:57"));  // the countdown went on
  // Three failed polls count as one outage and give one message.
  ASSERT_EQ(hooks().zaznam.size(), 1u);
  EXPECT_EQ(hooks().zaznam[0].titulok, QStringLiteral("Chyba spojenia"));
  EXPECT_TRUE(hooks().zaznam[0].text.contains(QStringLiteral("HTTP 503"))) << hooks().zaznam[0].text.toStdString();
  // The server did answer, if only with an error status, so the message names the status and must
  // not say that it does not respond.
  EXPECT_FALSE(hooks().zaznam[0].text.contains(QStringLiteral("neodpovedá")));

  server.nastav("GetReal", orbtest::hodnotyOdpovede("h"));
  tik(&TForm1::Timer3stavServeraTimer);
  f1->phpTimerTimer();
  ASSERT_TRUE(orbtest::vybavSiet());
  EXPECT_EQ(orbtest::merania().zobrazene().zdroje[1], QStringLiteral("h1"));
  // The first good reply ends the outage: the interval drops back to its base at once, not step by
  // step, and no message is shown for it.
  EXPECT_EQ(orbtest::casovacPollu()->interval(), 3000);
  EXPECT_EQ(hooks().zaznam.size(), 1u);

  // A failed "SetWish" does not stop the polling either; it is a new outage, so one message.
  server.nastavSurovu("SetWish", "", 503);
  orbtest::ovladac<QLineEdit>(*f1, "Edit1")->setText(QStringLiteral("5"));
  QTest::mouseClick(orbtest::ovladac<TPopis>(*f1, "Label17"), Qt::LeftButton);
  ASSERT_TRUE(orbtest::vybavSiet());
  f1->phpTimerTimer();
  ASSERT_TRUE(orbtest::vybavSiet());
  EXPECT_TRUE(orbtest::casovacPollu()->isActive());
  EXPECT_EQ(hooks().zaznam.size(), 2u);
}

// The countdown ends while the laboratory cannot be reached: the session ends on the client
// after one Logout attempt, with one message, and nothing is retried.
TEST_F(RelaciaOkna, CountdownEndsWhileLogoutFails) {
  polozZdroje();
  prihlasSa("SUCCESED;1;K1");
  ASSERT_EQ(orbtest::relacia().stav(), 3);
  server.nastavSurovu("Logout", "", 503);
  // The status poll after the session fails as well, so the end of the session and the poll fall
  // into one outage.
  server.nastavSurovu("ServerStatus", "", 503);
  orb::RelaciaSkusky::nastavZostatok(1);
  tik(&TForm1::Timer1Timer);
  ASSERT_EQ(orbtest::ovladac<QLabel>(*f1, "Label45")->text(), QStringLiteral("00:00"));
  // Drops the login from the log, so the comparison after the loop sees just what the end of the
  // session sent.
  server.vymazZaznam();
  // The first round ends the session. The other two let the same timers fire again and must cause
  // neither another Logout nor another message.
  for (int i = 0; i < 3; ++i) {
    tik(&TForm1::Timer4Timer);
    tik(&TForm1::Timer1Timer);
    f1->phpTimerTimer();
    ASSERT_TRUE(orbtest::vybavSiet());
  }
  EXPECT_EQ(server.prikazy(), std::vector<std::string>{"Logout"});
  EXPECT_EQ(orbtest::relacia().stav(), 0);
  EXPECT_FALSE(f2->isVisible());
  EXPECT_TRUE(orbtest::ovladac<QLabel>(*f1, "Label45")->isHidden());
  EXPECT_TRUE(orbtest::ovladac<QLabel>(*f1, "Label45")->text().isEmpty());
  EXPECT_FALSE(orbtest::casovacOdpoctu()->isActive());
  // Although the Logout failed, the client goes back to polling the server's status.
  EXPECT_TRUE(orbtest::casovacPollu()->isActive());
  EXPECT_TRUE(orbtest::ovladac<QLineEdit>(*f1, "Edit1")->text().isEmpty());
  ASSERT_EQ(hooks().zaznam.size(), 1u);
  EXPECT_EQ(hooks().zaznam[0].titulok, QStringLiteral("Chyba spojenia"));

  // The status poll of the same outage fails too: polling stops, no second message.
  tik(&TForm1::Timer3stavServeraTimer);
  f1->phpTimerTimer();
  ASSERT_TRUE(orbtest::vybavSiet());
  EXPECT_FALSE(orbtest::casovacPollu()->isActive());
  EXPECT_EQ(hooks().zaznam.size(), 1u);
  // "Reštart spojenia" asked for by the user tells once more that the laboratory is away.
  orbtest::ovladac<QAction>(*f1, "Retartspojenia1")->trigger();
  ASSERT_TRUE(orbtest::vybavSiet());
  tik(&TForm1::Timer3stavServeraTimer);
  f1->phpTimerTimer();
  ASSERT_TRUE(orbtest::vybavSiet());
  // A restart requested by the user begins a new report, so the next failed poll adds the second
  // message although the outage is the same.
  EXPECT_EQ(hooks().zaznam.size(), 2u);
}

// "Reštart spojenia" during a session keeps the session: the state, the countdown and the
// label stay, and the session's own end still logs out.
TEST_F(RelaciaOkna, RestartDuringASessionKeepsTheSessionAndItsCountdown) {
  polozZdroje();
  server.nastav("Logout", "OK");
  server.nastav("GetReal", orbtest::hodnotyOdpovede("g"));
  prihlasSa("SUCCESED;1;K1");
  orbtest::ovladac<QAction>(*f1, "Retartspojenia1")->trigger();
  ASSERT_TRUE(orbtest::vybavSiet());
  EXPECT_EQ(orbtest::relacia().stav(), 3);
  EXPECT_EQ(pocet("Logout"), 0);
  EXPECT_TRUE(pauzy.empty()) << "no restart of the state polling";
  // A single second left lets one tick show zero and the following Timer4Timer end the session.
  // This shows that the restart has not disturbed the countdown.
  orb::RelaciaSkusky::nastavZostatok(1);
  tik(&TForm1::Timer1Timer);
  ASSERT_EQ(orbtest::ovladac<QLabel>(*f1, "Label45")->text(), QStringLiteral("00:00"));
  tik(&TForm1::Timer4Timer);
  EXPECT_EQ(orbtest::relacia().stav(), 0);
  EXPECT_EQ(pocet("Logout"), 1);
  EXPECT_TRUE(orbtest::ovladac<QLabel>(*f1, "Label45")->text().isEmpty());
}

// Every reading lands in its own field: the six sources in the main window's actual-value
// fields, the meters and wattmeters in the instruments window, through both ways of refreshing.
TEST_F(RelaciaOkna, ReadingsGoToTheirFields) {
  // Field name and expected value. The names do not follow the source numbers: the second source
  // is in Edit5 and the third in Edit4.
  const std::pair<const char*, const char*> zdroje[] = {{"Edit2", "z1"}, {"Edit5", "z2"}, {"Edit4", "z3"},
                                                       {"Edit8", "z4"}, {"Edit9", "z5"}, {"Edit11", "z6"}};
  // Wattmeter fields: "V" voltage (3), "A" current (4), "W" power (2), "cos a" power factor (1).
  const std::pair<const char*, const char*> watmetre[] = {
      {"Edit21", "w1k3"},  {"Edit22", "w1k4"},  {"Edit23", "w1k2"},  {"Edit27", "w1k1"},
      {"Edit21B", "w2k3"}, {"Edit22B", "w2k4"}, {"Edit23B", "w2k2"}, {"Edit27B", "w2k1"},
      {"Edit21C", "w3k3"}, {"Edit22C", "w3k4"}, {"Edit23C", "w3k2"}, {"Edit27C", "w3k1"}};
  auto& c = cv();
  // Marks the whole range of elements as placed, so that no field is left out because its element
  // is missing from the schema.
  for (int id = 11; id <= 125; ++id) c.pouzitePrvky[id] = 1;
  // The first way refreshes from the main window and reaches the instruments window as well. The
  // second is the activation of the instruments window itself.
  const std::function<void()> obnovy[] = {[&] { f1->zobrazenieNameranychUdajov(); }, [&] { f2->FormActivate(); }};
  for (int n = 0; n < 2; ++n) {
    SCOPED_TRACE(n == 0 ? "countdown refresh" : "activation");
    // The second round puts an "n" before its values, so "v1" left from the first round cannot
    // pass for "nv1".
    const QString p = n == 0 ? QString() : QStringLiteral("n");
    MeraneHodnoty z;
    for (int i = 1; i <= 6; ++i) z.zdroje[i] = p + QStringLiteral("z%1").arg(i);
    for (int r = 1; r <= 10; ++r) {
      z.voltmetre[r] = p + QStringLiteral("v%1").arg(r);
      z.ampermetre[r] = p + QStringLiteral("a%1").arg(r);
    }
    for (int j = 1; j <= 3; ++j)
      for (int k = 1; k <= 4; ++k) z.watmetre[j][k] = p + QStringLiteral("w%1k%2").arg(j).arg(k);
    orbtest::zobraz(z);
    f2->ClearFields();  // what the refresh writes, alone
    obnovy[n]();
    auto pole = [&](const QString& meno) {
      // Searched in the instruments window alone, because the main window has fields with the same
      // names, such as Edit1.
      auto* e = f2->findChild<QLineEdit*>(meno);
      // A lambda that returns a value cannot use ASSERT. A missing field is therefore reported and
      // read as empty text, which keeps the test from crashing.
      EXPECT_NE(e, nullptr) << meno.toStdString();
      return e ? e->text() : QString();
    };
    if (n == 0) {
      for (auto [meno, hodnota] : zdroje)
        EXPECT_EQ(orbtest::ovladac<QLineEdit>(*f1, QLatin1String(meno))->text(), QLatin1String(hodnota)) << meno;
    }
    for (int r = 1; r <= 10; ++r) {
      EXPECT_EQ(pole(QStringLiteral("Edit%1").arg(r)), p + QStringLiteral("v%1").arg(r));
      // The ammeters follow the voltmeters in the numbering of the fields: the first is Edit11 and
      // the tenth Edit20.
      EXPECT_EQ(pole(QStringLiteral("Edit%1").arg(10 + r)), p + QStringLiteral("a%1").arg(r));
    }
    for (auto [meno, hodnota] : watmetre) EXPECT_EQ(pole(QLatin1String(meno)), p + QLatin1String(hodnota)) << meno;
  }
}

// A reading can be selected and copied, not edited; the refresh every second keeps the selection
// while the reading stays the same.
TEST_F(RelaciaOkna, ReadingsCanBeSelectedAndCopied) {
  for (QLineEdit* e : {orbtest::ovladac<QLineEdit>(*f1, "Edit2"), orbtest::ovladac<QLineEdit>(*f1, "Edit11"), f2->voltmetreE[1], f2->watmetreE[2][3]}) {
    SCOPED_TRACE(e->objectName().toStdString());
    EXPECT_TRUE(e->isReadOnly());
    // The policy is a set of bits, so Tab and click are tested one by one. Without focus by click
    // or Tab the text could not be selected or copied from the keyboard.
    EXPECT_EQ(e->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    EXPECT_EQ(e->focusPolicy() & Qt::ClickFocus, Qt::ClickFocus);
  }
  MeraneHodnoty h;
  h.zdroje[1] = QStringLiteral("12.5");
  h.voltmetre[1] = QStringLiteral("3.25");
  orbtest::zobraz(h);
  f1->zobrazenieNameranychUdajov();
  for (QLineEdit* e : {orbtest::ovladac<QLineEdit>(*f1, "Edit2"), f2->voltmetreE[1]}) {
    const QString predtym = e->text();
    QTest::keyClicks(e, QStringLiteral("9"));  // typing changes nothing
    EXPECT_EQ(e->text(), predtym);
    e->selectAll();
  }
  // A second refresh with unchanged readings. QLineEdit drops its selection when its text is set,
  // even to the same text, so the refresh has to leave an equal text alone.
  f1->zobrazenieNameranychUdajov();
  EXPECT_EQ(orbtest::ovladac<QLineEdit>(*f1, "Edit2")->selectedText(), QStringLiteral("12.5"));
  EXPECT_EQ(f2->voltmetreE[1]->selectedText(), QStringLiteral("3.25"));
  // The counterpart: a reading that did change has to be written even though the field holds a
  // selection.
  h.zdroje[1] = QStringLiteral("12.6");
  orbtest::zobraz(h);
  f1->zobrazenieNameranychUdajov();
  EXPECT_EQ(orbtest::ovladac<QLineEdit>(*f1, "Edit2")->text(), QStringLiteral("12.6"));
}
