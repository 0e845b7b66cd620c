#include "web/prikazy.h"

#include "web/phpcomm.h"

namespace orb {

// Placeholders until the session commands land.
QString prihlas(const QString&, const QString&, const QString&) { return {}; }
int zistiStavServera() { return 0; }
void odhlas() {}
QString nacitajRealne() { return {}; }
void odosliZelanie(const QString&) {}
void rozoberRealne(const QString&, MeraneHodnoty&) {}

}  // namespace orb
