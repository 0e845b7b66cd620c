#pragma once
// The settings file "orbeta.ini" in the working directory (format: config/ini.h). Blanks around
// a value are not part of it; integers are decimal with an optional sign (no hexadecimal), and
// anything else, "12abc" or "0x10" among them, reads as the default.
#include <QString>

#include <functional>

namespace orb {

struct NastaveniaProgramu;  // shared/cvars.h

// Records the current directory as the working folder and reads the seven settings into n.
// A missing or unreadable file leaves every setting at its default.
void nacitajNastavenia(NastaveniaProgramu& n);
// Writes the seven settings of n to its working folder's "orbeta.ini", keeping every other line.
// The new contents go to a temporary file in the same folder that then replaces the old one.
// Returns false (and fills chyba with a reason for the user) when the file could not be
// written, or could not be read back first; the old file is then left as it was.
bool ulozNastavenia(const NastaveniaProgramu& n, QString* chyba = nullptr);

class IniSubor;
// Applies zmena to the INI file at subor and writes it back the same way, every line it does not
// set kept; false (and the reason in chyba) when it could not be read or written.
bool prepisIni(const QString& subor, const std::function<void(IniSubor&)>& zmena, QString* chyba = nullptr);

}  // namespace orb
