/*
 * Runs user actions on the schema as undoable steps that store whole states, not inverse
 * operations. zaznamenaj captures the state, lets the action change the document, captures it
 * again and pushes the step only if the two differ. From then on undo and redo just put one of the
 * two states back, so an action class has to say only how it is carried out once.
 */
#include "schema/zmeny.h"

#include <QCoreApplication>

#include <algorithm>

#include "schema/schema.h"

namespace orb {

StavSchemy StavSchemy::zachyt(const DokumentSchemy& d) {
  StavSchemy s;
  const int n = std::clamp(d.pocet(), 0, kPocetBuniek);
  // Slot 0 is unused, hence the offset of 1. Only occupied slots are copied, so a comparison
  // ignores whatever lies behind them.
  s.sloty.assign(d.sloty().begin() + 1, d.sloty().begin() + 1 + n);
  s.pouzite = d.pouzite();
  return s;
}

void StavSchemy::obnov(DokumentSchemy& d) const { d.obnov(sloty, pouzite); }

void ZmenaSchemy::undo() { pred_.obnov(*dokument_); }

void ZmenaSchemy::redo() {
  // The first redo is the push right after the action ran: nothing to do.
  if (!vykonana_) {
    vykonana_ = true;
    return;
  }
  po_.obnov(*dokument_);
}

bool zaznamenaj(QUndoStack& zasobnik, DokumentSchemy& d, std::unique_ptr<ZmenaSchemy> zmena,
                const std::function<void(const VysledokUpravy&)>& ohlas) {
  zmena->dokument_ = &d;
  zmena->pred_ = StavSchemy::zachyt(d);
  const VysledokUpravy v = zmena->vykonaj(d);
  // The callback runs before the second capture, so a change it makes to the document becomes part
  // of this step.
  if (ohlas) ohlas(v);
  zmena->po_ = StavSchemy::zachyt(d);
  // The unpushed step is deleted with its unique_ptr, and the steps waiting for redo survive,
  // which a push would have discarded.
  if (zmena->po_ == zmena->pred_) return false;
  // The stack takes ownership and calls redo() at once, so po_ has to be complete by now.
  zasobnik.push(zmena.release());
  return true;
}

PridaniePrvku::PridaniePrvku(int idPrvku, int bunka)
    : ZmenaSchemy(QCoreApplication::translate("ZmenaSchemy", "Pridanie prvku")), id_(idPrvku), bunka_(bunka) {}
VysledokUpravy PridaniePrvku::vykonaj(DokumentSchemy& d) { return d.pridajPrvok(id_, bunka_); }

PresunPrvku::PresunPrvku(int zBunky, int doBunky)
    : ZmenaSchemy(QCoreApplication::translate("ZmenaSchemy", "Presun prvku")), z_(zBunky), do_(doBunky) {}
VysledokUpravy PresunPrvku::vykonaj(DokumentSchemy& d) { return d.presunPrvok(z_, do_); }

OtoceniePrvku::OtoceniePrvku(int bunka) : ZmenaSchemy(QCoreApplication::translate("ZmenaSchemy", "Otočenie prvku")), bunka_(bunka) {}
VysledokUpravy OtoceniePrvku::vykonaj(DokumentSchemy& d) { return d.otocPrvok(bunka_); }

OdobratiePrvku::OdobratiePrvku(int bunka) : ZmenaSchemy(QCoreApplication::translate("ZmenaSchemy", "Odobratie prvku")), bunka_(bunka) {}
VysledokUpravy OdobratiePrvku::vykonaj(DokumentSchemy& d) {
  d.odoberPrvok(bunka_);
  return {};
}

NovaSchema::NovaSchema() : ZmenaSchemy(QCoreApplication::translate("ZmenaSchemy", "Nová schéma")) {}
VysledokUpravy NovaSchema::vykonaj(DokumentSchemy& d) {
  d.vymazSchemu();
  return {};
}

// The slots are copied to the heap, so the caller's array need not outlive the constructor.
NacitanieSchemy::NacitanieSchemy(const Schema& sloty)
    : ZmenaSchemy(QCoreApplication::translate("ZmenaSchemy", "Načítanie schémy")), sloty_(std::make_unique<Schema>(sloty)) {}
VysledokUpravy NacitanieSchemy::vykonaj(DokumentSchemy& d) {
  d.nastavSchemu(*sloty_);
  // The action can therefore run only once: a second call would dereference a null pointer.
  sloty_.reset();  // the states before and after hold what a step needs
  return {};
}

}  // namespace orb
