// Undo and redo of schema changes, the circuit check's window and the net tint, on the real window.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QUndoStack>

#include <functional>

#include "session/relaciamodel.h"
#include "app/okna.h"
#include "ovladace/ovladace.h"
#include "app/schemaprikazy.h"
#include "editor/kontrola.h"
#include "editor/plocha.h"
#include "okno.h"
#include "schema/rastergen.h"
#include "schema/schema.h"
#include "schema/subory.h"
#include "schema/zmeny.h"
#include "session/uLogin.h"
#include "shared/hlasenia.h"

using namespace orb;
using namespace orbtest;

namespace {

// Elements of the basic catalogue by their ids, and two connectors, whose ids lie outside it.
constexpr int U1 = 11, V1 = 31, R1 = 5, R2 = 6, I = 201, L = 202;

// Everything a step restores.
struct Stav {
  // The selection is not included, so undo and redo are free to change it.
  Schema schema;
  int pocet;
  Raster raster;
  PriznakyPrvkov pouzite;
  bool operator==(const Stav&) const = default;
};
Stav stav() {
  const auto& c = cv();
  // Copies everything, so a stored state stays as it was while the schema goes on changing.
  return {orbtest::sloty(), orbtest::pocet(), orbtest::raster(), c.pouzitePrvky};
}
// Used only in failure messages. The second bound keeps the loop inside the grid's slots even if
// the count itself is wrong.
std::string popis(const Stav& s) {
  std::string t = std::to_string(s.pocet) + ":";
  for (int i = 1; i <= s.pocet && i <= kPocetBuniek; ++i)
    t += " {" + std::to_string(s.schema[i].bunka) + "," + std::to_string(s.schema[i].idPrvku) + "," +
         std::to_string(s.schema[i].orientacia) + "}";
  return t;
}

// The cells the net tint coloured: those whose pixels differ from the canvas drawn without it.
std::vector<int> tonovane(const QImage& bez, const QImage& s) {
  std::vector<int> r;
  for (int b = 1; b <= kPocetBuniek; ++b) {
    // One differing pixel is enough to list the cell, and both loops stop as soon as it is found.
    // The two images must have the same size.
    bool ina = false;
    for (int y = yBunky(b); y < yBunky(b) + kBunkaPx && !ina; ++y)
      for (int x = xBunky(b); x < xBunky(b) + kBunkaPx && !ina; ++x) ina = bez.pixel(x, y) != s.pixel(x, y);
    if (ina) r.push_back(b);
  }
  return r;
}

}  // namespace

// Turns user actions into one-line helpers. They are public because the test steps are lambdas
// that call them through a Historia reference, where protected members could not be reached.
class Historia : public OknoEditora {
 protected:
  void TearDown() override {
    // Loading replaces the global file dialog, so the default one is put back before the next
    // test.
    dialogySchemy() = DialogySchemy{};
    OknoEditora::TearDown();
  }

 public:
  // The user's actions, through the mouse, the buttons and the menu.
  void pridaj(int id, int bunka) {
    // Chooses the element directly instead of in the list, so that the same helper serves
    // catalogue elements and connectors.
    orbtest::vybranyPrvok() = id;
    zapniRezimUmiestnovania();
    klikniNaPlochu(stredBunky(bunka));
  }
  void presun(int z, int na) {
    QTest::mousePress(plocha(), Qt::LeftButton, {}, stredBunky(z));
    QTest::mouseRelease(plocha(), Qt::LeftButton, {}, stredBunky(na));
  }
  void otoc(int bunka) {
    // The click selects the placement, and the button then acts on the selection. The same pair of
    // steps serves removing.
    klikniNaPlochu(stredBunky(bunka));
    QTest::mouseClick(o<TPopis>("Label11"), Qt::LeftButton);  // "otočiť prvok"
  }
  void odober(int bunka) {
    klikniNaPlochu(stredBunky(bunka));
    QTest::mouseClick(o<TPopis>("Label4"), Qt::LeftButton);  // "odobrať"
  }
  void nova() { orbtest::ovladac<QAction>(*f, "Novschma1")->trigger(); }
  // Writes the placements to a file and opens it through the menu, with a dialog that answers at
  // once with the path. The first entry goes to slot 1, because slot 0 is not used. The lambda
  // holds its own copy of the path, since it is still installed after this method returns.
  void nacitaj(const std::vector<umiestnenie>& u) {
    Schema s{};
    for (size_t i = 0; i < u.size(); ++i) s[i + 1] = u[i];
    adresar->zapis(QStringLiteral("schemy/n.orb"), zostavSchemu(s));
    const QString cesta = adresar->cesta() + QStringLiteral("/schemy/n.orb");
    dialogySchemy().otvor = [cesta](QWidget*, const QString&) { return cesta; };
    orbtest::ovladac<QAction>(*f, "Nataschmu1")->trigger();
  }
  void spat() { o<QAction>("Spat1")->trigger(); }
  void znova() { o<QAction>("Znova1")->trigger(); }
};

TEST_F(Historia, EveryActionUndoesAndRedoesToTheExactState) {
  struct Pripad {
    const char* nazov;
    std::vector<std::function<void(Historia&)>> kroky;
  };
  // Each lambda must be exactly one step of the history, as the count is compared with the number
  // of lambdas. The loaded schema has an empty slot in its middle, which has to survive undo and
  // redo too.
  const std::vector<Pripad> pripady = {
      {"add, move, rotate, remove the first of three",
       {[](Historia& h) { h.pridaj(R1, 40); }, [](Historia& h) { h.pridaj(I, 100); },
        [](Historia& h) { h.pridaj(V1, 130); }, [](Historia& h) { h.presun(40, 41); },
        [](Historia& h) { h.otoc(41); }, [](Historia& h) { h.otoc(100); }, [](Historia& h) { h.odober(41); }}},
      {"two connectors on one cell, both removed",
       {[](Historia& h) { h.pridaj(I, 33); }, [](Historia& h) { h.pridaj(I, 33); },
        [](Historia& h) { h.pridaj(R2, 35); }, [](Historia& h) { h.odober(33); }}},
      {"new schema over a schema",
       {[](Historia& h) { h.pridaj(R1, 40); }, [](Historia& h) { h.pridaj(U1, 100); }, [](Historia& h) { h.nova(); },
        [](Historia& h) { h.pridaj(R2, 200); }}},
      {"load over a schema",
       {[](Historia& h) { h.pridaj(R1, 40); }, [](Historia& h) { h.otoc(40); },
        [](Historia& h) { h.nacitaj({{5, U1, 2}, {0, 0, 0}, {7, I, 3}, {40, V1, 1}}); },
        [](Historia& h) { h.presun(40, 100); }}},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.nazov);
    historia()->clear();
    nova();
    // Emptying the schema of the previous case is a step itself, so the history is cleared once
    // more to start from zero.
    historia()->clear();
    // Entry 0 is the state before the first step and entry i the state after step i, so there is
    // one state more than there are steps.
    std::vector<Stav> stavy{stav()};
    for (const auto& k : p.kroky) {
      k(*this);
      stavy.push_back(stav());
      // A step without effect would make its undo look right whatever it did.
      ASSERT_NE(stavy.back(), stavy[stavy.size() - 2]) << "a step changed nothing";
    }
    ASSERT_EQ(historia()->count(), static_cast<int>(p.kroky.size()));
    EXPECT_FALSE(o<QAction>("Znova1")->isEnabled());
    // Seven steps give eight states: i runs from 7 down to 1, and each undo must lead to the state
    // just before it.
    for (size_t i = stavy.size() - 1; i > 0; --i) {
      EXPECT_TRUE(o<QAction>("Spat1")->isEnabled());
      spat();
      EXPECT_EQ(stav(), stavy[i - 1]) << "undo to state " << i - 1 << ": " << popis(stav()) << " instead of "
                                      << popis(stavy[i - 1]);
      // The raster is also compared with one built afresh from the slots, so the two cannot be
      // wrong in the same way unnoticed.
      EXPECT_EQ(orbtest::raster(), postavRaster(orbtest::sloty()));
    }
    EXPECT_FALSE(o<QAction>("Spat1")->isEnabled());
    EXPECT_TRUE(o<QAction>("Znova1")->isEnabled());
    // Back up the same list: redo number i must give the state that step i gave the first time.
    for (size_t i = 1; i < stavy.size(); ++i) {
      znova();
      EXPECT_EQ(stav(), stavy[i]) << "redo to state " << i << ": " << popis(stav()) << " instead of "
                                  << popis(stavy[i]);
    }
    EXPECT_FALSE(o<QAction>("Znova1")->isEnabled());
  }
  // All the steps were valid, and neither undo nor redo may report anything.
  EXPECT_TRUE(hooks().zaznam.empty());
}

TEST_F(Historia, UndoRefreshesTheListAndKeysWork) {
  pridaj(R1, 40);
  ASSERT_FALSE(zoznam().contains(QStringLiteral("R1")));
  QTest::keyClick(f, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(orbtest::pocet(), 0);
  EXPECT_TRUE(zoznam().contains(QStringLiteral("R1")));  // listed again
  QTest::keyClick(f, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(orbtest::sloty()[1], (umiestnenie{40, R1, 1}));
  EXPECT_FALSE(zoznam().contains(QStringLiteral("R1")));
  QTest::keyClick(f, Qt::Key_Z, Qt::ControlModifier);
  // Ctrl+Shift+Z is a second shortcut for redo, next to Ctrl+Y.
  QTest::keyClick(f, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(orbtest::pocet(), 1);
}

TEST_F(Historia, RefusedActionsLeaveNoStepAndUndoIsRefusedWhileMeasuring) {
  pridaj(R1, 40);
  ASSERT_EQ(historia()->count(), 1);
  pridaj(V1, 41);      // overlaps R1
  pridaj(R2, 30);      // would leave the grid
  presun(40, 599);     // fits, then back onto R1's own cell ...
  // R1 at 599 fills the last two cells of the grid, 599 and 600; at 600 it would need a cell 601.
  presun(599, 600);    // ... and off the grid: refused
  pridaj(U1, 580);
  // Cell 580 is in the twentieth and last row, and an upright U1 would need the row below.
  otoc(580);           // the last row: refused
  // The three steps are adding R1, moving it to 599 and adding U1. The four refusals are V1, R2,
  // the move to 600 and the turn, with one message each.
  EXPECT_EQ(historia()->count(), 3);
  EXPECT_EQ(hooks().zaznam.size(), 4u);
  nova();
  nova();              // nothing left to clear
  // The first call adds one step to the three, and the second adds none.
  EXPECT_EQ(historia()->count(), 4);

  const Stav prazdna = stav();
  orbtest::nastavStav(3);
  // The menu and the shortcut are both tried, as each must be refused while measuring.
  spat();
  QTest::keyClick(f, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(stav(), prazdna);
  orbtest::nastavStav(1);
  spat();
  // The step that cleared the schema was kept through the refusals, and undoing it brings back R1
  // and U1.
  EXPECT_EQ(orbtest::pocet(), 2);
}

TEST_F(Historia, KeepsAThousandSteps) {
  pridaj(I, 1);
  // Each turn has to stay a step of its own; if neighbouring turns were merged, far fewer than
  // 1000 would remain.
  for (int i = 0; i < 1100; ++i) editor().zmenSchemu(std::make_unique<OtoceniePrvku>(1));
  EXPECT_EQ(historia()->count(), 1000);
  for (int i = 0; i < 1000; ++i) historia()->undo();
  EXPECT_FALSE(o<QAction>("Spat1")->isEnabled());
  // 1101 steps were made: the first 101 went, so the oldest kept state is after 100 turns.
  EXPECT_EQ(orbtest::sloty()[1], (umiestnenie{1, I, 1}));
}

TEST_F(Historia, MenuKeepsThePartsItemsFirst) {
  const auto akcie = orbtest::ovladac<QMenu>(*f, "Schma1")->actions();
  // Guards the indexing below, which would fail on a shorter menu.
  ASSERT_GE(akcie.size(), 6);
  EXPECT_EQ(akcie[0], orbtest::ovladac<QAction>(*f, "Novschma1"));
  EXPECT_EQ(akcie[1], orbtest::ovladac<QAction>(*f, "Nataschmu1"));
  EXPECT_EQ(akcie[2], orbtest::ovladac<QAction>(*f, "Uloischmu1"));
  QStringList texty;
  for (QAction* a : akcie)
    if (!a->isSeparator()) texty << a->text();
  // The first three texts belong to the actions checked above, so the comparison starts after
  // them.
  EXPECT_EQ(texty.mid(3), (QStringList{"Späť", "Znova", "Kontrola zapojenia", "Popis zapojenia"}));
  EXPECT_EQ(o<QAction>("Spat1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
}

TEST_F(Historia, CheckWindowSelectsTheFindingAndLoginShowsTheCount) {
  // U1 upright at 32 with a wire from its + end that stops after two cells.
  pridaj(U1, 32);
  otoc(32);
  // Cell 2 lies directly above 32, where the upright source begins, and cell 3 is to the right of
  // it, so the wire goes up and then right.
  pridaj(L, 2);
  pridaj(I, 3);
  o<QAction>("Kontrola1")->trigger();
  TKontrola* kontrola = f->findChild<TKontrola*>();
  ASSERT_NE(kontrola, nullptr);
  EXPECT_TRUE(kontrola->isVisible());
  QStringList riadky;
  for (int i = 0; i < kontrola->nalezy->count(); ++i) riadky << kontrola->nalezy->item(i)->text();
  // The upright source covers 32 and 62, so its lower end is reported at 62: row 61 / 30 + 1 = 3,
  // column 61 % 30 + 1 = 2.
  EXPECT_EQ(riadky, (QStringList{"U1 (bunka 62, riadok 3, stĺpec 2): svorka dole nie je nikam pripojená",
                                 "Spoj I (bunka 3, riadok 1, stĺpec 3): koniec vpravo nevedie nikam"}));
  // Making a row current is enough to select its placement in the schema; no double click is
  // needed.
  kontrola->nalezy->setCurrentRow(1);
  EXPECT_EQ(orbtest::vybranyPrvok(), I);
  EXPECT_EQ(orbtest::vybraneUmiestnenie(), 3);
  EXPECT_TRUE(o<TPopis>("Label4")->isEnabled());  // "odobrať": a placement is selected

  // The window follows the schema: undoing the I leaves the L's end open instead.
  spat();
  // Still two findings, since one open end replaced the other. The count must hold before item(1)
  // is used.
  ASSERT_EQ(kontrola->nalezy->count(), 2);
  EXPECT_EQ(kontrola->nalezy->item(1)->text(),
            QStringLiteral("Spoj L (bunka 2, riadok 1, stĺpec 2): koniec vpravo nevedie nikam"));

  TForm3* login = okna().Form3;
  login->FormCreate();  // as the connect action does before showing it
  // isHidden tells about the label itself; isVisible would be false anyway while the login window
  // is not shown.
  EXPECT_FALSE(login->LabelKontrola->isHidden());
  EXPECT_EQ(login->LabelKontrola->text(), QStringLiteral("Kontrola zapojenia: 2 upozornení"));
  nova();
  // The label is worked out when the form is prepared, so this has to run again after the schema
  // changed.
  login->FormCreate();
  EXPECT_TRUE(login->LabelKontrola->isHidden());
}

TEST_F(Historia, HoverTintsTheNetsAndLeavingClearsThem) {
  pridaj(R1, 32);
  // R1 covers 32 and 33, so the connector on 34 touches its right end, while R2 on 40 and 41
  // stands apart.
  pridaj(I, 34);
  pridaj(R2, 40);
  QEvent odchod(QEvent::Leave);
  QApplication::sendEvent(plocha(), &odchod);  // the clicks left the mouse over R2
  // A copy of its own, because the canvas image is drawn over by the hover.
  const QImage bez = plocha()->obraz().copy();
  QTest::mouseMove(plocha(), stredBunky(34));
  // The net ends inside the resistor: its right half on 33 is tinted, while the left half on 32
  // belongs to the other terminal and stays plain.
  EXPECT_EQ(tonovane(bez, plocha()->obraz()), (std::vector<int>{33, 34}));
  const QImage s = plocha()->obraz();
  EXPECT_NE(s.pixel(xBunky(34) + 1, yBunky(34) + 1), bez.pixel(xBunky(34) + 1, yBunky(34) + 1));
  EXPECT_EQ(s.pixel(xBunky(40) + 1, yBunky(40) + 1), bez.pixel(xBunky(40) + 1, yBunky(40) + 1));
  // Black lines of the pictures stay black under the tint.
  for (int y = yBunky(34); y < yBunky(34) + kBunkaPx; ++y)
    for (int x = xBunky(34); x < xBunky(34) + kBunkaPx; ++x)
      if (bez.pixel(x, y) == qRgb(0, 0, 0)) {
        ASSERT_EQ(s.pixel(x, y), qRgb(0, 0, 0));
      }
  // Not in placing mode, and gone when the mouse leaves.
  QApplication::sendEvent(plocha(), &odchod);
  EXPECT_TRUE(tonovane(bez, plocha()->obraz()).empty());
  EXPECT_EQ(plocha()->obraz(), bez);
  zapniRezimUmiestnovania();
  // Cell 33 was tinted a moment ago, so only the placing mode can be what keeps it plain now.
  QTest::mouseMove(plocha(), stredBunky(33));
  EXPECT_TRUE(tonovane(bez, plocha()->obraz()).empty());
}
