// The simulated laboratory measuring circuits drawn on the grid, against hand-calculated values.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "kresba.h"
#include "pracovnik.h"
#include "sim_merac.h"

using labtest::Kresba;

namespace {

// Wire positions of the values.
constexpr int U1 = 0, U2 = 1, Us1 = 3, V1 = 6, V2 = 7, A1 = 16, A2 = 17;
constexpr int W1_PF = 26, W1_P = 27, W1_U = 28, W1_I = 29;

double cislo(const std::string& s) {
  EXPECT_FALSE(s.empty());
  return s.empty() ? NAN : std::strtod(s.c_str(), nullptr);
}

struct Laboratorium {
  std::vector<std::string> log;
  std::unique_ptr<lab::Merac> merac;

  explicit Laboratorium(double limit = 5, std::vector<std::string> pracovnik = {ORB_LABSIM_WORKER},
                        int casovyLimitMs = 5000) {
    auto n = lab::nacitajNastaveniaSimulacie(ORB_LAB_DATA, [](const std::string&) {});
    n.limityPrudu.fill(limit);
    n.odporVinutia.clear();  // the hand calculations take ideal coils
    n.casovyLimitMs = casovyLimitMs;
    merac = lab::vytvorSimMerac(labtest::katalog(), n, [this](const std::string& s) { log.push_back(s); },
                                std::move(pracovnik));
  }
  // A measurement's notes go to its one log line; here each is kept as a line of its own.
  lab::Hodnoty zmeraj(const Kresba& k, lab::Zelania z) {
    struct Poznamky {
      Laboratorium& l;
      ~Poznamky() {
        if (auto p = l.merac->poznamky(); !p.empty()) l.log.push_back(std::move(p));
      }
    } poznamky{*this};
    return merac->zmeraj(k.u, z);
  }
  bool logObsahuje(const std::string& text) const {
    for (const auto& r : log)
      if (r.find(text) != std::string::npos) return true;
    return false;
  }
};

TEST(Meranie, DelicNapatiaCitaPolovicuAPrud) {
  Laboratorium lab;
  auto h = lab.zmeraj(labtest::delic(), {"10", "", "", "", "", ""});
  EXPECT_EQ(h[U1], "10.00");
  EXPECT_EQ(h[V1], "5.000");
  EXPECT_EQ(h[A1], "0.05000");
  // Sources and meters that are not placed read empty.
  for (int i : {U2, Us1, V2, A2, W1_PF, W1_P, W1_U, W1_I}) EXPECT_EQ(h[i], "") << i;

  // A source with no wish holds 0 V.
  auto nula = lab.zmeraj(labtest::delic(), {"", "", "", "", "", ""});
  EXPECT_EQ(nula[U1], "0.000");
  EXPECT_EQ(nula[V1], "0.000");
  EXPECT_EQ(nula[A1], "0.000");
}

TEST(Meranie, CievkaSOdporomVinutiaVedieJednosmernyPrud) {
  // The divider's lower resistor replaced by L1 whose winding has 100 Ohm.
  Kresba k = labtest::delic();
  for (auto& u : k.u)
    if (u.id == 61) u.id = 70;
  Laboratorium lab;
  auto n = lab::nacitajNastaveniaSimulacie(ORB_LAB_DATA, [](const std::string&) {});
  n.limityPrudu.fill(5);
  n.odporVinutia = {{"L1", 100}};
  lab.merac = lab::vytvorSimMerac(labtest::katalog(), n, [](const std::string&) {}, {ORB_LABSIM_WORKER});
  auto h = lab.zmeraj(k, {"10", "", "", "", "", ""});
  EXPECT_EQ(h[V1], "5.000");
  EXPECT_EQ(h[A1], "0.05000");
}

TEST(Meranie, OtocenyObvodCitaRovnako) {
  Laboratorium lab;
  Kresba povodny = labtest::delic();
  Kresba otoceny = povodny.otocena();
  for (const auto& u : otoceny.u) {
    if (u.id < 200) {
      EXPECT_TRUE(u.orientacia == 3 || u.orientacia == 4);
    }
  }
  lab::Zelania z{"10", "", "", "", "", ""};
  auto a = lab.zmeraj(povodny, z);
  auto b = lab.zmeraj(otoceny, z);
  EXPECT_EQ(a, b);
  EXPECT_EQ(b[V1], "5.000");
}

// Us1 feeds A2, the current path of W1 and a series load; W1's voltage path goes from the load
// to the return wire.
Kresba obvodSWattmetrom(const std::vector<lab::Umiestnenie>& zataz) {
  Kresba k;
  k.prvok(21, 2, 2, 2).spoj('L', 1, 2, 1).prvok(42, 1, 3, 1).prvok(120, 1, 5, 1);
  k.spoj('L', 1, 9, 2).spoj('L', 4, 9, 3).spoj('I', 4, 8, 1).spoj('I', 4, 7, 1).spoj('T', 4, 6, 3);
  k.spoj('I', 2, 6, 2).spoj('I', 3, 6, 2);
  k.spoj('I', 4, 5, 1).spoj('I', 4, 4, 1).spoj('I', 4, 3, 1).spoj('L', 4, 2, 4);
  k.u.insert(k.u.end(), zataz.begin(), zataz.end());
  return k;
}

TEST(Meranie, WattmeterNaStriedavejZatazi) {
  const int r = labtest::bunka(1, 7), dole = labtest::bunka(2, 9);
  const double U = 230, w = 2 * M_PI * 50;
  struct Pripad {
    const char* nazov;
    std::vector<lab::Umiestnenie> zataz;
    double R, X;  // the load's impedance R + jX, by hand
  } pripady[] = {
      {"odpor 1k", {{r, 62, 1}, {dole, 201, 2}, {dole + 30, 201, 2}}, 1000, 0},
      {"R-L 100 Ohm, 0.5 H", {{r, 60, 1}, {dole, 70, 2}}, 100, w * 0.5},
      {"R-C 100 Ohm, 31.83 uF", {{r, 60, 1}, {dole, 75, 2}}, 100, -1 / (w * 31.83e-6)},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.nazov);
    Laboratorium lab;
    auto h = lab.zmeraj(obvodSWattmetrom(p.zataz), {"", "", "", "230", "", ""});
    double z = std::hypot(p.R, p.X), i = U / z;
    EXPECT_EQ(h[Us1], "230.0");
    EXPECT_NEAR(cislo(h[A2]), i, i * 5e-4);
    EXPECT_NEAR(cislo(h[W1_PF]), p.R / z, 5e-4);
    EXPECT_NEAR(cislo(h[W1_P]), i * i * p.R, i * i * p.R * 5e-4);
    EXPECT_EQ(h[W1_U], "230.0");
    EXPECT_EQ(h[W1_I], h[A2]);
  }
}

TEST(Meranie, JednocestnyUsmernovacCitajuJednosmernyAStriedavyVoltmeter) {
  // Us1 = 230 V through D1 into R3 = 1 kOhm; V1 (DC) and V2 (AC) across R3.
  Kresba k;
  k.prvok(21, 2, 2, 2).spoj('L', 1, 2, 1).prvok(80, 1, 3, 1).spoj('T', 1, 5, 1).prvok(62, 2, 5, 2);
  k.spoj('T', 1, 6, 1).spoj('L', 1, 7, 2).prvok(31, 2, 6, 2).prvok(32, 2, 7, 2);
  k.spoj('L', 4, 7, 3).spoj('T', 4, 6, 3).spoj('T', 4, 5, 3).spoj('I', 4, 4, 1).spoj('I', 4, 3, 1);
  k.spoj('L', 4, 2, 4);
  Laboratorium lab;
  auto h = lab.zmeraj(k, {"", "", "", "230", "", ""});
  // Half sine of peak 230 * sqrt(2) less the diode's forward drop of about 0.8 V:
  // mean (Up - Ud) / pi, RMS (Up - Ud) / 2.
  const double vrchol = 230 * std::sqrt(2.0) - 0.8;
  EXPECT_NEAR(cislo(h[V1]), vrchol / M_PI, 0.005 * vrchol / M_PI);
  EXPECT_NEAR(cislo(h[V2]), vrchol / 2, 0.005 * vrchol / 2);
}

// U1 = 10 V drives R1, A1 and R2 in a loop whose top wire crosses the wire from U2 = 2 V (to R4)
// at one cell; the two loops share the return wire.
TEST(Meranie, KrizenieOOddelujeDvaVodice) {
  auto obvod = [](char krizenie) {
    Kresba k;
    k.prvok(11, 3, 2, 2).spoj('L', 2, 2, 1).prvok(60, 2, 3, 1).prvok(41, 2, 5, 1).spoj(krizenie, 2, 7, 1);
    k.spoj('I', 2, 8, 1).spoj('L', 2, 9, 2).prvok(61, 3, 9, 2).spoj('L', 5, 9, 3).spoj('I', 5, 8, 1);
    k.spoj('T', 5, 7, 3).spoj('I', 5, 6, 1).spoj('I', 5, 5, 1).spoj('I', 5, 4, 1).spoj('I', 5, 3, 1);
    k.spoj('T', 5, 2, 3);
    k.prvok(12, 3, 7, 2).spoj('L', 1, 7, 2).prvok(64, 1, 5, 3);
    k.spoj('I', 1, 4, 1).spoj('I', 1, 3, 1).spoj('I', 1, 2, 1).spoj('L', 1, 1, 1);
    k.spoj('I', 2, 1, 2).spoj('I', 3, 1, 2).spoj('I', 4, 1, 2).spoj('L', 5, 1, 4);
    return k;
  };
  struct {
    char krizenie;
    const char* prud;  // through R1: apart 10 V / 200 Ohm; joined (10 - 2) V / 100 Ohm
  } pripady[] = {{'O', "0.05000"}, {'+', "0.08000"}};
  for (const auto& p : pripady) {
    Laboratorium lab;
    auto h = lab.zmeraj(obvod(p.krizenie), {"10", "2", "", "", "", ""});
    EXPECT_EQ(h[A1], p.prud) << p.krizenie;
  }
}

TEST(Meranie, NeriesitelnyObvodMaPrazdneMeradla) {
  // The divider with a wire from U1's plus round to its minus.
  Kresba k = labtest::delic();
  for (auto& u : k.u) {
    if (u.bunka == labtest::bunka(1, 2)) u = {u.bunka, 203, 1};
    if (u.bunka == labtest::bunka(4, 2)) u = {u.bunka, 203, 3};
  }
  k.spoj('L', 1, 1, 1).spoj('I', 2, 1, 2).spoj('I', 3, 1, 2).spoj('L', 4, 1, 4);
  Laboratorium lab;
  auto h = lab.zmeraj(k, {"10", "", "", "", "", ""});
  EXPECT_EQ(h[V1], "");
  EXPECT_EQ(h[A1], "");
  EXPECT_TRUE(lab.logObsahuje("nedá vyriešiť"));
  // The laboratory goes on measuring.
  EXPECT_EQ(lab.zmeraj(labtest::delic(), {"10", "", "", "", "", ""})[V1], "5.000");
}

TEST(Meranie, ZdrojNadLimitomSaVypneAzDoZelaniaVLimite) {
  Laboratorium lab(0.04);  // the divider draws 50 mA at 10 V
  auto h = lab.zmeraj(labtest::delic(), {"10", "", "", "", "", ""});
  EXPECT_EQ(h[U1], "0.000");
  EXPECT_EQ(h[V1], "0.000");
  EXPECT_EQ(h[A1], "0.000");
  EXPECT_TRUE(lab.logObsahuje("U1 sa vypol"));
  h = lab.zmeraj(labtest::delic(), {"5", "", "", "", "", ""});
  EXPECT_EQ(h[U1], "5.000");
  EXPECT_EQ(h[V1], "2.500");
  EXPECT_EQ(h[A1], "0.02500");
}

TEST(Meranie, RozsahMeradlaUkazeOVL) {
  auto katalog = labtest::katalog();
  for (auto& p : katalog)
    if (p.id == 31) p.hodnota = "2";  // V1 on its 2 V range
  auto n = lab::nacitajNastaveniaSimulacie(ORB_LAB_DATA, [](const std::string&) {});
  auto merac = lab::vytvorSimMerac(katalog, n, [](const std::string&) {}, {ORB_LABSIM_WORKER});
  EXPECT_EQ(merac->zmeraj(labtest::delic().u, {"10", "", "", "", "", ""})[V1], "OVL");
  EXPECT_EQ(merac->zmeraj(labtest::delic().u, {"3", "", "", "", "", ""})[V1], "1.500");
}

TEST(Meranie, ZlyhanieSimulatoraStojiLenOdpoved) {
  struct {
    const char* nazov;
    std::vector<std::string> pracovnik;
    const char* log;
    const char* dovod;
    int limitMs;  // short only where the limit itself is the fault; a loaded machine must not hit it otherwise
  } pripady[] = {
      {"neodpovedá", {"/bin/sh", "-c", "exec sleep 30"}, "časový limit", "nestihla skončiť", 300},
      {"skončí", {"/bin/sh", "-c", "exit 3"}, "skončil", "zlyhala", 20000},
      {"chýba", {"/nonexistent/orbeta-labsim"}, "nedá spustiť", "zlyhala", 20000},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.nazov);
    Laboratorium lab(5, p.pracovnik, p.limitMs);
    try {
      lab.zmeraj(labtest::delic(), {"10", "", "", "", "", ""});
      ADD_FAILURE() << "no readings must not pass for readings";
    } catch (const lab::MeranieNedokoncene& e) {
      EXPECT_NE(std::string(e.what()).find(p.dovod), std::string::npos) << e.what();
    }
    EXPECT_TRUE(lab.logObsahuje(p.log));
  }
}

// A worker that stalls once: the overrun is not kept, and the next measurement of the same
// setting gets readings.
TEST(Meranie, PoZaseknutiDalsieMeranieMaHodnoty) {
  const std::string znacka = ::testing::TempDir() + "orblab-zasekol-" + std::to_string(::getpid());
  std::remove(znacka.c_str());
  Laboratorium lab(5, {"/bin/sh", "-c", "if [ ! -e \"$0\" ]; then : > \"$0\"; exec sleep 30; fi; exec " ORB_LABSIM_WORKER, znacka},
                   2000);
  EXPECT_THROW(lab.zmeraj(labtest::delic(), {"10", "", "", "", "", ""}), lab::MeranieNedokoncene);
  auto h = lab.zmeraj(labtest::delic(), {"10", "", "", "", "", ""});
  EXPECT_EQ(h[V1], "5.000");
  EXPECT_EQ(h[A1], "0.05000");
  std::remove(znacka.c_str());
}

TEST(Meranie, PracovnikPoPadeNahradiNovy) {
  lab::sim::Pracovnik p({ORB_LABSIM_WORKER});
  lab::sim::Poziadavka q{{"t", "v1 n1 0 dc 3", "r1 n1 0 1k", ".end"}, {{"op", {"v(n1)"}}}};
  for (int kolo = 0; kolo < 2; ++kolo) {
    lab::sim::Odpoved o;
    std::string chyba;
    ASSERT_EQ(p.simuluj(q, 5000, o, chyba), lab::sim::Pracovnik::Vysledok::ok) << chyba;
    ASSERT_EQ(o.vysledky.size(), 1u);
    EXPECT_DOUBLE_EQ(o.vysledky[0][0].re.at(0), 3.0);
    // The worker dies between two requests; the next request gets a new one.
    pid_t pid = p.pid();
    ::kill(pid, SIGKILL);
    siginfo_t info{};
    ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT);
  }
}

}  // namespace

// The worker's reply survives its own encoding, also with empty vectors (a failed analysis
// leaves its vectors empty, which once meant copying from a null pointer).
TEST(Protokol, OdpovedPrejdeKodovanimAjSPrazdnymiVektormi) {
  using lab::sim::Odpoved;
  using lab::sim::Vektor;
  const std::vector<Odpoved> pripady = {
      {{}, ""},
      {{{Vektor{}}}, "chyba"},
      {{{Vektor{{}, {}}, Vektor{{1.5, -2}, {}}}, {Vektor{{0.25}, {3}}}}, "vystup\n"},
  };
  for (const Odpoved& o : pripady) {
    const auto spat = lab::sim::dekodujOdpoved(lab::sim::zakoduj(o));
    ASSERT_TRUE(spat);
    ASSERT_EQ(spat->vysledky.size(), o.vysledky.size());
    for (size_t b = 0; b < o.vysledky.size(); ++b) {
      ASSERT_EQ(spat->vysledky[b].size(), o.vysledky[b].size());
      for (size_t i = 0; i < o.vysledky[b].size(); ++i) {
        EXPECT_EQ(spat->vysledky[b][i].re, o.vysledky[b][i].re);
        EXPECT_EQ(spat->vysledky[b][i].im, o.vysledky[b][i].im);
      }
    }
    EXPECT_EQ(spat->vystup, o.vystup);
  }
}
