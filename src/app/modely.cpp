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
  // A new session starts with nothing sent: the laboratory's sources start at zero, and the
  // last session's settings must not stand for them (the prediction beside the readings).
  QObject::connect(&relacia, &Relacia::relaciaZacala, &merania, bezpecne([this] { merania.nastavZelane({}); }));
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
