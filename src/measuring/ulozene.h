#pragma once
// A stored session's schema, while its report or CSV is written.
#include <memory>

#include "schema/schema.h"
#include "shared/cvars.h"

namespace orb {

// A stored session's schema in a document of its own, with used flags of its own, for its report
// and CSV: it refers to the catalogue and the types' names of the program's document, which it
// does not touch. The stored session's readings go to the report and the CSV in a readings model
// of their own.
class DocasneMeranie {
 public:
  DocasneMeranie(const DokumentSchemy& program, const Schema& schema);
  const DokumentSchemy& schema() const { return schema_; }

 private:
  PriznakyPrvkov pouzite_{};
  DokumentSchemy schema_;  // not copied: a QObject
};

}  // namespace orb
