#pragma once
// The 38 values of a measurement reply ("GetReal", "SetWish"), each followed by ";": the one
// table of their order. The laboratory writes and the client reads through it, so a value sent
// for a slot is read back as that slot's. Plain C++ without Qt.
#include <span>

#include "siete/sloty.h"

namespace siete {

// One run of the reply: every slot of a group by index, `citani` values per slot (a
// wattmeter's in the order kCitanieCos .. kCitaniePrud).
struct SkupinaHodnot {
  Skupina skupina;
  int prva;    // position of the run's first value, 0-based
  int slotov;  // slots in the group
  int citani;  // values per slot
};

inline constexpr int kCitaniWattmetra = kCitaniePrud;

inline constexpr SkupinaHodnot kSkupinyHodnot[] = {
    {Skupina::Zdroj, 0, kZdrojov, 1},
    {Skupina::Voltmeter, kZdrojov, kVoltmetrov, 1},
    {Skupina::Ampermeter, kZdrojov + kVoltmetrov, kAmpermetrov, 1},
    {Skupina::Wattmeter, kZdrojov + kVoltmetrov + kAmpermetrov, kWattmetrov, kCitaniWattmetra},
};

inline constexpr int kPocetHodnot = kZdrojov + kVoltmetrov + kAmpermetrov + kWattmetrov * kCitaniWattmetra;
static_assert(kPocetHodnot == 38);

// What one value of the reply is: a slot and, for W1..W3, which of its readings.
struct Hodnota {
  Skupina skupina = Skupina::Zdroj;
  int index = 0;    // 1-based within the group
  int citanie = 0;  // a wattmeter's kCitanieCos .. kCitaniePrud; 0 for the other groups
};

// The position (0-based) of slot `index` of a group, for a wattmeter its reading `citanie`;
// -1 when the reply has no such value (W4..W6, an index or reading out of range).
constexpr int poziciaHodnoty(Skupina skupina, int index, int citanie = 0) {
  for (const SkupinaHodnot& g : kSkupinyHodnot) {
    if (g.skupina != skupina) continue;
    if (index < 1 || index > g.slotov) return -1;
    if (g.citani == 1) return citanie == 0 ? g.prva + index - 1 : -1;
    if (citanie < 1 || citanie > g.citani) return -1;
    return g.prva + (index - 1) * g.citani + citanie - 1;
  }
  return -1;
}

// The position of an element id's value (W1..W3: reading `citanie`, its power by default);
// -1 when the id has no value in the reply.
int poziciaHodnoty(int id, int citanie = kCitanieVykon);

// All kPocetHodnot values in reply order.
std::span<const Hodnota> poradieHodnot();

}  // namespace siete
