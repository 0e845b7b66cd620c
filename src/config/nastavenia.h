#pragma once
// The settings file "orbeta.ini" in the working directory.
#include <QString>

namespace orb {

// Records cv().pracovnyAdresar (the current directory) and reads the seven settings.
void nacitajNastavenia();
// Writes the seven settings to pracovnyAdresar + "/orbeta.ini", keeping every other line.
// Returns false (and fills chyba) when the file could not be written.
bool ulozNastavenia(QString* chyba = nullptr);

}  // namespace orb
