#pragma once
// A laboratory data folder with the shipped models and simulacia.ini, the real bench switched on:
// a draw of its own, or the one given.
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "sim_merac.h"

namespace labtest {

struct DatovyAdresarLavice {
  std::filesystem::path cesta;
  explicit DatovyAdresarLavice(std::optional<uint64_t> semienko = std::nullopt) {
    namespace fs = std::filesystem;
    char sablona[] = "/tmp/orb-lavica-XXXXXX";
    cesta = ::mkdtemp(sablona);
    fs::copy_file(fs::path(ORB_LAB_DATA) / "modely.lib", cesta / "modely.lib");
    std::ifstream in(fs::path(ORB_LAB_DATA) / "simulacia.ini");
    std::ofstream von(cesta / "simulacia.ini");
    for (std::string r; std::getline(in, r);) von << (r == "skutocna=0" ? "skutocna=1" : r) << "\n";
    if (semienko) std::ofstream(cesta / "lavica.txt") << "semienko=" << *semienko << "\n";
  }
  ~DatovyAdresarLavice() { std::filesystem::remove_all(cesta); }
  DatovyAdresarLavice(const DatovyAdresarLavice&) = delete;
  DatovyAdresarLavice& operator=(const DatovyAdresarLavice&) = delete;
  lab::NastaveniaSimulacie nastavenia() const {
    return lab::nacitajNastaveniaSimulacie(cesta.string(), [](const std::string&) {});
  }
};

}  // namespace labtest
