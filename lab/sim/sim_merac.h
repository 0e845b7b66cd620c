#pragma once
// The measurer that simulates the user's circuit with ngspice (in a worker process of its own).
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "meranie.h"

namespace lab {

struct NastaveniaSimulacie {
  // Current limit of each source (A, RMS), in the order U1 U2 U3 Us1 Us2 Us3; over it the source
  // switches off. 0 = no limit.
  std::array<double, 6> limityPrudu{2, 2, 2, 1, 1, 1};
  int casovyLimitMs = 5000;   // one simulation may take this long
  int periodyUstalenia = 10;  // 50 Hz periods simulated before the readings
  int periodyMerania = 2;     // whole periods the readings average over
  std::vector<std::string> modely;  // netlist lines: the semiconductor models
  std::map<std::string, double> odporVinutia;  // coil designation -> winding resistance (Ohm)
  // Us1, Us2, Us3 as the phases L1, L2, L3 of one 50 Hz supply (0°, −120°, +120°); false: all
  // three in phase, a bench wired from one phase.
  bool trojfazovo = true;
};

using Zapis = std::function<void(const std::string&)>;

// Reads "simulacia.ini" (limits and times) and "modely.lib" (models) from the lab's data folder;
// what is missing keeps its default and is logged.
NastaveniaSimulacie nacitajNastaveniaSimulacie(const std::string& datovyAdresar, const Zapis& zapis);

// The worker program: "orbeta-labsim" next to the running program.
std::string predvolenyPracovnik();

// `katalog`: the lab's catalogue. `zapis`: the lab's log (standard error when empty).
// `pracovnik`: the worker program and its arguments; empty = predvolenyPracovnik().
// The measurer also offers the analog wattmeter W4's power (MeracW4).
std::unique_ptr<Merac> vytvorSimMerac(std::vector<PolozkaKatalogu> katalog, NastaveniaSimulacie nastavenia,
                                      Zapis zapis = {}, std::vector<std::string> pracovnik = {});

}  // namespace lab
