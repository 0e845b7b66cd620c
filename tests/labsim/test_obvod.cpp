// Reading catalogue values and writing readings.
#include <gtest/gtest.h>

#include <cmath>

#include "velicina.h"

using lab::sim::formatuj;
using lab::sim::hodnotaSJednotkou;

// Parses a catalogue value with its unit into base units, so "2,2" with "kOhm" gives 2200: a comma
// serves as the decimal point, and in "4k7" the letter does.
TEST(Velicina, HodnotaKataloguSJednotkou) {
  struct {
    const char *hodnota, *jednotka;
    double ocakavana;
  } pripady[] = {
      {"100", "Ohm", 100},  {"10", "mH", 0.01},   {"4.7", "uF", 4.7e-6}, {"1k", "Ohm", 1000},
      {"4k7", "Ohm", 4700}, {"2,2", "kOhm", 2200}, {"200", "mA", 0.2},   {"1M", "Ohm", 1e6},
  };
  for (const auto& p : pripady) {
    auto h = hodnotaSJednotkou(p.hodnota, p.jednotka);
    ASSERT_TRUE(h) << p.hodnota << " " << p.jednotka;
    // The tolerance scales with the value; a fixed one would accept any result for 4.7e-6 or
    // reject rounding at 1e6.
    EXPECT_NEAR(*h, p.ocakavana, p.ocakavana * 1e-12) << p.hodnota << " " << p.jednotka;
  }
  for (const char* zla : {"", "abc", "4k7x"}) EXPECT_FALSE(hodnotaSJednotkou(zla, "Ohm")) << zla;
  EXPECT_FALSE(hodnotaSJednotkou("1", "xH"));
}

TEST(Velicina, CitanieStyriPlatneCislice) {
  struct {
    double x;
    const char* text;
  } pripady[] = {
      {5, "5.000"},        {0.05, "0.05000"},  {-12.3456, "-12.35"}, {0.98, "0.9800"},   {230, "230.0"},
      {9.9996, "10.00"},   {0.099996, "0.1000"}, {12345, "12350"},   {-0.0, "0.000"},    {1e-13, "0.000"},
      {1.234567e-7, "0.0000001235"}, {1e20, "OVL"},
  };
  // Rounding comes before the choice of decimals: 9.9996 becomes "10.00", not "10.000". Negative
  // zero loses its sign.
  for (const auto& p : pripady) {
    std::string s = formatuj(p.x);
    EXPECT_EQ(s, p.text) << p.x;
    EXPECT_LE(s.size(), 15u);
  }
  EXPECT_EQ(formatuj(NAN), "");
}
