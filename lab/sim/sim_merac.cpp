/*
 * Measures a circuit by simulating it: placements and source wishes become a netlist, the worker
 * solves it, and the vectors that come back are turned into the texts the meters show. A linear
 * circuit is read from its operating point plus 50 Hz phasors, a nonlinear one with an AC source
 * from the samples of a transient. Sources over their current limit are switched off and the
 * circuit is solved again. Results are remembered per schema and wishes. The rest loads the
 * settings and works out the part and meter errors of a real bench, which follow from one stored
 * number and so stay the same between runs.
 */
#include "sim_merac.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <complex>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <sstream>
#include <utility>

#include "obvod.h"
#include "pracovnik.h"
#include "velicina.h"

namespace lab {
namespace {

using sim::Obvod;
using sim::Velicina;

constexpr double kPerioda = 0.02;  // 50 Hz
// The order is that of Obvod::zdroje, the wishes and limityPrudu, which share one index. The names
// are also the keys of [limity] in simulacia.ini.
const char* const kMenaZdrojov[6] = {"U1", "U2", "U3", "Us1", "Us2", "Us3"};

// Dropping the carriage return lets files with Windows line ends be read too.
std::string orez(std::string s) {
  while (!s.empty() && (s.back() == '\r' || s.back() == ' ' || s.back() == '\t')) s.pop_back();
  size_t a = s.find_first_not_of(" \t");
  return a == std::string::npos ? std::string() : s.substr(a);
}

// readlink writes no closing zero, so the string is built from the returned length. The current
// folder stands in when the link cannot be read.
std::string priecinokProgramu() {
  char buf[4096];
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return ".";
  std::string s(buf, static_cast<size_t>(n));
  auto lomka = s.rfind('/');
  return lomka == std::string::npos ? "." : s.substr(0, lomka);
}

// One quantity over the readings' time: a DC value with a 50 Hz phasor (peak), or samples.
struct Signal {
  double dc = 0;
  std::complex<double> ac;
  std::vector<double> vzorky;
};

// The results of one simulation, read as the meters read them.
class Vysledky {
 public:
  // Keeps pointers into `o`, which must outlive this object and stay unchanged. `mena` must be the
  // list the vectors were asked with, in the same order, as a name's position is its vector's
  // index.
  Vysledky(const std::vector<std::string>& mena, const sim::Odpoved& o, bool tran, double ta, double tb)
      : tran_(tran), ta_(ta), tb_(tb) {
    for (size_t i = 0; i < mena.size(); ++i) index_[mena[i]] = i;
    if (tran) {
      tr_ = &o.vysledky[0];
      cas_ = &(*tr_)[mena.size()].re;  // "time" comes last
    } else {
      op_ = &o.vysledky[0];
      // Without a second run ac_ stays null and the phasors stay zero.
      if (o.vysledky.size() > 1) ac_ = &o.vysledky[1];
    }
  }

  Signal signal(const Velicina& q) const {
    Signal s;
    if (q.nula) {
      if (tran_) s.vzorky.assign(cas_->size(), 0.0);
      return s;
    }
    if (!q.vetva.empty()) {
      pridaj(s, q.vetva, 1);
    } else {
      if (!q.plus.empty()) pridaj(s, q.plus, 1);
      if (!q.minus.empty()) pridaj(s, q.minus, -1);
      // Both ends on the reference node: the samples must still exist, as vykon multiplies two
      // rows of equal length.
      if (tran_ && s.vzorky.empty()) s.vzorky.assign(cas_->size(), 0.0);
    }
    return s;
  }

  // Samples are averaged over the measuring window only, not over the whole recording.
  double stredna(const Signal& s) const { return tran_ ? integral(s.vzorky) / (tb_ - ta_) : s.dc; }
  double efektivna(const Signal& s) const {
    // The phasor is a peak value, so its square counts half: 3 V DC with a peak of 5.657 V gives
    // sqrt(9 + 32 / 2) = 5 V. std::norm is already the squared magnitude.
    if (!tran_) return std::sqrt(s.dc * s.dc + std::norm(s.ac) / 2);
    // The mean of s * s; the lower bound keeps a tiny negative rounding error out of the root.
    return std::sqrt(std::max(0.0, vykon(s, s)));
  }
  // Mean of u * i.
  double vykon(const Signal& u, const Signal& i) const {
    // Peaks again, hence the half: 10 V and 2 A in phase give 10 W, a quarter period apart 0 W. DC
    // and AC parts do not mix, as their product averages to zero over a period.
    if (!tran_) return u.dc * i.dc + 0.5 * std::real(u.ac * std::conj(i.ac));
    std::vector<double> p(u.vzorky.size());
    for (size_t k = 0; k < p.size(); ++k) p[k] = u.vzorky[k] * i.vzorky[k];
    return integral(p) / (tb_ - ta_);
  }

 private:
  // at() throws for a name that was not asked for, so a quantity read here must first be collected
  // in Vysledky's maker, spusti.
  void pridaj(Signal& s, const std::string& meno, double znamienko) const {
    size_t i = index_.at(meno);
    if (tran_) {
      const auto& v = (*tr_)[i].re;
      if (s.vzorky.empty()) s.vzorky.assign(v.size(), 0.0);
      for (size_t k = 0; k < v.size() && k < s.vzorky.size(); ++k) s.vzorky[k] += znamienko * v[k];
      return;
    }
    s.dc += znamienko * (*op_)[i].re[0];
    if (ac_) {
      const auto& v = (*ac_)[i];
      s.ac += znamienko * std::complex<double>(v.re[0], v.im.empty() ? 0.0 : v.im[0]);
    }
  }

  // Integral of the piecewise-linear samples over [ta, tb].
  double integral(const std::vector<double>& x) const {
    const auto& t = *cas_;
    double suma = 0;
    for (size_t k = 0; k + 1 < t.size() && k + 1 < x.size(); ++k) {
      // Intervals that straddle an edge of the window are cut there and the values interpolated.
      // With ta = 0.02, samples at 0.0199 and 0.0201 add only their second half. Time steps may be
      // uneven, so each piece is weighted by its own width.
      double a = std::max(t[k], ta_), b = std::min(t[k + 1], tb_);
      if (b <= a) continue;
      double d = t[k + 1] - t[k];
      auto hodnota = [&](double tt) { return d > 0 ? x[k] + (x[k + 1] - x[k]) * (tt - t[k]) / d : x[k]; };
      suma += 0.5 * (hodnota(a) + hodnota(b)) * (b - a);
    }
    return suma;
  }

  bool tran_;
  double ta_, tb_;
  std::map<std::string, size_t> index_;
  const std::vector<sim::Vektor>* op_ = nullptr;
  const std::vector<sim::Vektor>* ac_ = nullptr;
  const std::vector<sim::Vektor>* tr_ = nullptr;
  const std::vector<double>* cas_ = nullptr;
};

// A number in [-1, 1] fixed by the bench's draw and `k` (a part or a meter's reading).
double nahoda(uint64_t semienko, uint64_t k) {
  // Computed from the two inputs alone, with no state, so the order in which parts and meters are
  // asked for does not change their errors.
  uint64_t z = semienko + 0x9E3779B97F4A7C15ull * (k + 1);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  // The shift leaves 53 bits, which a double holds exactly; they are scaled to 0..1 and then to
  // -1..1.
  return static_cast<double>(z >> 11) / static_cast<double>(1ull << 53) * 2 - 1;
}

bool pasivna(const std::string& typ) { return typ == "R" || typ == "L" || typ == "C" || typ == "Pot" || typ == "Z"; }

// What a meter shows: "OVL" past its range, else the value (with its error on a real bench).
std::string citanie(double x, const sim::Meradlo& m, const std::string& jednotka, const Lavica& lavica, int meradlo) {
  // A range belongs to one unit. On a wattmeter with a range in W only the power can show OVL or
  // get an error; its voltage and current pass with range 0, which citanieNaLavici returns
  // unchanged.
  const bool svojRozsah = m.rozsah > 0 && m.jednotkaRozsahu == jednotka;
  // The true value decides, before the bench's error is added. The margin keeps a value equal to
  // the range from overflowing by rounding.
  if (svojRozsah && std::fabs(x) > m.rozsah * (1 + 1e-9)) return "OVL";
  return sim::formatuj(citanieNaLavici(lavica, meradlo, x, svojRozsah ? m.rozsah : 0));
}

// Each public method takes mutex_ and the private ones run under it, so these must not call a
// public one: the mutex is not recursive. The lock also keeps requests to the single worker from
// overlapping.
class SimMerac : public Merac, public MeracW4 {
 public:
  SimMerac(std::vector<PolozkaKatalogu> katalog, NastaveniaSimulacie n, Zapis zapis, std::vector<std::string> prikaz)
      : nastavenia_(std::move(n)), zapis_(std::move(zapis)), pracovnik_(std::move(prikaz)) {
    for (auto& p : katalog) {
      if (p.id < 1 || p.id > 199) continue;
      // On a real bench a passive part takes its actual value, in base units.
      if (double f = faktorSuciastky(nastavenia_.lavica, p); f != 1) {
        // A value that cannot be read stays as the catalogue has it.
        if (auto x = sim::hodnotaSJednotkou(p.hodnota, p.jednotka)) {
          char buf[40];
          std::snprintf(buf, sizeof buf, "%.12g", *x * f);
          p.hodnota = buf;
          p.jednotka = sim::zakladnaJednotka(p.jednotka);
        }
      }
      katalog_[p.id] = std::move(p);
    }
    modely_.odporVinutia = nastavenia_.odporVinutia;
    modely_.trojfazovo = nastavenia_.trojfazovo;
    // Collects only the names, in lower case: ".MODEL D1N4007 D(...)" adds "d1n4007". The lines
    // themselves go into the netlist as they are.
    for (const auto& r : nastavenia_.modely) {
      std::istringstream in(r);
      std::string karta, meno;
      in >> karta >> meno;
      for (auto* s : {&karta, &meno})
        for (char& c : *s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if ((karta == ".model" || karta == ".subckt") && !meno.empty()) modely_.mena.insert(meno);
    }
  }

  Hodnoty zmeraj(const std::vector<Umiestnenie>& schema, const Zelania& zelania) override {
    std::lock_guard<std::mutex> zamok(mutex_);
    // A part in cell 12 with id 5 and orientation 1 adds "12;5;1;". Order and spelling count: the
    // same parts listed differently, or "5" against "5.0" as a wish, are measured anew.
    std::string kluc;
    for (const auto& u : schema)
      kluc += std::to_string(u.bunka) + ";" + std::to_string(u.id) + ";" + std::to_string(u.orientacia) + ";";
    for (const auto& z : zelania) kluc += "|" + z;
    // A hit runs nothing and adds no notes, but w4_ must still change, as vykonW4 speaks of the
    // last measurement.
    if (auto it = pamat_.find(kluc); it != pamat_.end()) {
      w4_ = it->second.w4;
      return it->second.h;
    }
    poznamky_.clear();
    meria_ = true;
    // Clears meria_ on every way out, the exception included; otherwise later notes would gather
    // here instead of reaching the log.
    struct Koniec {
      bool& b;
      ~Koniec() { b = false; }
    } koniec{meria_};
    Citania c;
    try {
      // An unfinished measurement leaves through the exception and is not remembered. W4 is
      // emptied so that it does not show the reading of an earlier circuit.
      c = simuluj(schema, zelania);
    } catch (const MeranieNedokoncene&) {
      w4_.clear();
      throw;
    }
    // Readings are kept per schema and wishes; a session uses a handful of them.
    if (pamat_.size() >= 256) pamat_.clear();
    // A circuit that cannot be solved is kept as well, with the values of its sources alone.
    pamat_[kluc] = c;
    w4_ = c.w4;
    return c.h;
  }

  std::string poznamky() override {
    std::lock_guard<std::mutex> zamok(mutex_);
    // Hands the notes over once and leaves none behind.
    return std::exchange(poznamky_, {});
  }

  // Active power on the analog wattmeter W4 at the last measurement; empty when not placed.
  std::string vykonW4() override {
    std::lock_guard<std::mutex> zamok(mutex_);
    return w4_;
  }

 private:
  // During a measurement its notes gather for the measurement's one log line (a bounded share
  // of it); otherwise each goes to the log on its own.
  void zapis(const std::string& riadok) {
    if (meria_) {
      // The length is checked before adding, so the last note may run past 2000 but is not cut.
      if (poznamky_.size() < 2000) poznamky_ += (poznamky_.empty() ? "" : " | ") + riadok;
      return;
    }
    if (zapis_)
      zapis_(riadok);
    else
      std::cerr << "orbeta-lab: " << riadok << std::endl;
  }

  struct Citania {
    Hodnoty h{};
    std::string w4;
  };

  Citania simuluj(const std::vector<Umiestnenie>& schema, const Zelania& zelania) {
    std::array<double, 6> napatia;
    for (int i = 0; i < 6; ++i) {
      // An empty wish is silently 0 V, an unreadable one is also logged. Both go on as NaN, which
      // postavObvod takes as no wish.
      auto u = sim::zelanaHodnota(zelania[i]);
      if (!u && !orez(zelania[i]).empty()) zapis(std::string("nečitateľná hodnota zdroja ") + kMenaZdrojov[i] + ", platí 0 V");
      napatia[i] = u ? *u : std::nan("");
    }
    std::array<bool, 6> vypnute{};
    bool prvyKrat = true;
    // A source over its current limit switches off and the circuit is solved again without it,
    // until no further source trips.
    for (int kolo = 0; kolo <= 6; ++kolo) {
      Obvod o = sim::postavObvod(katalog_, schema, napatia, vypnute, modely_);
      // Logged in the first round only, so that solving again after a trip does not repeat them.
      if (prvyKrat)
        for (const auto& p : o.poznamky) zapis("simulácia: " + p);
      prvyKrat = false;
      if (o.prazdny) return hodnoty(o, nullptr);
      std::vector<std::string> mena;
      // Declared outside spusti because the Vysledky it returns points into this reply.
      sim::Odpoved odpoved;
      std::optional<Vysledky> v = spusti(o, mena, odpoved);
      if (!v) return hodnoty(o, nullptr);
      bool nove = false;
      for (int z = 0; z < 6; ++z) {
        const sim::Zdroj& zd = o.zdroje[z];
        double limit = nastavenia_.limityPrudu[z];
        // A limit of zero or less means the source has none.
        if (!zd.umiestneny || zd.vypnuty || limit <= 0) continue;
        // The RMS has no sign, so a DC current of -3 A counts as 3 A against the limit.
        double prud = v->efektivna(v->signal(zd.prud));
        if (prud > limit) {
          char buf[200];
          std::snprintf(buf, sizeof buf, "ochrana: zdroj %s sa vypol, prúd %.4g A je nad limitom %.4g A",
                        kMenaZdrojov[z], prud, limit);
          zapis(buf);
          // Takes effect in the next round's circuit, so all sources over their limit in this
          // round trip together.
          vypnute[z] = true;
          nove = true;
        }
      }
      if (!nove) return hodnoty(o, &*v);
    }
    // Each round that goes on has tripped at least one of the six sources, so the seventh at the
    // latest finds none left and returns above.
    return {};
  }

  // Runs the analyses the circuit needs; nullopt (logged) when it cannot be solved.
  std::optional<Vysledky> spusti(const Obvod& o, std::vector<std::string>& mena, sim::Odpoved& odpoved) {
    // A set, so a node that several meters share is asked for once. Quantities known to be zero
    // need no vector.
    std::set<std::string> potrebne;
    auto pridaj = [&](const Velicina& q) {
      if (q.nula) return;
      for (const auto* m : {&q.plus, &q.minus, &q.vetva})
        if (!m->empty()) potrebne.insert(*m);
    };
    for (const auto& z : o.zdroje)
      if (z.umiestneny) pridaj(z.prud);
    for (const auto* skupina : {&o.voltmetre, &o.ampermetre})
      for (const auto& m : *skupina) pridaj(m.u), pridaj(m.i);
    for (const auto& m : o.watmetre) pridaj(m.u), pridaj(m.i);
    for (const auto& m : o.analogoveWatmetre) pridaj(m.u), pridaj(m.i);
    mena.assign(potrebne.begin(), potrebne.end());

    sim::Poziadavka p;
    // ngspice takes the first line as the title, so an element placed here would be lost.
    p.netlist.push_back("orbeta");
    // Parts left open (a capacitor's free lead, two capacitors in series) still solve.
    p.netlist.push_back(".options rshunt=1e12");
    // These lines must hold no ".end": the worker's decoder closes the netlist at the first one.
    p.netlist.insert(p.netlist.end(), nastavenia_.modely.begin(), nastavenia_.modely.end());
    p.netlist.insert(p.netlist.end(), o.riadky.begin(), o.riadky.end());
    p.netlist.push_back(".end");

    // A linear circuit's steady state is exact from the operating point plus the 50 Hz
    // phasors; a nonlinear one with an AC source needs the transient.
    bool tran = o.striedavy && o.nelinearny;
    double ta = 0, tb = 0;
    if (tran) {
      // The readings start after the settling periods and span whole periods, so means and RMS
      // values are not skewed by a partial wave. 10 settling and 5 measuring periods give ta = 0.2
      // s and tb = 0.3 s.
      ta = nastavenia_.periodyUstalenia * kPerioda;
      tb = ta + nastavenia_.periodyMerania * kPerioda;
      char prikaz[160];
      double krok = kPerioda / 200;
      // Steps of 0.1 ms, which is also the largest allowed. Recording starts 2 ms before ta, so
      // that a sample at or before ta exists for the check below and for interpolating at the
      // edge.
      std::snprintf(prikaz, sizeof prikaz, "tran %.9g %.9g %.9g %.9g", krok, tb, std::max(0.0, ta - kPerioda / 10), krok);
      auto vektory = mena;
      // Must come last: Vysledky and the check below find the time there.
      vektory.push_back("time");
      p.analyzy.push_back({prikaz, vektory});
    } else {
      // The operating point goes first, as Vysledky takes run 0 for the DC part and run 1 for the
      // phasors.
      p.analyzy.push_back({"op", mena});
      if (o.striedavy) p.analyzy.push_back({"ac lin 1 50 50", mena});
    }

    std::string chyba;
    auto r = pracovnik_.simuluj(p, nastavenia_.casovyLimitMs, odpoved, chyba);
    std::istringstream vystup(odpoved.vystup);
    for (std::string riadok; std::getline(vystup, riadok);) zapis("ngspice: " + riadok);
    if (r != sim::Pracovnik::Vysledok::ok) {
      zapis("simulácia: " + chyba);
      // An overrun or a crash costs this reply only: nothing is kept, the next poll tries again.
      throw MeranieNedokoncene(r == sim::Pracovnik::Vysledok::cas ? "simulácia nestihla skončiť v časovom limite"
                                                                   : "simulácia zlyhala");
    }
    // Fewer runs than asked means one of them failed; an empty vector means ngspice did not have
    // it. Vysledky indexes without checks and relies on both tests.
    bool uplne = odpoved.vysledky.size() == p.analyzy.size();
    for (size_t a = 0; uplne && a < p.analyzy.size(); ++a) {
      const auto& beh = odpoved.vysledky[a];
      if (beh.size() != p.analyzy[a].vektory.size()) uplne = false;
      for (const auto& v : beh)
        if (v.re.empty()) uplne = false;
    }
    if (uplne && tran) {
      const auto& cas = odpoved.vysledky[0].back().re;
      size_t n = cas.size();
      // The samples must cover the whole window, or the integrals would be divided by more time
      // than they hold. The last time may fall short of tb by rounding only.
      uplne = cas.front() <= ta && cas.back() >= tb * (1 - 1e-9);
      for (const auto& v : odpoved.vysledky[0])
        if (v.re.size() != n) uplne = false;
    }
    if (!uplne) {
      zapis("simulácia: obvod sa nedá vyriešiť (skratovaný zdroj, slučka zdrojov alebo nesprávne zapojenie); meradlá bez hodnôt");
      return std::nullopt;
    }
    return Vysledky(mena, odpoved, tran, ta, tb);
  }

  Citania hodnoty(const Obvod& o, const Vysledky* v) const {
    Citania c;
    Hodnoty& h = c.h;
    const Lavica& l = nastavenia_.lavica;
    using siete::Skupina;
    // Sources show what they are set to, or 0 when off, so they have a value even when there are
    // no results.
    for (int z = 0; z < siete::kZdrojov; ++z)
      if (o.zdroje[z].umiestneny)
        hodnota(h, Skupina::Zdroj, z + 1) = sim::formatuj(o.zdroje[z].vypnuty ? 0.0 : o.zdroje[z].hodnota);
    if (!v) return c;
    for (int k = 0; k < siete::kVoltmetrov; ++k) {
      const auto& m = o.voltmetre[k];
      if (m.umiestnene) {
        auto s = v->signal(m.u);
        // The last argument picks the meter's own errors. Voltmeters count from 100, ammeters from
        // 200, and a wattmeter takes three numbers, one each for power, voltage and current.
        hodnota(h, Skupina::Voltmeter, k + 1) = citanie(m.striedave ? v->efektivna(s) : v->stredna(s), m, "V", l, 100 + k);
      }
    }
    for (int k = 0; k < siete::kAmpermetrov; ++k) {
      const auto& a = o.ampermetre[k];
      if (a.umiestnene) {
        auto s = v->signal(a.i);
        hodnota(h, Skupina::Ampermeter, k + 1) = citanie(a.striedave ? v->efektivna(s) : v->stredna(s), a, "A", l, 200 + k);
      }
    }
    for (int w = 0; w < siete::kWattmetrov; ++w) {
      const auto& m = o.watmetre[w];
      if (!m.umiestnene) continue;
      auto u = v->signal(m.u), i = v->signal(m.i);
      double p = v->vykon(u, i), ue = v->efektivna(u), ie = v->efektivna(i);
      double s = ue * ie;
      // No apparent power, no power factor to speak of: the meter shows 0.
      double ucinnik = s > 1e-12 ? std::clamp(p / s, -1.0, 1.0) : 0.0;
      // Worked out from the exact values and shown without the bench's error.
      hodnota(h, Skupina::Wattmeter, w + 1, siete::kCitanieCos) = sim::formatuj(ucinnik);
      hodnota(h, Skupina::Wattmeter, w + 1, siete::kCitanieVykon) = citanie(p, m, "W", l, 300 + 10 * w);
      hodnota(h, Skupina::Wattmeter, w + 1, siete::kCitanieNapatie) = citanie(ue, m, "V", l, 301 + 10 * w);
      hodnota(h, Skupina::Wattmeter, w + 1, siete::kCitaniePrud) = citanie(ie, m, "A", l, 302 + 10 * w);
    }
    if (const auto& m = o.analogoveWatmetre[0]; m.umiestnene) c.w4 = citanie(v->vykon(v->signal(m.u), v->signal(m.i)), m, "W", l, 400);
    return c;
  }

  NastaveniaSimulacie nastavenia_;
  Zapis zapis_;
  sim::Katalog katalog_;
  sim::Modely modely_;
  sim::Pracovnik pracovnik_;
  std::mutex mutex_;
  // Readings already made, by the key zmeraj builds; emptied as a whole when it holds 256.
  std::map<std::string, Citania> pamat_;
  std::string w4_;
  std::string poznamky_;
  bool meria_ = false;
};

// The bench's draw, kept in the data folder; a folder without one gets a new draw written there.
uint64_t semienkoLavice(const std::string& adresar, const std::function<void(const std::string&)>& log) {
  const std::string subor = adresar + "/lavica.txt";
  std::ifstream in(subor);
  for (std::string r; std::getline(in, r);) {
    r = orez(r);
    if (r.rfind("semienko=", 0) != 0) continue;
    char* kon = nullptr;
    const std::string cislo = r.substr(9);
    uint64_t s = std::strtoull(cislo.c_str(), &kon, 10);
    // Only a number that runs to the end of the line counts, so "12x" is passed over and the
    // search goes on.
    if (!cislo.empty() && kon && *kon == '\0') return s;
  }
  if (in.is_open()) log("simulácia: " + subor + " je nečitateľný, lavica sa losuje nanovo");
  std::random_device zdroj;
  uint64_t s = (static_cast<uint64_t>(zdroj()) << 32) ^ zdroj();
  std::ofstream von(subor, std::ios::trunc);
  von << "# The real bench of this laboratory (simulacia.ini, [lavica]): the draw of its parts' actual\n"
         "# values and its meters' errors. Delete this file for another bench.\n"
      << "semienko=" << s << "\n";
  // Pushes the text out first, so that a failed write shows in the check that follows.
  von.flush();
  if (!von) log("simulácia: " + subor + " sa nedá zapísať, lavica bude po reštarte iná");
  return s;
}

}  // namespace

// Reads a note such as "tolerancia 0,5 %" as 0.5. The percent sign is required: without it, or
// with a number outside 0..50, the default holds.
double toleranciaSuciastky(const PolozkaKatalogu& p, double predvolena) {
  auto i = p.poznamka.find("tolerancia");
  if (i == std::string::npos) return predvolena;
  std::string t = p.poznamka.substr(i + 10);
  for (char& c : t)
    if (c == ',') c = '.';
  const char* zac = t.c_str();
  char* kon = nullptr;
  double x = std::strtod(zac, &kon);
  if (kon == zac || !(x >= 0) || x > 50) return predvolena;
  while (*kon == ' ') ++kon;
  return *kon == '%' ? x : predvolena;
}

// With 5 % and a draw of -0.4 the factor is 1 + 0.05 * -0.4 = 0.98. The draw hangs on the
// catalogue id, so all placements of one entry share it.
double faktorSuciastky(const Lavica& l, const PolozkaKatalogu& p) {
  if (!l.skutocna || !pasivna(p.typ)) return 1;
  return 1 + toleranciaSuciastky(p, l.tolerancia) / 100 * nahoda(l.semienko, static_cast<uint64_t>(p.id));
}

// The power of ten at or below range / divisions: 20 V over 2000 gives 0.01, and so does 30 V
// (0.015). The small addition keeps an exact power from dropping a decade by rounding.
double rozlisenieMeradla(double rozsah, int dielikov) {
  if (!(rozsah > 0) || dielikov <= 0) return 0;
  return std::pow(10.0, std::floor(std::log10(rozsah / dielikov) + 1e-9));
}

double citanieNaLavici(const Lavica& l, int meradlo, double x, double rozsah) {
  if (!l.skutocna || !(rozsah > 0)) return x;
  const double krok = rozlisenieMeradla(rozsah, l.dielikov);
  // A gain error within the class (of the reading, so within the class of the range) and an
  // offset within the digits: a meter at zero still reads about zero.
  const uint64_t k = 1000 + 2 * static_cast<uint64_t>(meradlo);
  // At range 20 with a step of 0.01, class 1 and 2 digits, a true 10 with draws 0.5 and -0.5 gives
  // 10.05 - 0.01 = 10.04. Each meter uses two draws, k and k + 1, numbered above the part ids so
  // that they are not shared.
  double y = x * (1 + l.trieda / 100 * nahoda(l.semienko, k)) + l.digity * krok * nahoda(l.semienko, k + 1);
  return krok > 0 ? std::round(y / krok) * krok : y;
}

// Starts from the defaults and overwrites what the files give, so a missing file or key leaves its
// default in place.
NastaveniaSimulacie nacitajNastaveniaSimulacie(const std::string& adresar, const Zapis& zapis, bool sLavicou) {
  NastaveniaSimulacie n;
  auto log = [&](const std::string& s) {
    if (zapis)
      zapis(s);
    else
      std::cerr << "orbeta-lab: " << s << std::endl;
  };
  std::ifstream ini(adresar + "/simulacia.ini");
  if (!ini) log("simulácia: " + adresar + "/simulacia.ini chýba, platia predvolené limity");
  std::string sekcia;
  for (std::string r; std::getline(ini, r);) {
    r = orez(r);
    if (r.empty() || r[0] == '#' || r[0] == ';') continue;
    if (r.front() == '[' && r.back() == ']') {
      sekcia = r.substr(1, r.size() - 2);
      continue;
    }
    auto rovna = r.find('=');
    if (rovna == std::string::npos) continue;
    std::string kluc = orez(r.substr(0, rovna)), hodnota = orez(r.substr(rovna + 1));
    // Parsed before the section is looked at, so every key needs a readable number, switches
    // included: 0 is off, anything else on.
    auto x = sim::zelanaHodnota(hodnota);
    if (!x) {
      log("simulácia: simulacia.ini: nečitateľná hodnota " + kluc + "=" + hodnota);
      continue;
    }
    if (sekcia == "limity") {
      for (int i = 0; i < 6; ++i)
        if (kluc == kMenaZdrojov[i]) n.limityPrudu[i] = *x;
    } else if (sekcia == "siet") {
      if (kluc == "trojfazova") n.trojfazovo = *x != 0;
    } else if (sekcia == "vinutie") {
      n.odporVinutia[kluc] = *x;
    } else if (sekcia == "lavica") {
      if (kluc == "skutocna") n.lavica.skutocna = *x != 0;
      if (kluc == "tolerancia") n.lavica.tolerancia = std::clamp(*x, 0.0, 50.0);
      if (kluc == "trieda") n.lavica.trieda = std::clamp(*x, 0.0, 20.0);
      if (kluc == "digity") n.lavica.digity = static_cast<int>(std::clamp(*x, 0.0, 1000.0));
      if (kluc == "dielikov") n.lavica.dielikov = static_cast<int>(std::clamp(*x, 1.0, 1e9));
    } else if (sekcia == "simulacia") {
      // Limited before the cast, as converting a double too large for an int is undefined. The
      // period counts then get tighter caps: 500 + 50 periods make at most 11 s of simulated time.
      int c = static_cast<int>(std::clamp(*x, 1.0, 100000.0));
      if (kluc == "casovyLimitMs") n.casovyLimitMs = c;
      if (kluc == "periodyUstalenia") n.periodyUstalenia = std::min(c, 500);
      if (kluc == "periodyMerania") n.periodyMerania = std::min(c, 50);
    }
  }
  // Comes before the draw, so a caller that wants no bench neither reads nor creates lavica.txt.
  if (!sLavicou) n.lavica = {};
  if (n.lavica.skutocna) n.lavica.semienko = semienkoLavice(adresar, log);
  std::ifstream lib(adresar + "/modely.lib");
  if (!lib) log("simulácia: " + adresar + "/modely.lib chýba, polovodiče sa nedajú simulovať");
  for (std::string r; std::getline(lib, r);) {
    r = orez(r);
    // spusti adds the closing ".end" itself, after the circuit's own lines.
    if (!r.empty() && r != ".end") n.modely.push_back(r);
  }
  return n;
}

std::string predvolenyPracovnik() { return priecinokProgramu() + "/orbeta-labsim"; }

std::unique_ptr<Merac> vytvorSimMerac(std::vector<PolozkaKatalogu> katalog, NastaveniaSimulacie nastavenia, Zapis zapis,
                                      std::vector<std::string> pracovnik) {
  // Without a given command the worker is the program that lies beside the running one.
  if (pracovnik.empty()) pracovnik.push_back(predvolenyPracovnik());
  return std::make_unique<SimMerac>(std::move(katalog), std::move(nastavenia), std::move(zapis), std::move(pracovnik));
}

}  // namespace lab
