#include "app/aplikacia.h"
#include "app/okna.h"
#include "app/orbeta.h"

int main(int argc, char** argv) {
  // The W4 page's browser engine, loaded later from its module, draws through a context shared
  // with the application's; that sharing can only be asked for before the application exists.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  orb::OrbApplication app(argc, argv);
  orb::vytvorOkna();
  orb::okna().Form1->show();
  const int kod = app.exec();
  orb::zrusOkna();
  return kod;
}
