/*
 * Answers questions about a type code by a linear, case-sensitive search of kTypy. The other
 * functions rest on indexTypu, so an unknown code gives nullptr or false.
 */
#include "siete/typy.h"

namespace siete {

int indexTypu(std::string_view kod) {
  for (int i = 0; i < static_cast<int>(kTypy.size()); ++i)
    if (kod == kTypy[i].kod) return i;
  return -1;
}

const Typ* typ(std::string_view kod) {
  const int i = indexTypu(kod);
  return i < 0 ? nullptr : &kTypy[i];
}

namespace {

// An unknown code counts as Nic, which none of the meter tests below accepts.
Meranie meranie(std::string_view kod) {
  const Typ* t = typ(kod);
  return t ? t->meranie : Meranie::Nic;
}

}  // namespace

bool jeZdroj(std::string_view kod) {
  const Typ* t = typ(kod);
  return t && t->druh == Druh::Zdroj;
}

bool jeVoltmeter(std::string_view kod) { return meranie(kod) == Meranie::Napatie; }
bool jeAmpermeter(std::string_view kod) { return meranie(kod) == Meranie::Prud; }
bool jeWattmeter(std::string_view kod) { return meranie(kod) == Meranie::Vykon; }

}  // namespace siete
