#pragma once
// Which element terminals and connector edges of a schema meet: the nets. The laboratory's
// simulation and the client's editor use this one builder, so what the editor shows as
// connected is what the laboratory connects. Plain C++ without Qt: the laboratory links it.
//
// Every cell has four edge midpoints (N, E, S, W); neighbouring cells share one. Connectors
// join edges inside their cell, element terminals sit on edges, and a net is a set of edge
// midpoints joined this way.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "siete/mriezka.h"
#include "siete/typy.h"

namespace siete {

// Edge midpoint of a cell: 0 N, 1 E, 2 S, 3 W. Orientation k turns a side by k - 1 quarter
// turns clockwise.
enum Strana { N = 0, E = 1, S = 2, W = 3 };
constexpr int kVodorovneHrany = (kRiadky + 1) * kStlpce;                    // N/S edges
constexpr int kBodyHran = kVodorovneHrany + kRiadky * (kStlpce + 1);        // plus W/E edges

// Number of the edge midpoint (shared by the two cells it separates); -1 for a bad cell.
int bodHrany(int bunka, int strana);

// The four terminal edges of a two-cell element anchored at `bunka` in `orientacia` 1..4
// (t1..t4 at index 0..3); false when the element does not fit on the grid.
bool svorkyPrvku(int bunka, int orientacia, std::array<int, 4>& svorky);
// The cell on whose edge terminal t (0..3) of such an element sits.
int bunkaSvorky(int bunka, int orientacia, int t);

// Terminals a type code uses, as indices into t1..t4; 0 for a type that is no circuit element.
int pouziteSvorky(std::string_view typ, std::array<int, 4>& pouzite);

// Groups of sides a connector (jeSpojka) joins in orientation `orientacia`; "O" has two groups
// that stay apart. Empty for any other id.
std::vector<std::vector<int>> skupinySpojky(int id, int orientacia);

// Union-find over edge midpoints.
struct Zjednotenie {
  std::vector<int> rodic;
  explicit Zjednotenie(int n);
  int najdi(int x);
  void spoj(int a, int b);
};

// One placement of the list: anchor cell, element id, orientation.
struct Umiestnenie {
  int bunka = 0;
  int id = 0;
  int orientacia = 0;
};

// Why a placement takes no part in the nets.
enum class Vynechanie {
  NeznamyPrvok,  // id neither a connector nor a catalogue element with a type
  MimoMriezky,   // element leaving the grid
  NeznamyTyp,    // a type code that is no circuit element
  Dvakrat,       // the same catalogue element placed again
};

struct PrvokSiete {
  int index = 0;  // position in the list handed in
  int id = 0, bunka = 0, orientacia = 0;
  std::string typ;
  std::array<int, 4> svorky{};   // edge midpoints t1..t4
  int pocet = 0;                 // terminals in use
  std::array<int, 4> pouzite{};  // which terminals, as indices into svorky
};

struct SpojkaSiete {
  int index = 0;
  int id = 0, bunka = 0, orientacia = 0;
  std::vector<std::vector<int>> skupiny;  // edge midpoints joined, one group per node
};

struct Siete {
  Zjednotenie uzly{kBodyHran};       // joined by connectors only (terminals are not joined)
  std::vector<PrvokSiete> prvky;     // elements in list order
  std::vector<SpojkaSiete> spojky;   // connectors on the grid, in list order
  std::vector<std::pair<int, Vynechanie>> vynechane;  // list position and reason, in list order
  int uzol(int bod) { return uzly.najdi(bod); }
};

// Builds the nets of a placement list. `typ` gives the type code of a catalogue id 1..199,
// empty when the catalogue has no such element. Connectors off the grid or in an orientation
// outside 1..4 are left out silently; ids 0 are free slots.
Siete postavSiete(const std::vector<Umiestnenie>& schema, const std::function<std::string(int id)>& typ);

}  // namespace siete
