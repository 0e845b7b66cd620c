#include "measuring/ulozene.h"

#include "schema/schema.h"

namespace orb {

struct DocasneMeranie::Povodne {
  Schema schema;
  int32_t pocetUmiestneni;
  Raster raster;
  PriznakyPrvkov pouzitePrvky;
  int32_t vybranyPrvok;
  int32_t vybraneUmiestnenie;
};

DocasneMeranie::DocasneMeranie(const Schema& schema) {
  const auto& c = cv();
  p_.reset(new Povodne{c.schema, c.pocetUmiestneni, c.raster, c.pouzitePrvky, c.vybranyPrvok, c.vybraneUmiestnenie});
  nastavSchemu(schema);
}

DocasneMeranie::~DocasneMeranie() {
  auto& c = cv();
  c.schema = p_->schema;
  c.pocetUmiestneni = p_->pocetUmiestneni;
  c.raster = p_->raster;
  c.pouzitePrvky = p_->pouzitePrvky;
  c.vybranyPrvok = p_->vybranyPrvok;
  c.vybraneUmiestnenie = p_->vybraneUmiestnenie;
}

}  // namespace orb
