#pragma once
// The catalogue kept per laboratory address in the client's folder, so that a laboratory that
// cannot be reached still leaves the client its elements' designations (and the prediction its
// parts); and the catalogue file installed with the program, for before any has arrived.
#include <QString>

#include <optional>
#include <utility>

#include "shared/cvars.h"

namespace orb {

// The file keeping the catalogue of laboratory `adresa` in `adresar`:
// katalogy/<address with every character other than a letter, digit, "." or "-" as "_">.txt.
QString suborKatalogu(const QString& adresar, const QString& adresa);

// Writes the catalogue (the "DevicesAll" lines, letters outside ASCII as references) and, after
// an empty line, the connected ids. False with the reason when it cannot be written.
bool ulozKatalog(const QString& subor, const Katalog& katalog, const PriznakyPrvkov& pripojene,
                 QString* chyba = nullptr);

// A kept catalogue and its connected flags; nullopt when there is none or it holds no element.
std::optional<std::pair<Katalog, PriznakyPrvkov>> nacitajUlozenyKatalog(const QString& subor);

// A laboratory's catalogue file ("#" comment lines and blank lines besides the "DevicesAll"
// lines) as the client reads the reply; an empty catalogue when it cannot be read.
Katalog katalogZoSuboruLaboratoria(const QString& subor);

}  // namespace orb
