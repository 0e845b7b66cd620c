#include "schema/zmeny.h"

#include <QCoreApplication>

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

bool zaznamenaj(QUndoStack& zasobnik, std::unique_ptr<ZmenaSchemy> zmena,
                const std::function<void(const VysledokUpravy&)>& ohlas) {
  zmena->pred_ = StavSchemy::zachyt();
  const VysledokUpravy v = zmena->vykonaj();
  if (ohlas) ohlas(v);
  zmena->po_ = StavSchemy::zachyt();
  if (zmena->po_ == zmena->pred_) return false;
  zasobnik.push(zmena.release());
  return true;
}

PridaniePrvku::PridaniePrvku(int idPrvku, int bunka)
    : ZmenaSchemy(QCoreApplication::translate("ZmenaSchemy", "Pridanie prvku")), id_(idPrvku), bunka_(bunka) {}
VysledokUpravy PridaniePrvku::vykonaj() { return pridajPrvok(id_, bunka_); }

PresunPrvku::PresunPrvku(int zBunky, int doBunky)
    : ZmenaSchemy(QCoreApplication::translate("ZmenaSchemy", "Presun prvku")), z_(zBunky), do_(doBunky) {}
VysledokUpravy PresunPrvku::vykonaj() { return presunPrvok(z_, do_); }

OtoceniePrvku::OtoceniePrvku(int bunka)
    : ZmenaSchemy(QCoreApplication::translate("ZmenaSchemy", "Otočenie prvku")), bunka_(bunka) {}
VysledokUpravy OtoceniePrvku::vykonaj() { return otocPrvok(bunka_); }

OdobratiePrvku::OdobratiePrvku(int bunka)
    : ZmenaSchemy(QCoreApplication::translate("ZmenaSchemy", "Odobratie prvku")), bunka_(bunka) {}
VysledokUpravy OdobratiePrvku::vykonaj() {
  odoberPrvok(bunka_);
  return {};
}

NovaSchema::NovaSchema() : ZmenaSchemy(QCoreApplication::translate("ZmenaSchemy", "Nová schéma")) {}
VysledokUpravy NovaSchema::vykonaj() {
  vymazSchemu();
  return {};
}

NacitanieSchemy::NacitanieSchemy(const Schema& sloty)
    : ZmenaSchemy(QCoreApplication::translate("ZmenaSchemy", "Načítanie schémy")),
      sloty_(std::make_unique<Schema>(sloty)) {}
VysledokUpravy NacitanieSchemy::vykonaj() {
  nastavSchemu(*sloty_);
  sloty_.reset();  // the states before and after hold what a step needs
  return {};
}

}  // namespace orb
