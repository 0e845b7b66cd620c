#include "app/modely.h"

#include "ovladace/bezpecne.h"
#include "session/relaciamodel.h"
#include "shared/cvars.h"

namespace orb {

Modely::Modely() : schema({cv().katalogPrvkov, cv().nazvyTypov, cv().pouzitePrvky}) {
  // Each reading the session brings is the one shown.
  QObject::connect(&Relacia::hlavna(), &Relacia::hodnotyPrisli, &merania, bezpecne(&merania, &Merania::zobraz));
}

void Modely::obnov() {
  schema.vymazSchemu();
  merania.obnov();
  uloha.zavri();
}

Modely& modelyProgramu() {
  static Modely m;
  return m;
}

}  // namespace orb
