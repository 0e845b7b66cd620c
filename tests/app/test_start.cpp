// Start-up against a scripted laboratory, the application-wide catch, key preview, menu and close.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>

#include "session/relaciamodel.h"
#include "app/aplikacia.h"
#include "app/okna.h"
#include "app/orbeta.h"
#include "app/uAbout.h"
#include "app/uError.h"
#include "app/uSettings.h"
#include "common/pomocky.h"
#include "common/testserver.h"
#include "measuring/uMeasuring.h"
#include "schema/katalog.h"
#include "session/uLogin.h"
#include "shared/cvars.h"
#include "web/spojenie.h"
#include "shared/hlasenia.h"
#include "web/phpcomm.h"
#include "common/ovladac.h"

using namespace orb;

namespace {

// Fixture for the start-up tests. It prepares a scripted server, a temporary directory and a clean
// program state, but makes no windows: each test calls vytvorOkna() or spustiOkna() itself,
// because the start-up is the thing under test. General failure reports are diverted into
// `zlyhania`, so a test can require that none came or compare their texts.
class Start : public ::testing::Test {
 protected:
  void SetUp() override {
    orbtest::resetStavu();
    // The address has to be set before any window is made, because making the windows starts the
    // load that talks to the laboratory.
    Spojenie::hlavne().nastavAdresu(QString::fromStdString(server.adresa()));
    povodnyZobrazovac_ = zobrazovacZlyhania();
    // The lambda captures this fixture, so TearDown has to put the saved function back before the
    // fixture is destroyed.
    zobrazovacZlyhania() = [this](const QString& text) { zlyhania.push_back(text); };
  }
  void TearDown() override {
    // The windows go while the recording function is still in place, so a failure reported during
    // their destruction still lands in `zlyhania`.
    zrusOkna();
    zobrazovacZlyhania() = povodnyZobrazovac_;
    orbtest::resetStavu();
  }
  // Reads okna() afresh on each call, since the windows are made anew within a test. The pointers
  // may be null: after spustiOkna() the main window exists before these five do.
  std::vector<QWidget*> ostatneOkna() const {
    const auto& o = okna();
    return {o.Form2, o.Form3, o.Form4, o.Form5, o.Form6};
  }
  void zobrazHlavneOkno() {
    TForm1* f = okna().Form1;
    f->show();
    f->activateWindow();
    // Focus and key delivery depend on an active window, so callers that type or close must not go
    // on before the activation has arrived.
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  }

  orbtest::DocasnyAdresar adresar;
  orbtest::TestServer server;
  std::vector<QString> zlyhania;

 private:
  ZobrazovacZlyhania povodnyZobrazovac_;
};

// Throws from inside an event, as a handler would.
class Hadzac : public QObject {
 public:
  std::function<void()> akcia;
  // Only QEvent::User runs `akcia`. If that throws, `return true` is never reached and the
  // exception leaves through the event delivery, as it would from a real handler.
  bool event(QEvent* e) override {
    if (e->type() != QEvent::User) return QObject::event(e);
    akcia();
    return true;
  }
};

}  // namespace

TEST_F(Start, SequenceAgainstTheLaboratory) {
  // The third field is the element's id and the fourth its label, so these two records fill ids 5
  // ("R1") and 11 ("U1"), the two slots checked below.
  const std::string katalog = "R;1;5;R1;100;Ohm;11;12;0;0;\nUjs;1;11;U1;30;V;0;0;0;0;\n";
  struct Pripad {
    const char* nazov;
    std::function<void(orbtest::TestServer&)> skript;
    bool bezServera;
    // The commands the server must have received, in order. A refused or unreadable DevicesAll
    // ends the load, so DevicesConnected is then absent.
    std::vector<std::string> prikazy;
    bool katalog;
    bool dokoncena;  // the load went through or was refused by the laboratory: polling on
    QString titulok;  // of the error shown by the next phpTimer tick, empty for none
    QString text;     // a part of its text
  };
  const Pripad pripady[] = {
      {"success",
       [&](orbtest::TestServer& s) {
         s.nastav("DevicesAll", katalog);
         s.nastav("DevicesConnected", "5;11;");
       },
       false, {"DevicesAll", "DevicesConnected"}, true, true, "", ""},
      {"error reply",
       [](orbtest::TestServer& s) { s.nastavSurovu("DevicesAll", "Error: no database"); },
       false, {"DevicesAll"}, false, true, "Server error", "Chyba na strane servera!"},
      {"bad number",
       [](orbtest::TestServer& s) {
         // The id field reads "5x", which is no number; the error shown must quote it.
         // DevicesConnected has a usable reply here but is not expected to be asked for.
         s.nastav("DevicesAll", "R;1;5x;R1;100;Ohm;11;12;0;0;\n");
         s.nastav("DevicesConnected", "5;");
       },
       false, {"DevicesAll"}, false, false, "Chyba spojenia", "5x"},
      {"no server", nullptr, true, {}, false, false, "Chyba spojenia", "nedostupný"},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.nazov);
    orbtest::resetStavu();
    // Started only to obtain an address and destroyed before the windows are made. The optional
    // lets it end in the middle of the case.
    std::optional<orbtest::TestServer> zatvoreny;
    if (p.bezServera) {
      zatvoreny.emplace();
      Spojenie::hlavne().nastavAdresu(QString::fromStdString(zatvoreny->adresa()));
      zatvoreny.reset();  // nothing listens there any more
    } else {
      Spojenie::hlavne().nastavAdresu(QString::fromStdString(server.adresa()));
    }
    const QString adresaServera = Spojenie::hlavne().adresa();
    server.vymazZaznam();
    // The server is shared by the cases, so replies left by the previous one are blanked before
    // the script runs. Otherwise the "5;11;" of the first case would still be there in the second.
    server.nastavObsluhu(nullptr);
    server.nastavSurovu("DevicesAll", "");
    server.nastavSurovu("DevicesConnected", "");
    if (p.skript) p.skript(server);

    vytvorOkna();

    orbtest::vybavSiet();
    TForm1& f = *okna().Form1;
    EXPECT_EQ(server.prikazy(), p.prikazy);
    // A laboratory that cannot be reached leaves the catalogue installed with the program (its
    // R5 at id 5, every element drawable), marked in the top bar; a failed reply leaves none.
    EXPECT_EQ(cv().katalogPrvkov[5].oznacenie, p.katalog ? "R1" : p.bezServera ? "R5" : "");
    // Element 11 is connected either by the laboratory's "5;11;" or by the installed catalogue: 1
    // for "success" and "no server", 0 for the two bad replies.
    EXPECT_EQ(cv().pripojenePrvky[11], p.katalog || p.bezServera ? 1 : 0);
    EXPECT_EQ(!orbtest::ovladac<QLabel>(f, "zdrojKatalogu")->isHidden(), p.bezServera);
    // A refusal such as "Error: no database" still proves that the laboratory answers, so polling
    // runs. An unreadable number or an unreachable server leaves it stopped.
    EXPECT_EQ(orbtest::casovacPollu()->isActive(), p.dokoncena);
    // The window is complete whatever the load came to: it does not wait for the laboratory.
    EXPECT_TRUE(orbtest::ovladac<QPlainTextEdit>(f, "Memo1")->isHidden());
    EXPECT_TRUE(orbtest::ovladac<QPlainTextEdit>(f, "Memo2")->isHidden());
    EXPECT_TRUE(orbtest::ovladac<QTimer>(f, "phpTimer")->isActive());
    if (!p.katalog && !p.bezServera) {
      QComboBox* typy = orbtest::ovladac<QComboBox>(f, QStringLiteral("TypPrvkuComboB"));
      EXPECT_EQ(typy->count(), 1);
      EXPECT_EQ(typy->itemText(0), cv().textPrepojovaciePrvky);
    }
    for (QWidget* w : ostatneOkna()) EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_TRUE(hooks().zaznam.empty());  // nothing is shown during start-up

    // The next tick shows the error once; the one after shows nothing.
    f.phpTimerTimer();
    f.phpTimerTimer();
    if (p.titulok.isEmpty()) {
      EXPECT_TRUE(hooks().zaznam.empty());
    } else {
      ASSERT_EQ(hooks().zaznam.size(), 1u);
      EXPECT_EQ(hooks().zaznam[0].titulok, p.titulok);
      EXPECT_TRUE(hooks().zaznam[0].text.contains(p.text)) << hooks().zaznam[0].text.toStdString();
      // Only connection errors have to name the address that was tried; the laboratory's own error
      // is not checked for it.
      if (p.titulok == "Chyba spojenia") {
        EXPECT_TRUE(hooks().zaznam[0].text.contains(adresaServera)) << hooks().zaznam[0].text.toStdString();
      }
      EXPECT_TRUE(okna().Form6->isVisible());
    }
    EXPECT_TRUE(zlyhania.empty());

    // The status polling asks the service script.
    if (p.dokoncena) {
      // Clears the commands of the load, so that the comparison sees the poll alone. The timer's
      // handler is called directly instead of waiting for its interval.
      server.vymazZaznam();
      f.Timer3stavServeraTimer();
      ASSERT_TRUE(orbtest::vybavSiet());
      EXPECT_EQ(server.prikazy(), std::vector<std::string>{"ServerStatus"});
    }
    zrusOkna();
  }
}

TEST_F(Start, TheProgramShowsTheMainWindowBeforeMakingTheOthers) {
  // The laboratory is away, so the start-up leaves an error for the error window, which does
  // not exist yet when the main window shows.
  {
    // The server ends with this block while its address stays set, so the requests of the start-up
    // find nobody listening.
    orbtest::TestServer zatvoreny;
    Spojenie::hlavne().nastavAdresu(QString::fromStdString(zatvoreny.adresa()));
  }
  spustiOkna();
  TForm1& f = *okna().Form1;
  EXPECT_TRUE(f.isVisible());
  // On return from spustiOkna() only the main window exists; the others are made later, from the
  // event loop.
  for (QWidget* w : ostatneOkna()) EXPECT_EQ(w, nullptr);
  ASSERT_TRUE(orbtest::vybavSiet());
  // The error is kept in Spojenie until a phpTimer tick takes it, which is how it outlasts the
  // time before the error window exists.
  EXPECT_TRUE(Spojenie::hlavne().chyba().has_value());

  QTRY_VERIFY(okna().Form6 != nullptr);
  for (QWidget* w : ostatneOkna()) {
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
  }
  f.phpTimerTimer();
  ASSERT_EQ(hooks().zaznam.size(), 1u);
  EXPECT_EQ(hooks().zaznam[0].titulok, "Chyba spojenia");
  EXPECT_TRUE(okna().Form6->isVisible());
  EXPECT_TRUE(zlyhania.empty());
}

TEST_F(Start, FailuresEscapingAHandler) {
  vytvorOkna();
  orbtest::vybavSiet();
  TForm1& f = *okna().Form1;
  struct Pripad {
    const char* nazov;
    std::function<void()> akcia;
    QString pending;  // part of the pending "Chyba spojenia" text, empty for none
    QString report;   // text of the general report, empty for none
  };
  // Each row fills exactly one of the two texts. A transport failure becomes the pending
  // connection error; the rest go to the general report. The thrown 7 carries no message, so a
  // fixed text stands for it.
  const Pripad pripady[] = {
      {"transport", [] { throw ChybaSpojenia("Connection refused", ChybaSpojenia::Druh::Nedostupny); }, "nedostupný", ""},
      {"file", [] { throw std::runtime_error("Súbor sa nedá zapísať"); }, "", "Súbor sa nedá zapísať"},
      {"number", [] { throw ChybaKonverzie("„x“ nie je platné celé číslo"); }, "", "„x“ nie je platné celé číslo"},
      {"anything", [] { throw 7; }, "", "Neznáma chyba"},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.nazov);
    Spojenie::hlavne().vezmiChybu();
    Spojenie::hlavne().nastavVypadokOhlaseny(false);
    Spojenie::hlavne().zapisOdpoved(std::nullopt);
    zlyhania.clear();
    // Polling is started by hand, so that its being stopped by a transport failure, and by no
    // other, can be seen.
    orbtest::casovacPollu()->start();
    Hadzac h;
    h.akcia = p.akcia;
    QEvent udalost(QEvent::User);
    // Hadzac would return true after a normal run, so false shows that the exception was caught
    // around the delivery and the event counted as not handled.
    EXPECT_FALSE(QCoreApplication::sendEvent(&h, &udalost));
    EXPECT_EQ(Spojenie::hlavne().chyba().has_value(), !p.pending.isEmpty());
    EXPECT_EQ(orbtest::casovacPollu()->isActive(), p.pending.isEmpty());
    EXPECT_TRUE(Spojenie::hlavne().odpovedOk());  // only the pending error is touched
    if (!p.pending.isEmpty()) {
      EXPECT_EQ(orbtest::cakajucaChyba().titulok, "Chyba spojenia");
      EXPECT_TRUE(orbtest::cakajucaChyba().text.contains(p.pending));
      EXPECT_TRUE(orbtest::ovladac<QPlainTextEdit>(f, "Memo1")->toPlainText().contains("Connection refused"));  // the reason, in the log
      EXPECT_TRUE(orbtest::cakajucaChyba().text.contains(Spojenie::hlavne().adresa()));
    }
    // The whole list is compared, so a failure reported twice would fail as well.
    EXPECT_EQ(zlyhania, p.report.isEmpty() ? std::vector<QString>{} : std::vector<QString>{p.report});
  }

  // A timer tick takes the same path, and the loop goes on.
  zlyhania.clear();
  Spojenie::hlavne().vezmiChybu();
  Spojenie::hlavne().nastavVypadokOhlaseny(false);
  orbtest::casovacPollu()->start();
  QTimer::singleShot(0, &f, [] { throw ChybaSpojenia("Operation timed out"); });
  QTRY_VERIFY(Spojenie::hlavne().chyba().has_value());
  EXPECT_FALSE(orbtest::casovacPollu()->isActive());
  // A second timer that still fires shows that the event loop survived the exception.
  bool dalej = false;
  QTimer::singleShot(0, &f, [&] { dalej = true; });
  QTRY_VERIFY(dalej);
  EXPECT_TRUE(zlyhania.empty());
}

TEST_F(Start, KeyPreviewShowsAndHidesTheLogPanes) {
  vytvorOkna();
  orbtest::vybavSiet();
  TForm1& f = *okna().Form1;
  zobrazHlavneOkno();
  // The edit has the focus, so the keys go to it and the window sees them only through its key
  // preview. Its parent owns it and deletes it with the windows.
  auto* edit = new QLineEdit(orbtest::ovladac<QWidget>(f, "klientskaPlocha"));
  edit->show();
  edit->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return edit->hasFocus(); }));
  QTest::keyClicks(edit, "123");
  struct Kluc {
    const char* nazov;
    Qt::Key kluc;
    Qt::KeyboardModifiers modifikatory;
    QString text;  // as the window system delivers it
    // The state after this key, building on the rows before it, so their order matters: shown,
    // hidden, shown, still shown, hidden. The plain "d" expects true only because the panes are
    // already visible.
    bool viditelne;
    const char* textEditu;  // what the edit holds afterwards, nullptr when not checked
  };
  const Kluc kluce[] = {
      {"Ctrl+D", Qt::Key_D, Qt::ControlModifier, QString(QChar(4)), true, "123"},
      {"Backspace", Qt::Key_Backspace, Qt::NoModifier, QString(QChar(8)), false, "12"},  // still deletes
      {"Ctrl+D as a letter", Qt::Key_D, Qt::ControlModifier, "d", true, nullptr},
      {"a plain d", Qt::Key_D, Qt::NoModifier, "d", true, nullptr},
      {"Ctrl+H", Qt::Key_H, Qt::ControlModifier, QString(QChar(8)), false, nullptr},
  };
  for (const auto& k : kluce) {
    // sendKeyEvent takes the text separately from the key, which lets the same Ctrl+D arrive once
    // as character 4 and once as "d".
    QTest::sendKeyEvent(QTest::Click, edit, k.kluc, k.text, k.modifikatory);
    EXPECT_EQ(orbtest::ovladac<QPlainTextEdit>(f, "Memo1")->isVisible(), k.viditelne) << k.nazov;
    EXPECT_EQ(orbtest::ovladac<QPlainTextEdit>(f, "Memo2")->isVisible(), k.viditelne) << k.nazov;
    if (k.textEditu) {
      EXPECT_EQ(edit->text(), k.textEditu) << k.nazov;
    }
  }
}

TEST_F(Start, MenuShowsTheDialogs) {
  vytvorOkna();
  orbtest::vybavSiet();
  TForm1& f = *okna().Form1;
  zobrazHlavneOkno();
  orbtest::ovladac<QAction>(f, "N1")->trigger();
  EXPECT_TRUE(okna().Form4->isVisible());
  // Checked between the two actions, so that one menu item opening both dialogs would be noticed.
  EXPECT_FALSE(okna().Form5->isVisible());
  orbtest::ovladac<QAction>(f, "Oprogame1")->trigger();
  orbtest::ovladac<QAction>(f, "Oprogame1")->trigger();  // already shown: nothing new
  EXPECT_TRUE(okna().Form5->isVisible());
  EXPECT_TRUE(zlyhania.empty());
}

TEST_F(Start, CloseLogsOutWritesSettingsAndClosesTheWindowsInOrder) {
  struct Pripad {
    const char* nazov;
    int stavServera;
    bool serverOdpoveda;
    std::vector<std::string> prikazy;
  };
  const Pripad pripady[] = {
      {"not measuring", 1, true, {}},
      {"measuring", 3, true, {"Logout"}},
      {"measuring, laboratory gone", 3, false, {}},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.nazov);
    orbtest::resetStavu();
    // A file left by the previous case would satisfy the check at the end without this close
    // having written anything.
    QFile::remove(adresar.cesta() + "/orbeta.ini");
    Spojenie::hlavne().nastavAdresu(QString::fromStdString(server.adresa()));
    vytvorOkna();
    orbtest::vybavSiet();
    TForm1& f = *okna().Form1;
    // Runs the continuation at once, so the session's pauses cost no time.
    orbtest::relacia().pauza = [](int, std::function<void()> k) { k(); };
    zobrazHlavneOkno();
    for (QWidget* w : ostatneOkna()) w->show();
    orbtest::nastavStav(p.stavServera);
    orb::RelaciaSkusky::nastavKod("kod");
    // The address changes only after the load has succeeded, so the laboratory disappears during
    // the measurement. The Logout then never reaches `server`, hence the empty command list.
    if (!p.serverOdpoveda) {
      orbtest::TestServer zatvoreny;
      Spojenie::hlavne().nastavAdresu(QString::fromStdString(zatvoreny.adresa()));
    }
    server.vymazZaznam();

    // Record the order in which the windows are asked to close.
    struct Zaznam : QObject {
      std::vector<std::string> poradie;
      // Returns false, so the windows still get the event and really close. A filter on the
      // application also sees events for QWindow objects; isWidgetType() keeps those out of the
      // list.
      bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Close && o->isWidgetType()) poradie.push_back(o->objectName().toStdString());
        return false;
      }
    } zaznam;
    qApp->installEventFilter(&zaznam);
    orbtest::ovladac<QAction>(f, "Zavrieprogram1")->trigger();
    qApp->removeEventFilter(&zaznam);
    // Logout travels over the network, so it has to finish before the server's commands are read.
    ASSERT_TRUE(orbtest::vybavSiet());

    EXPECT_EQ(server.prikazy(), p.prikazy);
    EXPECT_EQ(zaznam.poradie,
              (std::vector<std::string>{"TForm1", "TForm3", "TForm2", "TForm4", "TForm5", "TForm6"}));
    EXPECT_FALSE(f.isVisible());
    for (QWidget* w : ostatneOkna()) EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_TRUE(QFile::exists(adresar.cesta() + "/orbeta.ini"));
    EXPECT_TRUE(zlyhania.empty());
    // Nothing fires after the close: no poll, countdown, end watch or pending error.
    for (QTimer* t : {orbtest::casovacPollu(), orbtest::ovladac<QTimer>(f, "phpTimer"), orbtest::casovacOdpoctu(), orbtest::ovladac<QTimer>(f, "Timer4"),
                      orbtest::ovladac<QTimer>(f, QStringLiteral("PrekresliTimer"))})
      EXPECT_FALSE(t->isActive()) << t->interval();
    zrusOkna();
  }
}
