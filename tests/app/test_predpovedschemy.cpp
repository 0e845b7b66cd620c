// The prediction's part on its own: a bare client area and menu, the program's models, and the
// editor and the source and task panels it reads, with no main window around them.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

#include "app/modely.h"
#include "app/predpovedschemy.h"
#include "common/ovladac.h"
#include "common/pomocky.h"
#include "editor/editor.h"
#include "editor/panel.h"
#include "measuring/panelulohy.h"
#include "schema/ulozenykatalog.h"
#include "session/zdroje.h"
#include "shared/cvars.h"
#include "web/spojenie.h"

using namespace orb;
using orbtest::ovladac;

namespace {

constexpr int kV1 = 31;

MeraneHodnoty voltmeter(const QString& v1) {
  MeraneHodnoty h;
  h.voltmetre[1] = v1;
  return h;
}

class CastPredpovede : public ::testing::Test {
 protected:
  void SetUp() override {
    orbtest::resetStavu();
    cv().pracovnyAdresar = adresar.cesta();
    ASSERT_EQ(orbtest::zapisSuciastky(adresar.cesta()), 0);
    QSettings(adresar.cesta() + QStringLiteral("/orbeta-okna.ini"), QSettings::IniFormat)
        .setValue(QStringLiteral("Predpoved/tolerancia"), 20);
    hodnoty = moznosti.addAction(QStringLiteral("Hodnoty na schéme"));
    hodnoty->setCheckable(true);
    hodnoty->setChecked(true);
    Modely& m = modelyProgramu();
    EditorSchemy::Napojenie n;
    n.meria = [&m] { return m.relacia.meria(); };
    n.kresliNavrch = [this](QImage& platno, const QFont& pismo) {
      if (cast) cast->nakresliBoxy(platno, pismo);
    };
    n.nalezyKontroly = [this] { return cast->nalezyKontroly(); };
    panel = std::make_unique<PanelPrvkov>(&klient, m.schema, m.katalog.pripojenePrvky, m.texty);
    editor = std::make_unique<EditorSchemy>(&klient, &menuSchemy, m.schema, m.nastavenia, *panel, std::move(n));
    zdroje = new PanelZdrojov(&klient, m.relacia, m.merania, m.schema);
    panelUlohy = new PanelUlohy(&klient, m.uloha, m.merania, m.relacia, [] { return 0; });
    cast = std::make_unique<PredpovedSchemy>(klient, moznosti, *hodnoty, m.relacia, m.schema, m.merania, m.uloha,
                                             m.katalog, m.nastavenia, *editor, *zdroje, *panelUlohy);
  }
  void TearDown() override {
    cast.reset();
    editor.reset();
    panel.reset();
    orbtest::resetStavu();
  }
  // A voltmeter on the schema, placed behind the document's back: no prediction is asked for.
  static void polozVoltmeter() {
    orbtest::sloty()[1].bunka = 100;
    orbtest::sloty()[1].idPrvku = kV1;
    orbtest::pocet() = 1;
  }
  QLabel* upozornenie() const { return ovladac<QLabel>(klient, "upozorneniePredpovede"); }
  QLabel* zdrojKatalogu() const { return ovladac<QLabel>(klient, "zdrojKatalogu"); }

  orbtest::DocasnyAdresar adresar;
  QWidget klient;
  QMenu moznosti;
  QMenu menuSchemy;
  QAction* hodnoty = nullptr;
  std::unique_ptr<PanelPrvkov> panel;
  std::unique_ptr<EditorSchemy> editor;
  PanelZdrojov* zdroje = nullptr;
  PanelUlohy* panelUlohy = nullptr;
  std::unique_ptr<PredpovedSchemy> cast;
};

TEST_F(CastPredpovede, BoxesAndTheHintFollowThePredictionWithTheKeptTolerance) {
  // The item goes last into the menu it is given, checked.
  ASSERT_EQ(moznosti.actions().back()->objectName(), QStringLiteral("PredpovedNaScheme1"));
  QAction* polozka = moznosti.actions().back();
  EXPECT_TRUE(polozka->isChecked());
  EXPECT_EQ(upozornenie()->geometry(), QRect(201, 628, 930, 20));
  EXPECT_EQ(zdrojKatalogu()->geometry(), QRect(620, 8, 315, 14));

  polozVoltmeter();
  orbtest::merania().nastavPredpoved(voltmeter(QStringLiteral("5.000")));
  EXPECT_EQ(cast->textyBoxov(), QStringList{QStringLiteral("≈ 5.000 V")});

  // In a session: 18 % off is within the tolerance from orbeta-okna.ini (20 %), 40 % is not.
  orbtest::nastavStav(3);
  orbtest::zobraz(voltmeter(QStringLiteral("5.900")));
  cast->obnovBoxy();
  EXPECT_FALSE(cast->textyBoxov().front().startsWith(QLatin1Char('!')));
  EXPECT_TRUE(upozornenie()->isHidden());
  orbtest::zobraz(voltmeter(QStringLiteral("7.000")));
  cast->obnovBoxy();
  EXPECT_TRUE(cast->textyBoxov().front().startsWith(QLatin1Char('!')));
  EXPECT_FALSE(upozornenie()->isHidden());
  EXPECT_TRUE(upozornenie()->text().startsWith(QStringLiteral("V1 "))) << upozornenie()->text().toStdString();
  EXPECT_EQ(cast->nakresleneBoxy(), cast->textyBoxov());  // the canvas was redrawn with them

  // Switched off: the prediction is forgotten, the reading shows alone, the hint goes.
  polozka->setChecked(false);
  EXPECT_EQ(orbtest::merania().predpoved(), MeraneHodnoty{});
  EXPECT_EQ(cast->textyBoxov(), QStringList{QStringLiteral("7.000 V")});
  EXPECT_TRUE(upozornenie()->isHidden());
}

TEST_F(CastPredpovede, TheCatalogueIsKeptPerLaboratoryAddress) {
  auto& k = modelyProgramu().katalog;
  const QString prva = Spojenie::hlavne().adresa();
  // Nothing kept yet: the installed catalogue, and the note says so.
  k.katalogPrvkov = Katalog{};
  cast->nahradnyKatalog();
  EXPECT_EQ(k.katalogPrvkov[kV1].oznacenie, QStringLiteral("V1"));
  EXPECT_FALSE(zdrojKatalogu()->isHidden());
  EXPECT_EQ(zdrojKatalogu()->text(), QStringLiteral("Katalóg prvkov: inštalovaný s programom"));

  // The laboratory's own arrives: kept under its address, and the note goes.
  cast->ulozKatalogLaboratoria();
  EXPECT_TRUE(zdrojKatalogu()->isHidden());
  k.katalogPrvkov = Katalog{};
  cast->nahradnyKatalog();
  EXPECT_EQ(zdrojKatalogu()->text(), QStringLiteral("Katalóg prvkov: uložený z posledného spojenia"));

  // Another laboratory has none kept.
  Spojenie::hlavne().nastavAdresu(prva + QStringLiteral("/ina"));
  k.katalogPrvkov = Katalog{};
  cast->nahradnyKatalog();
  EXPECT_EQ(zdrojKatalogu()->text(), QStringLiteral("Katalóg prvkov: inštalovaný s programom"));
}

}  // namespace
