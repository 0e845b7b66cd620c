#pragma once
// The user's circuit as ngspice sees it: the nets of the placements (the builder the client
// shares, siete/siete.h) as nodes, elements turned into netlist lines, and what each meter and source reads from the results.
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "meranie.h"
#include "siete/sloty.h"

namespace lab::sim {

// The catalogue by id (1..199); ids that nothing names hold an empty entry.
using Katalog = std::map<int, PolozkaKatalogu>;

// A voltage between two nodes ("" is the reference node) or a branch current.
struct Velicina {
  std::string plus, minus;  // node vectors, e.g. "v(n3)"; empty = reference (0 V)
  std::string vetva;        // branch current vector, e.g. "v41#branch"; empty = voltage
  bool nula = false;        // known to be zero (a meter shorted by a wire)
};

struct Zdroj {
  bool umiestneny = false;
  bool striedavy = false;
  double hodnota = 0;  // volts DC or RMS volts at 50 Hz, as set
  bool vypnuty = false;
  Velicina prud;       // current into the + terminal
};

struct Meradlo {
  bool umiestnene = false;
  bool striedave = false;  // reads the RMS instead of the mean
  Velicina u, i;           // voltmeter: u; ammeter: i; wattmeter: both
  double rozsah = 0;       // 0 = no range known
  std::string jednotkaRozsahu;  // "V", "A", "W"
};

struct Obvod {
  std::vector<std::string> riadky;  // element lines (no title, models, analysis or .end)
  bool nelinearny = false;          // holds diodes, transistors, thyristors or triacs
  bool striedavy = false;           // some AC source is on
  bool prazdny = true;              // nothing to simulate
  // By slot (siete/sloty.h), index 1 first.
  std::array<Zdroj, siete::kZdrojov> zdroje;  // U1 U2 U3 Us1 Us2 Us3
  std::array<Meradlo, siete::kVoltmetrov> voltmetre;
  std::array<Meradlo, siete::kAmpermetrov> ampermetre;
  std::array<Meradlo, siete::kWattmetrov> watmetre;
  std::array<Meradlo, siete::kAnalogovychWattmetrov> analogoveWatmetre;  // W4 W5 W6: not among the 38 values
  std::vector<std::string> poznamky;  // what was left out and why (for the log)
};

// What the lab's data folder says about its parts.
struct Modely {
  std::set<std::string> mena;                 // models and sub-circuits defined, lower case
  std::map<std::string, double> odporVinutia;  // coil designation -> winding resistance (Ohm)
  // Us1, Us2, Us3 are the phases L1, L2, L3 of one supply (0°, −120°, +120°); false: all in phase.
  bool trojfazovo = true;
};

// Builds the circuit. `napatia` are the six source values (volts; NaN = no wish = 0 V),
// `vypnute` marks sources switched off by their protection (they hold 0 V). A semiconductor
// whose catalogue value names a model of `modely` ("1N4007", "BT151") uses it, else the
// type's general model.
Obvod postavObvod(const Katalog& katalog, const std::vector<Umiestnenie>& schema,
                  const std::array<double, 6>& napatia, const std::array<bool, 6>& vypnute,
                  const Modely& modely = {});

}  // namespace lab::sim
