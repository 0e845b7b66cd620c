// The editor without a mouse: the canvas's keyboard cursor, the captions from the keyboard, the
// canvas for assistive technology and the schema in words.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QUndoStack>

#include <string>

#include "session/relaciamodel.h"
#include "ovladace/ovladace.h"
#include "editor/kontrola.h"
#include "editor/plocha.h"
#include "okno.h"
#include "schema/schema.h"
#include "schema/zapojenie.h"
#include "shared/hlasenia.h"

using namespace orb;
using namespace orbtest;

namespace {

// Each table row with prekryvanie set expects this message recorded exactly once; the other rows
// expect an empty record.
const Hlasenie kPrekryvanie{QStringLiteral("Prekrývanie prvkov"),
                            QStringLiteral("Prvky v schéme sa nemôžu vzájomne prekrvať !")};

}  // namespace

// A test first calls zaciatok for a known schema, cursor and empty undo history, then drives the
// window with keys through vykonaj, kurzorNa and kluc. It finally compares schema() and the undo
// count with what it expects.
class Klavesnica : public OknoEditora {
 protected:
  void zaciatok(const std::vector<umiestnenie>& pred, bool meria) {
    orbtest::sloty() = {};
    orbtest::pocet() = 0;
    cv().pouzitePrvky = {};
    orbtest::vybranyPrvok() = 0;
    orbtest::vybraneUmiestnenie() = 0;
    orbtest::nastavStav(1);
    orbtest::schema().prestavRaster();
    // Fatal assertions in a helper leave only the helper: after a failed placement the rest of
    // this setup is skipped, yet the calling test still runs on.
    for (const umiestnenie& u : pred) ASSERT_TRUE(orbtest::schema().pridajPrvok(u.idPrvku, u.bunka));
    f->TypPrvkuComboBChange();
    // Cleared after the placements above, so that count() later covers only the steps made by the
    // test's own keys.
    historia()->clear();
    plocha()->nastavPresun(0);
    plocha()->nastavKurzor(1);
    hooks().zaznam.clear();
    // The state comes last because the placements are set up in state 1; a measuring row switches
    // to 3 only once they stand.
    orbtest::nastavStav(meria ? 3 : 1);
    plocha()->setFocus();
  }
  // Walks the cursor to a cell with the arrows, the canvas having the focus.
  void kurzorNa(int bunka) {
    // Rows are walked before columns. From cell 1 to 95 that is three Downs (31, 61, 91) and then
    // four Rights, so a test can tell which cells the cursor crosses.
    plocha()->setFocus();
    ASSERT_TRUE(plocha()->hasFocus());
    auto* p = plocha();
    while (p->kurzor() != bunka) {
      // Cells count from 1, hence the minus one: cell 30 is row 0, column 29, and cell 31 is row
      // 1, column 0.
      const int r = (p->kurzor() - 1) / kStlpcov, s = (p->kurzor() - 1) % kStlpcov;
      const int cr = (bunka - 1) / kStlpcov, cs = (bunka - 1) % kStlpcov;
      const Qt::Key k = r < cr ? Qt::Key_Down : r > cr ? Qt::Key_Up : s < cs ? Qt::Key_Right : Qt::Key_Left;
      const int pred = p->kurzor();
      QTest::keyClick(p, k);
      // A key that leaves the cursor in place would make this loop endless, so it fails here
      // instead.
      ASSERT_NE(p->kurzor(), pred);
    }
  }
  // Keys to the focused control, as the user types them.
  static void kluc(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }

  // A short script: a list entry's text, "pridat" (Space on the caption), "@N" (cursor to cell N),
  // "E" Enter, "Esc", and single letters for their keys; "Del" Delete.
  void vykonaj(const std::string& skript) {
    // Words are split at single spaces. After the last word i becomes size + 1, which ends the
    // loop.
    size_t i = 0;
    while (i < skript.size()) {
      size_t j = skript.find(' ', i);
      if (j == std::string::npos) j = skript.size();
      const std::string t = skript.substr(i, j - i);
      i = j + 1;
      // The order of the branches matters: "E" must be caught as Enter before the single-letter
      // branch would type the letter. A longer word such as "R1" falls through to the list, while
      // "I" is typed as a key.
      if (t == "pridat") QTest::keyClick(o<TPopis>("Label5"), Qt::Key_Space);
      else if (t[0] == '@') kurzorNa(std::stoi(t.substr(1)));
      else if (t == "E") kluc(Qt::Key_Return);
      else if (t == "Esc") kluc(Qt::Key_Escape);
      else if (t == "Del") kluc(Qt::Key_Delete);
      else if (t.size() == 1) kluc(Qt::Key(Qt::Key_A + (t[0] - 'A')));
      else klikniVZozname(QString::fromStdString(t));
    }
  }
  static std::vector<umiestnenie> schema() {
    // Placements occupy slots 1 to pocet(), so the copy skips slot 0.
    return {orbtest::sloty().begin() + 1, orbtest::sloty().begin() + 1 + orbtest::pocet()};
  }
};

TEST_F(Klavesnica, CursorPlacesMovesTurnsAndRemovesUnderTheMousesRules) {
  struct Pripad {
    const char* nazov;
    std::vector<umiestnenie> pred;
    bool meria;
    const char* skript;
    std::vector<umiestnenie> po;
    bool prekryvanie;
    int krokov;  // undo steps
  };
  // Element 5 in orientation 1 covers two cells, which decides several rows. From 29 it covers 29
  // and 30, so 30 can pick it up, but placing it at 30 would leave the row. Moving it to 199 needs
  // 200, which element 6 holds. A move sets the first cell, whichever cell it was picked up by:
  // taken at 30 and dropped at 95, it starts at 95.
  const Pripad pripady[] = {
      {"the chosen element placed", {}, false, "R1 pridat @29 E", {{29, 5, 1}}, false, 1},
      {"an element leaving the grid refused", {}, false, "R1 pridat @30 E", {}, true, 0},
      {"a chosen element without placing mode: Enter only selects", {}, false, "R1 @29 E", {}, false, 0},
      {"connectors by their keys, twice on one cell", {}, false, "I @40 E I E", {{40, 201, 1}, {40, 201, 1}}, false, 2},
      {"a move from the element's second cell", {{29, 5, 1}}, false, "@30 E @95 E", {{95, 5, 1}}, false, 1},
      {"a move onto another element refused", {{29, 5, 1}, {200, 6, 1}}, false, "@29 E @199 E",
       {{29, 5, 1}, {200, 6, 1}}, true, 0},
      {"a move ended on its own cell moves nothing", {{29, 5, 1}}, false, "@29 E E", {{29, 5, 1}}, false, 0},
      {"Escape drops a move", {{29, 5, 1}}, false, "@29 E Esc @95 E", {{29, 5, 1}}, false, 0},
      {"R turns the placement under the cursor", {{29, 5, 1}, {100, 6, 1}}, false, "@30 R",
       {{29, 5, 2}, {100, 6, 1}}, false, 1},
      {"Delete removes the placement under the cursor", {{29, 5, 1}, {100, 6, 1}}, false, "@101 Del", {{29, 5, 1}},
       false, 1},
      {"R and Delete on a free cell do nothing", {{29, 5, 1}}, false, "@1 R Del", {{29, 5, 1}}, false, 0},
      {"in placing mode R keeps the connector chosen", {{29, 5, 1}}, false, "I @30 R @31 E",
       {{29, 5, 1}, {31, 201, 1}}, false, 1},
      {"while measuring nothing is placed", {}, true, "R1 pridat @200 E", {}, false, 0},
      {"while measuring nothing is moved", {{29, 5, 1}}, true, "@29 E @95 E", {{29, 5, 1}}, false, 0},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.nazov);
    // Everything is reset for each row, so no row depends on the one before it.
    zaciatok(p.pred, p.meria);
    vykonaj(p.skript);
    EXPECT_EQ(schema(), p.po);
    EXPECT_EQ(hooks().zaznam, p.prekryvanie ? std::vector<Hlasenie>{kPrekryvanie} : std::vector<Hlasenie>{});
    EXPECT_EQ(historia()->count(), p.krokov);
    EXPECT_FALSE(rezimUmiestnovania());
    // Zero means no move is pending. This holds for the refused move too: it ends rather than
    // waiting for another target.
    EXPECT_EQ(plocha()->presun(), 0);
    EXPECT_TRUE(plocha()->hasFocus());  // unlike a click, Enter leaves the focus on the canvas
  }
}

TEST_F(Klavesnica, CursorStaysOnTheGridAndFollowsWithTheSelectionAndTheName) {
  zaciatok({{29, 5, 1}}, false);
  kurzorNa(1);
  kluc(Qt::Key_Left);
  kluc(Qt::Key_Up);
  EXPECT_EQ(plocha()->kurzor(), 1);
  kluc(Qt::Key_End);
  EXPECT_EQ(plocha()->kurzor(), 30);
  kluc(Qt::Key_Right);
  // Right at the end of a row must not wrap to cell 31.
  EXPECT_EQ(plocha()->kurzor(), 30);
  // From cell 30, 19 Downs reach 600 (30 + 19 * 30); the remaining six must leave the cursor
  // there.
  for (int i = 0; i < 25; ++i) kluc(Qt::Key_Down);
  EXPECT_EQ(plocha()->kurzor(), 600);
  kluc(Qt::Key_Home);
  EXPECT_EQ(plocha()->kurzor(), 571);

  // R1 starts at 29, so cell 30 is its second cell, and the name must still mention it.
  kurzorNa(30);
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(plocha());
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Schéma, ") + popisBunky(orbtest::schema(), 30));
  EXPECT_TRUE(a->text(QAccessible::Name).contains(QStringLiteral("R1"))) << a->text(QAccessible::Name).toStdString();
}

TEST_F(Klavesnica, CursorIsDrawnOnlyWhileTheCanvasHasTheFocus) {
  zaciatok({{29, 5, 1}}, false);
  f->prekresliCanvas();
  // A deep copy, so the last check compares with the pixels from before the cursor was walked.
  const QImage obraz = plocha()->obraz().copy();
  // Grabs what the widget really paints, cursor included. QImage equality also compares the
  // format, hence the conversion.
  auto ukazane = [&] { return plocha()->grab().toImage().convertToFormat(QImage::Format_RGB32); };

  typPrvku()->setFocus();
  EXPECT_EQ(ukazane(), obraz);
  // A mouse click does not focus the canvas: the mouse user sees the picture alone.
  klikniNaPlochu(stredBunky(300));
  EXPECT_FALSE(plocha()->hasFocus());
  EXPECT_EQ(ukazane(), plocha()->obraz());

  kurzorNa(300);  // along free cells: no net is tinted on the way
  EXPECT_NE(ukazane(), plocha()->obraz());
  EXPECT_EQ(plocha()->obraz(), obraz) << "the cursor never goes into the picture (nor the report's)";
}

TEST_F(Klavesnica, EditorCaptionsActOnSpaceAndEnterAndTakeNoFocusFromTheMouse) {
  zaciatok({{29, 5, 1}}, false);
  // "pridať" by Enter: placing mode, as by a click.
  klikniVZozname(QStringLiteral("R2"));
  // Key_Enter is the keypad key and Key_Return the main one; the test uses each on a caption.
  QTest::keyClick(o<TPopis>("Label5"), Qt::Key_Enter);
  EXPECT_TRUE(rezimUmiestnovania());
  // Placing mode must end first, or the next canvas click would not be a plain selection.
  vypniRezimUmiestnovania();
  // "otočiť prvok" by Space and "odobrať" by Return, on what a click selected.
  klikniNaPlochu(stredBunky(29));
  QTest::keyClick(o<TPopis>("Label11"), Qt::Key_Space);
  EXPECT_EQ(orbtest::sloty()[1].orientacia, 2);
  QTest::keyClick(o<TPopis>("Label4"), Qt::Key_Return);
  EXPECT_EQ(orbtest::pocet(), 0);
  // A disabled caption does nothing, whatever the key.
  ASSERT_FALSE(o<TPopis>("Label4")->isEnabled());
  QTest::keyClick(o<TPopis>("Label4"), Qt::Key_Space);
  // The turn and the removal make two steps; entering placing mode adds none, and neither does the
  // key on the disabled caption.
  EXPECT_EQ(historia()->count(), 2);

  QTest::mouseClick(o<TPopis>("Label11"), Qt::LeftButton);
  EXPECT_FALSE(o<TPopis>("Label11")->hasFocus());
}

TEST_F(Klavesnica, CanvasListsThePlacementsAndTheMenuShowsTheSameText) {
  zaciatok({{29, 5, 1}, {100, 6, 1}}, false);
  // The connector is placed last, at a cell before R2's 100. It is still expected as the third
  // entry, so the list follows the order of the slots, not of the cells.
  vykonaj("I @31 E");
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(plocha());
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->role(), QAccessible::List);
  const std::vector<QString> riadky = popisUmiestneni(orbtest::schema());
  ASSERT_EQ(riadky.size(), 3u);
  ASSERT_EQ(a->childCount(), 3);
  for (int i = 0; i < 3; ++i) {
    QAccessibleInterface* d = a->child(i);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->role(), QAccessible::ListItem);
    EXPECT_EQ(d->text(QAccessible::Name), riadky[i]);
    EXPECT_EQ(d->parent(), a);
    EXPECT_EQ(a->indexOfChild(d), i);
  }
  // Rows and columns are worded from 1: cell 29 is row 1, column 29, and cell 31 is row 2, column
  // 1.
  EXPECT_TRUE(riadky[0].startsWith(QStringLiteral("R1 (Odpor), riadok 1, stĺpec 29")));
  EXPECT_TRUE(riadky[2].startsWith(QStringLiteral("Spoj I, riadok 2, stĺpec 1")));
  EXPECT_EQ(a->text(QAccessible::Description), popisZapojenia(orbtest::schema()));

  // A placement removed: the list follows.
  vykonaj("@100 Del");
  // The interface obtained earlier is asked again without a new query, so its children must be
  // worked out from the current schema.
  EXPECT_EQ(a->childCount(), 2);
  EXPECT_EQ(a->child(1)->text(QAccessible::Name), popisUmiestneni(orbtest::schema())[1]);

  // "Popis zapojenia", the last item of "Schéma": the same text, to be read and copied.
  ASSERT_EQ(orbtest::ovladac<QMenu>(*f, "Schma1")->actions().last(), o<QAction>("PopisZapojenia1"));
  EXPECT_EQ(o<QAction>("PopisZapojenia1")->text(), QStringLiteral("Popis zapojenia"));
  o<QAction>("PopisZapojenia1")->trigger();
  TPopisZapojenia* popis = f->findChild<TPopisZapojenia*>();
  ASSERT_NE(popis, nullptr);
  EXPECT_TRUE(popis->isVisible());
  EXPECT_EQ(popis->text->toPlainText(), popisZapojenia(orbtest::schema()));
  EXPECT_TRUE(popis->text->isReadOnly());
  EXPECT_TRUE(popis->text->textInteractionFlags() & Qt::TextSelectableByKeyboard);
  popis->text->selectAll();
  popis->text->copy();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), popisZapojenia(orbtest::schema()));
  // It follows changes of the schema while it is open, undo included.
  o<QAction>("Spat1")->trigger();
  // The last undo step is the deletion at cell 100, so undoing it brings back three placements.
  // The window is not opened again; its text must have refreshed by itself.
  EXPECT_EQ(popis->text->toPlainText(), popisZapojenia(orbtest::schema()));
  EXPECT_EQ(popisUmiestneni(orbtest::schema()).size(), 3u);
}
