#pragma once
// Schemas drawn on the 30 x 20 grid the way a user places them, and the laboratory's parts.
#include <string>
#include <vector>

#include "meranie.h"

namespace labtest {

inline int bunka(int riadok, int stlpec) { return (riadok - 1) * 30 + stlpec; }

struct Kresba {
  std::vector<lab::Umiestnenie> u;

  // A catalogue element whose anchor is at (riadok, stlpec).
  Kresba& prvok(int id, int riadok, int stlpec, int orientacia) {
    u.push_back({bunka(riadok, stlpec), id, orientacia});
    return *this;
  }
  // A connector "I", "L", "T", "+" or "O".
  Kresba& spoj(char druh, int riadok, int stlpec, int orientacia) {
    const std::string druhy = "ILT+O";
    return prvok(201 + static_cast<int>(druhy.find(druh)), riadok, stlpec, orientacia);
  }
  // The same drawing turned by a half turn on the grid: orientation 1 becomes 3, 2 becomes 4.
  Kresba otocena() const {
    Kresba k;
    auto zrkadlo = [](int c) { return 601 - c; };
    for (const auto& p : u) {
      int druha = p.id > 200 ? p.bunka : p.bunka + (p.orientacia % 2 == 1 ? 1 : 30);
      k.u.push_back({std::min(zrkadlo(p.bunka), zrkadlo(druha)), p.id, (p.orientacia + 1) % 4 + 1});
    }
    return k;
  }
};

inline std::vector<lab::PolozkaKatalogu> katalog() {
  return {
      {"Ujs", 11, "U1", "60", "V"},     {"Ujs", 12, "U2", "60", "V"},   {"Ust", 21, "Us1", "250", "V"},
      {"Vjs", 31, "V1", "400", "V"},    {"Vst", 32, "V2", "400", "V"},  {"Ajs", 41, "A1", "2", "A"},
      {"Ast", 42, "A2", "2", "A"},      {"Watt", 120, "W1", "2000", "W"}, {"R", 60, "R1", "100", "Ohm"},
      {"R", 61, "R2", "100", "Ohm"},    {"R", 62, "R3", "1k", "Ohm"},   {"R", 64, "R4", "100", "Ohm"},
      {"L", 70, "L1", "0.5", "H"},      {"C", 75, "C1", "31.83", "uF"}, {"D", 80, "D1", "1", "A"},
  };
}

// 10 V divider: U1 feeds A1, R1 and R2 in series, V1 across R2.
inline Kresba delic() {
  Kresba k;
  k.prvok(11, 2, 2, 2).spoj('L', 1, 2, 1).prvok(41, 1, 3, 1).prvok(60, 1, 5, 1).spoj('T', 1, 7, 1);
  k.prvok(61, 2, 7, 2).spoj('L', 1, 8, 2).prvok(31, 2, 8, 2).spoj('L', 4, 8, 3).spoj('T', 4, 7, 3);
  k.spoj('I', 4, 6, 1).spoj('I', 4, 5, 1).spoj('I', 4, 4, 1).spoj('I', 4, 3, 1).spoj('L', 4, 2, 4);
  return k;
}

}  // namespace labtest
