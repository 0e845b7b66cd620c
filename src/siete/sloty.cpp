/*
 * Expands six runs of consecutive ids into a constant table of slots at compile time, then derives
 * an array that turns an id into a table position. Lookups by id go through that array; those by
 * group or designation scan the table. Nothing needs setting up first, and returned pointers and
 * views stay valid for the whole run.
 */
#include "siete/sloty.h"

#include <array>

namespace siete {

namespace {

// The fixed ids of the laboratory, one run of consecutive ids per line.
struct Rad {
  int prve, posledne;  // ids
  Skupina skupina;
  int prvyIndex;  // the first id's index in its group
  const char* znacka;
  int prveCislo;  // the first id's designation number
  const char* jednotka;
  bool striedavy;
};
constexpr Rad kRady[] = {
    {11, 13, Skupina::Zdroj, 1, "U", 1, "V", false},
    {21, 23, Skupina::Zdroj, 4, "Us", 1, "V", true},
    {31, 40, Skupina::Voltmeter, 1, "V", 1, "V", false},
    {41, 50, Skupina::Ampermeter, 1, "A", 1, "A", false},
    {120, 122, Skupina::Wattmeter, 1, "W", 1, "W", false},
    {123, 125, Skupina::AnalogovyWattmeter, 1, "W", 4, "W", false},
};

constexpr int pocetSlotov() {
  int n = 0;
  for (const Rad& r : kRady) n += r.posledne - r.prve + 1;
  return n;
}
static_assert(pocetSlotov() == kZdrojov + kVoltmetrov + kAmpermetrov + kWattmetrov + kAnalogovychWattmetrov);

// For example id 124, second of the run 123..125, gets index 2 and number 5: W5.
constexpr std::array<Slot, pocetSlotov()> kSloty = [] {
  std::array<Slot, pocetSlotov()> t{};
  int n = 0;
  for (const Rad& r : kRady)
    for (int id = r.prve; id <= r.posledne; ++id)
      t[n++] = {id, r.skupina, r.prvyIndex + id - r.prve, r.znacka, r.prveCislo + id - r.prve, r.jednotka, r.striedavy};
  return t;
}();

// Holds only while kRady lists its runs by ascending id; a smaller last id would leave kPodlaId
// too short and stop the build.
constexpr int kNajvyssieId = kSloty.back().id;

// Position in kSloty of each id 0..kNajvyssieId, -1 for none.
constexpr std::array<int, kNajvyssieId + 1> kPodlaId = [] {
  std::array<int, kNajvyssieId + 1> t{};
  for (int& i : t) i = -1;
  for (int i = 0; i < static_cast<int>(kSloty.size()); ++i) t[kSloty[i].id] = i;
  return t;
}();

}  // namespace

std::span<const Slot> sloty() { return kSloty; }

const Slot* slot(int id) {
  // The range test must come before the array access. Ids in a gap, such as 14..20, pass it but
  // hold -1.
  if (id < 0 || id > kNajvyssieId || kPodlaId[id] < 0) return nullptr;
  return &kSloty[kPodlaId[id]];
}

int idSlotu(Skupina skupina, int index) {
  for (const Slot& s : kSloty)
    if (s.skupina == skupina && s.index == index) return s.id;
  return 0;
}

int idSlotu(std::string_view znacka, int cislo) {
  // Two groups share the letter "W", so the number decides: W3 is id 122, W4 is id 123.
  for (const Slot& s : kSloty)
    if (s.znacka == znacka && s.cislo == cislo) return s.id;
  return 0;
}

std::string oznacenieSlotu(const Slot& s) { return s.znacka + std::to_string(s.cislo); }

bool jeMeracSCitanim(int id) {
  const Slot* s = slot(id);
  return s && (s->skupina == Skupina::Voltmeter || s->skupina == Skupina::Ampermeter ||
               s->skupina == Skupina::Wattmeter);
}

}  // namespace siete
