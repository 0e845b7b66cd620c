#pragma once
// Saved readings: up to ten frozen copies of the shown values.
#include <span>

#include "shared/cvars.h"

namespace orb {

// Stores cv().zobrazeneHodnoty as the next reading (cv().ulozeneMerania; the readings table
// shows it through cv().ulozeneHodnoty); returns the new pocetHodnot.
// With ten readings stored it stores nothing and returns 10.
int ulozNamerane();

// The saved readings in order, reading 1 first (cv().ulozeneMerania 1..pocetHodnot).
std::span<const MeraneHodnoty> ulozeneMerania();

}  // namespace orb
