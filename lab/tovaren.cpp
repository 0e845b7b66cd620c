#include <unistd.h>

#include <iostream>

#include "laboratorium.h"
#include "sim_merac.h"

namespace lab {

std::unique_ptr<Merac> vytvorMerac(const Katalog& katalog, const std::filesystem::path& adresarDat) {
  // The circuit simulation runs in the worker program next to this one; without it the sources
  // echo the wishes and the meters read empty.
  if (::access(predvolenyPracovnik().c_str(), X_OK) == 0)
    return vytvorSimMerac(katalog.polozky, nacitajNastaveniaSimulacie(adresarDat.string(), {}));
  std::cerr << "orbeta-lab: " << predvolenyPracovnik() << " chýba, meradlá budú bez hodnôt\n";
  return vytvorEchoMerac();
}

}  // namespace lab
