// The main window's session: the top bar and the source panel as parts, and the session's
// events that reach several windows.
#include <QComboBox>
#include <QLabel>
#include <QListWidget>

#include "ovladace/bezpecne.h"
#include "app/okna.h"
#include "app/orbeta.h"
#include "app/predpovedschemy.h"
#include "app/modely.h"
#include "editor/panel.h"
#include "ovladace/ovladace.h"
#include "measuring/merania.h"
#include "measuring/uMeasuring.h"
#include "session/hornalista.h"
#include "session/relaciamodel.h"
#include "session/uLogin.h"
#include "session/zdroje.h"
#include "shared/cvars.h"

namespace orb {

void TForm1::vytvorHornuListu() {
  horna_ = new HornaLista(klientskaPlocha, relacia_, texty_);
  connect(horna_, &HornaLista::prihlasenieZiadane, this, bezpecne([this] {
            if (TForm3* f = prihlasenie_) {
              f->FormCreate();
              f->show();
              f->activateWindow();
            }
          }));

  // The session's events; the connections end with the window.
  Relacia& r = relacia_;
  connect(&r, &Relacia::stavZmeneny, this, bezpecne([this] { updateGUI(); }));
  connect(&r, &Relacia::relaciaZacala, this, bezpecne(this, &TForm1::poZaciatkuRelacie));
  connect(&r, &Relacia::relaciaSkoncila, this, bezpecne([this] { poKonciRelacie(); }));
  connect(&merania_, &Merania::zobrazeneZmenene, this, bezpecne(this, &TForm1::poRealnychHodnotach));
  connect(&r, &Relacia::zostavaZmenena, this, bezpecne([this] { zobrazenieNameranychUdajov(); }));
  connect(&r, &Relacia::zaznam, this, bezpecne(this, &TForm1::log));
}

void TForm1::vytvorZdroje() { zdroje_ = new PanelZdrojov(klientskaPlocha, relacia_, merania_, schema_); }

void TForm1::updateGUI() {
  const int stav = relacia_.stav();
  if (stav < 0 || stav > 4) return;

  const bool meria = stav == 3;
  if (stav != 2 && stav != 4) {
    panel_->povolVyber(!meria);
    zdroje_->povolOdoslanie(meria);
  }
  if (meria) panel_->zakazTlacidla();
  horna_->updateGUI();
  if (stav == 1 && pristroje_) pristroje_->hide();
  if (meria && pristroje_) {
    pristroje_->show();
    pristroje_->FormActivate();
  }
  povolZdroje(meria);
  predpoved_->obnovBoxy();  // the boxes on the schema come and go with the measuring state
}

void TForm1::povolZdroje(bool zapnut) {
  // Outside a session the fields set the sources for the prediction (app/predpovedschemy.h).
  zdroje_->povolZdroje(zapnut || predpoved_->zapnuta());
}

void TForm1::connectionClick() { horna_->connectionClick(); }

void TForm1::poZaciatkuRelacie() {
  // The granted login: the session's windows (the top bar shows its countdown itself).
  if (pristroje_) pristroje_->show();
  panel_->zakazTlacidla();
  updateGUI();
  predpoved_->poziadaj();  // in a session, for the settings sent
}

void TForm1::OdpojKlienta() { horna_->OdpojKlienta(); }

void TForm1::poKonciRelacie() {
  if (prihlasenie_) prihlasenie_->hide();
  if (pristroje_) pristroje_->hide();
  vymazZobrazene();
  zdroje_->vymaz();
  if (pristroje_) pristroje_->ClearFields();
  zdroje_->zabudniVypnutia();
  predpoved_->obnovBoxy();
  predpoved_->poziadaj();  // for the fields again
}

void TForm1::RestartSpojenia() {
  relacia_.restart();
  updateGUI();
}

// Every reading, the wattmeters' too: nothing of an ended session stays shown.
void TForm1::vymazZobrazene() { merania_.vymazZobrazene(); }

void TForm1::Timer3stavServeraTimer() { relacia_.tikPollu(); }

void TForm1::poRealnychHodnotach() {
  // The instruments window and the task panel show the reading from the model's signal themselves.
  zdroje_->skontrolujZdroje();
  predpoved_->obnovBoxy();
}

void TForm1::Timer1Timer() { relacia_.tikOdpoctu(); }

void TForm1::Timer4Timer() { horna_->Timer4Timer(); }

void TForm1::Retartspojenia1Click() {
  // Asked for by the user: if the laboratory still cannot be reached, say so once more.
  relacia_.spojenie().nastavVypadokOhlaseny(false);
  if (relacia_.meria())
    RestartMerania();
  else
    RestartSpojenia();
  if (!katalogNacitany) nacitajKatalog();
}

void TForm1::RestartMerania() { relacia_.restartMerania(); }

void TForm1::Label17Click() { zdroje_->Label17Click(); }

void TForm1::nastavUW() { zdroje_->nastavUW(); }

}  // namespace orb
