// The real bench of the simulated laboratory: parts within their tolerance, meters within their
// accuracy, one draw per data folder, kept.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "kresba.h"
#include "lavica.h"
#include "sim_merac.h"
#include "velicina.h"

namespace fs = std::filesystem;

namespace {

constexpr int V1 = 6, A1 = 16;

using DatovyAdresar = labtest::DatovyAdresarLavice;

lab::Hodnoty zmerajDelic(const lab::NastaveniaSimulacie& n) {
  auto m = lab::vytvorSimMerac(labtest::katalog(), n, [](const std::string&) {}, {ORB_LABSIM_WORKER});
  return m->zmeraj(labtest::delic().u, {"10", "", "", "", "", ""});
}

TEST(Lavica, ToleranciaZPoznamkyInakPredvolena) {
  struct {
    const char* poznamka;
    double tolerancia;
  } pripady[] = {
      {"Rezistor 100 Ohm, výkonová zaťažiteľnosť 2 W, tolerancia 5 %", 5},
      {"tolerancia 0,5 %", 0.5},
      {"tolerancia 1%", 1},
      {"Kondenzátor 1 uF, fóliový, 400 V", 10},
      {"tolerancia neuvedená", 10},
      {"tolerancia 5 V", 10},
  };
  for (const auto& p : pripady) {
    lab::PolozkaKatalogu k{"R", 3, "R3", "100", "Ohm", p.poznamka};
    EXPECT_DOUBLE_EQ(lab::toleranciaSuciastky(k, 10), p.tolerancia) << p.poznamka;
  }
}

TEST(Lavica, SuciastkyVTolerancii_MeradlaVPresnosti) {
  lab::Lavica l;
  l.skutocna = true;
  const lab::PolozkaKatalogu r5{"R", 3, "R3", "100", "Ohm", "tolerancia 5 %"};
  const lab::PolozkaKatalogu c{"C", 24, "C1", "1", "uF", ""};
  const lab::PolozkaKatalogu v{"Vjs", 31, "V1", "60", "V", ""};
  std::set<double> rozne;
  for (uint64_t s = 1; s <= 300; ++s) {
    l.semienko = s * 7919;
    double f = lab::faktorSuciastky(l, r5);
    EXPECT_LE(std::fabs(f - 1), 0.05 + 1e-12);
    EXPECT_LE(std::fabs(lab::faktorSuciastky(l, c) - 1), 0.10 + 1e-12);
    EXPECT_EQ(lab::faktorSuciastky(l, v), 1);  // meters and sources keep their values
    rozne.insert(f);
    // 60 V range, 6000 counts: 0.01 V steps; 0.5 % of 60 V plus 2 steps at most.
    for (double x : {0.0, 5.0, -12.34, 59.9}) {
      double y = lab::citanieNaLavici(l, 100, x, 60);
      EXPECT_LE(std::fabs(y - x), 0.005 * 60 + 2 * 0.01 + 0.005 + 1e-9) << x;
      EXPECT_NEAR(y / 0.01, std::round(y / 0.01), 1e-6) << y;
    }
  }
  EXPECT_GT(rozne.size(), 290u);  // a draw, not one value
  l.skutocna = false;
  EXPECT_EQ(lab::faktorSuciastky(l, r5), 1);
  EXPECT_EQ(lab::citanieNaLavici(l, 100, 5.0, 60), 5.0);
  EXPECT_DOUBLE_EQ(lab::rozlisenieMeradla(60, 6000), 0.01);
  EXPECT_DOUBLE_EQ(lab::rozlisenieMeradla(2, 6000), 0.0001);
  EXPECT_DOUBLE_EQ(lab::rozlisenieMeradla(250, 6000), 0.01);
}

TEST(Lavica, VypnutaPredvoleneDelicCita5V) {
  auto n = lab::nacitajNastaveniaSimulacie(ORB_LAB_DATA, [](const std::string&) {});
  EXPECT_FALSE(n.lavica.skutocna);
  EXPECT_FALSE(fs::exists(fs::path(ORB_LAB_DATA) / "lavica.txt"));
  EXPECT_EQ(zmerajDelic(n)[V1], "5.000");
}

TEST(Lavica, JednaLosovaniePreAdresarInaPreInyAdresar) {
  DatovyAdresar a, b;
  auto na = a.nastavenia();
  ASSERT_TRUE(na.lavica.skutocna);
  EXPECT_TRUE(fs::exists(a.cesta / "lavica.txt"));
  // The same folder tomorrow: the same draw, the same readings.
  auto na2 = a.nastavenia();
  EXPECT_EQ(na.lavica.semienko, na2.lavica.semienko);
  auto h1 = zmerajDelic(na), h2 = zmerajDelic(na2);
  EXPECT_EQ(h1[V1], h2[V1]);
  EXPECT_EQ(h1[A1], h2[A1]);
  // Another folder, another bench.
  auto nb = b.nastavenia();
  EXPECT_NE(na.lavica.semienko, nb.lavica.semienko);
  // A prediction's load keeps the ideal bench whatever the folder says, and draws nothing.
  DatovyAdresar c;
  auto nc = lab::nacitajNastaveniaSimulacie(c.cesta.string(), [](const std::string&) {}, false);
  EXPECT_FALSE(nc.lavica.skutocna);
  EXPECT_FALSE(fs::exists(c.cesta / "lavica.txt"));
}

TEST(Lavica, DelicCitaPodlaVylosovanychHodnot) {
  DatovyAdresar a;
  auto n = a.nastavenia();
  // The divider's R1 (id 60) and R2 (id 61), no tolerance in their notes: the default 10 %.
  auto kat = labtest::katalog();
  double f1 = 0, f2 = 0;
  for (const auto& p : kat) {
    if (p.id == 60) f1 = lab::faktorSuciastky(n.lavica, p);
    if (p.id == 61) f2 = lab::faktorSuciastky(n.lavica, p);
  }
  ASSERT_NE(f1, 1);
  const double u = 10 * f2 / (f1 + f2);
  auto h = zmerajDelic(n);
  // V1 (slot 1, range 400 V) shows the drawn divider within its own accuracy. The simulated
  // divider and the one computed here may round to neighbouring steps of the meter.
  const double v = std::strtod(h[V1].c_str(), nullptr);
  EXPECT_NEAR(v, lab::citanieNaLavici(n.lavica, 100, u, 400), lab::rozlisenieMeradla(400, n.lavica.dielikov) + 1e-6)
      << h[V1];
  EXPECT_LE(std::fabs(v - u), 0.005 * 400 + 2 * 0.1 + 1e-9);
}

}  // namespace
