// The handlers' boundary: a failure stops the handler, goes to the general error report and
// never passes through Qt's code; the program, its menu and its timers go on.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <functional>
#include <stdexcept>

#include "app/aplikacia.h"
#include "ovladace/bezpecne.h"
#include "app/okna.h"
#include "app/orbeta.h"
#include "app/schemaprikazy.h"
#include "common/ovladac.h"
#include "common/pomocky.h"
#include "common/testserver.h"
#include "schema/schema.h"
#include "schema/subory.h"
#include "shared/cvars.h"
#include "web/spojenie.h"
#include "web/phpcomm.h"

using namespace orb;

namespace {

class Hranica : public ::testing::Test {
 protected:
  void SetUp() override {
    orbtest::resetStavu();
    ASSERT_EQ(orbtest::zapisSuciastky(adresar.cesta()), 0);  // loading a schema redraws the canvas
    Spojenie::hlavne().nastavAdresu(QString::fromStdString(server.adresa()));
    povodnyZobrazovac_ = zobrazovacZlyhania();
    zobrazovacZlyhania() = [this](const QString& text) {
      // What is open when the message box would show: the menu must be gone by then.
      zlyhania.push_back(text);
      popupPriHlaseni.push_back(QApplication::activePopupWidget() != nullptr);
    };
  }
  void TearDown() override {
    dialogySchemy() = DialogySchemy{};
    zrusOkna();
    zobrazovacZlyhania() = povodnyZobrazovac_;
    orbtest::resetStavu();
  }

  orbtest::DocasnyAdresar adresar;
  orbtest::TestServer server;
  std::vector<QString> zlyhania;
  std::vector<bool> popupPriHlaseni;

 private:
  ZobrazovacZlyhania povodnyZobrazovac_;
};

}  // namespace

TEST_F(Hranica, AFailingHandlerIsReportedAtItsBoundary) {
  vytvorOkna();
  orbtest::vybavSiet();
  TForm1& f = *okna().Form1;
  struct Pripad {
    const char* nazov;
    std::function<void()> akcia;
    QString pending;  // part of the pending "Chyba spojenia" text, empty for none
    QString report;   // text of the general report, empty for none
  };
  const Pripad pripady[] = {
      {"success", [] {}, "", ""},
      {"transport", [] { throw ChybaSpojenia("Connection refused", ChybaSpojenia::Druh::Nedostupny); }, "nedostupný", ""},
      {"file", [] { throw ChybaSuboru(QStringLiteral("Súbor sa nedá zapísať")); }, "", "Súbor sa nedá zapísať"},
      {"anything", [] { throw 7; }, "", "Neznáma chyba"},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.nazov);
    zlyhania.clear();
    Spojenie::hlavne().vezmiChybu();
    Spojenie::hlavne().nastavVypadokOhlaseny(false);
    QObject vysielac;
    QString prijate;
    bool dobehol = false;
    // A signal with an argument, emitted from Qt's own code without an event: an exception that
    // left the handler would pass through that code and reach the test itself.
    QObject::connect(&vysielac, &QObject::objectNameChanged, &f, bezpecne([&](const QString& meno) {
                       prijate = meno;
                       p.akcia();
                       dobehol = true;
                     }));
    EXPECT_NO_THROW(vysielac.setObjectName(QStringLiteral("x")));
    EXPECT_EQ(prijate, "x");
    EXPECT_EQ(dobehol, p.pending.isEmpty() && p.report.isEmpty());
    EXPECT_EQ(Spojenie::hlavne().chyba().has_value(), !p.pending.isEmpty());
    if (!p.pending.isEmpty()) {
      EXPECT_EQ(orbtest::cakajucaChyba().titulok, "Chyba spojenia");
      EXPECT_TRUE(orbtest::cakajucaChyba().text.contains(p.pending)) << orbtest::cakajucaChyba().text.toStdString();
    }
    EXPECT_EQ(zlyhania, p.report.isEmpty() ? std::vector<QString>{} : std::vector<QString>{p.report});
    EXPECT_EQ(bezpecneVykonaj(p.akcia), dobehol);
  }
}

TEST_F(Hranica, FailedSaveFromTheMenuIsReported) {
  vytvorOkna();
  orbtest::vybavSiet();
  TForm1& f = *okna().Form1;
  dialogySchemy().uloz = [this](QWidget*) { return adresar.cesta() + QStringLiteral("/niet/a"); };
  EXPECT_NO_THROW(orbtest::ovladac<QAction>(f, "Uloischmu1")->trigger());
  ASSERT_EQ(zlyhania.size(), 1u);
  EXPECT_TRUE(zlyhania[0].contains(QStringLiteral("a.orb"))) << zlyhania[0].toStdString();
}

TEST_F(Hranica, FailedLoadFromTheSchemaMenuInTheEventLoop) {
  adresar.zapis(QStringLiteral("schemy/zla.orb"), QByteArray::fromHex("0a000000080000000200000001000000"));
  Schema dobra{};
  dobra[1] = {10, 201, 2};
  adresar.zapis(QStringLiteral("schemy/dobra.orb"), zostavSchemu(dobra));
  QString subor;
  dialogySchemy().otvor = [&](QWidget*, const QString& zaciatok) { return zaciatok + QStringLiteral("/") + subor; };

  vytvorOkna();

  orbtest::vybavSiet();
  TForm1& f = *okna().Form1;
  f.show();
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  ASSERT_TRUE(orbtest::schema().pridajPrvok(201, 40));
  const Schema pred = orbtest::sloty();

  // The user opens "&Schéma" on the menu bar and chooses "Načítať schému".
  QMenuBar* lista = f.menuBar();
  auto nacitajZMenu = [&] {
    QTest::mouseClick(lista, Qt::LeftButton, {}, lista->actionGeometry(orbtest::ovladac<QMenu>(f, "Schma1")->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return orbtest::ovladac<QMenu>(f, "Schma1")->isVisible(); }));
    // Down to the item, then Enter (the popup takes the keys).
    for (int i = 0; i < 3 && orbtest::ovladac<QMenu>(f, "Schma1")->activeAction() != orbtest::ovladac<QAction>(f, "Nataschmu1"); ++i) QTest::keyClick(orbtest::ovladac<QMenu>(f, "Schma1"), Qt::Key_Down);
    ASSERT_EQ(orbtest::ovladac<QMenu>(f, "Schma1")->activeAction(), orbtest::ovladac<QAction>(f, "Nataschmu1"));
    // The menu acts on the key press; it reports the key as handled only when its own code ran
    // to the end, which a failure passing through it would cut short.
    QKeyEvent stlacenie(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_TRUE(QApplication::sendEvent(orbtest::ovladac<QMenu>(f, "Schma1"), &stlacenie));
    EXPECT_TRUE(stlacenie.isAccepted());
    QKeyEvent pustenie(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(orbtest::ovladac<QMenu>(f, "Schma1"), &pustenie);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !orbtest::ovladac<QMenu>(f, "Schma1")->isVisible(); }));
  };

  subor = QStringLiteral("zla.orb");
  nacitajZMenu();
  ASSERT_EQ(zlyhania.size(), 1u);
  EXPECT_TRUE(zlyhania[0].contains(QStringLiteral("zla.orb"))) << zlyhania[0].toStdString();
  EXPECT_EQ(popupPriHlaseni, std::vector<bool>{false});
  EXPECT_EQ(orbtest::sloty(), pred);  // the handler stopped before touching the schema

  // The program goes on: the timers tick and the same menu loads a good file.
  bool tik = false;
  QTimer::singleShot(0, &f, [&] { tik = true; });
  EXPECT_TRUE(QTest::qWaitFor([&] { return tik; }));
  subor = QStringLiteral("dobra.orb");
  nacitajZMenu();
  EXPECT_EQ(zlyhania.size(), 1u);
  EXPECT_EQ(orbtest::sloty(), dobra);
  EXPECT_EQ(orbtest::pocet(), 1);
}
