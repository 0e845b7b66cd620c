#include "app/aplikacia.h"
#include "ovladace/bezpecne.h"
#include "app/okna.h"
#include "app/zaznamnik.h"

#include <QTimer>

int main(int argc, char** argv) {
  orb::OrbApplication app(argc, argv);
  orb::spustiOkna();
  // The notebook belongs to the application object; it opens once the window is on the screen.
  auto* zaznamnik = orb::vytvorZaznamnik(orb::predvolenyZapisnik(), &app);
  QTimer::singleShot(0, zaznamnik, orb::bezpecne(zaznamnik, &orb::Zaznamnik::spusti));
  const int kod = app.exec();
  orb::zrusOkna();
  return kod;
}
