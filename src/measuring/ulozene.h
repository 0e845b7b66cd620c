#pragma once
// Saved readings: up to ten frozen copies of the shown values.
#include "shared/cvars.h"

namespace orb {

// Stores cv().zobrazeneHodnoty as the next reading (cv().ulozeneMerania; the readings table
// shows it through cv().ulozeneHodnoty); returns the new pocetHodnot.
// With ten readings stored it stores nothing and returns 10.
int ulozNamerane();

}  // namespace orb
