#include "schema/subory.h"

namespace orb {

// Placeholders until the schema files land.
NacitanaSchema citajSchemu(const QString&) { return {}; }
void zapisSchemu(const QString&, const Schema&) {}

}  // namespace orb
