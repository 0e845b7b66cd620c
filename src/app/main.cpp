#include "app/aplikacia.h"
#include "app/okna.h"

int main(int argc, char** argv) {
  orb::OrbApplication app(argc, argv);
  orb::spustiOkna();
  const int kod = app.exec();
  orb::zrusOkna();
  return kod;
}
