// The notebook in the program: a session through the windows recorded, "Nová séria", recovery
// after an unclean exit, the close's note, and the window "Záznamy meraní".
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTimer>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QUndoStack>

#include <memory>

#include "ovladace/bezpecne.h"
#include "app/okna.h"
#include "app/orbeta.h"
#include "common/ovladac.h"
#include "editor/editor.h"
#include "ovladace/ovladace.h"
#include "app/zaznamnik.h"
#include "app/zaznamy.h"
#include "common/pomocky.h"
#include "common/ovladac.h"
#include "common/testserver.h"
#include "measuring/report.h"
#include "measuring/uMeasuring.h"
#include "schema/schema.h"
#include "schema/subory.h"
#include "schema/zmeny.h"
#include "session/relaciamodel.h"
#include "session/uLogin.h"
#include "shared/cvars.h"
#include "web/spojenie.h"
#include "shared/hlasenia.h"

using namespace orb;

namespace {

// 38 values; V1 (the seventh) reads `v1`.
std::string realne(const std::string& v1) {
  std::string r;
  for (int i = 1; i <= 38; ++i) r += (i == 7 ? v1 : std::string()) + ";";
  return r;
}

class ZaznamnikTest : public ::testing::Test {
 protected:
  void SetUp() override {
    orbtest::resetStavu();
    ASSERT_EQ(orbtest::zapisSuciastky(dir_.cesta()), 0);
    Spojenie::hlavne().nastavAdresu(QString::fromStdString(server_.adresa()));
    vytvorOkna();
    orbtest::vybavSiet();
    cv().katalogPrvkov[31].oznacenie = QStringLiteral("V1");
    cv().katalogPrvkov[11].oznacenie = QStringLiteral("U1");
    f1_ = okna().Form1;
    f2_ = okna().Form2;
    for (QTimer* t : {orbtest::casovacPollu(), orbtest::ovladac<QTimer>(*f1_, "Timer4"), orbtest::ovladac<QTimer>(*f1_, "phpTimer")}) t->stop();
    orbtest::relacia().pauza = [](int, std::function<void()> k) { k(); };
    reportHooks().otvor = [](const QString&) { return true; };
    reportHooks().suborCsv = [this](const QString&) { return dir_.cesta() + QStringLiteral("/h.csv"); };
    server_.nastav("Authentication", "SUCCESED;45;K1");
    server_.nastav("GetReal", realne("5.003"));
    server_.nastav("SetWish", realne("5.003"));
    server_.nastav("Logout", "OK");
    hooks().zaznam.clear();
  }
  void TearDown() override {
    z_.reset();
    reportHooks() = ReportHooks{};
    zrusOkna();
    orbtest::resetStavu();
  }
  QString cesta() const { return dir_.cesta() + QStringLiteral("/data/zapisnik.sqlite"); }

  // The notebook as the program makes it, opened and ready.
  void spusti() {
    z_.reset(vytvorZaznamnik(cesta()));
    z_->oznam = [this](const QString& t) { oznamy_ << t; };
    QSignalSpy otvoreny(z_.get(), &Zaznamnik::otvoreny);
    z_->spusti();
    ASSERT_TRUE(otvoreny.wait(10000));
    ASSERT_TRUE(z_->zapisnik().zapisuje());
  }
  // The program dies: the notebook goes without the close.
  void zomri() {
    ASSERT_TRUE(z_->zapisnik().dopis());
    z_.reset();
    // A killed program's lock stays behind, naming a process that no longer runs.
    QFile zamok(cesta() + QStringLiteral(".lock"));
    ASSERT_TRUE(zamok.open(QIODevice::WriteOnly));
    zamok.write("2147483647\norbeta\n" + QSysInfo::machineHostName().toUtf8() + "\n");
  }
  // The next start after zomri(): a fresh program state, its windows and its notebook.
  void zacniZnova() {
    zrusOkna();
    orbtest::resetStavu();
    vytvorOkna();
    orbtest::vybavSiet();
    f1_ = okna().Form1;
    f2_ = okna().Form2;
    spusti();
  }
  void poloz() {
    EditorSchemy* e = orbtest::ovladac<EditorSchemy>(*f1_, QStringLiteral("editorSchemy"));
    ASSERT_TRUE(e->zmenSchemu(std::make_unique<PridaniePrvku>(11, 32)));
    ASSERT_TRUE(e->zmenSchemu(std::make_unique<PridaniePrvku>(31, 40)));
  }
  void prihlas() {
    orbtest::nastavStav(1);
    f1_->updateGUI();
    f1_->connectionClick();
    ASSERT_TRUE(orbtest::vybavSiet());
    QTest::keyClicks(okna().Form3->Edit1, QStringLiteral("jozef"));
    okna().Form3->Label2Click();
    ASSERT_TRUE(orbtest::vybavSiet());
    ASSERT_TRUE(orbtest::relacia().meria());
  }
  void poll() {
    bezpecneVykonaj([this] { f1_->Timer3stavServeraTimer(); });
    ASSERT_TRUE(orbtest::vybavSiet());
  }
  void uloz(int krat) {
    for (int i = 0; i < krat; ++i) f2_->SaveValueL->klikni();
  }

  orbtest::DocasnyAdresar dir_;
  orbtest::TestServer server_;
  TForm1* f1_ = nullptr;
  TForm2* f2_ = nullptr;
  std::unique_ptr<Zaznamnik> z_;
  QStringList oznamy_;
};

TEST_F(ZaznamnikTest, ASessionThroughTheWindowsIsRecorded) {
  spusti();
  poloz();
  prihlas();
  orbtest::ovladac<QLineEdit>(*f1_, "Edit1")->setText(QStringLiteral("10"));
  bezpecneVykonaj([this] { f1_->Label17Click(); });
  ASSERT_TRUE(orbtest::vybavSiet());
  poll();
  poll();
  uloz(1);
  f2_->exportCsvL->klikni();
  f2_->Label28->klikni();  // "KONIEC"
  ASSERT_TRUE(orbtest::vybavSiet());
  ASSERT_TRUE(z_->zapisnik().dopis());

  CitacZapisnika c(cesta());
  const auto relacie = c.relacie();
  ASSERT_EQ(relacie.size(), 1u);
  const auto r = c.relacia(relacie[0].id);
  EXPECT_EQ(r->adresa, Spojenie::hlavne().adresa());
  EXPECT_EQ(r->pouzivatel, QStringLiteral("jozef"));
  EXPECT_EQ(r->minuty, 45);
  EXPECT_EQ(r->schema, zostavSchemu(orbtest::sloty()));
  EXPECT_EQ(r->dovod, QStringLiteral("odpojenie"));
  EXPECT_EQ(r->popis, QStringLiteral("U1 V1 (2 prvkov)"));
  EXPECT_EQ(r->citani, 2);
  ASSERT_EQ(c.nastavenia(r->id).size(), 1u);
  EXPECT_EQ(c.nastavenia(r->id)[0].zelane[1], QStringLiteral("10"));
  ASSERT_EQ(c.ulozene(r->id).size(), 1u);
  EXPECT_EQ(c.ulozene(r->id)[0].hodnoty.voltmetre[1], QStringLiteral("5.003"));
  ASSERT_EQ(c.vystupy(r->id).size(), 1u);
  EXPECT_EQ(c.vystupy(r->id)[0].druh, QStringLiteral("csv"));

  // Written out already: the close has nothing to say, and the run ends cleanly.
  f1_->close();
  EXPECT_TRUE(oznamy_.isEmpty());
  z_.reset();
  spusti();
  EXPECT_FALSE(z_->obnova);
  EXPECT_FALSE(z_->obnovaL->isVisibleTo(f1_));
}

// A run that records nothing never opens the notebook (SQLite stays unloaded); the first record
// opens it, and a second running program is told at its start, from the lock alone.
TEST_F(ZaznamnikTest, TheNotebookOpensWithItsFirstRecord) {
  spusti();
  EXPECT_FALSE(QFileInfo::exists(cesta()));
  EXPECT_TRUE(QFileInfo::exists(cesta() + QStringLiteral(".lock")));
  // The lock names the program and the machine: only its owner reads it, as the notebook.
  EXPECT_EQ(QFileInfo(cesta() + QStringLiteral(".lock")).permissions() &
                (QFileDevice::ReadGroup | QFileDevice::ReadOther),
            0);
  {
    Zapisnik druhy;
    std::optional<Otvorenie> o;
    QObject kontext;
    druhy.otvorPriPrvomZazname(cesta(), &kontext, [&o](const Otvorenie& v) { o = v; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return o.has_value(); }, 5000));
    EXPECT_EQ(o->stav, Otvorenie::Stav::Nedostupny);
    EXPECT_TRUE(o->sprava.contains(QStringLiteral("používa ho iný spustený program Orbeta"))) << qPrintable(o->sprava);
  }
  poloz();
  ASSERT_TRUE(z_->zapisnik().dopis());
  EXPECT_TRUE(QFileInfo::exists(cesta()));
  // Closed cleanly after a run that recorded nothing: no lock left, nothing offered next time.
  z_.reset();
  spusti();
  z_->zapisnik().uzavri();
  z_.reset();
  EXPECT_FALSE(QFileInfo::exists(cesta() + QStringLiteral(".lock")));
  spusti();
  EXPECT_FALSE(z_->obnova);
}

TEST_F(ZaznamnikTest, NewSeriesEmptiesTheSlotsAndKeepsTheFirstInTheNotebook) {
  spusti();
  poloz();
  prihlas();
  poll();
  uloz(10);
  EXPECT_EQ(f2_->pocetHodnotL->text(), QStringLiteral("10"));
  EXPECT_FALSE(f2_->SaveValueL->isEnabled());
  z_->NovaSeria1->trigger();
  EXPECT_EQ(orbtest::merania().pocet(), 0);
  EXPECT_EQ(f2_->pocetHodnotL->text(), QStringLiteral("0"));
  EXPECT_TRUE(f2_->SaveValueL->isEnabled());
  uloz(1);
  EXPECT_EQ(orbtest::merania().pocet(), 1);
  ASSERT_TRUE(z_->zapisnik().dopis());

  CitacZapisnika c(cesta());
  const auto ulozene = c.ulozene(c.relacie()[0].id);
  ASSERT_EQ(ulozene.size(), 11u);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(ulozene[i].poradie, i + 1);
    EXPECT_EQ(ulozene[i].seria, ulozene[0].seria);
  }
  EXPECT_EQ(ulozene[10].poradie, 1);
  EXPECT_NE(ulozene[10].seria, ulozene[0].seria);
  // The report of the stored session shows the last series.
  EXPECT_EQ(ulozeneNaReport(ulozene).hodnoty.size(), 1u);
}

TEST_F(ZaznamnikTest, AfterAnUncleanExitTheSchemaAndReadingsComeBack) {
  spusti();
  poloz();
  prihlas();
  poll();
  // The readings are saved beside a prediction (switched off first: none arrives meanwhile).
  orbtest::ovladac<QAction>(*f1_, "PredpovedNaScheme1")->setChecked(false);
  MeraneHodnoty predpoved;
  predpoved.voltmetre[1] = QStringLiteral("5.000");
  orbtest::merania().nastavPredpoved(predpoved);
  uloz(2);
  const Schema schema = orbtest::sloty();
  zomri();

  // The next start: a fresh program state, the offer in the top bar, no dialog.
  zacniZnova();
  ASSERT_TRUE(z_->obnova);
  EXPECT_TRUE(z_->obnovaL->isVisibleTo(f1_));
  // The catalogue's note shares the place in the top bar: the offer covers it, opaque, above it.
  EXPECT_TRUE(z_->obnovaL->geometry().contains(orbtest::ovladac<QLabel>(*f1_, "zdrojKatalogu")->geometry()));
  EXPECT_TRUE(z_->obnovaL->autoFillBackground());
  EXPECT_EQ(orbtest::ovladac<QWidget>(*f1_, "klientskaPlocha")->childAt(orbtest::ovladac<QLabel>(*f1_, "zdrojKatalogu")->geometry().center()), z_->obnovaL);
  EXPECT_TRUE(hooks().zaznam.empty());
  EXPECT_EQ(orbtest::pocet(), 0);

  z_->obnovaL->klikni();
  EXPECT_EQ(orbtest::sloty(), schema);
  EXPECT_EQ(orbtest::merania().pocet(), 2);
  EXPECT_EQ(orbtest::merania().ulozena(2).voltmetre[1], QStringLiteral("5.003"));
  EXPECT_EQ(orbtest::merania().predpovedUlozenej(2), predpoved) << "with the prediction it was saved with";
  EXPECT_EQ(f2_->pocetHodnotL->text(), QStringLiteral("2"));
  EXPECT_FALSE(z_->obnovaL->isVisibleTo(f1_));
  // One step of the history: one undo gives the empty canvas back.
  EXPECT_EQ(orbtest::ovladac<QUndoStack>(*f1_, QStringLiteral("zmenySchemy"))->count(), 1);
  orbtest::ovladac<QAction>(*f1_, QStringLiteral("Spat1"))->trigger();
  EXPECT_EQ(orbtest::pocet(), 0);

  // Restored and not yet in a report: the close says they are kept.
  f1_->close();
  ASSERT_EQ(oznamy_.size(), 1);
  EXPECT_TRUE(oznamy_[0].contains(QStringLiteral("zostávajú v zápisníku meraní"))) << oznamy_[0].toStdString();
}

// The close counts only the readings saved since the last CSV or report: those before are in it.
TEST_F(ZaznamnikTest, TheCloseCountsOnlyTheReadingsNotYetWrittenOut) {
  spusti();
  poloz();
  prihlas();
  poll();
  uloz(2);
  f2_->exportCsvL->klikni();
  uloz(1);
  f1_->close();
  ASSERT_EQ(oznamy_.size(), 1);
  EXPECT_TRUE(oznamy_[0].startsWith(QStringLiteral("Uložené hodnoty (1), ktoré ešte nie sú v reporte ani v CSV")))
      << oznamy_[0].toStdString();
}

// The same after an unclean exit: the restored readings that a CSV of that run holds are not
// counted again.
TEST_F(ZaznamnikTest, AfterAnUncleanExitTheCloseCountsOnlyTheRestoredReadingsNotYetWrittenOut) {
  spusti();
  poloz();
  prihlas();
  poll();
  uloz(2);
  f2_->exportCsvL->klikni();
  // The notebook orders by time to the millisecond: the next save comes later, as a user's does.
  const QDateTime csv = QDateTime::currentDateTime();
  QTRY_VERIFY(QDateTime::currentDateTime() > csv);
  uloz(1);
  zomri();

  zacniZnova();
  ASSERT_TRUE(z_->obnova);
  z_->obnovaL->klikni();
  ASSERT_EQ(orbtest::merania().pocet(), 3);
  f1_->close();
  ASSERT_EQ(oznamy_.size(), 1);
  EXPECT_TRUE(oznamy_[0].startsWith(QStringLiteral("Uložené hodnoty (1), ktoré ešte nie sú v reporte ani v CSV")))
      << oznamy_[0].toStdString();
}

TEST_F(ZaznamnikTest, TheRecordsWindowListsOpensAndLoads) {
  spusti();
  poloz();
  for (const char* v1 : {"1.000", "2.000", "3.000"}) {
    server_.nastav("GetReal", realne(v1));
    prihlas();
    poll();
    uloz(1);
    f2_->Label28->klikni();
    ASSERT_TRUE(orbtest::vybavSiet());
  }
  ASSERT_TRUE(z_->zapisnik().dopis());
  f1_->Novschma1Click();
  ASSERT_EQ(orbtest::pocet(), 0);
  QUndoStack* historia = orbtest::ovladac<QUndoStack>(*f1_, QStringLiteral("zmenySchemy"));
  const int kroky = historia->count();

  z_->ZaznamyMerani1->trigger();
  TZaznamy* w = z_->zaznamy;
  ASSERT_TRUE(w && w->isVisible());
  ASSERT_EQ(w->zoznam->model()->rowCount(), 3);
  // Newest first.
  const qint64 najnovsia = CitacZapisnika(cesta()).relacie()[0].id;
  w->otvorRelaciu(najnovsia);
  ASSERT_EQ(w->hodnoty->rowCount(), 2);  // the saved reading, the reading received
  QStringList hlavicky;
  for (int s = 0; s < w->hodnoty->columnCount(); ++s) hlavicky << w->hodnoty->horizontalHeaderItem(s)->text();
  const int v1 = static_cast<int>(hlavicky.indexOf(QStringLiteral("V1 [V]")));
  ASSERT_GE(v1, 0) << hlavicky.join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(w->hodnoty->item(0, v1)->text(), QStringLiteral("3.000"));

  w->csvB->click();
  const QByteArray csv = dir_.citaj(QStringLiteral("h.csv"));
  EXPECT_TRUE(csv.contains("3,000")) << csv.toStdString();
  EXPECT_EQ(orbtest::pocet(), 0) << "the program's own state is back";

  w->schemaB->click();
  EXPECT_EQ(orbtest::pocet(), 2);
  EXPECT_EQ(historia->count(), kroky + 1);

  // Searching by day: today has all three, yesterday none.
  w->lenDen->setChecked(true);
  EXPECT_EQ(w->zoznam->model()->rowCount(), 3);
  w->den->setDate(QDate::currentDate().addDays(-1));
  EXPECT_EQ(w->zoznam->model()->rowCount(), 0);
}

}  // namespace
