/*
 * Loads a schema into its own document, borrowing the program's catalogue and type names.
 */
#include "measuring/ulozene.h"

namespace orb {

DocasneMeranie::DocasneMeranie(const DokumentSchemy& program, const Schema& schema)
    : schema_({program.katalog(), program.nazvyTypov(), pouzite_}) {
  schema_.nastavSchemu(schema);
}

}  // namespace orb
