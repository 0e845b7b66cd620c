// The element panel: type combo, element list, info box and the enabling of the three buttons.
#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include "ovladace/ovladace.h"
#include "okno.h"

using namespace orb;
using namespace orbtest;

namespace {

struct PripadKatalogu {
  const char* nazov;
  std::vector<PrvokKatalogu> prvky;
  QStringList combo;
  std::vector<QStringList> zoznamy;  // the list shown for each combo entry, in order
};

}  // namespace

class Panel : public OknoEditora {};

TEST_F(Panel, ComboAndListFollowTheCatalogue) {
  const QString spoje = QStringLiteral("Prepojovacie prvky");
  const QStringList konektory = {"I", "L", "T", "+", "O"};
  const PripadKatalogu pripady[] = {
      {"voltmeters then a resistor",
       {{"Vjs", 3, "V1"}, {"Vjs", 4, "V2"}, {"R", 10, "R1"}},
       {"Voltmeter jednosmerný", "Odpor", spoje},
       {{"V1", "V2"}, {"R1"}, konektory}},
      {"an interrupted type gets a second entry with the same list",
       {{"Ujs", 1, "U1"}, {"R", 2, "R1"}, {"Ujs", 3, "U3"}},
       {"Napäťový zdroj jednosmerný", "Odpor", "Napäťový zdroj jednosmerný", spoje},
       {{"U1", "U3"}, {"R1"}, {"U1", "U3"}, konektory}},
      {"unconnected, undesignated and inexact codes",
       {{"R", 7, "R1", false}, {"C", 8, ""}, {"R ", 9, "Rx"}, {"r", 12, "Ry"}, {"Watt4", 13, "W4"}},
       {"Kondenzátor", "Wattmeter analógový", spoje},
       {{}, {"W4"}, konektory}},
      {"an empty catalogue offers the connectors", {}, {spoje}, {konektory}},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.nazov);
    nastavKatalog(f, p.prvky);
    EXPECT_EQ(combo(), p.combo);
    EXPECT_EQ(typPrvku()->currentIndex(), 0);
    ASSERT_EQ(p.zoznamy.size(), size_t(p.combo.size()));
    EXPECT_EQ(zoznam(), p.zoznamy[0]);
    for (int i = 1; i < p.combo.size(); ++i) {
      vyberTyp(i);
      EXPECT_EQ(typPrvku()->currentIndex(), i);
      EXPECT_EQ(zoznam(), p.zoznamy[size_t(i)]) << "combo entry " << i;
    }
  }
}

TEST_F(Panel, PlacedElementsLeaveTheListAndComeBack) {
  cv().pouzitePrvky[31] = 1;
  cv().pouzitePrvky[32] = 1;
  vyberTyp(2);  // "Voltmeter jednosmerný": both placed, the type stays with an empty list
  EXPECT_EQ(typPrvku()->currentText(), QStringLiteral("Voltmeter jednosmerný"));
  EXPECT_TRUE(zoznam().isEmpty());
  cv().pouzitePrvky[31] = 0;
  f->TypPrvkuComboBChange();
  EXPECT_EQ(zoznam(), QStringList{"V1"});
}

// Remove, add, rotate: enabled as picture and caption together.
static std::array<bool, 3> tlacidla(TForm1* f) {
  auto stav = [f](const char* obrazok, const char* popis) {
    const bool zapnuty = ovladac<TPopis>(*f, QLatin1String(popis))->isEnabled();
    EXPECT_EQ(ovladac<TObrazok>(*f, QLatin1String(obrazok))->isEnabled(), zapnuty) << popis;
    return zapnuty;
  };
  return {stav("Image2", "Label4"), stav("Image3", "Label5"), stav("Image4", "Label11")};
}

TEST_F(Panel, ButtonEnablingTable) {
  struct Pripad {
    int prvok, umiestnenie;
    std::array<bool, 3> odobratPridatOtocit;
  };
  const Pripad pripady[] = {
      {0, 0, {false, false, false}},  {0, 29, {false, false, false}}, {-1, 29, {false, false, false}},
      {5, 29, {true, false, true}},   {204, 30, {true, false, true}}, {5, 0, {false, true, false}},
      {204, -3, {false, true, false}},
  };
  for (const auto& p : pripady) {
    orbtest::vybranyPrvok() = p.prvok;
    orbtest::vybraneUmiestnenie() = p.umiestnenie;
    panel().updateButtons();
    EXPECT_EQ(tlacidla(f), p.odobratPridatOtocit) << p.prvok << " / " << p.umiestnenie;
  }
}

TEST_F(Panel, ChoosingFillsTheInfoBoxAndPickingATypeClearsIt) {
  EXPECT_EQ(tlacidla(f), (std::array<bool, 3>{false, false, false}));
  ASSERT_EQ(combo(), (QStringList{"Odpor", "Napäťový zdroj jednosmerný", "Voltmeter jednosmerný", "Prepojovacie prvky"}));
  klikniVZozname(QStringLiteral("R2"));
  EXPECT_EQ(orbtest::vybranyPrvok(), 6);
  EXPECT_EQ(o<QLabel>("typL")->text(), QStringLiteral("R"));
  EXPECT_EQ(o<QLabel>("oznacenieL")->text(), QStringLiteral("R2"));
  EXPECT_EQ(o<QLabel>("rozsahL")->text(), QStringLiteral("100 Ohm"));
  EXPECT_EQ(o<QPlainTextEdit>("PoznMemo")->toPlainText(), QStringLiteral("poznámka R2"));
  EXPECT_EQ(tlacidla(f), (std::array<bool, 3>{false, true, false}));

  // An empty unit still leaves the joining blank.
  cv().katalogPrvkov[6].jednotka.clear();
  panel().updateInfoBox();
  EXPECT_EQ(o<QLabel>("rozsahL")->text(), QStringLiteral("100 "));

  // A connector shows only its note.
  vyberTyp(3);
  klikniVZozname(QStringLiteral("+"));
  EXPECT_EQ(orbtest::vybranyPrvok(), 204);
  EXPECT_TRUE(o<QLabel>("typL")->text().isEmpty());
  EXPECT_TRUE(o<QLabel>("oznacenieL")->text().isEmpty());
  EXPECT_TRUE(o<QLabel>("rozsahL")->text().isEmpty());
  EXPECT_EQ(o<QPlainTextEdit>("PoznMemo")->toPlainText(),
            QStringLiteral("Spajaci prvok - +, spoji vsetky 4 prvky do jedneho uzla"));
  EXPECT_EQ(tlacidla(f), (std::array<bool, 3>{false, true, false}));

  // A placement selected on the canvas, then a type picked by the user: all cleared.
  orbtest::vybraneUmiestnenie() = 40;
  panel().updateButtons();
  EXPECT_EQ(tlacidla(f), (std::array<bool, 3>{true, false, true}));
  vyberTyp(0);
  EXPECT_EQ(orbtest::vybranyPrvok(), 0);
  EXPECT_EQ(orbtest::vybraneUmiestnenie(), 0);
  EXPECT_EQ(tlacidla(f), (std::array<bool, 3>{false, false, false}));
  EXPECT_TRUE(o<QPlainTextEdit>("PoznMemo")->toPlainText().isEmpty());
}

TEST_F(Panel, ListClickEndsPlacingModeAndDoubleClickStartsIt) {
  editor().pridatClick();
  ASSERT_TRUE(rezimUmiestnovania());
  klikniVZozname(QStringLiteral("R1"));
  EXPECT_FALSE(rezimUmiestnovania());
  EXPECT_EQ(orbtest::vybranyPrvok(), 5);

  const auto polozka = prvkyList()->findItems(QStringLiteral("R2"), Qt::MatchExactly).first();
  // What the system sends for a double click: press, release, double click, release.
  const QPoint kde = prvkyList()->visualItemRect(polozka).center();
  QTest::mouseClick(prvkyList()->viewport(), Qt::LeftButton, {}, kde);
  QTest::mouseDClick(prvkyList()->viewport(), Qt::LeftButton, {}, kde);
  QTest::mouseRelease(prvkyList()->viewport(), Qt::LeftButton, {}, kde);
  EXPECT_TRUE(rezimUmiestnovania());
  EXPECT_EQ(orbtest::vybranyPrvok(), 6);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::PointingHandCursor);

  // The add button's caption enters placing mode too; entering twice does not stack cursors.
  QApplication::restoreOverrideCursor();
  ASSERT_FALSE(rezimUmiestnovania());
  QTest::mouseClick(o<TPopis>("Label5"), Qt::LeftButton);
  EXPECT_TRUE(rezimUmiestnovania());
  editor().pridatClick();
  QApplication::restoreOverrideCursor();
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// When the list gets the keyboard focus, Qt makes its first entry current without selecting it.
// That is no choice: the selection, placing mode and the buttons stay as they were.
TEST_F(Panel, FocusIntoTheListAfterARefillChoosesNothing) {
  const Qt::FocusReason dovody[] = {Qt::TabFocusReason, Qt::BacktabFocusReason, Qt::ActiveWindowFocusReason};
  for (Qt::FocusReason dovod : dovody) {
    SCOPED_TRACE(dovod);
    vyberTyp(0);
    klikniVZozname(QStringLiteral("R2"));
    editor().pridatClick();
    ASSERT_TRUE(rezimUmiestnovania());
    f->TypPrvkuComboBChange();  // the refill after a press on the canvas
    ASSERT_EQ(prvkyList()->currentRow(), -1);
    const auto tlacidlaPredtym = tlacidla(f);

    QFocusEvent fokus(QEvent::FocusIn, dovod);
    QApplication::sendEvent(prvkyList(), &fokus);
    EXPECT_EQ(orbtest::vybranyPrvok(), 6);
    EXPECT_EQ(orbtest::vybraneUmiestnenie(), 0);
    EXPECT_TRUE(rezimUmiestnovania());
    EXPECT_EQ(tlacidla(f), tlacidlaPredtym);

    // A choice with the keys still chooses.
    QTest::keyClick(prvkyList(), Qt::Key_Down);
    EXPECT_EQ(orbtest::vybranyPrvok(), prvkyList()->currentItem()->data(Qt::UserRole).toInt());
    EXPECT_FALSE(rezimUmiestnovania());
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  }
}
