// The editor's two parts on their own: a client area, a menu and a schema document of their
// own, with the measuring guard and the drawing on top handed in by whoever builds them.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPixmap>
#include <QTest>
#include <QUndoStack>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

#include "common/ovladac.h"
#include "common/pomocky.h"
#include "editor/editor.h"
#include "editor/panel.h"
#include "editor/plocha.h"
#include "ovladace/ovladace.h"
#include "schema/schema.h"
#include "shared/cvars.h"

using namespace orb;
using orbtest::ovladac;

namespace {

// Fully opaque, so the pixel reads back unchanged from a 32-bit image with or without alpha.
constexpr QRgb kZnacka = 0xFF010203;

// Builds the panel and the editor on a plain widget, with a document separate from the program's
// own. The widget, the menu and the document are declared before the two parts, so they outlive
// them even if SetUp stops early.
class CastiEditora : public ::testing::Test {
 protected:
  void SetUp() override {
    orbtest::resetStavu();
    adresar = std::make_unique<orbtest::DocasnyAdresar>();
    ASSERT_EQ(orbtest::zapisSuciastky(adresar->cesta()), 0);
    cv().pracovnyAdresar = adresar->cesta();
    klient.setObjectName(QStringLiteral("klient"));
    klient.setFixedSize(1129, 652);
    EditorSchemy::Napojenie n;
    // The lambda reads the member at each call, so a test switches the guard just by setting the
    // flag.
    n.meria = [this] { return meria; };
    // Counts the redraws and leaves a mark in the corner pixel, which shows both that the hook ran
    // and that nothing was painted over it afterwards.
    n.kresliNavrch = [this](QImage& platno, const QFont&) {
      ++navrch;
      platno.setPixel(0, 0, kZnacka);
    };
    n.nalezyKontroly = [] { return std::vector<Nalez>{}; };
    // The panel has to exist first, because the editor is given a reference to it.
    panel = std::make_unique<PanelPrvkov>(&klient, dokument, cv().pripojenePrvky, cv());
    editor = std::make_unique<EditorSchemy>(&klient, &menu, dokument, cv(), *panel, std::move(n));
    klient.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&klient));
  }
  void TearDown() override {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    // Reverse order of building: the editor goes before the panel it refers to.
    editor.reset();
    panel.reset();
    orbtest::resetStavu();
  }
  TPlocha* plocha() const { return ovladac<TPlocha>(klient, QStringLiteral("Plocha")); }
  // A connector placed on a cell's middle as the user does it: its key, then a click.
  void polozSpoj(int bunka) {
    QKeyEvent kluc(QEvent::KeyPress, Qt::Key_I, Qt::NoModifier, QStringLiteral("i"));
    // The event is handed straight to the editor, as there is no main form here to pass keys on.
    editor->FormKeyDown(&kluc);
    // The key chooses the connector even while the guard is on, so a refusal can only show after
    // the click, in the count of placements.
    ASSERT_EQ(dokument.vybranyPrvok(), 201);
    QTest::mouseClick(plocha(), Qt::LeftButton, {},
                      {31 * ((bunka - 1) % 30) + 15, 31 * ((bunka - 1) / 30) + 15});
  }

  std::unique_ptr<orbtest::DocasnyAdresar> adresar;
  QWidget klient;
  QMenu menu;
  DokumentSchemy dokument{orbtest::zdrojeSchemy()};
  bool meria = false;
  int navrch = 0;
  std::unique_ptr<PanelPrvkov> panel;
  std::unique_ptr<EditorSchemy> editor;
};

TEST_F(CastiEditora, ControlsTakeTheirDesignPlacesInTheClientArea) {
  const struct {
    const char* meno;
    QRect miesto;
  } miesta[] = {
      {"Image1", {0, 0, 199, 31}},          {"TypPrvkuComboB", {12, 58, 175, 21}},
      {"PrvkyListBox", {12, 113, 175, 99}}, {"PoznMemo", {16, 288, 153, 65}},
      {"Label4", {0, 363, 92, 26}},         {"Label5", {96, 358, 100, 32}},
      {"Label11", {42, 391, 112, 26}},      {"Plocha", {201, 28, 930, 620}},
  };
  // The geometry is relative to the parent, so the parent is checked along with it. The canvas
  // size of 930 by 620 holds 30 columns and 20 rows of 31 pixels.
  for (const auto& m : miesta) {
    QWidget* w = ovladac<QWidget>(klient, QLatin1String(m.meno));
    EXPECT_EQ(w->parentWidget(), &klient) << m.meno;
    EXPECT_EQ(w->geometry(), m.miesto) << m.meno;
  }
  // The schema menu gets the editor's items after its own.
  QStringList texty;
  for (QAction* a : menu.actions())
    if (!a->isSeparator()) texty << a->text();
  EXPECT_EQ(texty, (QStringList{"Späť", "Znova", "Kontrola zapojenia", "Popis zapojenia"}));
}

TEST_F(CastiEditora, EveryRedrawDrawsTheHookOnTopAndShowsTheLogoInTheHeader) {
  editor->prekresliCanvas();
  EXPECT_EQ(navrch, 1);
  EXPECT_EQ(plocha()->obraz().pixel(0, 0), kZnacka);
  EXPECT_FALSE(ovladac<TObrazok>(klient, QStringLiteral("Image1"))->pixmap().isNull());
  // Cell 40 is the tenth cell of the second row, so the click lands on (294, 46), well away from
  // the marked corner pixel.
  polozSpoj(40);
  EXPECT_EQ(dokument.pocet(), 1);
  // Only a lower bound, because one change may redraw more than once.
  EXPECT_GE(navrch, 2) << "a change of the schema redraws, the hook included";
  EXPECT_EQ(plocha()->obraz().pixel(0, 0), kZnacka);
}

// The guard the builder hands in is what refuses: adding and the history while it says so.
TEST_F(CastiEditora, TheMeasuringGuardHandedInRefusesAddingAndTheHistory) {
  QUndoStack* historia = ovladac<QUndoStack>(klient, QStringLiteral("zmenySchemy"));
  QAction* spat = ovladac<QAction>(menu, QStringLiteral("Spat1"));
  QAction* znova = ovladac<QAction>(menu, QStringLiteral("Znova1"));
  meria = true;
  polozSpoj(40);
  EXPECT_EQ(dokument.pocet(), 0);
  // The refused add must leave no step either, or a later undo would have something to take back.
  EXPECT_EQ(historia->count(), 0);
  meria = false;
  polozSpoj(40);
  ASSERT_EQ(dokument.pocet(), 1);
  meria = true;
  spat->trigger();
  // The refused undo must also keep its step: the same action, triggered again with the guard off,
  // has to remove the connector.
  EXPECT_EQ(dokument.pocet(), 1);
  meria = false;
  spat->trigger();
  EXPECT_EQ(dokument.pocet(), 0);
  meria = true;
  znova->trigger();
  // The same for redo: refused now, and still waiting when the guard is lifted.
  EXPECT_EQ(dokument.pocet(), 0);
  meria = false;
  znova->trigger();
  EXPECT_EQ(dokument.pocet(), 1);
  EXPECT_TRUE(orbtest::pocet() == 0) << "the program's own document is not touched";
}

}  // namespace
