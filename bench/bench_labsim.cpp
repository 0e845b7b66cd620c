// The simulated laboratory's GetReal latency for a circuit of 20 elements and for the three-phase
// sample schema: a new schema or wish (one simulation) and a kept reading (no simulation).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "sim_merac.h"
#include "siete/mriezka.h"

namespace {

int bunka(int r, int s) { return siete::bunkaNa(r - 1, s - 1); }  // row and column from 1

std::vector<lab::PolozkaKatalogu> katalog() {
  std::vector<lab::PolozkaKatalogu> k = {
      {"Ujs", 11, "U1", "60", "V"}, {"Ust", 21, "Us1", "250", "V"}, {"D", 80, "D1", "1", "A"}};
  for (int i = 0; i < 5; ++i) k.push_back({"Vjs", 31 + i, "V" + std::to_string(i + 1), "400", "V"});
  for (int i = 0; i < 4; ++i) k.push_back({"Ajs", 41 + i, "A" + std::to_string(i + 1), "2", "A"});
  for (int i = 0; i < 10; ++i) k.push_back({"R", 60 + i, "R" + std::to_string(i + 1), "100", "Ohm"});
  return k;
}

// A ladder of nine stages: a series element along the top, a T, a vertical element down to the
// return wire; the source on the left, A1 in the return wire. 20 elements in all.
std::vector<lab::Umiestnenie> rebrik(int zdroj, bool dioda) {
  std::vector<lab::Umiestnenie> u = {{bunka(2, 2), zdroj, 2}, {bunka(1, 2), 202, 1}, {bunka(4, 2), 202, 4},
                                      {bunka(4, 3), 41, 3}};
  const int vodorovne[9] = {60, 42, 61, 43, 62, 44, 63, dioda ? 80 : 64, 65};
  const int zvisle[9] = {31, 66, 32, 67, 33, 68, 34, 69, 35};
  for (int i = 0; i < 9; ++i) {
    int c = 3 + 3 * i;
    bool posledny = i == 8;
    u.push_back({bunka(1, c), vodorovne[i], 1});
    u.push_back({bunka(1, c + 2), posledny ? 202 : 203, posledny ? 2 : 1});
    u.push_back({bunka(2, c + 2), zvisle[i], 2});
    u.push_back({bunka(4, c + 2), posledny ? 202 : 203, 3});
    if (i > 0) {
      u.push_back({bunka(4, c), 201, 1});
      u.push_back({bunka(4, c + 1), 201, 1});
    }
  }
  return u;
}

std::unique_ptr<lab::Merac> merac() {
  auto n = lab::nacitajNastaveniaSimulacie(ORB_LAB_DATA, [](const std::string&) {});
  return lab::vytvorSimMerac(katalog(), n, [](const std::string&) {}, {ORB_LABSIM_WORKER});
}

// Every iteration a wish not seen before, so every reading is simulated (AC wishes are whole
// volts, 100..199, hence 90 iterations).
void simulacia(benchmark::State& state, int zdroj, bool dioda) {
  auto m = merac();
  auto schema = rebrik(zdroj, dioda);
  int index = zdroj == 11 ? 0 : 3;
  long n = 0;
  lab::Zelania z{};
  z[index] = "10";
  if (m->zmeraj(schema, z)[6].empty()) state.SkipWithError("the circuit did not solve");
  for (auto _ : state) {
    z[index] = zdroj == 11 ? std::to_string(10 + 1e-6 * ++n) : std::to_string(100 + ++n % 100);
    if (zdroj == 21) z[index] = std::string(3 - std::min<size_t>(3, z[index].size()), '0') + z[index];
    benchmark::DoNotOptimize(m->zmeraj(schema, z));
  }
}

void BM_PrvaSimulaciaJednosmerna(benchmark::State& s) { simulacia(s, 11, false); }
void BM_PrvaSimulaciaStriedavaLinearna(benchmark::State& s) { simulacia(s, 21, false); }
void BM_PrvaSimulaciaStriedavaSDiodou(benchmark::State& s) { simulacia(s, 21, true); }

void BM_UlozenyVysledok(benchmark::State& state) {
  auto m = merac();
  auto schema = rebrik(11, false);
  lab::Zelania z{"10", "", "", "", "", ""};
  m->zmeraj(schema, z);
  for (auto _ : state) benchmark::DoNotOptimize(m->zmeraj(schema, z));
}

// A three-phase reading: the sample schema hviezda.orb (Us1-Us3 into the star Z1 through W1-W3,
// V6, A6 and V7) with the laboratory's own catalogue.
std::vector<lab::PolozkaKatalogu> katalogLaboratoria() {
  std::vector<lab::PolozkaKatalogu> k;
  std::ifstream in(ORB_LAB_DATA "/katalog.txt");
  for (std::string r; std::getline(in, r);) {
    if (r.empty() || r[0] == '#') continue;
    std::vector<std::string> p;
    std::stringstream riadok(r);
    for (std::string x; std::getline(riadok, x, ';');) p.push_back(x);
    if (p.size() >= 6) k.push_back({p[0], std::stoi(p[2]), p[3], p[4], p[5]});
  }
  return k;
}

std::vector<lab::Umiestnenie> hviezda() {
  std::vector<lab::Umiestnenie> u;
  std::ifstream in(ORB_SCHEMY "/hviezda.orb", std::ios::binary);
  std::int32_t t[3];
  while (in.read(reinterpret_cast<char*>(t), sizeof t))
    if (t[1] > 0) u.push_back({t[0], t[1], t[2]});
  return u;
}

std::unique_ptr<lab::Merac> meracLaboratoria() {
  auto n = lab::nacitajNastaveniaSimulacie(ORB_LAB_DATA, [](const std::string&) {});
  return lab::vytvorSimMerac(katalogLaboratoria(), n, [](const std::string&) {}, {ORB_LABSIM_WORKER});
}

// Every iteration a new wish for Us1, so every reading is simulated.
void BM_PrvaSimulaciaTrojfazova(benchmark::State& state) {
  auto m = meracLaboratoria();
  auto schema = hviezda();
  lab::Zelania z{"", "", "", "60", "60", "60"};
  if (m->zmeraj(schema, z)[11] != "103.9") state.SkipWithError("the star did not read 103.9 V between L1 and L2");
  long n = 0;
  for (auto _ : state) {
    z[3] = std::to_string(50 + 1e-4 * ++n);
    benchmark::DoNotOptimize(m->zmeraj(schema, z));
  }
}

void BM_UlozenyTrojfazovy(benchmark::State& state) {
  auto m = meracLaboratoria();
  auto schema = hviezda();
  lab::Zelania z{"", "", "", "60", "60", "60"};
  m->zmeraj(schema, z);
  for (auto _ : state) benchmark::DoNotOptimize(m->zmeraj(schema, z));
}

// Starting the worker and its ngspice: what the first reading after a crash costs on top.
void BM_StartPracovnika(benchmark::State& state) {
  auto schema = rebrik(11, false);
  lab::Zelania z{"10", "", "", "", "", ""};
  for (auto _ : state) {
    auto m = merac();
    benchmark::DoNotOptimize(m->zmeraj(schema, z));
  }
}

}  // namespace

BENCHMARK(BM_PrvaSimulaciaJednosmerna)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrvaSimulaciaStriedavaLinearna)->Unit(benchmark::kMillisecond)->Iterations(90);
BENCHMARK(BM_PrvaSimulaciaStriedavaSDiodou)->Unit(benchmark::kMillisecond)->Iterations(90);
BENCHMARK(BM_UlozenyVysledok)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PrvaSimulaciaTrojfazova)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UlozenyTrojfazovy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StartPracovnika)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
