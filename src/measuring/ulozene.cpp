#include "measuring/ulozene.h"

namespace orb {

// Placeholder until the saved readings land.
int ulozNamerane() { return cv().pocetHodnot; }

}  // namespace orb
