#pragma once
// Saved readings: up to ten frozen copies of the shown values.
#include "shared/cvars.h"

namespace orb {

// Stores cv().zobrazeneHodnoty as the next reading; returns the new pocetHodnot.
int ulozNamerane();

}  // namespace orb
