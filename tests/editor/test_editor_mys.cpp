// The editor through the mouse, the buttons and the keys, on the real window.
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "session/relaciamodel.h"
#include "common/ovladac.h"
#include "ovladace/ovladace.h"
#include "editor/plocha.h"
#include "okno.h"
#include "schema/schema.h"
#include "shared/hlasenia.h"
#include "suciastky.h"

using namespace orb;
using namespace orbtest;

namespace {

// Compared as a whole, so the caption and the text both have to match.
const Hlasenie kPrekryvanie{QStringLiteral("Prekrývanie prvkov"),
                            QStringLiteral("Prvky v schéme sa nemôžu vzájomne prekrvať !")};

// Draws the element's picture anew and compares it pixel by pixel with the canvas, starting at the
// cell's top left corner. One different pixel gives false, so a shifted picture, another
// orientation or a tint is noticed. The conversion makes the drawn pixels opaque, so that alpha
// does not spoil the comparison.
bool obsahuje(const QImage& platno, const QString& zaklad, int orientacia, int bunka) {
  const QImage o = orbkresba::nakresli(zaklad, orientacia).convertToFormat(QImage::Format_RGB32);
  const int x = xBunky(bunka), y = yBunky(bunka);
  for (int j = 0; j < o.height(); ++j)
    for (int i = 0; i < o.width(); ++i)
      if (platno.pixel(x + i, y + j) != o.pixel(i, j)) return false;
  return true;
}

}  // namespace

// Adds a direct way to empty the schema and splits a click into press and release, so a test can
// look at the state between the two or let go somewhere else.
class Editor : public OknoEditora {
 protected:
  // Writes the document's data directly instead of going through the menu. The raster is derived
  // from the slots, so it is rebuilt after they are emptied, and the list is refilled last, when
  // no element is marked as used any more.
  void vymazSchemu() {
    orbtest::sloty() = {};
    orbtest::pocet() = 0;
    cv().pouzitePrvky = {};
    orbtest::vybranyPrvok() = 0;
    orbtest::vybraneUmiestnenie() = 0;
    orbtest::schema().prestavRaster();
    hooks().zaznam.clear();
    f->TypPrvkuComboBChange();
  }
  void stlac(int bunka) { QTest::mousePress(plocha(), Qt::LeftButton, {}, stredBunky(bunka)); }
  // Takes a point and not a cell, so that a release can also lie outside the canvas.
  void pusti(QPoint kde) { QTest::mouseRelease(plocha(), Qt::LeftButton, {}, kde); }
  // A source input with the focus, as while measuring with a placed source.
  QLineEdit* vstupSoFokusom() {
    // A widget on a tab page that is not shown cannot hold the focus, so its page is brought
    // forward first.
    orbtest::ovladac<QTabWidget>(*f, "PageControl1")->setCurrentIndex(0);
    auto* pole = orbtest::ovladac<QLineEdit>(*f, "Edit1");
    pole->setEnabled(true);
    pole->setReadOnly(false);
    pole->setFocus();
    EXPECT_TRUE(pole->hasFocus());
    return pole;
  }
};

TEST_F(Editor, PlacingAResistorFromTheList) {
  struct Pripad {
    int bunka;
    bool prijaty;
  };
  // A resistor in orientation 1 covers two cells side by side. At 29 it takes 29 and 30 and just
  // fits the row; at 30 its second cell would fall past the row's end.
  for (const Pripad p : {Pripad{29, true}, Pripad{30, false}}) {
    SCOPED_TRACE(p.bunka);
    vymazSchemu();
    klikniVZozname(QStringLiteral("R1"));
    QTest::mouseClick(o<TPopis>("Label5"), Qt::LeftButton);  // "pridať"
    ASSERT_TRUE(rezimUmiestnovania());
    klikniNaPlochu(stredBunky(p.bunka));
    // Placing mode ends after the click whether the element was accepted or refused.
    EXPECT_FALSE(rezimUmiestnovania());
    EXPECT_TRUE(typPrvku()->hasFocus());
    if (p.prijaty) {
      EXPECT_EQ(orbtest::pocet(), 1);
      // Slots count from 1, and a placement reads as cell, element id, orientation.
      EXPECT_EQ(orbtest::sloty()[1], (umiestnenie{29, 5, 1}));
      EXPECT_EQ(orbtest::raster()[29], 5);
      EXPECT_EQ(orbtest::raster()[30], 5);
      EXPECT_EQ(orbtest::vybranyPrvok(), 5);
      EXPECT_EQ(orbtest::vybraneUmiestnenie(), 29);
      // An element can be placed once, so R1 leaves the list while it is in the schema.
      EXPECT_EQ(zoznam(), QStringList{"R2"});
      EXPECT_TRUE(o<TPopis>("Label4")->isEnabled() && o<TPopis>("Label11")->isEnabled() &&
                  !o<TPopis>("Label5")->isEnabled());
      EXPECT_TRUE(obsahuje(plocha()->obraz(), QStringLiteral("R"), 1, 29));
      EXPECT_TRUE(hooks().zaznam.empty());
    } else {
      EXPECT_EQ(orbtest::pocet(), 0);
      EXPECT_EQ(hooks().zaznam, std::vector<Hlasenie>{kPrekryvanie});
      EXPECT_EQ(zoznam(), (QStringList{"R1", "R2"}));
    }
  }
}

TEST_F(Editor, DragMovesAndAReleaseOffTheCanvasDoesNot) {
  ASSERT_TRUE(orbtest::schema().pridajPrvok(5, 29));
  f->prekresliCanvas();
  // The redraw after a move waits for this timer, so the spy must be listening before the release
  // starts it.
  QSignalSpy prekreslenie(o<QTimer>("PrekresliTimer"), &QTimer::timeout);

  stlac(30);  // the element's second cell selects it by its anchor
  EXPECT_EQ(orbtest::vybraneUmiestnenie(), 29);
  pusti(stredBunky(95));
  // The release cell becomes the anchor, whichever cell was grabbed: pressed on 30 and released on
  // 95, the resistor starts at 95, not at 94.
  EXPECT_EQ(orbtest::sloty()[1], (umiestnenie{95, 5, 1}));
  EXPECT_EQ(orbtest::vybraneUmiestnenie(), 95);
  ASSERT_TRUE(prekreslenie.wait(2000));
  EXPECT_FALSE(o<QTimer>("PrekresliTimer")->isActive());
  EXPECT_TRUE(obsahuje(plocha()->obraz(), QStringLiteral("R"), 1, 95));
  EXPECT_FALSE(obsahuje(plocha()->obraz(), QStringLiteral("R"), 1, 29));

  // Released below the canvas, right of it, or on the same cell: nothing moves.
  for (QPoint kde : {QPoint(140, 700), QPoint(935, 100), stredBunky(96)}) {
    // Cell 96 is the second cell of the resistor at 95. The points lie past the canvas height of
    // 620 and its width of 930. The release on 96 itself must count as no move, or the anchor
    // would jump from 95 to 96.
    stlac(96);
    pusti(kde);
    EXPECT_EQ(orbtest::sloty()[1], (umiestnenie{95, 5, 1})) << kde.x() << "," << kde.y();
    EXPECT_FALSE(o<QTimer>("PrekresliTimer")->isActive());
  }
  // Onto another element: refused with the overlap message.
  ASSERT_TRUE(orbtest::schema().pridajPrvok(6, 200));
  stlac(95);
  // Moved to 199, R1 would also need 200, where R2 begins.
  pusti(stredBunky(199));
  EXPECT_EQ(orbtest::sloty()[1], (umiestnenie{95, 5, 1}));
  // Exactly one message, so the three releases above were ignored silently.
  EXPECT_EQ(hooks().zaznam, std::vector<Hlasenie>{kPrekryvanie});
}

TEST_F(Editor, ConnectorKeysAndEscape) {
  QLineEdit* vstup = vstupSoFokusom();
  struct Pripad {
    Qt::Key kluc;
    Qt::KeyboardModifiers mod;
    int id;
  };
  const Pripad pripady[] = {{Qt::Key_I, {}, 201},
                            {Qt::Key_L, Qt::ShiftModifier, 202},
                            {Qt::Key_T, {}, 203},
                            {Qt::Key_P, {}, 204},
                            {Qt::Key_O, Qt::ShiftModifier, 205}};
  // No element stands on 77; it is only a value that would show if a key overwrote the selection.
  orbtest::vybraneUmiestnenie() = 77;
  for (const auto& p : pripady) {
    QTest::keyClick(vstup, p.kluc, p.mod);
    EXPECT_EQ(orbtest::vybranyPrvok(), p.id);
    EXPECT_TRUE(rezimUmiestnovania()) << p.id;
    EXPECT_EQ(orbtest::vybraneUmiestnenie(), 77);  // the connector keys leave the placement alone
    QTest::keyClick(vstup, Qt::Key_Escape);
    EXPECT_FALSE(rezimUmiestnovania());
    // One Escape has to take back the whole override, with no cursor left on the application's
    // stack.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  }
  // Compared in upper case because only L and O were typed with Shift.
  EXPECT_EQ(vstup->text().toUpper(), QStringLiteral("ILTPO"));  // the keys still reached the input

  // I, a click, I, a click on the same cell: two connectors there.
  vymazSchemu();
  for (int i = 0; i < 2; ++i) {
    // The focus is set again in each round, since placing can move it, as it goes to the type
    // combo after an element from the list.
    QTest::keyClick(vstupSoFokusom(), Qt::Key_I);
    klikniNaPlochu(stredBunky(40));
  }
  EXPECT_EQ(orbtest::pocet(), 2);
  // Connectors may share a cell, unlike the resistors above, and the second one gets a slot of its
  // own.
  EXPECT_EQ(orbtest::sloty()[2], (umiestnenie{40, 201, 1}));
}

TEST_F(Editor, RotateAndDeleteFromTheKeyboardAndTheButtons) {
  ASSERT_TRUE(orbtest::schema().pridajPrvok(5, 29));
  ASSERT_TRUE(orbtest::schema().pridajPrvok(6, 100));
  // The elements were added directly to the document, so the list is refilled here before it is
  // read.
  f->TypPrvkuComboBChange();
  EXPECT_TRUE(zoznam().isEmpty());
  stlac(29);
  // The shortcut has to work although a text input holds the focus.
  QTest::keyClick(vstupSoFokusom(), Qt::Key_R);
  EXPECT_EQ(orbtest::sloty()[1].orientacia, 2);
  EXPECT_TRUE(obsahuje(plocha()->obraz(), QStringLiteral("R"), 2, 29));
  QTest::mouseClick(o<TPopis>("Label11"), Qt::LeftButton);  // "otočiť prvok"
  EXPECT_EQ(orbtest::sloty()[1].orientacia, 3);

  // Delete with the focus in a source input removes the selection and still deletes there.
  QLineEdit* vstup = vstupSoFokusom();
  vstup->setText(QStringLiteral("12"));
  // With the cursor in front of "12", Delete takes the 1 and leaves "2", which proves the key
  // reached the input too.
  vstup->setCursorPosition(0);
  QTest::keyClick(vstup, Qt::Key_Delete);
  EXPECT_EQ(vstup->text(), QStringLiteral("2"));
  EXPECT_EQ(orbtest::pocet(), 1);
  // Removing the first placement moves the next one down, so R2 is now in slot 1.
  EXPECT_EQ(orbtest::sloty()[1], (umiestnenie{100, 6, 1}));
  EXPECT_EQ(orbtest::vybraneUmiestnenie(), 0);
  EXPECT_EQ(zoznam(), QStringList{"R1"});
  // A point at the right edge of cell 29 is white again, so the removal also redrew the canvas.
  EXPECT_EQ(plocha()->obraz().pixel(xBunky(29) + 30, yBunky(29) + 15), qRgb(255, 255, 255));

  // "odobrať" removes what a press selected.
  stlac(101);
  QTest::mouseClick(o<TPopis>("Label4"), Qt::LeftButton);
  EXPECT_EQ(orbtest::pocet(), 0);
  EXPECT_EQ(zoznam(), (QStringList{"R1", "R2"}));
  EXPECT_FALSE(o<TPopis>("Label4")->isEnabled() || o<TPopis>("Label5")->isEnabled() ||
               o<TPopis>("Label11")->isEnabled());
}

TEST_F(Editor, WhileMeasuringNothingIsAddedOrDragged) {
  // Placed straight in the document and before measuring starts, so there is something to drag and
  // remove.
  ASSERT_TRUE(orbtest::schema().pridajPrvok(5, 29));
  orbtest::nastavStav(3);
  klikniVZozname(QStringLiteral("R2"));
  editor().pridatClick();
  // With the focus in the input, the check below can tell that the refused click did not pass it
  // to the type combo, as a normal placement does.
  vstupSoFokusom();
  klikniNaPlochu(stredBunky(200));
  EXPECT_EQ(orbtest::pocet(), 1);
  EXPECT_FALSE(rezimUmiestnovania());
  EXPECT_FALSE(typPrvku()->hasFocus());

  stlac(29);
  EXPECT_EQ(orbtest::vybraneUmiestnenie(), 29);  // the press still selects
  pusti(stredBunky(95));
  EXPECT_EQ(orbtest::sloty()[1].bunka, 29);
  EXPECT_FALSE(o<QTimer>("PrekresliTimer")->isActive());

  // Removing is not refused.
  editor().odobratClick();
  EXPECT_EQ(orbtest::pocet(), 0);
  EXPECT_TRUE(hooks().zaznam.empty());
}
