// Writes the element pictures into the folder given on the command line (build step).
#include <QCoreApplication>
#include <QTextStream>

#include "suciastky.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList a = app.arguments();
  if (a.size() != 2) {
    QTextStream(stderr) << "usage: orb_kreslic <folder>\n";
    return 2;
  }
  const int chyby = orbkresba::zapisVsetky(a.at(1));
  if (chyby) QTextStream(stderr) << chyby << " pictures could not be written to " << a.at(1) << "\n";
  return chyby ? 1 : 0;
}
