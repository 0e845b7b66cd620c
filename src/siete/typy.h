#pragma once
// The element type codes of the catalogue and what each type is: the one table the client (its
// element panel and type names), the circuit check and the laboratory's simulation read. Plain
// C++ without Qt. Connectors have no type code: they are known by their ids alone.
#include <array>
#include <string_view>

namespace siete {

enum class Druh {
  Zdroj,      // voltage source
  Merac,      // instrument: see Meranie
  Pasivny,    // resistor, coil, capacitor, potentiometer, star impedance
  Polovodic,  // diode, transistor, thyristor, triac
};

// What an instrument measures.
enum class Meranie { Nic, Napatie, Prud, Vykon };

struct Typ {
  const char* kod;     // as the catalogue writes it, compared exactly
  Druh druh;
  Meranie meranie;     // Nic for all but instruments
  bool striedavy;      // an AC source or meter ("Ust", "Vst", "Ast")
  int pocetSvoriek;    // terminals in use ...
  std::array<int, 4> svorky;  // ... as indices into t1..t4
};

// The 18 codes, in the order the element panel tests them (the type names follow it).
inline constexpr std::array<Typ, 18> kTypy = {{
    {"Ujs", Druh::Zdroj, Meranie::Nic, false, 2, {0, 1}},
    {"Ust", Druh::Zdroj, Meranie::Nic, true, 2, {0, 1}},
    {"Vjs", Druh::Merac, Meranie::Napatie, false, 2, {0, 1}},
    {"Vst", Druh::Merac, Meranie::Napatie, true, 2, {0, 1}},
    {"Ajs", Druh::Merac, Meranie::Prud, false, 2, {0, 1}},
    {"Ast", Druh::Merac, Meranie::Prud, true, 2, {0, 1}},
    {"R", Druh::Pasivny, Meranie::Nic, false, 2, {0, 1}},
    {"L", Druh::Pasivny, Meranie::Nic, false, 2, {0, 1}},
    {"C", Druh::Pasivny, Meranie::Nic, false, 2, {0, 1}},
    {"D", Druh::Polovodic, Meranie::Nic, false, 2, {0, 1}},
    {"TranNPN", Druh::Polovodic, Meranie::Nic, false, 3, {0, 1, 2}},
    {"TranPNP", Druh::Polovodic, Meranie::Nic, false, 3, {0, 1, 2}},
    {"Tyr", Druh::Polovodic, Meranie::Nic, false, 3, {0, 1, 2}},
    {"Triak", Druh::Polovodic, Meranie::Nic, false, 3, {0, 1, 2}},
    {"Pot", Druh::Pasivny, Meranie::Nic, false, 3, {0, 1, 2}},
    {"Watt", Druh::Merac, Meranie::Vykon, false, 3, {0, 1, 3}},   // digital: W1..W3
    {"Watt4", Druh::Merac, Meranie::Vykon, false, 3, {0, 1, 3}},  // analogue: W4..W6
    {"Z", Druh::Pasivny, Meranie::Nic, false, 4, {0, 1, 2, 3}},
}};

// Index into kTypy of an exact code; -1 for an unknown one.
int indexTypu(std::string_view kod);
// The type of a code; nullptr for an unknown one.
const Typ* typ(std::string_view kod);

bool jeZdroj(std::string_view kod);
bool jeVoltmeter(std::string_view kod);
bool jeAmpermeter(std::string_view kod);
bool jeWattmeter(std::string_view kod);

// The connectors' ids.
inline constexpr int kSpojkaI = 201;
inline constexpr int kSpojkaL = 202;
inline constexpr int kSpojkaT = 203;
inline constexpr int kSpojkaP = 204;  // "+"
inline constexpr int kSpojkaO = 205;  // crossing wires, not joined
inline constexpr int kSpojkaPrva = kSpojkaI;
inline constexpr int kSpojkaPosledna = kSpojkaO;
constexpr bool jeSpojka(int id) { return id >= kSpojkaPrva && id <= kSpojkaPosledna; }

}  // namespace siete
