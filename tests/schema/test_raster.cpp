/*
 * Checks how a list of placements becomes the raster, the array that gives the occupant of each
 * cell. The grid has 30 columns and 20 rows, numbered from 1 row by row. Slots are applied in
 * order, so the tests fix which placement wins a contested cell, which ones are skipped, and that
 * a build depends on its own list alone.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <vector>

#include "schema/rastergen.h"

using namespace orb;

namespace {

// Slots are numbered from 1, so item i goes to slot i + 1 and slot 0 stays free.
Schema zoznam(const std::vector<umiestnenie>& u) {
  Schema s{};
  for (size_t i = 0; i < u.size(); ++i) s[i + 1] = u[i];
  return s;
}

}  // namespace

// Every rule of the builder: the expected occupants, all other cells free.
TEST(PostavRaster, Rules) {
  struct Pripad {
    const char* nazov;
    std::vector<umiestnenie> zoznam;
    std::map<int, int> obsadene;
  };
  // An element covers its anchor and the next cell: anchor + 1 for orientations 1 and 3, anchor +
  // 30 for 2 and 4. At 575 vertically that is 605, past 600, so it is left out whole. If the
  // second cell is taken, the anchor is not written either, whereas a taken anchor is overwritten.
  // Connectors, 201 to 205, cover one cell and replace what is there.
  const Pripad pripady[] = {
      {"empty list", {}, {}},
      {"horizontal 1", {{5, 7, 1}}, {{5, 7}, {6, 7}}},
      {"horizontal 3", {{5, 7, 3}}, {{5, 7}, {6, 7}}},
      {"vertical 2", {{5, 7, 2}}, {{5, 7}, {35, 7}}},
      {"vertical 4", {{5, 7, 4}}, {{5, 7}, {35, 7}}},
      {"last column horizontal", {{30, 7, 1}}, {}},
      {"last cell horizontal", {{600, 7, 3}}, {}},
      {"last row vertical", {{575, 7, 2}}, {}},
      {"grid corner horizontal", {{599, 7, 1}}, {{599, 7}, {600, 7}}},
      {"grid corner vertical", {{570, 7, 4}}, {{570, 7}, {600, 7}}},
      {"second cell taken skips the element", {{6, 201, 1}, {5, 7, 1}}, {{6, 201}}},
      {"connector takes over a second cell", {{5, 7, 1}, {6, 201, 1}}, {{5, 7}, {6, 201}}},
      {"element takes over an anchor cell", {{10, 9, 1}, {11, 8, 2}}, {{10, 9}, {11, 8}, {41, 8}}},
      {"later connector wins", {{10, 201, 1}, {10, 204, 2}}, {{10, 204}}},
      {"free slots between write nothing", {{0, 0, 0}, {3, 202, 1}, {0, 0, 0}, {4, 7, 2}}, {{3, 202}, {4, 7}, {34, 7}}},
      {"anchors off the grid",
       {{0, 7, 1}, {-5, 7, 1}, {601, 7, 1}, {INT_MAX, 7, 2}, {INT_MIN, 7, 2}, {601, 204, 1}, {-1, 205, 1}},
       {}},
      {"unknown ids", {{5, 0, 1}, {5, 200, 1}, {5, 206, 1}, {5, -1, 1}, {5, INT_MAX, 1}, {5, INT_MIN, 2}}, {}},
      {"element orientation out of range", {{5, 7, 0}, {8, 7, 5}, {10, 7, -1}, {12, 7, INT_MIN}}, {}},
      {"I L T need an orientation 1..4", {{1, 201, 0}, {2, 202, 5}, {3, 203, -1}, {4, 203, 4}}, {{4, 203}}},
      {"+ and O in any orientation", {{1, 204, 0}, {2, 205, 99}, {3, 204, INT_MIN}}, {{1, 204}, {2, 205}, {3, 204}}},
  };
  for (const auto& p : pripady) {
    const Raster r = postavRaster(zoznam(p.zoznam));
    for (int b = 1; b <= kPocetBuniek; ++b) {
      // Cells missing from the map must be 0, so a stray write fails the case too.
      const auto it = p.obsadene.find(b);
      EXPECT_EQ(r[b], it == p.obsadene.end() ? 0 : it->second) << p.nazov << ", cell " << b;
    }
    EXPECT_EQ(r[0], 0) << p.nazov;
  }
}

TEST(PostavRaster, AllSixHundredSlotsAreBuilt) {
  Schema s{};
  // Slot i goes to cell 601 - i, so slot 1 fills cell 600 and slot 600 fills cell 1. A build that
  // stopped one slot early would leave a hole.
  for (int i = 1; i <= kPocetBuniek; ++i) s[i] = {kPocetBuniek + 1 - i, 205, 1};
  const Raster r = postavRaster(s);
  for (int b = 1; b <= kPocetBuniek; ++b) EXPECT_EQ(r[b], 205) << b;
}

// The second list shares no cell with the first, so 5 and 6 could be occupied only by leftovers of
// the earlier build.
TEST(PostavRaster, NothingSurvivesARebuild) {
  const Raster prvy = postavRaster(zoznam({{5, 7, 1}}));
  ASSERT_EQ(prvy[5], 7);
  const Raster druhy = postavRaster(zoznam({{40, 8, 2}}));
  EXPECT_EQ(druhy[5], 0);
  EXPECT_EQ(druhy[6], 0);
  EXPECT_EQ(druhy[40], 8);
  EXPECT_EQ(druhy[70], 8);
}
