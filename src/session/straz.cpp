#include "session/straz.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "measuring/vystupy.h"

namespace orb {

namespace {

// A setting or a reading; a decimal comma is read as the point.
std::optional<double> cislo(const QString& t) {
  return cisloHodnoty(t.trimmed().replace(QLatin1Char(','), QLatin1Char('.')));
}

}  // namespace

void StrazZdrojov::nastavenia(const std::array<QString, 7>& zelane) {
  odznova();
  zelane_ = zelane;
}

std::vector<int> StrazZdrojov::citanie(const std::array<QString, 7>& skutocne) {
  std::vector<int> nove;
  for (int i = 1; i <= 6; ++i) {
    const auto z = cislo(zelane_[i]);
    const auto s = cislo(skutocne[i]);
    // "About 0": within 1 % of the setting and under 0.05 V, so that neither a small setting
    // nor a source slowly coming up reads as a trip.
    const bool nula = z && s && *z > 0 && std::abs(*s) <= std::min(0.05, 0.01 * *z);
    if (!nula) {
      nulovych_[i] = 0;
      vypnute_[i] = false;
      continue;
    }
    if (++nulovych_[i] == 2 && !vypnute_[i]) {
      vypnute_[i] = true;
      nove.push_back(i);
    }
    nulovych_[i] = std::min(nulovych_[i], 2);
  }
  return nove;
}

void StrazZdrojov::odznova() {
  zelane_ = {};
  nulovych_.fill(0);
  vypnute_.fill(false);
}

}  // namespace orb
