#include "app/aplikacia.h"
#include "ovladace/bezpecne.h"
#include "app/modely.h"
#include "app/okna.h"
#include "app/zaznamnik.h"

#include <QTimer>

int main(int argc, char** argv) {
  orb::OrbApplication app(argc, argv);
  orb::spustiOkna();
  // The notebook belongs to the application object; it opens once the window is on the screen.
  auto* zaznamnik = new orb::Zaznamnik(orb::modelyProgramu(), orb::okna().Form1, orb::predvolenyZapisnik(), &app);
  QTimer::singleShot(0, zaznamnik, orb::bezpecne(zaznamnik, &orb::Zaznamnik::spusti));
  const int kod = app.exec();
  orb::zrusOkna();
  return kod;
}
