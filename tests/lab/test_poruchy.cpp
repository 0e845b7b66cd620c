// Faults of the laboratory under a running session, with the real orbeta-lab process: killed,
// too slow (stopped with SIGSTOP), restarted between two polls.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <signal.h>

#include "app/aplikacia.h"
#include "app/okna.h"
#include "app/orbeta.h"
#include "common/pomocky.h"
#include "measuring/ulozene.h"
#include "session/uLogin.h"
#include "shared/cvars.h"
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
    cv().adresaServera = QStringLiteral("http://127.0.0.1:%1").arg(port);
    vytvorOkna();
    f1 = okna().Form1;
    for (QTimer* t : {f1->Timer3stavServera, f1->Timer1, f1->Timer4, f1->phpTimer}) t->stop();
    f1->pauza = [](int) {};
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
    c.schema[1] = {32, 11, 1};
    c.schema[2] = {34, 31, 1};
    c.pocetUmiestneni = 2;
    c.pouzitePrvky[11] = c.pouzitePrvky[31] = 1;
    c.stavServera = 1;
    f1->updateGUI();
    f1->connectionClick();
    okna().Form3->Edit1->setText(QStringLiteral("student"));
    okna().Form3->Edit2->setText(QStringLiteral("orbeta"));
    okna().Form3->Label2Click();
    ASSERT_EQ(c.stavServera, 3) << c.webChybaText.toStdString();
    f1->Timer3stavServeraTimer();
    ASSERT_TRUE(c.webOk);
    ASSERT_EQ(ulozNamerane(), 1);
    ulozene = c.ulozeneHodnoty;
    hooks().zaznam.clear();
  }

  // A poll as the running program makes it: a failure that leaves the handler goes to the
  // application's report; then the error timer ticks twice.
  void poll() {
    try {
      f1->Timer3stavServeraTimer();
    } catch (const std::exception& e) {
      ohlasZlyhanie(e);
    }
    f1->phpTimerTimer();
    f1->phpTimerTimer();
  }

  // One message and no polling until "Reštart spojenia"; the schema and the readings stay.
  void overJednuSpravuASchemu() {
    ASSERT_EQ(hooks().zaznam.size(), 1u);
    EXPECT_EQ(hooks().zaznam[0].titulok, QStringLiteral("Chyba spojenia"));
    EXPECT_FALSE(f1->Timer3stavServera->isActive());
    EXPECT_TRUE(f1->isEnabled());
    EXPECT_EQ(cv().schema[1], (umiestnenie{32, 11, 1}));
    EXPECT_EQ(cv().schema[2], (umiestnenie{34, 31, 1}));
    EXPECT_EQ(cv().pocetHodnot, 1);
    EXPECT_EQ(cv().ulozeneHodnoty, ulozene);
  }

  QTemporaryDir data;
  std::unique_ptr<QProcess> lab;
  int port = 0;
  orbtest::DocasnyAdresar adresar;
  TForm1* f1 = nullptr;
  decltype(Cvars::ulozeneHodnoty) ulozene;
};

}  // namespace

TEST_F(Poruchy, KilledLabGivesOneMessageAndReconnectsAfterRestart) {
  meraj();
  lab->kill();
  lab->waitForFinished();
  poll();
  overJednuSpravuASchemu();

  spustiLab(port);
  f1->Retartspojenia1Click();
  EXPECT_TRUE(f1->Timer3stavServera->isActive());
  f1->Timer3stavServera->stop();
  poll();
  EXPECT_EQ(cv().stavServera, 1);  // free again: the connect label offers a new session
  EXPECT_EQ(hooks().zaznam.size(), 1u);
}

TEST_F(Poruchy, SlowLabGivesOneMessageAndTheWindowStaysUsable) {
  meraj();
  casoveLimity().celkomMs = 500;
  ::kill(static_cast<pid_t>(lab->processId()), SIGSTOP);
  poll();
  ::kill(static_cast<pid_t>(lab->processId()), SIGCONT);
  overJednuSpravuASchemu();
}

TEST_F(Poruchy, RestartedLabRefusesTheOldCodeAndTheSessionEnds) {
  meraj();
  zastavLab();
  spustiLab(port);
  poll();
  EXPECT_EQ(cv().stavServera, 0);
  ASSERT_EQ(hooks().zaznam.size(), 1u);
  EXPECT_EQ(hooks().zaznam[0].titulok, QStringLiteral("Odpojený"));
  EXPECT_EQ(hooks().zaznam[0].text, QStringLiteral("Meranie bolo ukončené zo strany servera!"));
  EXPECT_EQ(cv().schema[1], (umiestnenie{32, 11, 1}));
  EXPECT_EQ(cv().pocetHodnot, 1);
}
