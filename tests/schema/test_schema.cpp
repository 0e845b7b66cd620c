/*
 * Checks the schema's editing operations: add, move, turn, remove, select, load and clear. They
 * work on shared state, namely the list of placements, the raster, the used-part flags and the
 * selection, which the fixture resets around each test. Operations return their refusals and show
 * nothing themselves; the tests pass the result to the editor's function and count the recorded
 * messages. After most edits the raster is compared with one rebuilt from the list, so the two
 * cannot drift apart unnoticed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <vector>

#include "editor/editor.h"
#include "common/pomocky.h"
#include "schema/rastergen.h"
#include "schema/schema.h"
#include "shared/cvars.h"
#include "shared/hlasenia.h"
#include "tlac.h"

using namespace orb;

namespace {

// The same message covers a taken cell, a cell off the grid and an element that would run over the
// edge, so the tests count it for all three.
const Hlasenie kPrekryvanie{QStringLiteral("Prekrývanie prvkov"),
                            QStringLiteral("Prvky v schéme sa nemôžu vzájomne prekrvať !")};

class SchemaTest : public ::testing::Test {
 protected:
  // The state is global and outlives the fixture, so it is reset on both sides: nothing comes in
  // from an earlier test and nothing is left for the next.
  void SetUp() override { orbtest::resetStavu(); }
  void TearDown() override { orbtest::resetStavu(); }

  // Installs a list as a loaded schema would be (any state, including ones the editor cannot reach).
  static void nastav(const std::vector<umiestnenie>& u) {
    Schema s{};
    for (size_t i = 0; i < u.size(); ++i) s[i + 1] = u[i];
    orbtest::schema().nastavSchemu(s);
  }
  static std::vector<umiestnenie> zoznam() {
    std::vector<umiestnenie> v;
    for (int i = 1; i <= orbtest::pocet(); ++i) v.push_back(orbtest::sloty()[i]);
    return v;
  }
  // The invariants every operation keeps: slots after the count are free, the raster is the list's.
  static void skontrolujInvarianty(const char* nazov) {
    // ASSERT leaves just this helper, not the calling test. A slot that is not free therefore
    // skips the raster comparison below, and the caller goes on with its next case.
    for (int i = orbtest::pocet() + 1; i <= kPocetBuniek; ++i)
      ASSERT_EQ(orbtest::sloty()[i], umiestnenie{}) << nazov << ", slot " << i;
    EXPECT_EQ(orbtest::raster(), postavRaster(orbtest::sloty())) << nazov;
  }
  static int pocetPrekryvani() {
    int n = 0;
    for (const auto& h : hooks().zaznam) n += h == kPrekryvanie;
    return n;
  }
  // An operation's refusals told as the editor tells them.
  static VysledokUpravy ukaz(const VysledokUpravy& v) {
    zobrazOdmietnutia(v);
    return v;
  }
};

}  // namespace

TEST_F(SchemaTest, Add) {
  struct Pripad {
    const char* nazov;
    std::vector<umiestnenie> predtym;
    int id, bunka;
    bool pridany;
  };
  // An element needs two free cells and must not wrap: at 30 its second cell would be 31, the
  // start of the next row. A connector may be added onto one of its own kind, which leaves two
  // placements in one cell, but not onto another kind.
  const Pripad pripady[] = {
      {"next to the last column", {}, 7, 29, true},
      {"last column would wrap", {}, 7, 30, false},
      {"last cell", {}, 7, 600, false},
      {"bottom row horizontal", {}, 7, 599, true},
      {"cell 0", {}, 7, 0, false},
      {"cell 601", {}, 201, 601, false},
      {"connector in the last column", {}, 201, 30, true},
      {"connector in the last cell", {}, 205, 600, true},
      {"second cell taken", {{5, 7, 1}}, 8, 4, false},
      {"anchor on a second cell", {{5, 7, 1}}, 8, 6, false},
      {"just beside", {{5, 7, 1}}, 8, 3, true},
      {"connector on an element", {{5, 7, 1}}, 201, 6, false},
      {"connector on the same kind", {{10, 201, 1}}, 201, 10, true},
      {"connector on another kind", {{10, 201, 1}}, 202, 10, false},
      {"element onto a connector", {{10, 201, 1}}, 8, 9, false},
  };
  for (const auto& p : pripady) {
    nastav(p.predtym);
    hooks().zaznam.clear();
    // Arbitrary markers, set after the list is installed: neither an accepted nor a refused add
    // may touch the selection.
    orbtest::vybranyPrvok() = 42;
    orbtest::vybraneUmiestnenie() = 17;
    const int pred = orbtest::pocet();
    EXPECT_EQ(bool(ukaz(orbtest::schema().pridajPrvok(p.id, p.bunka))), p.pridany) << p.nazov;
    EXPECT_EQ(orbtest::pocet(), pred + (p.pridany ? 1 : 0)) << p.nazov;
    EXPECT_EQ(pocetPrekryvani(), p.pridany ? 0 : 1) << p.nazov;
    // The total is checked beside the overlap count, so an extra message of another kind fails as
    // well.
    EXPECT_EQ(hooks().zaznam.size(), p.pridany ? 0u : 1u) << p.nazov;
    if (p.pridany) {
      // A new placement goes into the slot right after the last one and starts with orientation 1.
      EXPECT_EQ(orbtest::sloty()[pred + 1], (umiestnenie{p.bunka, p.id, 1})) << p.nazov;
    }
    // Connectors have no used flag. The elements refused in this table are not in the starting
    // list, so their flag must still be 0.
    if (jeKatalogovy(p.id)) {
      EXPECT_EQ(cv().pouzitePrvky[p.id], p.pridany ? 1 : 0) << p.nazov;
    }
    EXPECT_EQ(orbtest::vybranyPrvok(), 42) << p.nazov;
    EXPECT_EQ(orbtest::vybraneUmiestnenie(), 17) << p.nazov;
    skontrolujInvarianty(p.nazov);
  }
}

TEST_F(SchemaTest, Move) {
  struct Pripad {
    const char* nazov;
    std::vector<umiestnenie> predtym;
    int z, na;
    std::vector<umiestnenie> potom;
    bool odmietnuty;
  };
  // An element's own cells do not block it: from 5 to 6 it needs 6 and 7, and 6 is its own. A
  // connector needs a target that reads as free, so moving onto itself is refused, and so is
  // moving onto its own kind, which an add would accept. Cell 6 is a second cell, not an anchor,
  // so a move from there finds nothing and gives no message.
  const Pripad pripady[] = {
      {"one cell right over itself", {{5, 7, 1}}, 5, 6, {{6, 7, 1}}, false},
      {"one cell down over itself", {{5, 7, 2}}, 5, 35, {{35, 7, 2}}, false},
      {"into the last column", {{5, 7, 1}}, 5, 30, {{5, 7, 1}}, true},
      {"vertical into the last column", {{5, 7, 2}}, 5, 60, {{60, 7, 2}}, false},
      {"vertical into the last row", {{5, 7, 4}}, 5, 580, {{5, 7, 4}}, true},
      {"onto another element", {{5, 7, 1}, {7, 8, 1}}, 5, 6, {{5, 7, 1}, {7, 8, 1}}, true},
      {"off the grid", {{5, 7, 1}}, 5, 0, {{5, 7, 1}}, true},
      {"connector to a free cell", {{10, 201, 3}}, 10, 600, {{600, 201, 3}}, false},
      {"connector onto itself", {{10, 201, 1}}, 10, 10, {{10, 201, 1}}, true},
      {"connector onto the same kind", {{10, 201, 1}, {11, 201, 1}}, 10, 11, {{10, 201, 1}, {11, 201, 1}}, true},
      {"connector off the grid", {{10, 201, 1}}, 10, 601, {{10, 201, 1}}, true},
      {"nothing anchored there", {{5, 7, 1}}, 6, 40, {{5, 7, 1}}, false},
  };
  for (const auto& p : pripady) {
    nastav(p.predtym);
    orbtest::schema().vyberPrvok(p.predtym.front().bunka);
    const int vybranyPred = orbtest::vybranyPrvok(), umiestneniePred = orbtest::vybraneUmiestnenie();
    hooks().zaznam.clear();
    ukaz(orbtest::schema().presunPrvok(p.z, p.na));
    EXPECT_EQ(zoznam(), p.potom) << p.nazov;
    EXPECT_EQ(pocetPrekryvani(), p.odmietnuty ? 1 : 0) << p.nazov;
    // After a move the selection follows the placement to its new anchor. When nothing moved, it
    // must be exactly what it was before.
    if (p.potom != p.predtym) {
      EXPECT_EQ(orbtest::vybranyPrvok(), p.potom.front().idPrvku) << p.nazov;
      EXPECT_EQ(orbtest::vybraneUmiestnenie(), p.na) << p.nazov;
    } else {
      EXPECT_EQ(orbtest::vybranyPrvok(), vybranyPred) << p.nazov;
      EXPECT_EQ(orbtest::vybraneUmiestnenie(), umiestneniePred) << p.nazov;
    }
    skontrolujInvarianty(p.nazov);
  }
}

TEST_F(SchemaTest, RotateAtTheEdges) {
  struct Pripad {
    const char* nazov;
    std::vector<umiestnenie> predtym;
    int otoceni;
    int orientacia;  // of the first placement afterwards
    int odmietnutych;
  };
  // A turn tries the next orientation, with 1 after 4 and also after an unknown value such as 9. A
  // refused turn keeps the old one, so the next attempt fails the same way: at 30 with orientation
  // 2, both turns try 3, which needs cell 31, and two refusals are counted. Connectors cover one
  // cell and turn anywhere.
  const Pripad pripady[] = {
      {"one turn", {{5, 7, 1}}, 1, 2, 0},
      {"full circle", {{5, 7, 1}}, 4, 1, 0},
      {"last row never turns", {{575, 7, 1}}, 3, 1, 3},
      {"last column never reaches 3", {{30, 7, 2}}, 2, 2, 2},
      {"below is taken", {{5, 7, 1}, {35, 8, 1}}, 1, 1, 1},
      {"connector in the corner always turns", {{600, 202, 1}}, 4, 1, 0},
      {"connector from 4 back to 1", {{6, 203, 4}}, 1, 1, 0},
      {"orientation from a file starts over", {{5, 7, 9}}, 1, 1, 0},
  };
  for (const auto& p : pripady) {
    nastav(p.predtym);
    hooks().zaznam.clear();
    for (int i = 0; i < p.otoceni; ++i) ukaz(orbtest::schema().otocPrvok(p.predtym.front().bunka));
    EXPECT_EQ(orbtest::sloty()[1].orientacia, p.orientacia) << p.nazov;
    EXPECT_EQ(orbtest::sloty()[1].bunka, p.predtym.front().bunka) << p.nazov;
    EXPECT_EQ(pocetPrekryvani(), p.odmietnutych) << p.nazov;
    skontrolujInvarianty(p.nazov);
  }
}

// A file may stack placements at one cell: each meets the move or the turn on its own, so one
// operation may be refused several times, or in part.
TEST_F(SchemaTest, StackedPlacementsAreRefusedEachOnItsOwn) {
  const auto p = Odmietnutie::Prekryvanie;
  struct Pripad {
    const char* nazov;
    std::vector<umiestnenie> predtym;
    int z, na;  // a move from z to na; na 0: a turn at z
    std::vector<umiestnenie> potom;
    std::vector<Odmietnutie> odmietnutia;
  };
  // Placements are handled in slot order and each sees what the earlier ones did: 201 takes cell
  // 14, so 202 finds it occupied and stays at 10. In the last case cell 130 is free, but the
  // raster gives the anchor cell 100 to the connector, so the element lying under it cannot turn.
  const Pripad pripady[] = {
      {"both onto an element", {{10, 201, 1}, {10, 202, 1}, {12, 7, 1}}, 10, 13,
       {{10, 201, 1}, {10, 202, 1}, {12, 7, 1}}, {p, p}},
      {"the first takes the free cell", {{10, 201, 1}, {10, 202, 1}}, 10, 14, {{14, 201, 1}, {10, 202, 1}}, {p}},
      {"elements in the last row never turn", {{590, 7, 1}, {590, 8, 3}}, 590, 0, {{590, 7, 1}, {590, 8, 3}}, {p, p}},
      {"the connector on top turns, the element under it does not", {{100, 7, 1}, {100, 201, 1}}, 100, 0,
       {{100, 7, 1}, {100, 201, 2}}, {p}},
  };
  for (const auto& c : pripady) {
    nastav(c.predtym);
    hooks().zaznam.clear();
    const VysledokUpravy v = c.na != 0 ? orbtest::schema().presunPrvok(c.z, c.na) : orbtest::schema().otocPrvok(c.z);
    EXPECT_EQ(v.odmietnutia, c.odmietnutia) << c.nazov;
    EXPECT_EQ(zoznam(), c.potom) << c.nazov;
    EXPECT_TRUE(hooks().zaznam.empty()) << c.nazov << ": the schema itself tells nobody";
    zobrazOdmietnutia(v);
    // One message per refusal, with no merging of equal ones.
    EXPECT_EQ(hooks().zaznam, std::vector<Hlasenie>(c.odmietnutia.size(), kPrekryvanie)) << c.nazov;
    skontrolujInvarianty(c.nazov);
  }
}

TEST_F(SchemaTest, RemoveMovesTheLastIntoTheGap) {
  struct Pripad {
    const char* nazov;
    std::vector<umiestnenie> predtym;
    int bunka;
    std::vector<umiestnenie> potom;
  };
  // The last placement fills the gap, so slot order changes on removal. With 201 and 202 both at
  // 10, removing 201 from slot 1 brings 202 there, and the scan goes on from slot 2. One call
  // therefore leaves 202 in place.
  const Pripad pripady[] = {
      {"first of three", {{1, 7, 1}, {3, 8, 1}, {5, 9, 1}}, 1, {{5, 9, 1}, {3, 8, 1}}},
      {"last of three", {{1, 7, 1}, {3, 8, 1}, {5, 9, 1}}, 5, {{1, 7, 1}, {3, 8, 1}}},
      {"the only one", {{1, 7, 1}}, 1, {}},
      {"second cell is not the anchor", {{1, 7, 1}}, 2, {{1, 7, 1}}},
      // The placement moved into the gap is not looked at again.
      {"stacked connectors", {{10, 201, 1}, {1, 8, 1}, {10, 202, 1}}, 10, {{10, 202, 1}, {1, 8, 1}}},
      {"stacked connectors at the end", {{1, 8, 1}, {10, 201, 1}, {10, 202, 1}}, 10, {{1, 8, 1}, {10, 202, 1}}},
  };
  for (const auto& p : pripady) {
    nastav(p.predtym);
    orbtest::schema().vyberPrvok(p.predtym.front().bunka);
    orbtest::schema().odoberPrvok(p.bunka);
    EXPECT_EQ(zoznam(), p.potom) << p.nazov;
    // A catalogue id occurs once at most in each starting list, so its flag must say exactly
    // whether that placement is still there.
    for (const auto& u : p.predtym) {
      if (!jeKatalogovy(u.idPrvku)) continue;
      const bool ostal = std::find(p.potom.begin(), p.potom.end(), u) != p.potom.end();
      EXPECT_EQ(cv().pouzitePrvky[u.idPrvku], ostal ? 1 : 0) << p.nazov << ", id " << u.idPrvku;
    }
    // The selection is cleared by any removal, not just that of the selected part: in "last of
    // three" the part at 1 is selected, the one at 5 goes, and the selection still becomes 0.
    if (p.potom != p.predtym) {
      EXPECT_EQ(orbtest::vybranyPrvok(), 0) << p.nazov;
      EXPECT_EQ(orbtest::vybraneUmiestnenie(), 0) << p.nazov;
    }
    skontrolujInvarianty(p.nazov);
  }
}

TEST_F(SchemaTest, SelectByEitherCell) {
  nastav({{5, 7, 2}, {40, 202, 1}, {8, 9, 1}});
  struct Pripad {
    int bunka, prvok, umiestnenie;
  };
  // Either cell selects the part, but the anchor is what gets stored: 35 is 5 + 30 and gives 5, 9
  // is 8 + 1 and gives 8. Cells outside 1..600 select nothing.
  const Pripad pripady[] = {
      {35, 7, 5}, {5, 7, 5}, {9, 9, 8}, {40, 202, 40}, {6, 0, 0}, {0, 0, 0}, {601, 0, 0}, {-30, 0, 0},
  };
  for (const auto& p : pripady) {
    // Marker values, so a miss has to write 0 rather than leave the old selection alone.
    orbtest::vybranyPrvok() = 99;
    orbtest::vybraneUmiestnenie() = 99;
    orbtest::schema().vyberPrvok(p.bunka);
    EXPECT_EQ(orbtest::vybranyPrvok(), p.prvok) << p.bunka;
    EXPECT_EQ(orbtest::vybraneUmiestnenie(), p.umiestnenie) << p.bunka;
  }
}

TEST_F(SchemaTest, FullListRefusesTheNextAddWithAMessage) {
  for (int b = 1; b <= kPocetBuniek; ++b) ASSERT_TRUE(orbtest::schema().pridajPrvok(201, b)) << b;
  const Schema plna = orbtest::sloty();
  ASSERT_EQ(orbtest::pocet(), kPocetBuniek);
  hooks().zaznam.clear();
  // Cell 1 already holds the same kind, which an add would otherwise accept. The full list is thus
  // the sole reason for this refusal.
  EXPECT_FALSE(ukaz(orbtest::schema().pridajPrvok(201, 1)));
  EXPECT_FALSE(ukaz(orbtest::schema().pridajPrvok(7, 5)));
  EXPECT_EQ(orbtest::pocet(), kPocetBuniek);
  EXPECT_EQ(orbtest::sloty(), plna);
  EXPECT_EQ(cv().pouzitePrvky[7], 0);
  ASSERT_EQ(hooks().zaznam.size(), 2u);
  EXPECT_EQ(hooks().zaznam[0].titulok, QStringLiteral("Plná schéma"));
  EXPECT_TRUE(hooks().zaznam[0].text.contains(QStringLiteral("600"))) << hooks().zaznam[0].text.toStdString();
  // Removing one frees a slot again.
  orbtest::schema().odoberPrvok(300);
  EXPECT_TRUE(orbtest::schema().pridajPrvok(202, 300));
}

// Loading closes the gaps but keeps the order and the odd values. Id 8 is flagged although its
// anchor is off the grid, while 250 is no catalogue id and gets no flag.
TEST_F(SchemaTest, LoadedListIsCompactAndFlagsOnlyCatalogueIds) {
  Schema s{};
  s[2] = {-3, 8, 1};     // anchor off the grid: kept, the raster skips it
  s[5] = {5, 7, 1};
  s[9] = {20, 250, 1};   // unknown id: kept, no flag
  s[600] = {40, 199, 2};
  orbtest::schema().nastavSchemu(s);
  EXPECT_EQ(zoznam(), (std::vector<umiestnenie>{{-3, 8, 1}, {5, 7, 1}, {20, 250, 1}, {40, 199, 2}}));
  for (int id = 1; id <= kMaxPrvkov; ++id)
    EXPECT_EQ(cv().pouzitePrvky[id], id == 7 || id == 8 || id == 199 ? 1 : 0) << id;
  skontrolujInvarianty("loaded");
  // The next add takes a free slot and overwrites no kept placement.
  ASSERT_TRUE(orbtest::schema().pridajPrvok(9, 100));
  EXPECT_EQ(orbtest::pocet(), 5);
  EXPECT_EQ(orbtest::sloty()[1], (umiestnenie{-3, 8, 1}));
  EXPECT_EQ(orbtest::sloty()[5], (umiestnenie{100, 9, 1}));
  // Clearing empties everything.
  orbtest::schema().vyberPrvok(5);
  orbtest::schema().vymazSchemu();
  EXPECT_EQ(orbtest::pocet(), 0);
  EXPECT_EQ(orbtest::sloty(), Schema{});
  EXPECT_EQ(orbtest::raster(), Raster{});
  EXPECT_EQ(cv().pouzitePrvky, PriznakyPrvkov{});
  EXPECT_EQ(orbtest::vybranyPrvok(), 0);
  EXPECT_EQ(orbtest::vybraneUmiestnenie(), 0);
}

// The pixel of any cell value, on the grid or off it; none near the integer limits.
TEST(BodBunky, OnAndOffTheGrid) {
  // Cells are 31 pixels apart: cell 600 is column 29, row 19, so 29 * 31 = 899 and 19 * 31 = 589.
  // Below 1 the division rounds toward zero: cell 0 gives column -1 in row 0, and -31 gives column
  // -2 in row -1, hence (-62, -31).
  const std::pair<int, std::optional<QPoint>> pripady[] = {
      {1, QPoint(0, 0)},          {30, QPoint(899, 0)},      {600, QPoint(899, 589)},
      {0, QPoint(-31, 0)},        {-29, QPoint(0, -31)},     {601, QPoint(0, 620)},
      {-31, QPoint(-62, -31)},    {541'201, QPoint(0, 559'240)},
      {INT_MAX, std::nullopt},    {INT_MIN, std::nullopt},   {-1'000'000'000, std::nullopt}};
  for (const auto& [bunka, bod] : pripady) EXPECT_EQ(bodBunky(bunka), bod) << bunka;
}
