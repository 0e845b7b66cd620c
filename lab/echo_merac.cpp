/*
 * Stands in for a real measurement by copying each wished value into the source readings, numbered
 * from 1, and ignoring the placements.
 */
#include "meranie.h"

namespace lab {
namespace {
class EchoMerac : public Merac {
 public:
  Hodnoty zmeraj(const std::vector<Umiestnenie>&, const Zelania& zelania) override {
    Hodnoty h{};
    for (int i = 0; i < siete::kZdrojov; ++i) hodnota(h, siete::Skupina::Zdroj, i + 1) = zelania[i];
    return h;
  }
};
}  // namespace

std::unique_ptr<Merac> vytvorEchoMerac() { return std::make_unique<EchoMerac>(); }

}  // namespace lab
