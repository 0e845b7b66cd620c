#pragma once
// A stored session's schema in place of the current one, while its report or CSV is written.
#include <memory>

#include "shared/cvars.h"

namespace orb {

// While it lives, cv() holds a stored session's schema in place of the current one, so the code
// that writes reports and CSV files reads it; everything is put back when it goes. The stored
// session's readings go to that code in a readings model of their own.
class DocasneMeranie {
 public:
  explicit DocasneMeranie(const Schema& schema);
  ~DocasneMeranie();
  DocasneMeranie(const DocasneMeranie&) = delete;
  DocasneMeranie& operator=(const DocasneMeranie&) = delete;

 private:
  struct Povodne;
  std::unique_ptr<Povodne> p_;
};

}  // namespace orb
