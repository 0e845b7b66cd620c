#pragma once
// A stored session's schema, while its report or CSV is written.
#include <memory>

#include "schema/schema.h"
#include "shared/cvars.h"

namespace orb {

// While it lives, a stored session's schema is in a document of its own, and cv()'s used flags
// (which the report's and the CSV's columns read) are its elements'; the flags are put back when
// it goes. The program's own document is not touched. The stored session's readings go to the
// report and the CSV in a readings model of their own.
class DocasneMeranie {
 public:
  explicit DocasneMeranie(const Schema& schema);
  ~DocasneMeranie();  // not copied: the document inside is a QObject
  const DokumentSchemy& schema() const { return schema_; }

 private:
  PriznakyPrvkov povodne_;
  DokumentSchemy schema_;
};

}  // namespace orb
