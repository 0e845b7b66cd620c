#pragma once
// Saved readings: up to ten frozen copies of the shown values.
#include <memory>
#include <span>
#include <vector>

#include "shared/cvars.h"

namespace orb {

// Stores cv().zobrazeneHodnoty as the next reading (cv().ulozeneMerania; the readings table
// shows it through cv().ulozeneHodnoty); returns the new pocetHodnot.
// With ten readings stored it stores nothing and returns 10.
int ulozNamerane();

// "Nová séria": the saved readings start again from none; the earlier ones are gone from the
// store (the notebook keeps them).
void novaSeria();

// The saved readings in order, reading 1 first (cv().ulozeneMerania 1..pocetHodnot).
std::span<const MeraneHodnoty> ulozeneMerania();

// While it lives, cv() holds a stored session's schema and saved readings in place of the
// current ones, so the code that writes reports and CSV files reads them; everything is put
// back when it goes.
class DocasneMeranie {
 public:
  DocasneMeranie(const Schema& schema, const std::vector<MeraneHodnoty>& ulozene);
  ~DocasneMeranie();
  DocasneMeranie(const DocasneMeranie&) = delete;
  DocasneMeranie& operator=(const DocasneMeranie&) = delete;

 private:
  struct Povodne;
  std::unique_ptr<Povodne> p_;
};


}  // namespace orb
