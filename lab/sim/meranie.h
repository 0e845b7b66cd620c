#pragma once
// What the laboratory measures on the user's circuit: the service hands the placements and
// the wished source values to a measurer and sends back the 38 values.
#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "siete/hodnoty.h"

namespace lab {

struct PolozkaKatalogu {
  std::string typ;        // "R", "Vjs", ...
  int id = 0;
  std::string oznacenie;  // "R1"
  std::string hodnota;    // "100", "4.7", "1k"
  std::string jednotka;   // "Ohm", "uF", "V"
  std::string poznamka = {};  // the note; a part's "tolerancia 5 %" sets its real bench's spread
};

struct Umiestnenie {
  int bunka = 0;
  int id = 0;
  int orientacia = 0;
};

// The six wished values as the client sent them ("12.5", "", "050", ...): the sources by
// slot, U1 U2 U3 Us1 Us2 Us3.
using Zelania = std::array<std::string, siete::kZdrojov>;
// The 38 values in wire order (siete/hodnoty.h).
using Hodnoty = std::array<std::string, siete::kPocetHodnot>;

// The place of slot `index` of a group (W1..W3: its reading `citanie`) among the values: every
// measurer writes through this, so the reply's order is the shared table's.
inline std::string& hodnota(Hodnoty& h, siete::Skupina skupina, int index, int citanie = 0) {
  return h.at(static_cast<std::size_t>(siete::poziciaHodnoty(skupina, index, citanie)));
}

// A measurement that gave no readings this time (the simulator overran its time limit or died);
// nothing of it is kept, so the next one tries again. what(): the reason for the user, in Slovak.
class MeranieNedokoncene : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Merac {
 public:
  virtual ~Merac() = default;
  // Measures the circuit of these placements with these wishes (may throw MeranieNedokoncene).
  virtual Hodnoty zmeraj(const std::vector<Umiestnenie>& schema, const Zelania& zelania) = 0;
  // What the last measurement noted (for its one log line), taken once; empty when nothing.
  virtual std::string poznamky() { return {}; }
};

// Optional for a measurer: the analog wattmeter W4 has no place among the 38 values, so a
// measurer that knows its reading offers it here (active power in watts, as for W1).
class MeracW4 {
 public:
  virtual ~MeracW4() = default;
  virtual std::string vykonW4() = 0;  // reading of the last measurement; empty when none
};

// Sources echo the wished values, meters read empty (no circuit simulation).
std::unique_ptr<Merac> vytvorEchoMerac();

}  // namespace lab
