/*
 * Holds the shown readings, the current prediction and the saved series. Saved readings and their
 * predictions lie in two arrays under the same index, counted from 1, with pocet_ as the last used
 * slot. Signals go out after the members are updated, so a receiver can read the new state back.
 */
#include "measuring/merania.h"

#include <algorithm>

namespace orb {

Merania::Merania(QObject* rodic) : QObject(rodic) {}

void Merania::zobraz(const MeraneHodnoty& h) {
  zobrazene_ = h;
  emit zobrazeneZmenene(zobrazene_);
}

void Merania::vymazZobrazene() { zobrazene_.vymaz(); }

// Skips the unused slot 0: with three saved, the span covers slots 1 to 3 and its element 0 is
// reading 1.
std::span<const MeraneHodnoty> Merania::ulozene() const {
  return std::span<const MeraneHodnoty>(ulozene_).subspan(1, std::clamp(pocet_, 0, kMaxHodnot));
}

bool Merania::maPredpovede() const {
  for (int k = 1; k <= pocet_; ++k)
    if (predpovedeUlozenych_[k] != MeraneHodnoty{}) return true;
  return false;
}

int Merania::uloz() {
  // The command is disabled after the tenth reading; the guard keeps the table in bounds anyway.
  if (plne()) return pocet_;
  const int n = ++pocet_;
  ulozene_[n] = zobrazene_;
  predpovedeUlozenych_[n] = predpoved_;
  emit pribudlaUlozena(n);
  emit ulozeneZmenene(n);
  return n;
}

void Merania::novaSeria() { nastavSeriu({}); }

// Clears both arrays first, so no old prediction stays beside a new reading, and signals once at
// the end.
void Merania::nastavSeriu(const std::vector<MeraneHodnoty>& ulozene, const std::vector<MeraneHodnoty>& predpovede) {
  for (auto& m : ulozene_) m.vymaz();
  for (auto& m : predpovedeUlozenych_) m.vymaz();
  pocet_ = 0;
  for (size_t i = 0; i < ulozene.size() && pocet_ < kMaxHodnot; ++i) {
    ulozene_[++pocet_] = ulozene[i];
    if (i < predpovede.size()) predpovedeUlozenych_[pocet_] = predpovede[i];
  }
  emit ulozeneZmenene(pocet_);
}

void Merania::obnov() {
  zobrazene_.vymaz();
  zelane_ = {};
  predpoved_.vymaz();
  nastavSeriu({});
}

}  // namespace orb
