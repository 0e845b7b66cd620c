#pragma once
// ".orb" schema files: 600 triples of little-endian int32 (cell, id, orientation).
#include <QString>

#include <stdexcept>

#include "shared/cvars.h"

namespace orb {

class ChybaSuboru : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct NacitanaSchema {
  Schema sloty{};
  int vynechanych = 0;  // placements beyond the 600 slots, left out
};

// Reads the whole file first; throws ChybaSuboru and changes nothing on failure.
NacitanaSchema citajSchemu(const QString& cesta);
// Writes through a temporary file renamed over the target; throws ChybaSuboru.
void zapisSchemu(const QString& cesta, const Schema& s);

}  // namespace orb
