#include "app/modely.h"

#include "ovladace/bezpecne.h"
#include "shared/cvars.h"
#include "web/spojenie.h"

namespace orb {

Modely::Modely()
    : katalog(cv()),
      nastavenia(cv()),
      texty(cv()),
      relacia(Spojenie::hlavne()),
      schema({katalog.katalogPrvkov, texty.nazvyTypov, katalog.pouzitePrvky}) {
  // Each reading the session brings is the one shown.
  QObject::connect(&relacia, &Relacia::hodnotyPrisli, &merania, bezpecne(&merania, &Merania::zobraz));
}

void Modely::obnov() {
  relacia.obnov();
  schema.vymazSchemu();
  merania.obnov();
  uloha.zavri();
}

Modely& modelyProgramu() {
  static Modely m;
  return m;
}

}  // namespace orb
