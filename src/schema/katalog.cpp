#include "schema/katalog.h"

namespace orb {

const std::array<Konektor, 5> kKonektory = {{
    {201, "I", 'I', "spoji", "Spajaci prvok - I, spoji 2 prvky rovnobezne alebo zvyslo"},
    {202, "L", 'L', "spojl", "Spajaci prvok - L, spoji 2 prvky pravouhlo"},
    {203, "T", 'T', "spojt", "Spajaci prvok - T, spoji 3 prvky do tvaru T"},
    {204, "+", 'P', "spojp", "Spajaci prvok - +, spoji vsetky 4 prvky do jedneho uzla"},
    {205, "O", 'O', "spojo", "Spajaci prvok - O, skrizenie 2 kolmych, navzajom neprepojenych vodicov"},
}};

const Konektor* konektor(int id) {
  for (const auto& k : kKonektory)
    if (k.id == id) return &k;
  return nullptr;
}

// Placeholders until the catalogue loader lands.
prvok rozoberRiadokKatalogu(const QString&) { return {}; }
Katalog rozoberKatalog(const QString&) { return {}; }
void rozoberPripojene(const QString&, PriznakyPrvkov&) {}
Katalog nacitajPrvky() { return {}; }
QString nacitajPripojene() { return {}; }
void nacitajKatalogAPripojene() {}

}  // namespace orb
