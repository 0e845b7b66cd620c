// The schema document: what tells that it changed, and that no entry point of the editor changes
// it while a measurement runs.
#include <QAction>
#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

#include <functional>

#include "editor/okno.h"
#include "editor/plocha.h"
#include "schema/schema.h"
#include "schema/zmeny.h"

using namespace orb;
using orbtest::OknoEditora;

namespace {

constexpr int R1 = 5, R2 = 6;

// Each operation that changes the placements tells so once; one that is refused, or only
// selects, tells nothing.
TEST(DokumentSchemy, EachChangeTellsItOnceARefusalOrASelectionNothing) {
  orbtest::resetStavu();
  DokumentSchemy d(orbtest::zdrojeSchemy());
  QSignalSpy zmeny(&d, &DokumentSchemy::zmenena);
  struct Pripad {
    const char* nazov;
    std::function<void()> krok;
    int zmien;
  };
  Schema dva{};
  dva[1] = {29, R1, 1};
  dva[2] = {200, R2, 1};
  const Pripad pripady[] = {
      {"an element added", [&] { d.pridajPrvok(R1, 29); }, 1},
      {"an add onto it refused", [&] { d.pridajPrvok(R2, 30); }, 0},
      {"a selection", [&] { d.vyberPrvok(29); }, 0},
      {"a catalogue element chosen", [&] { d.vyberZKatalogu(R2); }, 0},
      {"moved", [&] { d.presunPrvok(29, 95); }, 1},
      {"a move off the grid refused", [&] { d.presunPrvok(95, 600); }, 0},
      {"turned", [&] { d.otocPrvok(95); }, 1},
      {"nothing removed from a free cell", [&] { d.odoberPrvok(1); }, 0},
      {"removed", [&] { d.odoberPrvok(95); }, 1},
      {"a file's schema", [&] { d.nastavSchemu(dva); }, 1},
      {"a step of the history", [&] { d.obnov({{40, R1, 1}}, cv().pouzitePrvky); }, 1},
      {"cleared", [&] { d.vymazSchemu(); }, 1},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.nazov);
    zmeny.clear();
    p.krok();
    EXPECT_EQ(zmeny.count(), p.zmien);
  }
  EXPECT_EQ(d.pocet(), 0);
  orbtest::resetStavu();
}

class DokumentPocasMerania : public OknoEditora {
 protected:
  // R1 placed at 29 as one step; R2 added at 200 and undone, so that a redo waits; R2 chosen in
  // the list; then the session measures.
  void zaciatok() {
    ASSERT_TRUE(f->zmenSchemu(std::make_unique<PridaniePrvku>(R1, 29)));
    ASSERT_TRUE(f->zmenSchemu(std::make_unique<PridaniePrvku>(R2, 200)));
    f->SpatClick();
    f->TypPrvkuComboBChange();
    klikniVZozname(QStringLiteral("R2"));
    ASSERT_EQ(orbtest::vybranyPrvok(), R2);
    ASSERT_TRUE(f->zmenySchemy->canRedo());
    orbtest::nastavStav(3);
  }
  void enterNa(int bunka) {
    f->Plocha->setFocus();
    f->Plocha->nastavKurzor(bunka);
    QTest::keyClick(f->Plocha, Qt::Key_Return);
  }
};

// Adding on the canvas, moving a placement, and the history are refused while measuring, by the
// mouse, by the keyboard and by the menu: the document hears nothing of them.
TEST_F(DokumentPocasMerania, NoEntryPointOfTheEditorChangesTheSchema) {
  struct Pripad {
    const char* nazov;
    std::function<void()> vstup;
  };
  const Pripad pripady[] = {
      {"mouse: placing the chosen element",
       [&] {
         f->pridatClick();
         klikniNaPlochu(stredBunky(100));
       }},
      {"mouse: a placement dragged",
       [&] {
         QTest::mousePress(f->Plocha, Qt::LeftButton, {}, stredBunky(29));
         QTest::mouseRelease(f->Plocha, Qt::LeftButton, {}, stredBunky(95));
       }},
      {"keyboard: placing with Enter",
       [&] {
         f->pridatClick();
         enterNa(100);
       }},
      {"keyboard: a connector's key, then Enter",
       [&] {
         f->Plocha->setFocus();
         QTest::keyClick(f->Plocha, Qt::Key_I);
         enterNa(100);
       }},
      {"keyboard: a move with Enter",
       [&] {
         enterNa(29);
         enterNa(95);
       }},
      {"keyboard: undo and redo", [&] {
         QTest::keyClick(f, Qt::Key_Z, Qt::ControlModifier);
         QTest::keyClick(f, Qt::Key_Y, Qt::ControlModifier);
       }},
      {"menu: Späť and Znova",
       [&] {
         f->Spat1->trigger();
         f->Znova1->trigger();
       }},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.nazov);
    orbtest::nastavStav(1);
    vypniRezimUmiestnovania();
    f->Plocha->nastavPresun(0);
    f->Novschma1Click();
    f->zmenySchemy->clear();
    zaciatok();
    const Schema pred = orbtest::sloty();
    QSignalSpy zmeny(&orbtest::schema(), &DokumentSchemy::zmenena);
    p.vstup();
    EXPECT_EQ(zmeny.count(), 0);
    EXPECT_EQ(orbtest::sloty(), pred);
    EXPECT_EQ(orbtest::pocet(), 1);
    EXPECT_TRUE(f->zmenySchemy->canRedo());
  }
}

}  // namespace
