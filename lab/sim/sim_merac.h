#pragma once
// The measurer that simulates the user's circuit with ngspice (in a worker process of its own).
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "meranie.h"

namespace lab {

// The real bench ("[lavica]" in simulacia.ini): every passive part has an actual value within
// its tolerance and every meter an error within its accuracy, drawn once per data folder and kept
// there (lavica.txt), so the same bench reads the same tomorrow. Off: nominal parts, exact meters.
struct Lavica {
  bool skutocna = false;
  double tolerancia = 10;  // % for a passive part whose note names no "tolerancia N %"
  double trieda = 0.5;     // a meter's accuracy: this % of its range ...
  int digity = 2;          // ... plus this many steps of its resolution
  int dielikov = 6000;     // resolution: the power of ten at or below range / dielikov
  uint64_t semienko = 0;   // the draw
};

// A part's tolerance in % from its note ("tolerancia 5 %", "tolerancia 0,5 %"); `predvolena`
// when the note names none.
double toleranciaSuciastky(const PolozkaKatalogu& p, double predvolena);
// The actual value of a passive part (R, L, C, Pot, Z) over its nominal one, within
// 1 ± its tolerance; 1 for any other part and for an ideal bench.
double faktorSuciastky(const Lavica& l, const PolozkaKatalogu& p);
// A meter's resolution for its range.
double rozlisenieMeradla(double rozsah, int dielikov);
// What meter slot `meradlo` (any number naming it and its reading) shows for the true value x
// on a bench: x plus its drawn error, on its resolution. x itself on an ideal bench or without
// a range.
double citanieNaLavici(const Lavica& l, int meradlo, double x, double rozsah);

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
  Lavica lavica;
};

using Zapis = std::function<void(const std::string&)>;

// Reads "simulacia.ini" (limits and times) and "modely.lib" (models) from the lab's data folder;
// what is missing keeps its default and is logged. With the real bench on, its draw is read from
// "lavica.txt" there, or made and written there when the folder has none; `sLavicou` false
// keeps the ideal bench whatever the file says (a prediction).
NastaveniaSimulacie nacitajNastaveniaSimulacie(const std::string& datovyAdresar, const Zapis& zapis,
                                               bool sLavicou = true);

// The worker program: "orbeta-labsim" next to the running program.
std::string predvolenyPracovnik();

// `katalog`: the lab's catalogue. `zapis`: the lab's log (standard error when empty).
// `pracovnik`: the worker program and its arguments; empty = predvolenyPracovnik().
// The measurer also offers the analog wattmeter W4's power (MeracW4).
std::unique_ptr<Merac> vytvorSimMerac(std::vector<PolozkaKatalogu> katalog, NastaveniaSimulacie nastavenia,
                                      Zapis zapis = {}, std::vector<std::string> pracovnik = {});

}  // namespace lab
