#include "config/nastavenia.h"

#include <QDir>

#include "shared/cvars.h"

namespace orb {

// Placeholders until the settings file lands.
void nacitajNastavenia() { cv().pracovnyAdresar = QDir::currentPath(); }
bool ulozNastavenia(QString*) { return true; }

}  // namespace orb
