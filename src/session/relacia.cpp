/*
 * Creates the top bar's widgets on the client area and gives the form's session and timer handlers
 * empty bodies, so calling them changes nothing.
 */
#include <QLabel>

#include "app/orbeta.h"
#include "app/ovladace.h"

namespace orb {

// Placeholders until the session logic lands.
void TForm1::vytvorHornuListu() {
  Image10 = new TObrazok(klientskaPlocha);
  Label31 = new TPopis(QStringLiteral("Pripojiť"), klientskaPlocha);
  // As parent, the client area deletes these labels with itself; labels added once it is visible
  // would stay hidden until show().
  Label7 = new QLabel(QStringLiteral("Stav servera:"), klientskaPlocha);
  Label8 = new QLabel(klientskaPlocha);
  Label10 = new QLabel(QStringLiteral("Zostavajúci čas:"), klientskaPlocha);
  Label45 = new QLabel(klientskaPlocha);
}
void TForm1::updateGUI() {}
void TForm1::povolZdroje(bool) {}
void TForm1::connectionClick() {}
void TForm1::OdpojKlienta() {}
void TForm1::RestartSpojenia() {}
void TForm1::vymazZobrazene() {}
void TForm1::Timer3stavServeraTimer() {}
void TForm1::Timer1Timer() {}
void TForm1::Timer4Timer() {}
void TForm1::Retartspojenia1Click() {}

}  // namespace orb
