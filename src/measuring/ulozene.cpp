#include "measuring/ulozene.h"

namespace orb {

DocasneMeranie::DocasneMeranie(const Schema& schema) : povodne_(cv().pouzitePrvky) { schema_.nastavSchemu(schema); }

DocasneMeranie::~DocasneMeranie() { cv().pouzitePrvky = povodne_; }

}  // namespace orb
