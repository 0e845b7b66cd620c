#include "app/texty.h"

#include <QDir>

#include "app/orbeta.h"
#include "shared/cvars.h"

namespace orb {

// Placeholders until the interface texts land.
void inicializujTexty() {
  auto& c = cv();
  c.textPripojit = QStringLiteral("Pripojiť");
  c.textOdpojit = QStringLiteral("Odpojiť");
  c.textServerObsadeny = QStringLiteral("Server je obsadený");
  c.textPrepojovaciePrvky = QStringLiteral("Prepojovacie prvky");
  c.pracovnyAdresar = QDir::currentPath();
}

void TForm1::labelsINI() {}

}  // namespace orb
