#include "laboratorium.h"

namespace lab {

std::unique_ptr<Merac> vytvorMerac(const Katalog&, const std::filesystem::path&) {
  // No circuit simulation yet: the sources echo the wishes, the meters read empty.
  return vytvorEchoMerac();
}

}  // namespace lab
