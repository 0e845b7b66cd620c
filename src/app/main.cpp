#include "app/aplikacia.h"
#include "app/okna.h"
#include "app/orbeta.h"

int main(int argc, char** argv) {
  orb::OrbApplication app(argc, argv);
  orb::vytvorOkna();
  orb::okna().Form1->show();
  const int kod = app.exec();
  orb::zrusOkna();
  return kod;
}
