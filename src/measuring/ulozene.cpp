#include "measuring/ulozene.h"

#include <algorithm>

#include "schema/schema.h"

namespace orb {

int ulozNamerane() {
  auto& c = cv();
  // The command is disabled after the tenth reading; the guard keeps the table in bounds anyway.
  if (c.pocetHodnot >= kMaxHodnot) return c.pocetHodnot;
  const int n = ++c.pocetHodnot;
  c.ulozeneMerania[n] = c.zobrazeneHodnoty;
  return n;
}

void novaSeria() {
  auto& c = cv();
  c.pocetHodnot = 0;
  for (auto& m : c.ulozeneMerania) m.vymaz();
}

std::span<const MeraneHodnoty> ulozeneMerania() {
  const auto& c = cv();
  return std::span<const MeraneHodnoty>(c.ulozeneMerania).subspan(1, std::clamp(c.pocetHodnot, 0, kMaxHodnot));
}

struct DocasneMeranie::Povodne {
  Schema schema;
  int32_t pocetUmiestneni;
  Raster raster;
  PriznakyPrvkov pouzitePrvky;
  int32_t vybranyPrvok;
  int32_t vybraneUmiestnenie;
  UlozeneMerania ulozeneMerania;
  int32_t pocetHodnot;
};

DocasneMeranie::DocasneMeranie(const Schema& schema, const std::vector<MeraneHodnoty>& ulozene) {
  const auto& c = cv();
  p_.reset(new Povodne{c.schema, c.pocetUmiestneni, c.raster, c.pouzitePrvky, c.vybranyPrvok,
                       c.vybraneUmiestnenie, c.ulozeneMerania, c.pocetHodnot});
  nastavSchemu(schema);
  auto& m = cv();
  for (auto& h : m.ulozeneMerania) h.vymaz();
  m.pocetHodnot = 0;
  for (const MeraneHodnoty& h : ulozene)
    if (m.pocetHodnot < kMaxHodnot) m.ulozeneMerania[++m.pocetHodnot] = h;
}

DocasneMeranie::~DocasneMeranie() {
  auto& c = cv();
  c.schema = p_->schema;
  c.pocetUmiestneni = p_->pocetUmiestneni;
  c.raster = p_->raster;
  c.pouzitePrvky = p_->pouzitePrvky;
  c.vybranyPrvok = p_->vybranyPrvok;
  c.vybraneUmiestnenie = p_->vybraneUmiestnenie;
  c.ulozeneMerania = p_->ulozeneMerania;
  c.pocetHodnot = p_->pocetHodnot;
}

}  // namespace orb
