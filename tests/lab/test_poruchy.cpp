// Faults of the laboratory under a running session, with the real orbeta-lab process: killed,
// too slow (stopped with SIGSTOP), restarted between two polls.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <signal.h>

#include "session/relaciamodel.h"
#include "app/aplikacia.h"
#include "ovladace/bezpecne.h"
#include "app/okna.h"
#include "app/orbeta.h"
#include "common/pomocky.h"
#include "common/ovladac.h"
#include "measuring/uMeasuring.h"
#include "measuring/ulozene.h"
#include "session/sprava.h"
#include "session/uLogin.h"
#include "shared/cvars.h"
#include "web/spojenie.h"
#include "shared/hlasenia.h"
#include "web/phpcomm.h"

using namespace orb;

namespace {

class Poruchy : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const QString& f : QDir(QStringLiteral(ORB_LAB_DATA)).entryList(QDir::Files))
      QFile::copy(QStringLiteral(ORB_LAB_DATA "/") + f, data.path() + QLatin1Char('/') + f);
    spustiLab(0);
    orbtest::resetStavu();
    Spojenie::hlavne().nastavAdresu(QStringLiteral("http://127.0.0.1:%1").arg(port));
    vytvorOkna();
    orbtest::vybavSiet();
    f1 = okna().Form1;
    for (QTimer* t : {orbtest::casovacPollu(), orbtest::casovacOdpoctu(), orbtest::ovladac<QTimer>(*f1, "Timer4"), orbtest::ovladac<QTimer>(*f1, "phpTimer")}) t->stop();
    orbtest::relacia().pauza = [](int, std::function<void()> k) { k(); };
    ASSERT_EQ(cv().katalogPrvkov[11].oznacenie, QStringLiteral("U1"));
  }
  void TearDown() override {
    zrusOkna();
    orbtest::resetStavu();
    casoveLimity() = CasoveLimity{};
    zastavLab();
  }

  // Starts the laboratory (port 0: a free one) and waits for the line that says where it listens.
  void spustiLab(int naPorte) {
    lab = std::make_unique<QProcess>();
    lab->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    lab->start(QStringLiteral(ORB_LAB_PROGRAM),
               {QStringLiteral("--data"), data.path(), QStringLiteral("--port"), QString::number(naPorte)});
    QByteArray vystup;
    while (!vystup.contains('\n') && lab->waitForReadyRead(10000)) vystup += lab->readAll();
    const qsizetype dvojbodka = vystup.lastIndexOf(':');
    ASSERT_TRUE(vystup.contains("listening on") && dvojbodka > 0) << vystup.toStdString();
    port = vystup.mid(dvojbodka + 1).trimmed().toInt();
    ASSERT_GT(port, 0);
  }
  void zastavLab() {
    if (!lab) return;
    ::kill(static_cast<pid_t>(lab->processId()), SIGCONT);
    lab->kill();
    lab->waitForFinished();
    lab.reset();
  }

  // Login with a voltage source and a voltmeter placed, one poll, one saved reading.
  void meraj() {
    auto& c = cv();
    orbtest::sloty()[1] = {32, 11, 1};
    orbtest::sloty()[2] = {34, 31, 1};
    orbtest::pocet() = 2;
    c.pouzitePrvky[11] = c.pouzitePrvky[31] = 1;
    orbtest::nastavStav(1);
    f1->updateGUI();
    f1->connectionClick();
    ASSERT_TRUE(orbtest::vybavSiet());
    okna().Form3->Edit1->setText(QStringLiteral("student"));
    okna().Form3->Edit2->setText(QStringLiteral("orbeta"));
    okna().Form3->Label2Click();
    ASSERT_TRUE(orbtest::vybavSiet());
    ASSERT_EQ(orbtest::relacia().stav(), 3) << orbtest::cakajucaChyba().text.toStdString();
    f1->Timer3stavServeraTimer();
    ASSERT_TRUE(orbtest::vybavSiet());
    ASSERT_TRUE(Spojenie::hlavne().odpovedOk());
    ASSERT_EQ(orbtest::merania().uloz(), 1);
    ulozene = orbtest::merania().tabulka();
    hooks().zaznam.clear();
  }

  // A timer tick as the running program makes it: a failure that leaves the handler goes to the
  // report at its boundary; then the error timer ticks twice.
  void tik(void (TForm1::*handler)()) {
    TForm1* okno = f1;  // the window itself, not the fixture, goes into the handler
    bezpecneVykonaj([okno, handler] { (okno->*handler)(); });
    ASSERT_TRUE(orbtest::vybavSiet());
    f1->phpTimerTimer();
    f1->phpTimerTimer();
  }
  void poll() { tik(&TForm1::Timer3stavServeraTimer); }
  void prihlas() {
    f1->connectionClick();
    ASSERT_TRUE(orbtest::vybavSiet());
    okna().Form3->Edit1->setText(QStringLiteral("student"));
    okna().Form3->Edit2->setText(QStringLiteral("orbeta"));
    okna().Form3->Label2Click();
    ASSERT_TRUE(orbtest::vybavSiet());
  }

  // One "Chyba spojenia" with this in its text; the session goes on, polled, with its schema and
  // readings.
  void overJednuSpravuARelaciu(const QString& vTexte) {
    ASSERT_EQ(hooks().zaznam.size(), 1u);
    EXPECT_EQ(hooks().zaznam[0].titulok, QStringLiteral("Chyba spojenia"));
    EXPECT_TRUE(hooks().zaznam[0].text.contains(vTexte)) << hooks().zaznam[0].text.toStdString();
    EXPECT_EQ(orbtest::relacia().stav(), 3);
    EXPECT_TRUE(orbtest::casovacPollu()->isActive());
    EXPECT_TRUE(f1->isEnabled());
    EXPECT_EQ(orbtest::sloty()[1], (umiestnenie{32, 11, 1}));
    EXPECT_EQ(orbtest::sloty()[2], (umiestnenie{34, 31, 1}));
    EXPECT_EQ(orbtest::merania().pocet(), 1);
    EXPECT_EQ(orbtest::merania().tabulka(), ulozene);
  }
  // Three polls that fail: the interval after each.
  std::vector<int> triNeuspesnePolly() {
    std::vector<int> intervaly;
    for (int i = 0; i < 3; ++i) {
      poll();
      intervaly.push_back(orbtest::casovacPollu()->interval());
    }
    return intervaly;
  }

  QTemporaryDir data;
  std::unique_ptr<QProcess> lab;
  int port = 0;
  orbtest::DocasnyAdresar adresar;
  TForm1* f1 = nullptr;
  UlozeneHodnoty::Tabulka ulozene;
};

}  // namespace

TEST_F(Poruchy, KilledLabGivesOneMessageAndTheSessionWaitsUntilTheRestartedLabRefusesIt) {
  meraj();
  const MeraneHodnoty zobrazene = orbtest::merania().zobrazene();
  lab->kill();
  lab->waitForFinished();
  EXPECT_EQ(triNeuspesnePolly(), (std::vector<int>{3000, 6000, 12000}));
  overJednuSpravuARelaciu(QStringLiteral("nedostupný"));
  EXPECT_EQ(orbtest::merania().zobrazene(), zobrazene);

  // The restarted laboratory no longer knows the session: it ends, and the polling finds the
  // laboratory free.
  spustiLab(port);
  poll();
  EXPECT_EQ(orbtest::relacia().stav(), 0);
  ASSERT_EQ(hooks().zaznam.size(), 2u);
  EXPECT_EQ(hooks().zaznam[1].titulok, QStringLiteral("Odpojený"));
  EXPECT_EQ(orbtest::casovacPollu()->interval(), 3000);
  poll();
  EXPECT_EQ(orbtest::relacia().stav(), 1);
}

TEST_F(Poruchy, SlowLabGivesOneMessageThenTheReadingsReturn) {
  meraj();
  casoveLimity().celkomMs = 500;
  ::kill(static_cast<pid_t>(lab->processId()), SIGSTOP);
  EXPECT_EQ(triNeuspesnePolly(), (std::vector<int>{3000, 6000, 12000}));
  ::kill(static_cast<pid_t>(lab->processId()), SIGCONT);
  overJednuSpravuARelaciu(QStringLiteral("neodpovedá"));

  orbtest::ovladac<QPlainTextEdit>(*f1, "Memo1")->clear();
  orbtest::merania().vymazZobrazene();
  poll();
  EXPECT_TRUE(Spojenie::hlavne().odpovedOk());
  EXPECT_FALSE(orbtest::merania().zobrazene().zdroje[1].isEmpty());
  EXPECT_FALSE(orbtest::ovladac<QPlainTextEdit>(*f1, "Memo1")->toPlainText().trimmed().isEmpty());
  EXPECT_EQ(orbtest::casovacPollu()->interval(), 3000);
  EXPECT_EQ(hooks().zaznam.size(), 1u);
}

TEST_F(Poruchy, FailedStatusPollThenLoginPollsTheSession) {
  casoveLimity().celkomMs = 500;
  orbtest::casovacPollu()->start();
  ::kill(static_cast<pid_t>(lab->processId()), SIGSTOP);
  poll();
  ::kill(static_cast<pid_t>(lab->processId()), SIGCONT);
  EXPECT_FALSE(orbtest::casovacPollu()->isActive());
  ASSERT_EQ(hooks().zaznam.size(), 1u);
  casoveLimity() = CasoveLimity{};

  meraj();  // logs in and polls once
  EXPECT_TRUE(orbtest::casovacPollu()->isActive());
  orbtest::merania().vymazZobrazene();
  poll();
  EXPECT_TRUE(Spojenie::hlavne().odpovedOk());
  EXPECT_FALSE(orbtest::merania().zobrazene().zdroje[1].isEmpty());
  EXPECT_TRUE(hooks().zaznam.empty());
}

TEST_F(Poruchy, CountdownEndsWhileTheLabHangs) {
  meraj();
  orb::RelaciaSkusky::nastavZostatok(1);
  tik(&TForm1::Timer1Timer);
  ASSERT_EQ(orbtest::ovladac<QLabel>(*f1, "Label45")->text(), QStringLiteral("00:00"));
  casoveLimity().celkomMs = 500;
  ::kill(static_cast<pid_t>(lab->processId()), SIGSTOP);
  for (int i = 0; i < 3; ++i) {
    tik(&TForm1::Timer4Timer);
    tik(&TForm1::Timer1Timer);
  }
  ::kill(static_cast<pid_t>(lab->processId()), SIGCONT);
  EXPECT_EQ(Spojenie::hlavne().zlyhaniZaSebou(), 1);  // one Logout attempt, nothing retried
  EXPECT_EQ(orbtest::relacia().stav(), 0);
  EXPECT_FALSE(okna().Form2->isVisible());
  EXPECT_TRUE(orbtest::ovladac<QLabel>(*f1, "Label45")->text().isEmpty());
  EXPECT_FALSE(orbtest::casovacOdpoctu()->isActive());
  EXPECT_TRUE(orbtest::casovacPollu()->isActive());
  ASSERT_EQ(hooks().zaznam.size(), 1u);
  EXPECT_EQ(hooks().zaznam[0].titulok, QStringLiteral("Chyba spojenia"));
}

// "Reštart spojenia" during a session keeps it: the readings go on, its end logs out at the
// laboratory, and the next login runs its full time.
TEST_F(Poruchy, RestartDuringASessionKeepsItThenANewLoginRunsItsFullTime) {
  meraj();
  f1->Retartspojenia1Click();
  ASSERT_TRUE(orbtest::vybavSiet());
  EXPECT_EQ(orbtest::relacia().stav(), 3);
  orbtest::merania().vymazZobrazene();
  poll();
  EXPECT_TRUE(Spojenie::hlavne().odpovedOk());
  EXPECT_FALSE(orbtest::merania().zobrazene().voltmetre[1].isEmpty());
  orb::RelaciaSkusky::nastavZostatok(1);
  tik(&TForm1::Timer1Timer);
  ASSERT_EQ(orbtest::ovladac<QLabel>(*f1, "Label45")->text(), QStringLiteral("00:00"));
  tik(&TForm1::Timer4Timer);
  ASSERT_EQ(orbtest::relacia().stav(), 0);
  // Logged out: the laboratory is free at once, not only after its own time-out.
  poll();
  ASSERT_EQ(orbtest::relacia().stav(), 1);

  prihlas();
  ASSERT_EQ(orbtest::relacia().stav(), 3);
  EXPECT_GT(orbtest::relacia().zostava(), 60);
  EXPECT_EQ(orbtest::ovladac<QLabel>(*f1, "Label45")->text(), formatCasu(orbtest::relacia().zostava()));
  tik(&TForm1::Timer4Timer);
  EXPECT_EQ(orbtest::relacia().stav(), 3);
  poll();
  EXPECT_TRUE(Spojenie::hlavne().odpovedOk());
  EXPECT_TRUE(hooks().zaznam.empty());
}

TEST_F(Poruchy, RestartedLabRefusesTheOldCodeAndTheSessionEnds) {
  meraj();
  zastavLab();
  spustiLab(port);
  poll();
  EXPECT_EQ(orbtest::relacia().stav(), 0);
  ASSERT_EQ(hooks().zaznam.size(), 1u);
  EXPECT_EQ(hooks().zaznam[0].titulok, QStringLiteral("Odpojený"));
  EXPECT_EQ(hooks().zaznam[0].text, QStringLiteral("Meranie bolo ukončené zo strany servera!"));
  EXPECT_EQ(orbtest::sloty()[1], (umiestnenie{32, 11, 1}));
  EXPECT_EQ(orbtest::merania().pocet(), 1);
}
