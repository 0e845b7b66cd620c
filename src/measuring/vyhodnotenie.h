#pragma once
// A task's evaluation: which step a reading belongs to and whether its readings are within
// tolerance. The task and the readings come in as parameters.
#include <QString>

#include <optional>
#include <span>
#include <vector>

#include "measuring/uloha.h"
#include "shared/cvars.h"

namespace orb {

// The actual source values of a reading, 1..6 (U1 U2 U3 Us1 Us2 Us3).
using ZdrojeMerania = decltype(MeraneHodnoty::zdroje);

// Do these actual source values (texts as the laboratory sent them) meet the step's settings,
// each within 1 % or 0.05 V?
bool splnaNastavenie(const KrokUlohy& k, const ZdrojeMerania& zdroje);
// The first step whose settings they meet; -1 for none.
int krokPreNastavenie(const Uloha& u, const ZdrojeMerania& zdroje);

// The instrument's value in a set of readings (W1..W3: the power).
QString hodnotaPristroja(int idPrvku, const MeraneHodnoty& m);

struct Porovnanie {
  std::optional<double> namerane;  // none when the reading is not a number
  double odchylka = 0;             // measured − expected
  bool ok = false;
};
Porovnanie porovnaj(const OcakavanaHodnota& o, const MeraneHodnoty& m);

struct StavKroku {
  int meranie = 0;  // the saved reading that belongs to the step, 1..10; 0 none
  std::vector<Porovnanie> hodnoty;  // per expected value
  bool splneny = false;
};
// The saved readings `ulozene` (reading 1 first), each in order, go to the first step they match
// that has none yet; when every matching step has one, the newer reading takes the first's place.
std::vector<StavKroku> vyhodnotUlohu(const Uloha& u, std::span<const MeraneHodnoty> ulozene);

}  // namespace orb
