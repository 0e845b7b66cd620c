#pragma once
// Which reading slot each source and instrument fills: the one table of the element ids whose
// readings the laboratory sends (the 38 values: six sources, ten voltmeters, ten ammeters, three
// wattmeters with four readings each) and of W4..W6, the analogue wattmeters whose readings are
// pictures. The client and the laboratory's simulation both look ids up here, so a reading is
// the same element's on both sides. Plain C++ without Qt.
#include <span>
#include <string>
#include <string_view>

namespace siete {

enum class Skupina {
  Zdroj,               // U1 U2 U3 Us1 Us2 Us3: slots 1..6 of the sources
  Voltmeter,           // V1..V10
  Ampermeter,          // A1..A10
  Wattmeter,           // W1..W3: four readings each
  AnalogovyWattmeter,  // W4..W6: no reading among the 38 values
};

// Slots per group.
inline constexpr int kZdrojov = 6;
inline constexpr int kVoltmetrov = 10;
inline constexpr int kAmpermetrov = 10;
inline constexpr int kWattmetrov = 3;
inline constexpr int kAnalogovychWattmetrov = 3;

// A wattmeter's four readings, numbered in the order the laboratory sends them.
inline constexpr int kCitanieCos = 1;      // power factor
inline constexpr int kCitanieVykon = 2;    // power
inline constexpr int kCitanieNapatie = 3;  // voltage
inline constexpr int kCitaniePrud = 4;     // current

struct Slot {
  int id = 0;  // element id
  Skupina skupina = Skupina::Zdroj;
  int index = 0;              // 1-based within its group (sources: 1..6 for U1 U2 U3 Us1 Us2 Us3)
  const char* znacka = "";    // the designation's letters: "U", "Us", "V", "A", "W"
  int cislo = 0;              // the designation's number: U1..U3, Us1..Us3, V1..V10, A1..A10, W1..W6
  const char* jednotka = "";  // unit of its reading: "V", "A", "W" (a wattmeter's power)
  bool striedavy = false;     // a source slot for an AC source (Us1..Us3); the others DC
};

// Every slot, in the order of the readings table: sources, voltmeters, ammeters, W1..W3,
// W4..W6; within a group by index (ids ascending).
std::span<const Slot> sloty();
// The slot of an element id; nullptr when the id fills none.
const Slot* slot(int id);
// The id of slot `index` (1-based) of a group; 0 when there is none.
int idSlotu(Skupina skupina, int index);
// The id whose standard designation is `znacka` + `cislo` ("W", 4: W4); 0 when none.
int idSlotu(std::string_view znacka, int cislo);
// The standard designation: "U1", "Us2", "V10", "W4".
std::string oznacenieSlotu(const Slot& s);
// A meter whose reading is among the 38 values: a voltmeter, an ammeter or W1..W3.
bool jeMeracSCitanim(int id);

}  // namespace siete
