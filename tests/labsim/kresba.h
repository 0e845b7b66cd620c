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
  // A straight wire of "I" connectors along a row (r, c1..c2) or a column (r1..r2, c).
  Kresba& vodorovne(int riadok, int od, int po) {
    for (int s = od; s <= po; ++s) spoj('I', riadok, s, 1);
    return *this;
  }
  Kresba& zvisle(int stlpec, int od, int po) {
    for (int r = od; r <= po; ++r) spoj('I', r, stlpec, 2);
    return *this;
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
      {"Ust", 22, "Us2", "250", "V"},   {"Ust", 23, "Us3", "250", "V"}, {"Vst", 33, "V3", "400", "V"},
      {"Ajs", 43, "A3", "2", "A"},      {"Ast", 44, "A4", "2", "A"},    {"Watt", 121, "W2", "2000", "W"},
      {"Watt", 122, "W3", "2000", "W"}, {"R", 65, "R5", "470k", "Ohm"}, {"Pot", 57, "P1", "1k", "Ohm"},
      {"Z", 59, "Z1", "100", "Ohm"},    {"Z", 58, "Z2", "1", "H"},      {"TranNPN", 51, "T1", "BC547", ""},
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

// Three phases: Us1, Us2, Us3 (columns 2, 5, 8, rows 6-7) feed L1, L2, L3 along rows 1, 2, 3;
// their minus terminals make the neutral wire along row 8. The voltmeter `sdruzene` between
// the sources' L1 and L2 reads a line voltage. The star load `zataz` sits at row 2, columns
// 17-18, its star point going down column 18.
struct Trojfaza {
  int zataz = 59;
  int sdruzene = 32;                 // voltmeter L1-L2; 0 = none
  int watt[3] = {120, 121, 122};     // in L1, L2, L3 (columns 10, 12, 14); 0 = a wire
  bool aron = false;                 // W1 and W2 take their voltage to L3, not to the neutral
  int odpory[3] = {0, 0, 0};         // a resistor in each line (columns 14-15, in L3 instead of W3)
  int nulovy = 44;                   // ammeter from the star point to the neutral; 0 = star point open
  int uzol = 33;                     // voltmeter from the star point to the neutral; 0 = none
};

inline Kresba trojfaza(const Trojfaza& t) {
  Kresba k;
  const int zdroje[3] = {21, 22, 23};
  for (int f = 0; f < 3; ++f) {
    const int s = 2 + 3 * f, r = 1 + f;
    k.prvok(zdroje[f], 6, s, 2).spoj('L', r, s, 1);
    for (int rr = r + 1; rr <= 5; ++rr)
      if (rr != 4 || f == 2 || !t.sdruzene) k.spoj('I', rr, s, 2);
  }
  if (t.sdruzene) k.spoj('T', 4, 2, 4).prvok(t.sdruzene, 4, 3, 1).spoj('T', 4, 5, 2);
  // The lines: row r from its source's corner to the load.
  for (int f = 0; f < 3; ++f) {
    const int r = 1 + f, od = 3 + 3 * f;
    const int w = 10 + 2 * f;  // the wattmeter's first column
    for (int s = od; s <= 16 + (f == 0 ? 2 : 0); ++s) {
      if (t.watt[f] && (s == w || s == w + 1)) continue;
      if (t.odpory[f] && (s == 14 || s == 15)) continue;
      const bool krizenie = (f >= 1 && s == 11 && t.watt[0]) || (f == 2 && s == 13 && t.watt[1]);
      if (krizenie) {
        // A wattmeter's voltage path from a line above: across, or into L3 for Aron's method.
        k.spoj(t.aron && f == 2 ? 'T' : 'O', r, s, t.aron && f == 2 ? 3 : 1);
        continue;
      }
      k.spoj('I', r, s, 1);
    }
    if (t.watt[f]) k.prvok(t.watt[f], r, w, 1);
    if (t.odpory[f]) k.prvok(t.odpory[f], r, 14, 1);
  }
  // The wattmeters' voltage paths down to the neutral wire.
  for (int f = 0; f < 3 && !t.aron; ++f)
    if (t.watt[f]) k.zvisle(11 + 2 * f, 4, 7).spoj('T', 8, 11 + 2 * f, 3);
  // The load: L2 into t1 (west), L3 into t3 (below the first cell), L1 round into t2 (east).
  k.prvok(t.zataz, 2, 17, 1).spoj('L', 3, 17, 3).spoj('L', 2, 19, 3).spoj('L', 1, 19, 2);
  // The neutral wire and the star point.
  k.spoj('L', 8, 2, 4);
  const int koniec = t.nulovy || t.uzol ? (t.uzol ? 19 : 18) : 8;
  for (int s = 3; s <= koniec; ++s) {
    bool odbocka = s == 5 || s == 8 || (!t.aron && s <= 15 && s >= 11 && s % 2 == 1 && t.watt[(s - 11) / 2]) ||
                   (s == 18 && t.nulovy);
    if (s == koniec)
      k.spoj('L', 8, s, 3);
    else if (odbocka)
      k.spoj('T', 8, s, 3);
    else
      k.spoj('I', 8, s, 1);
  }
  if (t.nulovy || t.uzol) {
    k.spoj('I', 3, 18, 2);
    if (t.nulovy) k.spoj(t.uzol ? 'T' : 'I', 4, 18, t.uzol ? 4 : 2).prvok(t.nulovy, 5, 18, 2).spoj('I', 7, 18, 2);
    if (t.uzol) {
      if (!t.nulovy) k.spoj('L', 4, 18, 4);
      k.spoj('L', 4, 19, 2).prvok(t.uzol, 5, 19, 2).spoj('I', 7, 19, 2);
    }
  }
  return k;
}

}  // namespace labtest
