// What a student meets around the measurement: a report no program opens, the task panel
// brought back, the task file written, the element type list, the instruments window's place.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/okna.h"
#include "app/orbeta.h"
#include "common/ovladac.h"
#include "ovladace/ovladace.h"
#include "common/ovladac.h"
#include "app/soknami.h"
#include "measuring/report.h"
#include "measuring/uMeasuring.h"
#include "measuring/uUloha.h"
#include "measuring/uloha.h"
#include "measuring/merania.h"
#include "schema/schema.h"
#include "shared/cvars.h"
#include "shared/hlasenia.h"

using namespace orb;

namespace {

class PrvePouzitieOkna : public orbtest::SOknami {
 protected:
  void TearDown() override {
    reportHooks() = {};
    dialogyUlohy() = DialogyUlohy{};
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<QMessageBox*>(w)) delete w;
    SOknami::TearDown();
  }
  // The program's messages that wait for nobody, shown now.
  static std::vector<QMessageBox*> spravy() {
    std::vector<QMessageBox*> r;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* m = qobject_cast<QMessageBox*>(w); m && m->isVisible()) r.push_back(m);
    return r;
  }
};

}  // namespace

// A report that no program opens says where it lies, over the window the user acted in, and
// its button opens the folder.
TEST_F(PrvePouzitieOkna, AReportNoProgramOpensSaysWhereItIs) {
  std::vector<QString> otvarane;
  bool otvori = false;
  reportHooks().otvor = [&](const QString& c) {
    otvarane.push_back(c);
    return otvori;
  };
  adresar.zapis(QStringLiteral("template.html"), QByteArray("<#Name>"));
  TForm2& m = *okna().Form2;
  m.show();
  m.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
  QTest::keyClick(m.genReportL, Qt::Key_Space);
  ASSERT_EQ(otvarane.size(), 1u);
  const auto s = spravy();
  ASSERT_EQ(s.size(), 1u);
  const QString priecinok = QDir::toNativeSeparators(QFileInfo(otvarane[0]).absolutePath());
  EXPECT_TRUE(s[0]->text().contains(priecinok)) << s[0]->text().toStdString();
  EXPECT_TRUE(s[0]->text().contains(QStringLiteral("report.html")));
  EXPECT_EQ(s[0]->parentWidget(), &m);
  EXPECT_FALSE(s[0]->isModal());

  QPushButton* otvor = nullptr;
  for (QAbstractButton* b : s[0]->buttons())
    if (b->text() == QStringLiteral("Otvoriť priečinok")) otvor = qobject_cast<QPushButton*>(b);
  ASSERT_NE(otvor, nullptr);
  otvor->click();
  ASSERT_EQ(otvarane.size(), 2u);
  EXPECT_EQ(QDir::toNativeSeparators(otvarane[1]), priecinok);
  EXPECT_TRUE(s[0]->isVisible()) << "the path stays to be read";

  // Opened: no message.
  s[0]->close();
  otvori = true;
  QTest::keyClick(m.genReportL, Qt::Key_Space);
  EXPECT_EQ(otvarane.size(), 3u);
  EXPECT_TRUE(spravy().empty());
}

// The task panel closed by its own button comes back by "Úloha" → "Zobraziť úlohu" (after the
// menu's other items, usable while a task is open); the task file written is told.
TEST_F(PrvePouzitieOkna, TheTaskPanelComesBackAndTheWrittenTaskIsTold) {
  TForm1& f = *okna().Form1;
  auto akcia = [&](const char* meno) { return orbtest::ovladac<QAction>(f, QString::fromLatin1(meno)); };
  QAction* zobrazit = akcia("ZobrazitUlohu1");
  // Followed only by "Vytvoriť úlohu zo simulácie…", the newer item.
  const auto akcie = orbtest::ovladac<QMenu>(f, QStringLiteral("Uloha1"))->actions();
  ASSERT_GE(akcie.size(), 2);
  EXPECT_EQ(akcie[akcie.size() - 2], zobrazit);
  EXPECT_EQ(akcie.back(), akcia("VytvoritUlohuZoSimulacie1"));
  EXPECT_EQ(zobrazit->text(), QStringLiteral("Zobraziť úlohu"));
  EXPECT_FALSE(zobrazit->isEnabled());

  adresar.zapis(QStringLiteral("u.orbu"),
                R"({"verzia": 1, "nazov": "Delič", "kroky": [{"zdroje": {"U1": 10}}]})");
  dialogyUlohy().otvor = [&](QWidget*, const QString&) { return adresar.cesta() + QStringLiteral("/u.orbu"); };
  akcia("OtvoritUlohu1")->trigger();
  ASSERT_TRUE(orbtest::uloha().uloha());
  TUloha* panel = f.findChild<TUloha*>(QStringLiteral("TUloha"));
  ASSERT_TRUE(panel && panel->isVisible());
  panel->close();
  ASSERT_FALSE(panel->isVisible());
  ASSERT_TRUE(zobrazit->isEnabled());
  zobrazit->trigger();
  EXPECT_TRUE(panel->isVisible());
  akcia("ZavrietUlohu1")->trigger();
  EXPECT_FALSE(zobrazit->isEnabled());
  EXPECT_FALSE(panel->isVisible());

  // "Vytvoriť úlohu z meraní…": the file written is named in a message.
  ASSERT_TRUE(orbtest::schema().pridajPrvok(11, 32));
  ASSERT_TRUE(orbtest::schema().pridajPrvok(31, 100));
  for (int id : {11, 31}) cv().katalogPrvkov[id].oznacenie = id == 11 ? QStringLiteral("U1") : QStringLiteral("V1");
  MeraneHodnoty h;
  h.zdroje[1] = QStringLiteral("10");
  h.voltmetre[1] = QStringLiteral("5.000");
  orbtest::zobraz(h);
  orbtest::merania().uloz();
  const QString cesta = adresar.cesta() + QStringLiteral("/nova");
  dialogyUlohy().uloz = [&](QWidget*, const QString&) { return cesta; };
  akcia("VytvoritUlohu1")->trigger();
  ASSERT_TRUE(QFile::exists(cesta + QStringLiteral(".orbu")))
      << (hooks().zaznam.empty() ? "" : hooks().zaznam.back().text.toStdString());
  const auto s = spravy();
  ASSERT_EQ(s.size(), 1u);
  EXPECT_TRUE(s[0]->text().contains(QDir::toNativeSeparators(cesta + QStringLiteral(".orbu"))));
}

// "Vytvoriť úlohu zo simulácie…" stands in the menu "Úloha" and is handled by the prediction: the
// item asks for the steps; cancelled, nothing follows.
TEST_F(PrvePouzitieOkna, TheTaskFromSimulationItemAsksForTheSteps) {
  TForm1& f = *okna().Form1;
  QString titulok;
  QObject kontext;  // takes a pending answer with it
  std::function<void()> odpovedz = [&] {
    auto* d = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    if (!d) {
      QTimer::singleShot(0, &kontext, odpovedz);
      return;
    }
    titulok = d->windowTitle();
    d->reject();
  };
  QTimer::singleShot(0, &kontext, odpovedz);
  orbtest::ovladac<QAction>(f, QStringLiteral("VytvoritUlohuZoSimulacie1"))->trigger();
  EXPECT_EQ(titulok, QStringLiteral("Vytvoriť úlohu zo simulácie"));
  EXPECT_TRUE(spravy().empty());
}

// The element type list opens below its field, not over it with the current type under the
// pointer.
TEST_F(PrvePouzitieOkna, TheTypeListOpensBelowItsField) {
  TForm1& f = *okna().Form1;
  QComboBox* c = orbtest::ovladac<QComboBox>(f, QStringLiteral("TypPrvkuComboB"));
  c->clear();
  for (const char* t : {"Rezistory", "Cievky", "Kondenzátory", "Zdroje", "Meracie prístroje"})
    c->addItem(QString::fromUtf8(t));
  c->setEnabled(true);
  c->setCurrentIndex(3);
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  c->showPopup();
  QWidget* zoznam = c->view()->window();
  ASSERT_TRUE(QTest::qWaitFor([&] { return zoznam->isVisible(); }));
  EXPECT_GE(zoznam->geometry().top(), c->mapToGlobal(QPoint(0, c->height())).y() - 1);
  c->hidePopup();
}

// The instruments window keeps the place the user moved it to for the next start, in a file of
// its own: orbeta.ini keeps its keys.
TEST_F(PrvePouzitieOkna, TheInstrumentsWindowKeepsItsPlace) {
  TForm2* m = okna().Form2;
  m->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(m));
  const QPoint miesto(37, 51);
  m->move(miesto);
  m->hide();
  zrusOkna();
  vytvorOkna();
  EXPECT_EQ(okna().Form2->pos(), miesto);
  EXPECT_TRUE(QFile::exists(adresar.cesta() + QStringLiteral("/orbeta-okna.ini")));
  zrusOkna();
  if (QFile::exists(adresar.cesta() + QStringLiteral("/orbeta.ini"))) {
    EXPECT_FALSE(adresar.citaj(QStringLiteral("orbeta.ini")).contains("MeraciePristroje"));
  }

  // A place on no screen any more: centred again.
  adresar.zapis(QStringLiteral("orbeta-okna.ini"), "[MeraciePristroje]\nx=-5000\ny=9000\n");
  vytvorOkna();
  EXPECT_NE(okna().Form2->pos(), QPoint(-5000, 9000));
}
