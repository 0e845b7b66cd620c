#pragma once
// Readable placements in test failure output.
#include <ostream>

#include "shared/cvars.h"

namespace orb {
inline void PrintTo(const umiestnenie& u, std::ostream* os) {
  *os << "{" << u.bunka << ", " << u.idPrvku << ", " << u.orientacia << "}";
}
}  // namespace orb
