// The laboratory's physics held against hand calculation: ten bench exercises, each expected
// value worked out here by formula or phasor arithmetic, every reading within 1 %.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "kresba.h"
#include "sim_merac.h"

using labtest::Kresba;

namespace {

using cplx = std::complex<double>;

// Wire positions of the values.
constexpr int U1 = 0, Us1 = 3, Us3 = 5, V1 = 6, V2 = 7, V3 = 8, A1 = 16, A2 = 17, A3 = 18, A4 = 19;
constexpr int W_PF = 26, W_P = 27, W_U = 28, W_I = 29;  // W1; W2 and W3 follow 4 and 8 further
constexpr double kOmega = 2 * M_PI * 50;
constexpr double kVoltmeter = 10e6;  // a voltmeter's input resistance
constexpr double kVt = 1.380649e-23 * 300.15 / 1.602176634e-19;  // thermal voltage at 27 °C
const cplx a120 = std::polar(1.0, 2 * M_PI / 3);                 // the phase shift of 120°

// A ladder: the source at column 2 (rows 2-3), the top wire on row 1, the return wire on row 4;
// series elements along the top, shunt elements down to the return wire, the last shunt closes it.
class Rebrik {
 public:
  explicit Rebrik(int zdroj) { k_.spoj('L', 1, 2, 1).prvok(zdroj, 2, 2, 2).spoj('L', 4, 2, 4); }
  Rebrik& seria(int id) {
    k_.prvok(id, 1, c_, 1).vodorovne(4, c_, c_ + 1);
    c_ += 2;
    return *this;
  }
  // A wattmeter along the top; its voltage path goes down to the return wire.
  Rebrik& wattmeter(int id) {
    k_.prvok(id, 1, c_, 1).zvisle(c_ + 1, 2, 3).spoj('I', 4, c_, 1).spoj('T', 4, c_ + 1, 3);
    c_ += 2;
    return *this;
  }
  Rebrik& pricka(int id) {
    k_.spoj('T', 1, c_, 1).prvok(id, 2, c_, 2).spoj('T', 4, c_, 3);
    posledna_ = c_++;
    return *this;
  }
  Kresba hotova() const {
    Kresba k = k_;
    for (auto& u : k.u) {
      if (u.bunka == labtest::bunka(1, posledna_)) u = {u.bunka, 202, 2};
      if (u.bunka == labtest::bunka(4, posledna_)) u = {u.bunka, 202, 3};
    }
    return k;
  }

 private:
  Kresba k_;
  int c_ = 3, posledna_ = 0;
};

// U1 through A1 to P1 (1 kOhm, wiper in the middle, bottom rail on row 5); R3 (1 kOhm) and V1
// from the wiper down to the return wire.
Kresba potenciometer() {
  Kresba k;
  k.spoj('L', 1, 2, 1).prvok(11, 2, 2, 2).spoj('I', 4, 2, 2).spoj('L', 5, 2, 4);
  k.prvok(41, 1, 3, 1).vodorovne(1, 5, 6).spoj('L', 1, 7, 2).prvok(57, 2, 7, 2).spoj('I', 4, 7, 2);
  k.spoj('T', 2, 6, 1).prvok(62, 3, 6, 2).spoj('L', 2, 5, 1).prvok(31, 3, 5, 2);
  k.vodorovne(5, 3, 4).spoj('T', 5, 5, 3).spoj('T', 5, 6, 3).spoj('L', 5, 7, 3);
  return k;
}

// A common-emitter stage from U1: R5 (470 kOhm) and A3 into T1's base, A1 and R3 (1 kOhm) into its
// collector, V1 from the collector to the emitter (return wire on row 6).
Kresba tranzistor() {
  Kresba k;
  k.spoj('L', 1, 2, 1).prvok(11, 2, 2, 2).zvisle(2, 4, 5).spoj('L', 6, 2, 4);
  k.spoj('T', 1, 3, 1).prvok(41, 1, 4, 1).prvok(62, 1, 6, 1).spoj('L', 1, 8, 2);
  k.spoj('I', 2, 8, 2).spoj('T', 3, 8, 4).prvok(51, 4, 8, 2);
  k.spoj('L', 3, 9, 2).prvok(31, 4, 9, 2).spoj('L', 6, 9, 3);
  k.prvok(65, 2, 3, 2).spoj('L', 4, 3, 4).prvok(43, 4, 4, 1).vodorovne(4, 6, 7);
  k.vodorovne(6, 3, 7).spoj('T', 6, 8, 3);
  return k;
}

// The diode model orb_dioda of data/lab/modely.lib: Is, N, Rs.
constexpr double kDiodaIs = 7.03e-9, kDiodaN = 1.81, kDiodaRs = 0.0342;

// BC547 of data/lab/modely.lib, the Gummel-Poon parameters that shape its DC operating point.
struct Bjt {
  double Is = 7.05e-15, Bf = 378, Vaf = 62.8, Ikf = 0.08, Ise = 68e-15, Ne = 1.58, Br = 1, Rb = 10, Rc = 1;
  double ic(double vbe, double vbc) const {
    double cbe = Is * std::expm1(vbe / kVt), cbc = Is * std::expm1(vbc / kVt);
    double q1 = 1 / (1 - vbc / Vaf), q2 = cbe / Ikf;
    double qb = q1 * (1 + std::sqrt(1 + 4 * q2)) / 2;
    return (cbe - cbc) / qb - cbc / Br;
  }
  double ib(double vbe, double vbc) const {
    return Is * std::expm1(vbe / kVt) / Bf + Ise * std::expm1(vbe / (Ne * kVt)) + Is * std::expm1(vbc / kVt) / Br;
  }
};

double bisekcia(double a, double b, const std::function<double(double)>& f) {
  // f changes sign on [a, b]
  double fa = f(a);
  for (int i = 0; i < 200; ++i) {
    double m = (a + b) / 2, fm = f(m);
    if ((fm < 0) == (fa < 0))
      a = m, fa = fm;
    else
      b = m;
  }
  return (a + b) / 2;
}

// The operating point of a common-emitter stage: U through rb into the base and through rc into
// the collector. Returns {IB, IC, UCE}.
std::array<double, 3> pracovnyBod(const Bjt& t, double u, double rb, double rc) {
  double vbc = 0;
  auto kolektor = [&](double vbe) {
    // The collector's internal voltage sets Vbc; solve the collector loop for it.
    return bisekcia(-u - 1, vbe, [&](double x) { return (vbe - x) - (u - t.ic(vbe, x) * (rc + t.Rc)); });
  };
  double vbe = bisekcia(0.2, 1.0, [&](double x) {
    vbc = kolektor(x);
    return u - t.ib(x, vbc) * (rb + t.Rb) - x;
  });
  vbc = kolektor(vbe);
  double ic = t.ic(vbe, vbc);
  return {t.ib(vbe, vbc), ic, u - ic * rc};
}

// A star load of three impedances fed by the phases `e` (RMS phasors, the neutral at 0 V), its
// star point joined to the neutral or left open.
struct Hviezda {
  cplx uzol;                // the star point's voltage
  std::array<cplx, 3> i;    // line currents
  cplx nulovy;              // current from the star point to the neutral
};
Hviezda hviezda(const std::array<cplx, 3>& e, const std::array<cplx, 3>& z, bool nulovyVodic) {
  Hviezda h;
  if (!nulovyVodic) {
    // Millman: the star point where the three currents sum to zero.
    cplx s, y;
    for (int f = 0; f < 3; ++f) s += e[f] / z[f], y += 1.0 / z[f];
    h.uzol = s / y;
  }
  for (int f = 0; f < 3; ++f) h.i[f] = (e[f] - h.uzol) / z[f];
  h.nulovy = h.i[0] + h.i[1] + h.i[2];
  return h;
}
std::array<cplx, 3> fazy(double u1, double u2, double u3) { return {u1, u2 * std::conj(a120), u3 * a120}; }

double cislo(const std::string& s) { return s.empty() ? NAN : std::strtod(s.c_str(), nullptr); }

struct Ocakavanie {
  const char* velicina;
  int index;
  double hodnota;
  double absolutna = 0;  // where the value is 0: the tolerance in its own unit
};

struct Pripad {
  std::string nazov;
  Kresba kresba;
  lab::Zelania zelania;
  std::vector<Ocakavanie> ocakavania;
  std::map<std::string, double> vinutie = {};
  std::function<void(const lab::Hodnoty&)> navyse = {};  // checks across several readings
};

// A wattmeter's four readings (W1..W3: w = 0..2): cos phi, P, U, I.
void wattmeter(std::vector<Ocakavanie>& o, int w, cplx u, cplx i) {
  double p = std::real(u * std::conj(i)), s = std::abs(u) * std::abs(i);
  static const char* mena[3][4] = {{"W1 cos", "W1 P", "W1 U", "W1 I"},
                                   {"W2 cos", "W2 P", "W2 U", "W2 I"},
                                   {"W3 cos", "W3 P", "W3 U", "W3 I"}};
  o.push_back({mena[w][0], W_PF + 4 * w, p / s});
  o.push_back({mena[w][1], W_P + 4 * w, p});
  o.push_back({mena[w][2], W_U + 4 * w, std::abs(u)});
  o.push_back({mena[w][3], W_I + 4 * w, std::abs(i)});
}

std::vector<Pripad> tabulka() {
  std::vector<Pripad> t;
  lab::Zelania ziadne{"", "", "", "", "", ""};
  auto zelania = [&](int index, double u) {
    lab::Zelania z = ziadne;
    z[index] = std::to_string(u);
    return z;
  };

  {  // 1. Divider: 11 V across R1 = 100 Ohm and R3 = 1 kOhm.
    const double u = 11, r1 = 100, r2 = 1000;
    t.push_back({"delic", Rebrik(11).seria(41).seria(60).pricka(62).pricka(31).hotova(), zelania(U1, u),
                 {{"V1", V1, u * r2 / (r1 + r2)}, {"A1", A1, u / (r1 + r2)}}});
  }
  {  // 2. Thevenin: 12 V, R1 above R2 (100 Ohm each), R4 (100 Ohm) out to the port.
    const double u = 12, r = 100, uth = u / 2, rth = r / 2 + r, rz = 1000;
    auto zdroj = [&] { return Rebrik(11).seria(60).pricka(61).seria(64); };
    t.push_back({"Thevenin naprazdno", zdroj().pricka(31).hotova(), zelania(U1, u), {{"V1 = Uth", V1, uth}}});
    t.push_back({"Thevenin nakrátko", zdroj().pricka(41).hotova(), zelania(U1, u), {{"A1 = Uth/Rth", A1, uth / rth}}});
    t.push_back({"Thevenin so záťažou 1k", zdroj().pricka(62).pricka(31).hotova(), zelania(U1, u),
                 {{"V1", V1, uth * rz / (rth + rz)}}});
  }
  {  // 3. RC at 50 Hz: 100 V into R1 (100 Ohm) and C1 (31.83 uF).
    const double u = 100, xc = 1 / (kOmega * 31.83e-6);
    const cplx z(100, -xc), i = u / z;
    Pripad p{"RC 50 Hz", Rebrik(21).seria(42).wattmeter(120).seria(60).pricka(75).pricka(32).hotova(),
             zelania(Us1, u), {{"A2", A2, std::abs(i)}, {"V2 = UC", V2, std::abs(i) * xc}}};
    wattmeter(p.ocakavania, 0, u, i);
    t.push_back(p);
  }
  {  // 4. Series RLC: 50 V into R1 (100 Ohm), L1 (0.5 H, winding 25 Ohm), C1 (31.83 uF).
    const double u = 50, rv = 25, xl = kOmega * 0.5, xc = 1 / (kOmega * 31.83e-6);
    const cplx z(100 + rv, xl - xc), i = u / z;
    Pripad p{"RLC s odporom vinutia",
             Rebrik(21).seria(42).wattmeter(120).seria(60).seria(70).pricka(75).pricka(32).hotova(),
             zelania(Us1, u),
             {{"A2", A2, std::abs(i)}, {"V2 = UC", V2, std::abs(i) * xc}},
             {{"L1", rv}}};
    wattmeter(p.ocakavania, 0, u, i);
    t.push_back(p);
  }
  {  // 5. Capacitor at DC: after the charge only the voltmeter's own current flows.
    const double u = 10, r = 100;
    t.push_back({"kondenzátor pri DC", Rebrik(11).seria(41).seria(60).pricka(75).pricka(31).hotova(), zelania(U1, u),
                 {{"V1", V1, u * kVoltmeter / (r + kVoltmeter)}, {"A1", A1, u / (r + kVoltmeter)}}});
  }
  {  // 6. Half-wave rectifier: 100 V through D1 into R3 (1 kOhm). The diode as a constant drop,
     // its Shockley voltage at the peak current; it conducts while the sine is above that drop.
    const double up = 100 * std::sqrt(2.0), r = 1000;
    double ud = 0.8;
    for (int k = 0; k < 5; ++k) {
      double ip = (up - ud) / r;
      ud = kDiodaN * kVt * std::log(ip / kDiodaIs + 1) + ip * kDiodaRs;
    }
    const double th = std::asin(ud / up), vedie = M_PI - 2 * th;
    const double stredna = (2 * up * std::cos(th) - ud * vedie) / (2 * M_PI);
    const double stvorec = (up * up * (vedie / 2 + std::sin(2 * th) / 2) - 4 * up * ud * std::cos(th) + ud * ud * vedie) /
                           (2 * M_PI);
    t.push_back({"jednocestný usmerňovač", Rebrik(21).seria(80).pricka(62).pricka(31).pricka(32).hotova(),
                 zelania(Us1, 100), {{"V1 stredná", V1, stredna}, {"V2 efektívna", V2, std::sqrt(stvorec)}}});
  }
  {  // 7. Potentiometer at its middle, 1 kOhm loaded by 1 kOhm from the wiper.
    const double u = 10, polovica = 500, rz = 1000, dole = polovica * rz / (polovica + rz);
    t.push_back({"potenciometer v strede", potenciometer(), zelania(U1, u),
                 {{"V1", V1, u * dole / (polovica + dole)}, {"A1", A1, u / (polovica + dole)}}});
  }
  {  // 8. Three-phase star 3 x 100 Ohm, three wattmeters, neutral current and a line voltage.
    const std::array<cplx, 3> z{100, 100, 100};
    struct {
      const char* nazov;
      double u3;
      bool nulovy;
    } varianty[] = {{"hviezda súmerná", 60, true}, {"hviezda nesúmerná", 30, true},
                    {"hviezda nesúmerná bez nulového vodiča", 30, false}};
    for (const auto& v : varianty) {
      auto e = fazy(60, 60, v.u3);
      Hviezda h = hviezda(e, z, v.nulovy);
      labtest::Trojfaza tf;
      if (!v.nulovy) tf.nulovy = 0;
      lab::Zelania zel{"", "", "", "60", "60", std::to_string(v.u3)};
      Pripad p{v.nazov, labtest::trojfaza(tf), zel, {{"V2 = U12", V2, std::abs(e[0] - e[1])}}};
      if (v.nulovy)
        p.ocakavania.push_back({"A4 = IN", A4, std::abs(h.nulovy), 0.01 * std::abs(h.i[0])});
      else
        p.ocakavania.push_back({"V3 = U uzla", V3, std::abs(h.uzol)});
      for (int f = 0; f < 3; ++f) wattmeter(p.ocakavania, f, e[f], h.i[f]);
      t.push_back(p);
    }
  }
  {  // 9. Aron's method: R 100 Ohm in each line before a star of 1 H coils (cos phi 0.30).
    const cplx zf(100, kOmega * 1.0);
    auto e = fazy(60, 60, 60);
    Hviezda h = hviezda(e, {zf, zf, zf}, false);
    labtest::Trojfaza tf;
    tf.zataz = 58, tf.watt[2] = 0, tf.aron = true, tf.nulovy = 0, tf.uzol = 0;
    tf.odpory[0] = 60, tf.odpory[1] = 61, tf.odpory[2] = 64;
    Pripad p{"Aronovo zapojenie", labtest::trojfaza(tf), {"", "", "", "60", "60", "60"}, {}};
    wattmeter(p.ocakavania, 0, e[0] - e[2], h.i[0]);
    wattmeter(p.ocakavania, 1, e[1] - e[2], h.i[1]);
    // The two readings add up to the load's whole power; at cos phi < 0.5 one of them is negative.
    const double vykon = 3 * std::norm(h.i[0]) * 100;
    p.navyse = [vykon](const lab::Hodnoty& h) {
      const double p1 = cislo(h[W_P]), p2 = cislo(h[W_P + 4]);
      EXPECT_NEAR(p1 + p2, vykon, 0.01 * vykon);
      EXPECT_GT(p1, 0);
      EXPECT_LT(p2, 0);
      std::printf("%-40s %-12s %12.5g %12.5g\n", "Aronovo zapojenie", "P1 + P2", vykon, p1 + p2);
    };
    t.push_back(p);
  }
  {  // 10. A transistor's operating point: BC547 from 10 V, 470 kOhm into the base, 1 kOhm to the collector.
    auto [ib, ic, uce] = pracovnyBod(Bjt{}, 10, 470e3, 1000);
    t.push_back({"pracovný bod tranzistora", tranzistor(), zelania(U1, 10),
                 {{"A3 = IB", A3, ib}, {"A1 = IC", A1, ic}, {"V1 = UCE", V1, uce}}});
  }
  return t;
}

TEST(Fyzika, DesatUlohZLaboratoriaSediSVypoctomNaPercento) {
  for (const Pripad& p : tabulka()) {
    SCOPED_TRACE(p.nazov);
    auto n = lab::nacitajNastaveniaSimulacie(ORB_LAB_DATA, [](const std::string&) {});
    n.limityPrudu.fill(5);
    n.odporVinutia = p.vinutie;
    auto merac = lab::vytvorSimMerac(labtest::katalog(), n, [](const std::string&) {}, {ORB_LABSIM_WORKER});
    auto h = merac->zmeraj(p.kresba.u, p.zelania);
    const std::string poznamky = merac->poznamky();
    EXPECT_EQ(poznamky.find("simulácia"), std::string::npos) << poznamky;
    for (const auto& o : p.ocakavania) {
      double x = cislo(h[o.index]);
      double tolerancia = std::max(o.absolutna, 0.01 * std::fabs(o.hodnota));
      EXPECT_NEAR(x, o.hodnota, tolerancia) << o.velicina;
      std::printf("%-40s %-12s %12.5g %12s\n", p.nazov.c_str(), o.velicina, o.hodnota, h[o.index].c_str());
    }
    if (p.navyse) p.navyse(h);
  }
}

lab::NastaveniaSimulacie nastavenia() {
  auto n = lab::nacitajNastaveniaSimulacie(ORB_LAB_DATA, [](const std::string&) {});
  n.limityPrudu.fill(5);
  return n;
}

// The laboratory's own setting: its data folder makes the three AC sources one three-phase
// supply; "trojfazova=0" puts them in phase, as on a bench wired from one phase. The star of
// 3 x 100 Ohm at 60 V per phase, its star point back through A4.
TEST(Fyzika, ZdrojeTrojfazoveAleboVjednejFaze) {
  EXPECT_TRUE(nastavenia().trojfazovo);
  struct {
    bool trojfazovo;
    double nulovy, sdruzene, nulovyBezUs3;
  } pripady[] = {{true, 0, 60 * std::sqrt(3.0), 0.6}, {false, 1.8, 0, 1.2}};
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.trojfazovo);
    auto n = nastavenia();
    n.trojfazovo = p.trojfazovo;
    auto merac = lab::vytvorSimMerac(labtest::katalog(), n, [](const std::string&) {}, {ORB_LABSIM_WORKER});
    // The phases hold in both analyses: the phasors of a linear circuit and the transient that a
    // diode anywhere on the grid (here alone, far from the star) calls for.
    Kresba sDiodou = labtest::trojfaza({});
    sDiodou.prvok(80, 15, 2, 1);
    for (const Kresba& k : {labtest::trojfaza({}), sDiodou}) {
      SCOPED_TRACE(k.u.size());
      auto h = merac->zmeraj(k.u, {"", "", "", "60", "60", "60"});
      EXPECT_NEAR(cislo(h[A4]), p.nulovy, 0.006);
      EXPECT_NEAR(cislo(h[V2]), p.sdruzene, 0.1);
      for (int w = 0; w < 3; ++w) {
        EXPECT_NEAR(cislo(h[W_P + 4 * w]), 36, 0.05);
        EXPECT_EQ(h[W_PF + 4 * w], "1.000");
      }
      EXPECT_NEAR(cislo(merac->zmeraj(k.u, {"", "", "", "60", "60", "0"})[A4]), p.nulovyBezUs3, 0.006);
    }
  }
}

TEST(Fyzika, NastavenieSieteZoSuboru) {
  const std::string adresar = ::testing::TempDir() + "orb_siet";
  std::filesystem::create_directories(adresar);
  struct {
    const char* ini;
    bool trojfazovo;
  } pripady[] = {{"[siet]\ntrojfazova=0\n", false}, {"[siet]\ntrojfazova=1\n", true}, {"[limity]\nUs1=1\n", true}};
  for (const auto& p : pripady) {
    std::ofstream(adresar + "/simulacia.ini") << p.ini;
    EXPECT_EQ(lab::nacitajNastaveniaSimulacie(adresar, [](const std::string&) {}).trojfazovo, p.trojfazovo) << p.ini;
  }
  std::filesystem::remove_all(adresar);
}

// A wattmeter keeps the sign of the mean of u * i: U1 (10 V) feeds U2 through W1 and R1 (100 Ohm).
// Where U2 is higher the current enters W1's current path from the other end and P reads negative.
TEST(Fyzika, WattmeterCitaZapornyVykonKedPrudIdeOpacne) {
  auto merac = lab::vytvorSimMerac(labtest::katalog(), nastavenia(), [](const std::string&) {}, {ORB_LABSIM_WORKER});
  const Kresba k = Rebrik(11).wattmeter(120).seria(60).pricka(12).hotova();
  struct {
    const char* u2;
    const char *cos, *p, *i;
  } pripady[] = {{"8", "1.000", "0.2000", "0.02000"}, {"12", "-1.000", "-0.2000", "0.02000"}};
  for (const auto& p : pripady) {
    auto h = merac->zmeraj(k.u, {"10", p.u2, "", "", "", ""});
    EXPECT_EQ(h[W_PF], p.cos) << p.u2;
    EXPECT_EQ(h[W_P], p.p) << p.u2;
    EXPECT_EQ(h[W_U], "10.00") << p.u2;
    EXPECT_EQ(h[W_I], p.i) << p.u2;  // RMS: no sign
  }
}

// The sample schema hviezda.orb (the star 3 x 100 Ohm from Us1-Us3 through W1-W3, V6 between L1
// and L2, A6 and V7 from the star point to the neutral) measured with the laboratory's own catalogue.
TEST(Fyzika, UkazkovaSchemaHviezdy) {
  std::vector<lab::PolozkaKatalogu> katalog;
  std::ifstream kat(ORB_LAB_DATA "/katalog.txt");
  for (std::string r; std::getline(kat, r);) {
    if (r.empty() || r[0] == '#') continue;
    std::vector<std::string> pole;
    std::stringstream in(r);
    for (std::string x; std::getline(in, x, ';');) pole.push_back(x);
    ASSERT_GE(pole.size(), 6u) << r;
    katalog.push_back({pole[0], std::stoi(pole[2]), pole[3], pole[4], pole[5]});
  }
  std::ifstream subor(ORB_SCHEMY "/hviezda.orb", std::ios::binary);
  std::vector<lab::Umiestnenie> schema;
  std::int32_t t[3];
  while (subor.read(reinterpret_cast<char*>(t), sizeof t))
    if (t[1] > 0) schema.push_back({t[0], t[1], t[2]});
  ASSERT_FALSE(schema.empty());

  auto merac = lab::vytvorSimMerac(katalog, nastavenia(), [](const std::string&) {}, {ORB_LABSIM_WORKER});
  auto h = merac->zmeraj(schema, {"", "", "", "60", "60", "60"});
  constexpr int V6 = 11, V7 = 12, A6 = 21;
  EXPECT_EQ(h[V6], "103.9");
  EXPECT_EQ(h[A6], "0.000");
  EXPECT_EQ(h[V7], "0.000");
  for (int w = 0; w < 3; ++w) {
    EXPECT_EQ(h[W_P + 4 * w], "36.00");
    EXPECT_EQ(h[W_PF + 4 * w], "1.000");
    EXPECT_EQ(h[W_U + 4 * w], "60.00");
    EXPECT_EQ(h[W_I + 4 * w], "0.6000");
  }
  // Us3 at 0 V: the neutral carries the other two phases' sum.
  EXPECT_EQ(merac->zmeraj(schema, {"", "", "", "60", "60", "0"})[A6], "0.6000");

  // Each phase trips by itself: Us3 over its own limit switches off, L1 and L2 keep their phases.
  auto n = nastavenia();
  n.limityPrudu[5] = 0.5;
  merac = lab::vytvorSimMerac(katalog, n, [](const std::string&) {}, {ORB_LABSIM_WORKER});
  h = merac->zmeraj(schema, {"", "", "", "60", "60", "60"});
  // The measurement's notes, for its one log line, " | " between them.
  std::vector<std::string> log;
  const std::string poznamky = merac->poznamky();
  for (std::size_t z = 0, k; z <= poznamky.size(); z = k + 3) {
    k = std::min(poznamky.find(" | ", z), poznamky.size());
    log.push_back(poznamky.substr(z, k - z));
  }
  EXPECT_EQ(h[Us3], "0.000");
  EXPECT_EQ(h[Us1], "60.00");
  EXPECT_EQ(h[A6], "0.6000");
  EXPECT_EQ(h[V6], "103.9");
  EXPECT_EQ(h[W_P + 8], "0.000");
  EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& r) { return r.find("sa vypol") != r.npos; }), 1);
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& r) { return r.find("Us3 sa vypol") != r.npos; }));
}

}  // namespace
