#include "schema/zmeny.h"

#include <algorithm>

#include "schema/schema.h"

namespace orb {

StavSchemy StavSchemy::zachyt() {
  const auto& c = cv();
  StavSchemy s;
  const int n = std::clamp(c.pocetUmiestneni, 0, kPocetBuniek);
  s.sloty.assign(c.schema.begin() + 1, c.schema.begin() + 1 + n);
  s.pouzite = c.pouzitePrvky;
  return s;
}

void StavSchemy::obnov() const {
  auto& c = cv();
  c.schema = Schema{};
  std::copy(sloty.begin(), sloty.end(), c.schema.begin() + 1);
  c.pocetUmiestneni = static_cast<int32_t>(sloty.size());
  c.pouzitePrvky = pouzite;
  prestavRaster();
}

void ZmenaSchemy::undo() { pred_.obnov(); }

void ZmenaSchemy::redo() {
  // The first redo is the push right after the action ran: nothing to do.
  if (!vykonana_) {
    vykonana_ = true;
    return;
  }
  po_.obnov();
}

bool zaznamenaj(QUndoStack& zasobnik, std::unique_ptr<ZmenaSchemy> zmena) {
  zmena->pred_ = StavSchemy::zachyt();
  zmena->vykonaj();
  zmena->po_ = StavSchemy::zachyt();
  if (zmena->po_ == zmena->pred_) return false;
  zasobnik.push(zmena.release());
  return true;
}

PridaniePrvku::PridaniePrvku(int idPrvku, int bunka)
    : ZmenaSchemy(QStringLiteral("Pridanie prvku")), id_(idPrvku), bunka_(bunka) {}
void PridaniePrvku::vykonaj() { pridajPrvok(id_, bunka_); }

PresunPrvku::PresunPrvku(int zBunky, int doBunky)
    : ZmenaSchemy(QStringLiteral("Presun prvku")), z_(zBunky), do_(doBunky) {}
void PresunPrvku::vykonaj() { presunPrvok(z_, do_); }

OtoceniePrvku::OtoceniePrvku(int bunka) : ZmenaSchemy(QStringLiteral("Otočenie prvku")), bunka_(bunka) {}
void OtoceniePrvku::vykonaj() { otocPrvok(bunka_); }

OdobratiePrvku::OdobratiePrvku(int bunka) : ZmenaSchemy(QStringLiteral("Odobratie prvku")), bunka_(bunka) {}
void OdobratiePrvku::vykonaj() { odoberPrvok(bunka_); }

NovaSchema::NovaSchema() : ZmenaSchemy(QStringLiteral("Nová schéma")) {}
void NovaSchema::vykonaj() { vymazSchemu(); }

NacitanieSchemy::NacitanieSchemy(const Schema& sloty)
    : ZmenaSchemy(QStringLiteral("Načítanie schémy")), sloty_(std::make_unique<Schema>(sloty)) {}
void NacitanieSchemy::vykonaj() {
  nastavSchemu(*sloty_);
  sloty_.reset();  // the states before and after hold what a step needs
}

}  // namespace orb
