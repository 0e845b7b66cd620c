// The menu "Úloha" of the main window, with the file dialogs replaced: opening a task (its
// schema as one undoable step), a bad file, closing, and a task written from readings.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QUndoStack>

#include "app/okna.h"
#include "app/orbeta.h"
#include "common/ovladac.h"
#include "common/pomocky.h"
#include "editor/kontrola.h"
#include "common/testserver.h"
#include "measuring/uUloha.h"
#include "measuring/uloha.h"
#include "measuring/merania.h"
#include "schema/schema.h"
#include "schema/subory.h"
#include "shared/cvars.h"
#include "web/spojenie.h"
#include "shared/hlasenia.h"

using namespace orb;

namespace {

// Drives the task menu of the real main window against a temporary directory and a test server,
// with the two file dialogs swapped for lambdas that return a path held in the fixture. A test
// writes a task file, puts its path in the fixture, triggers the menu action, then looks at the
// shared program state, the undo stack, the panel and the recorded messages. That state is global,
// so it is reset before and after each test.
class MenuUlohy : public ::testing::Test {
 protected:
  void SetUp() override {
    orbtest::resetStavu();
    ASSERT_EQ(orbtest::zapisSuciastky(dir_.cesta()), 0);  // loading a schema redraws the canvas
    // Set before the windows are created, so that requests they make go to the test server.
    Spojenie::hlavne().nastavAdresu(QString::fromStdString(server_.adresa()));
    vytvorOkna();
    orbtest::vybavSiet();
    f_ = okna().Form1;
    // The lambda reads the member when the dialog would open, not now, so a test can change the
    // path between two triggers.
    dialogyUlohy().otvor = [this](QWidget*, const QString&) { return otvor_; };
    dialogyUlohy().uloz = [this](QWidget*, const QString&) { return uloz_; };
    // Gives the catalogue designations that the task files refer to; element 7, placed next, is
    // therefore R7.
    for (auto [id, ozn] : {std::pair{3, "R3"}, {60, "R11"}, {7, "R7"}}) cv().katalogPrvkov[id].oznacenie = QString::fromLatin1(ozn);
    ASSERT_TRUE(orbtest::schema().pridajPrvok(7, 5));
    // The task below names its schema by a bare file name, so a copy lies in the directory where
    // the task files are written.
    QFile::copy(QStringLiteral(ORB_SCHEMY "/delic.orb"), dir_.cesta() + QStringLiteral("/delic.orb"));
    // Drops whatever the set-up recorded, so that a test can count the messages of its own actions
    // from zero.
    hooks().zaznam.clear();
  }
  // The replaced dialogs hold a pointer to this fixture, so they must go back to the defaults
  // before it is destroyed.
  void TearDown() override {
    dialogyUlohy() = DialogyUlohy{};
    zrusOkna();
    orbtest::resetStavu();
  }
  // Writes the text into the temporary directory and returns the full path, ready to be handed out
  // by the replaced dialog.
  QString uloha(const char* meno, const QByteArray& text) {
    dir_.zapis(QString::fromLatin1(meno), text);
    return dir_.cesta() + QLatin1Char('/') + QString::fromLatin1(meno);
  }

  // The menu's items and the task panel, by their names.
  QAction* akcia(const char* meno) const { return orbtest::ovladac<QAction>(*f_, QString::fromLatin1(meno)); }
  // Null until a task is first opened; closing the task only hides the panel, so the pointer can
  // still be found afterwards.
  TUloha* panel() const { return f_->findChild<TUloha*>(QStringLiteral("TUloha")); }

  orbtest::DocasnyAdresar dir_;
  orbtest::TestServer server_;
  TForm1* f_ = nullptr;
  QString otvor_, uloz_;
};

// A valid task with a single step. The quoted key V1 occurs once in it, which lets the bad-file
// test spoil exactly one place.
const QByteArray kDelic = R"({"verzia": 1, "nazov": "Delič", "pokyny": ["Zmerajte."], "schema": "delic.orb",
  "kroky": [{"zdroje": {"U1": 10}, "ocakavane": {"V1": "5 V ± 2 %"}}]})";

TEST_F(MenuUlohy, TheMenuComesAfterTheOthersAndWithoutATaskNothingShows) {
  EXPECT_EQ(f_->menuBar()->actions().back(), orbtest::ovladac<QMenu>(*f_, QStringLiteral("Uloha1"))->menuAction());
  // The title may carry an ampersand marking the keyboard mnemonic, so it is removed before
  // comparing.
  EXPECT_EQ(orbtest::ovladac<QMenu>(*f_, QStringLiteral("Uloha1"))->title().remove(QLatin1Char('&')), QStringLiteral("Úloha"));
  EXPECT_EQ(akcia("OtvoritUlohu1")->text(), QStringLiteral("Otvoriť úlohu…"));
  EXPECT_EQ(akcia("VytvoritUlohu1")->text(), QStringLiteral("Vytvoriť úlohu z meraní…"));
  EXPECT_EQ(akcia("ZavrietUlohu1")->text(), QStringLiteral("Zavrieť úlohu"));
  EXPECT_FALSE(akcia("ZavrietUlohu1")->isEnabled());
  EXPECT_EQ(panel(), nullptr);
  otvor_.clear();  // a cancelled dialog
  akcia("OtvoritUlohu1")->trigger();
  EXPECT_FALSE(orbtest::uloha().uloha());
  EXPECT_EQ(panel(), nullptr);
}

TEST_F(MenuUlohy, OpeningLoadsTheSchemaAsOneUndoableStepAndShowsThePanel) {
  const Schema pred = orbtest::sloty();
  const int krokov = orbtest::ovladac<QUndoStack>(*f_, QStringLiteral("zmenySchemy"))->count();
  otvor_ = uloha("delic.orbu", kDelic);
  akcia("OtvoritUlohu1")->trigger();
  // On failure prints the last message the program recorded; the check for empty comes first
  // because back() on an empty container is undefined.
  ASSERT_TRUE(orbtest::uloha().uloha()) << (hooks().zaznam.empty() ? "" : hooks().zaznam.back().text.toStdString());
  EXPECT_EQ(orbtest::sloty(), citajSchemu(QStringLiteral(ORB_SCHEMY "/delic.orb")).sloty);
  EXPECT_EQ(orbtest::ovladac<QUndoStack>(*f_, QStringLiteral("zmenySchemy"))->count(), krokov + 1);
  ASSERT_TRUE(panel());
  EXPECT_TRUE(panel()->isVisible());
  EXPECT_TRUE(panel()->zobrazene().contains(QStringLiteral("Delič")));
  EXPECT_TRUE(panel()->zobrazene().contains(QStringLiteral("V1 = 5 V ± 2 %")));
  EXPECT_TRUE(akcia("ZavrietUlohu1")->isEnabled());
  // A single undo must bring back the whole earlier schema, which proves that loading was one step
  // and not one per element.
  orbtest::ovladac<QAction>(*f_, QStringLiteral("Spat1"))->trigger();
  EXPECT_EQ(orbtest::sloty(), pred);

  akcia("ZavrietUlohu1")->trigger();
  EXPECT_FALSE(orbtest::uloha().uloha());
  EXPECT_FALSE(panel()->isVisible());
  EXPECT_FALSE(akcia("ZavrietUlohu1")->isEnabled());
}

// The check's window, open, follows the task's allowed elements as a task opens and closes, with
// the schema left as it is (a task without a schema of its own).
TEST_F(MenuUlohy, TheOpenCheckFollowsTheTasksAllowedElements) {
  orbtest::ovladac<QAction>(*f_, QStringLiteral("Kontrola1"))->trigger();
  TKontrola* kontrola = f_->findChild<TKontrola*>();
  ASSERT_TRUE(kontrola && kontrola->isVisible());
  // Fetches the findings anew at each call, so the same lambda gives the count before, during and
  // after the task.
  auto nepovolene = [&] {
    int n = 0;
    for (const Nalez& x : kontrola->zobrazene()) n += x.druh == Nalez::NepovolenyPrvok;
    return n;
  };
  EXPECT_EQ(nepovolene(), 0);
  // Only R3 is allowed and no schema is named, so the R7 already placed stays and becomes the one
  // finding.
  otvor_ = uloha("bez-r7.orbu", R"({"verzia": 1, "nazov": "Bez R7", "povolene": ["R3"], "kroky": [{"zdroje": {"U1": 1}}]})");
  akcia("OtvoritUlohu1")->trigger();
  ASSERT_TRUE(orbtest::uloha().uloha()) << (hooks().zaznam.empty() ? "" : hooks().zaznam.back().text.toStdString());
  EXPECT_EQ(nepovolene(), 1);  // R7, placed in the set-up
  akcia("ZavrietUlohu1")->trigger();
  EXPECT_EQ(nepovolene(), 0);
}

TEST_F(MenuUlohy, ABadFileSaysWhatAndWhereAndLeavesTaskAndSchema) {
  otvor_ = uloha("dobra.orbu", R"({"verzia": 1, "nazov": "Prvá", "kroky": [{"zdroje": {"U1": 1}}]})");
  akcia("OtvoritUlohu1")->trigger();
  // The address is kept, not a copy: the comparison at the end shows that the very same task
  // object survived the failed opening.
  const Uloha* prva = orbtest::uloha().uloha();
  ASSERT_TRUE(prva);
  const Schema pred = orbtest::sloty();
  const int krokov = orbtest::ovladac<QUndoStack>(*f_, QStringLiteral("zmenySchemy"))->count();
  // Works on a copy because replace changes the array in place. The spoilt task still names a
  // schema, so loading it before the check of the steps would show up in the slots and the undo
  // count.
  otvor_ = uloha("zla.orbu", QByteArray(kDelic).replace("\"V1\"", "\"V11\""));
  akcia("OtvoritUlohu1")->trigger();
  // Exactly one message also shows that the good file opened before it without any.
  ASSERT_EQ(hooks().zaznam.size(), 1u);
  EXPECT_EQ(hooks().zaznam[0],
            (Hlasenie{QStringLiteral("Úloha"),
                      QStringLiteral("Úlohu „zla.orbu“ nemožno otvoriť. krok 1, kľúč „ocakavane.V11“: prístroj „V11“ v "
                                     "laboratóriu nie je.")}));
  EXPECT_EQ(orbtest::uloha().uloha(), prva);
  EXPECT_EQ(orbtest::sloty(), pred);
  EXPECT_EQ(orbtest::ovladac<QUndoStack>(*f_, QStringLiteral("zmenySchemy"))->count(), krokov);
}

TEST_F(MenuUlohy, CreatingFromReadingsWritesATaskThatOpens) {
  // Given without an extension; the file is expected under the name with .orbu added.
  uloz_ = dir_.cesta() + QStringLiteral("/nova");
  akcia("VytvoritUlohu1")->trigger();  // nothing saved yet
  ASSERT_EQ(hooks().zaznam.size(), 1u);
  EXPECT_EQ(hooks().zaznam[0].titulok, QStringLiteral("Vytvoriť úlohu z meraní"));
  EXPECT_FALSE(QFile::exists(uloz_ + QStringLiteral(".orbu")));

  orbtest::schema().nastavSchemu(citajSchemu(QStringLiteral(ORB_SCHEMY "/delic.orb")).sloty);
  MeraneHodnoty h;
  h.zdroje[1] = QStringLiteral("10.00");
  h.voltmetre[1] = QStringLiteral("5.000");
  // Saving takes no values of its own, so the reading has to be on display first.
  orbtest::zobraz(h);
  orbtest::merania().uloz();
  akcia("VytvoritUlohu1")->trigger();
  // Reads the written file back with the task reader: one saved reading must give one step, and
  // the text "10.00" of source 1 must come back as the number 10.0.
  const CitanieUlohy c = citajUlohu(cv().katalogPrvkov, uloz_ + QStringLiteral(".orbu"));
  ASSERT_TRUE(c.uloha) << c.chyba.toStdString();
  ASSERT_EQ(c.uloha->kroky.size(), 1u);
  EXPECT_EQ(c.uloha->kroky[0].zdroje[1], 10.0);
}

}  // namespace
