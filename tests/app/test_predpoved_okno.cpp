// The prediction on the schema with no laboratory: the installed catalogue serves, the source
// fields set the sources, the meters' boxes show what they would read.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "app/aplikacia.h"
#include "app/okna.h"
#include "app/orbeta.h"
#include "common/ovladac.h"
#include "common/pomocky.h"
#include "common/ovladac.h"
#include "common/testserver.h"
#include "editor/plocha.h"
#include "measuring/uUloha.h"
#include "schema/subory.h"
#include "shared/cvars.h"
#include "web/spojenie.h"
#include "shared/hlasenia.h"

using namespace orb;

namespace {

class PredpovedOkno : public ::testing::Test {
 protected:
  void SetUp() override {
    orbtest::resetStavu();
    // An address where nothing listens: the laboratory cannot be reached.
    {
      orbtest::TestServer zatvoreny;
      Spojenie::hlavne().nastavAdresu(QString::fromStdString(zatvoreny.adresa()));
    }
    povodny_ = zobrazovacZlyhania();
    zobrazovacZlyhania() = [](const QString&) {};  // the start-up's connection failure
  }
  void TearDown() override {
    zrusOkna();
    zobrazovacZlyhania() = povodny_;
    orbtest::resetStavu();
  }
  orbtest::DocasnyAdresar adresar;
  ZobrazovacZlyhania povodny_;
};

TEST_F(PredpovedOkno, BezLaboratoriaBoxyUkazuPredpoved) {
  ASSERT_EQ(orbtest::zapisSuciastky(adresar.cesta()), 0);  // the canvas is drawn with the schema
  spustiOkna();
  TForm1& f = *okna().Form1;
  ASSERT_TRUE(orbtest::vybavSiet());
  // The installed catalogue serves, marked in the top bar.
  EXPECT_EQ(cv().katalogPrvkov[31].oznacenie, QStringLiteral("V1"));
  ASSERT_NE(orbtest::ovladac<QLabel>(f, "zdrojKatalogu"), nullptr);
  EXPECT_TRUE(orbtest::ovladac<QLabel>(f, "zdrojKatalogu")->isVisible());
  EXPECT_EQ(orbtest::ovladac<QLabel>(f, "zdrojKatalogu")->text(), QStringLiteral("Katalóg prvkov: inštalovaný s programom"));

  f.nahradSchemu(citajSchemu(QStringLiteral(ORB_SCHEMY "/delic.orb")).sloty);
  // Outside a session the source field is open for the prediction, and Enter sends nothing.
  ASSERT_TRUE(orbtest::ovladac<QLineEdit>(f, "Edit1")->isEnabled());
  orbtest::ovladac<QLineEdit>(f, "Edit1")->setText(QStringLiteral("10"));
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return f.textyBoxov().contains(QStringLiteral("≈ 5.000 V")); }, 20000))
      << f.textyBoxov().join(QStringLiteral(" | ")).toStdString();
  EXPECT_TRUE(f.textyBoxov().contains(QStringLiteral("≈ 0.05000 A")));
  EXPECT_EQ(f.nakresleneBoxy(), f.textyBoxov());  // drawn on the canvas

  // Screen readers: the meter's item tells its prediction.
  QAccessibleInterface* plocha =
      QAccessible::queryAccessibleInterface(orbtest::ovladac<TPlocha>(f, QStringLiteral("Plocha")));
  ASSERT_NE(plocha, nullptr);
  bool najdeny = false;
  for (int i = 0; i < plocha->childCount(); ++i)
    if (plocha->child(i)->text(QAccessible::Description) == QStringLiteral("predpoveď 5.000 V")) najdeny = true;
  EXPECT_TRUE(najdeny);

  // Switched off, no boxes and the fields close again.
  orbtest::ovladac<QAction>(f, "PredpovedNaScheme1")->setChecked(false);
  EXPECT_TRUE(f.textyBoxov().filter(QStringLiteral("≈")).isEmpty());
  EXPECT_FALSE(orbtest::ovladac<QLineEdit>(f, "Edit1")->isEnabled());
}

// A task's expected values beside what the schema on the canvas would read at the step's
// settings: the simulated value is shown where it differs.
TEST_F(PredpovedOkno, PanelUlohyUkazujeSimulaciuPriOcakavanej) {
  ASSERT_EQ(orbtest::zapisSuciastky(adresar.cesta()), 0);
  spustiOkna();
  TForm1& f = *okna().Form1;
  ASSERT_TRUE(orbtest::vybavSiet());
  f.nahradSchemu(citajSchemu(QStringLiteral(ORB_SCHEMY "/delic.orb")).sloty);
  const QString cesta = adresar.cesta() + QStringLiteral("/delic.orbu");
  {
    QFile u(cesta);
    ASSERT_TRUE(u.open(QIODevice::WriteOnly));
    // Step 1 as the divider reads; step 2 expects what a different divider would.
    u.write(R"({"verzia": 1, "nazov": "Delič", "kroky": [
      {"zdroje": {"U1": 10}, "ocakavane": {"V1": "5 V ± 1 %"}},
      {"zdroje": {"U1": 20}, "ocakavane": {"V1": "12 V ± 1 %"}}]})");
  }
  const DialogyUlohy povodne = dialogyUlohy();
  dialogyUlohy().otvor = [&](QWidget*, const QString&) { return cesta; };
  orbtest::ovladac<QAction>(f, QStringLiteral("OtvoritUlohu1"))->trigger();
  dialogyUlohy() = povodne;
  const TUloha* panel = f.findChild<TUloha*>(QStringLiteral("TUloha"));
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return panel->zobrazene().contains(QStringLiteral("simulácia")); }, 20000))
      << panel->zobrazene().toStdString();
  const QString html = panel->zobrazene();
  EXPECT_TRUE(html.contains(QStringLiteral("V1 = 5 V ± 1 %</td>"))) << html.toStdString();
  EXPECT_TRUE(html.contains(QStringLiteral("V1 = 12 V ± 1 % (simulácia: 10 V)"))) << html.toStdString();
}

}  // namespace

