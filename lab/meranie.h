#pragma once
// What the laboratory measures on the user's circuit: the service hands the placements and
// the wished source values to a measurer and sends back the 38 values.
#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace lab {

struct PolozkaKatalogu {
  std::string typ;        // "R", "Vjs", ...
  int id = 0;
  std::string oznacenie;  // "R1"
  std::string hodnota;    // "100", "4.7", "1k"
  std::string jednotka;   // "Ohm", "uF", "V"
};

struct Umiestnenie {
  int bunka = 0;
  int id = 0;
  int orientacia = 0;
};

// The six wished values as the client sent them ("12.5", "", "050", ...): U1 U2 U3 Us1 Us2 Us3.
using Zelania = std::array<std::string, 6>;
// The 38 values in wire order: sources 6, voltmeters 10, ammeters 10, wattmeters 3 x 4.
using Hodnoty = std::array<std::string, 38>;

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

// Sources echo the wished values, meters read empty (no circuit simulation).
std::unique_ptr<Merac> vytvorEchoMerac();

}  // namespace lab
