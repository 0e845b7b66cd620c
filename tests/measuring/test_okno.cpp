// The instruments window: which rows and tabs show, what the fields read, saving readings.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <unistd.h>

#include "session/relaciamodel.h"
#include "ovladace/ovladace.h"
#include "common/pomocky.h"
#include "measuring/uMeasuring.h"
#include "shared/cvars.h"

using namespace orb;

namespace {

// Drives the instruments window through the shared models, as the program does. The marks in
// cv().pouzitePrvky say which meters are placed, and FormActivate turns them into visible rows and
// tabs. Readings reach the fields from the measurement model or directly through updateUdajov, and
// a click on the save command goes back into the model, whose table is then read. Since the state
// is shared by the whole process, the fixture resets it around each test.
class OknoMeracov : public ::testing::Test {
 protected:
  void SetUp() override {
    orbtest::resetStavu();
    // Built after the reset, so the window starts from empty models and no placed meters.
    okno = std::make_unique<TForm2>(orbtest::merania(), orbtest::schema(), orbtest::relacia(), cv());
  }
  void TearDown() override {
    // The window goes before the shared state is reset; it listens to the models and must not be
    // alive while they are emptied.
    okno.reset();
    orbtest::resetStavu();
  }
  // Only adds marks, it clears none, and the window shows the change at its next activation.
  void umiestni(std::initializer_list<int> ids) {
    for (int id : ids) cv().pouzitePrvky[id] = 1;
  }
  std::unique_ptr<TForm2> okno;
};

}  // namespace

TEST_F(OknoMeracov, PlacedMetersArePackedFromTheTop) {
  struct Pripad {
    const char* nazov;
    std::vector<int> ids;
    std::vector<std::pair<int, int>> voltmetre;   // shown rows: row, field top
    std::vector<std::pair<int, int>> ampermetre;
  };
  // Shown rows close up in steps of 21 pixels from 5, whatever their own number: with V1 and V3
  // placed, row 3 stands at 5 + 21 = 26. Ids 31 to 40 are voltmeter rows 1 to 10, and ids 41 to 50
  // the ammeter rows.
  const Pripad pripady[] = {
      {"nothing placed", {}, {}, {}},
      {"V1 and V3", {31, 33}, {{1, 5}, {3, 26}}, {}},
      {"ammeters 42, 46, 50", {42, 46, 50}, {}, {{2, 5}, {6, 26}, {10, 47}}},
      {"seven voltmeters run past the panel",
       {31, 32, 33, 34, 35, 36, 40},
       {{1, 5}, {2, 26}, {3, 47}, {4, 68}, {5, 89}, {6, 110}, {10, 131}},
       {}},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.nazov);
    // One window serves all the cases, so marks left from the previous case would show extra rows.
    cv().pouzitePrvky.fill(0);
    for (int id : p.ids) cv().pouzitePrvky[id] = 1;
    okno->FormActivate();
    auto over = [&](const std::array<QLabel*, 11>& popisy, const std::array<QLineEdit*, 11>& polia,
                    const std::vector<std::pair<int, int>>& ocakavane) {
      for (int r = 1; r <= 10; ++r) {
        // A top of -1 means that the row is expected to be hidden.
        int top = -1;
        for (auto [riadok, t] : ocakavane)
          if (riadok == r) top = t;
        SCOPED_TRACE(r);
        // The window itself is never shown here, so isVisible() would be false for every row;
        // isVisibleTo() tells whether the row would show with it.
        EXPECT_EQ(polia[r]->isVisibleTo(okno.get()), top >= 0);
        EXPECT_EQ(popisy[r]->isVisibleTo(okno.get()), top >= 0);
        if (top < 0) continue;
        EXPECT_EQ(polia[r]->y(), top);
        EXPECT_EQ(popisy[r]->y(), top + 2);
        EXPECT_EQ(polia[r]->x(), 52);
        EXPECT_EQ(popisy[r]->x(), 17);
      }
    };
    over(okno->voltmetreL, okno->voltmetreE, p.voltmetre);
    over(okno->ampermetreL, okno->ampermetreE, p.ampermetre);
  }
}

// Row 4 is captioned "V7" and three ammeter rows share the caption "A4", so code must find a field
// by its row, never by its caption.
TEST_F(OknoMeracov, CaptionsAreTheLaboratorysNotTheRowNumbers) {
  const char* const v[] = {"V1", "V2", "V3", "V7", "V8", "V4", "V5", "V6", "V9", "V10"};
  const char* const a[] = {"A1", "A2", "A3", "A4", "A5", "A4", "A5", "A6", "A4", "A5"};
  for (int r = 1; r <= 10; ++r) {
    EXPECT_EQ(okno->voltmetreL[r]->text(), QLatin1String(v[r - 1]));
    EXPECT_EQ(okno->ampermetreL[r]->text(), QLatin1String(a[r - 1]));
  }
  EXPECT_EQ(okno->windowTitle(), QStringLiteral("Meracie prístroje"));
  EXPECT_EQ(okno->size(), QSize(730, 173));
}

TEST_F(OknoMeracov, OnlyW2ShowsItsFourReadingsInTheirRows) {
  MeraneHodnoty h;
  for (int j = 1; j <= 3; ++j)
    for (int k = 1; k <= 4; ++k) h.watmetre[j][k] = QStringLiteral("w%1k%2").arg(j).arg(k);
  orbtest::zobraz(h);
  okno->ClearFields();  // what the activation writes, alone
  umiestni({121});
  okno->FormActivate();
  // Tab indexes count from 0 while wTab counts from 1: W2, id 121, is tab 1 but wTab[2].
  for (int t = 0; t < 6; ++t) EXPECT_EQ(okno->wpgc->isTabVisible(t), t == 1) << t;
  EXPECT_EQ(okno->wpgc->currentIndex(), 1);
  EXPECT_TRUE(okno->wpgc->isVisibleTo(okno.get()));
  // Without any wattmeter no empty page stands over the region.
  cv().pouzitePrvky[121] = 0;
  okno->FormActivate();
  EXPECT_FALSE(okno->wpgc->isVisibleTo(okno.get()));
  umiestni({121});
  okno->FormActivate();
  EXPECT_TRUE(okno->wpgc->isVisibleTo(okno.get()));
  // Rows V, A, W, cos a from the top: voltage, current, power, power factor.
  const std::pair<int, const char*> riadky[] = {{5, "w2k3"}, {26, "w2k4"}, {48, "w2k2"}, {70, "w2k1"}};
  for (auto [top, hodnota] : riadky) {
    QLineEdit* pole = nullptr;
    // The field is looked up by its position, so the check covers what the user sees in each row
    // and not just the array it is stored in.
    for (auto* e : okno->wTab[2]->findChildren<QLineEdit*>())
      if (e->y() == top) pole = e;
    ASSERT_NE(pole, nullptr) << top;
    EXPECT_EQ(pole->text(), QLatin1String(hodnota)) << top;
  }
  // W1 is not placed: its fields are left as they were.
  EXPECT_TRUE(okno->watmetreE[1][2]->text().isEmpty());
}

TEST_F(OknoMeracov, RefreshWritesEveryFieldAndClearEmptiesThem) {
  MeraneHodnoty z;
  for (int r = 1; r <= 10; ++r) {
    z.voltmetre[r] = QStringLiteral("%1.5 V").arg(r);
    z.ampermetre[r] = QStringLiteral("0.0%1").arg(r);
  }
  z.watmetre[3][2] = QStringLiteral("7.25");
  okno->updateUdajov(z);  // hidden rows are written as well
  EXPECT_EQ(okno->voltmetreE[4]->text(), QStringLiteral("4.5 V"));  // the row captioned "V7"
  EXPECT_EQ(okno->ampermetreE[10]->text(), QStringLiteral("0.010"));
  EXPECT_EQ(okno->watmetreE[3][2]->text(), QStringLiteral("7.25"));
  EXPECT_TRUE(okno->voltmetreE[4]->isReadOnly());
  okno->ClearFields();
  for (int r = 1; r <= 10; ++r) {
    EXPECT_TRUE(okno->voltmetreE[r]->text().isEmpty());
    EXPECT_TRUE(okno->ampermetreE[r]->text().isEmpty());
  }
  EXPECT_TRUE(okno->watmetreE[3][2]->text().isEmpty());
}

// The event alone must cause the packing, as FormActivate is not called here. sendEvent delivers
// it at once, so no event loop has to run.
TEST_F(OknoMeracov, ActivatingTheWindowRepacks) {
  umiestni({33});
  QEvent aktivacia(QEvent::WindowActivate);
  QApplication::sendEvent(okno.get(), &aktivacia);
  EXPECT_TRUE(okno->voltmetreE[3]->isVisibleTo(okno.get()));
  EXPECT_EQ(okno->voltmetreE[3]->y(), 5);
  EXPECT_FALSE(okno->voltmetreE[1]->isVisibleTo(okno.get()));
}

// Without a usable W4 module the tab shows the link to the page, and the engine stays out of the
// process.
TEST_F(OknoMeracov, WithoutTheW4ModuleTheTabShowsTheLink) {
  orbtest::DocasnyAdresar adresar;
  // This file exists but holds plain text, so the loader itself has to fail, unlike in the case
  // where the path leads nowhere.
  adresar.zapis(QStringLiteral("orbeta-w4.so"), "not a library");
  struct Pripad {
    const char* nazov;
    QString modul;
  };
  const Pripad pripady[] = {{"missing", adresar.cesta() + QStringLiteral("/ziadny/orbeta-w4.so")},
                            {"not loadable", adresar.cesta() + QStringLiteral("/orbeta-w4.so")}};
  // As root the link shows anyway (the engine's sandbox); here it must be the module's absence.
  const bool sandboxNastaveny = qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX");
  // The old value is kept because the variable belongs to the whole process. Whether it was set at
  // all is remembered separately, since an unset variable and an empty one read the same here.
  const QByteArray sandbox = qgetenv("QTWEBENGINE_DISABLE_SANDBOX");
  if (::geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  cv().adresaURL = QStringLiteral("http://127.0.0.1:1/orb/soft/watta/uploaded/");
  umiestni({123});
  orbtest::nastavStav(3);  // the page is asked for only in a session
  for (const Pripad& p : pripady) {
    // The module's path is given at construction, so each case needs a window of its own in place
    // of the fixture's.
    okno = std::make_unique<TForm2>(orbtest::merania(), orbtest::schema(), orbtest::relacia(), cv(),
                                    PohladW4{.webovy = true, .modul = p.modul});
    okno->show();
    okno->FormActivate();
    ASSERT_EQ(okno->wpgc->currentIndex(), 3) << p.nazov;
    // wb4 holds either the web view or the label standing in for it; the cast gives null for
    // anything but a label.
    auto* odkaz = qobject_cast<QLabel*>(okno->wb4);
    ASSERT_NE(odkaz, nullptr) << p.nazov;
    EXPECT_TRUE(odkaz->isVisible()) << p.nazov;
    EXPECT_TRUE(odkaz->text().contains(QStringLiteral("href=\"http://127.0.0.1:1/orb/soft/watta/uploaded/w4.html\"")))
        << p.nazov << " " << odkaz->text().toStdString();
    EXPECT_FALSE(orbtest::nacitanaVProcese(QStringLiteral("libQt6WebEngine"))) << p.nazov;
  }
  if (sandboxNastaveny)
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", sandbox);
  else
    qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
}

// Each click saves the shown reading into the model, and the count beside the command follows. The
// tenth save fills the series and disables the command, so the eleventh click must change neither
// the model nor the count.
TEST_F(OknoMeracov, TenthSaveDisablesTheCommandForGood) {
  MeraneHodnoty z;
  z.zdroje[1] = QStringLiteral("5.01");
  z.zdroje[6] = QStringLiteral("230");
  z.voltmetre[10] = QStringLiteral("1.2");
  z.ampermetre[1] = QStringLiteral("0.33");
  z.watmetre[1][1] = QStringLiteral("0.98");
  z.watmetre[1][2] = QStringLiteral("12.5");
  z.watmetre[1][3] = QStringLiteral("230");
  orbtest::zobraz(z);
  okno->show();
  for (int i = 1; i <= 10; ++i) {
    EXPECT_TRUE(okno->SaveValueL->isEnabled()) << i;
    QTest::mouseClick(okno->SaveValueL, Qt::LeftButton);
    EXPECT_EQ(okno->pocetHodnotL->text(), QString::number(i));
    EXPECT_EQ(orbtest::merania().pocet(), i);
  }
  EXPECT_FALSE(okno->SaveValueL->isEnabled());
  QTest::mouseClick(okno->SaveValueL, Qt::LeftButton);
  EXPECT_EQ(orbtest::merania().pocet(), 10);
  EXPECT_EQ(okno->pocetHodnotL->text(), QStringLiteral("10"));

  const auto& u = orbtest::merania().tabulka();
  // The table is indexed by element id, then by the number of the save. A wattmeter's text joins
  // reading 2, the power, with reading 1 in brackets; reading 3, here "230", is left out.
  EXPECT_EQ(u[120][1], QStringLiteral("12.5W (0.98)"));
  EXPECT_EQ(u[121][1], QStringLiteral("W ()"));  // nothing arrived yet
  EXPECT_EQ(u[11][10], QStringLiteral("5.01"));
  // Source ids do not run on with the index: source 1 is stored under 11, but source 6 under 23.
  EXPECT_EQ(u[23][10], QStringLiteral("230"));
  EXPECT_EQ(u[40][1], QStringLiteral("1.2"));
  EXPECT_EQ(u[41][5], QStringLiteral("0.33"));
  EXPECT_TRUE(u[123][1].isEmpty());  // W4..W6 store nothing
  okno->hide();
}

// "REPORT" and "KONIEC" ask the main window, by a click or by Space on the focused command, each
// once and only for itself.
TEST_F(OknoMeracov, ReportAndEndAreAskedForBySignals) {
  QSignalSpy report(okno.get(), &TForm2::reportZiadany);
  QSignalSpy koniec(okno.get(), &TForm2::koniecZiadany);
  okno->show();
  struct Pripad {
    const char* nazov;
    TPopis* prikaz;
    bool klavesou;
    int reportov, koncov;
  };
  // The spies are not cleared between cases, so the expected counts are running totals. After
  // "KONIEC clicked" they are 1 and 1; Space on REPORT must raise only the first, to 2 and 1.
  const Pripad pripady[] = {
      {"REPORT clicked", okno->genReportL, false, 1, 0},
      {"KONIEC clicked", okno->Label28, false, 1, 1},
      {"REPORT by Space", okno->genReportL, true, 2, 1},
      {"KONIEC by Space", okno->Label28, true, 2, 2},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.nazov);
    if (p.klavesou) {
      // The command must hold the focus first, as it would after the user tabs to it.
      p.prikaz->setFocus(Qt::TabFocusReason);
      QTest::keyClick(p.prikaz, Qt::Key_Space);
    } else {
      QTest::mouseClick(p.prikaz, Qt::LeftButton);
    }
    EXPECT_EQ(report.count(), p.reportov);
    EXPECT_EQ(koniec.count(), p.koncov);
  }
}
