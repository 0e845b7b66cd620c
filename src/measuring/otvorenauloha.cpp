/*
 * Replaces the held task before signalling, so receivers see the new one.
 */
#include "measuring/otvorenauloha.h"

#include "measuring/uloha.h"

namespace orb {

void OtvorenaUloha::nastav(std::shared_ptr<const Uloha> u) {
  uloha_ = std::move(u);
  emit zmenena();
}

}  // namespace orb
