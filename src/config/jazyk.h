#pragma once
// The interface's language. Slovak is the source language of every text and the default,
// whatever the machine's locale; another language is a translation catalogue (.qm) installed
// with the program. The choice is kept in orbeta-okna.ini (section "Rozhranie", key "jazyk"),
// beside orbeta.ini, which keeps its seven keys.
#include <QString>
#include <QStringList>

#include <optional>

namespace orb {

// The languages the interface speaks, Slovak first: "sk", "en".
const QStringList& jazykyRozhrania();
inline const QString kSlovencina = QStringLiteral("sk");
// A language's name in that language ("slovenčina", "English"): whoever cannot read the current
// interface still finds their own.
QString nazovJazyka(const QString& jazyk);

// The kept choice in the folder's orbeta-okna.ini; Slovak without a file, a key or a known value.
QString nacitajJazyk(const QString& adresar);
// Keeps the choice, every other line of the file as it was. False (and a reason for the user in
// chyba) when the file could not be written.
bool ulozJazyk(const QString& adresar, const QString& jazyk, QString* chyba = nullptr);

// "--jazyk en" or "--jazyk=en" among the program's arguments; nothing without the option.
std::optional<QString> jazykZArgumentov(const QStringList& argumenty);

// The language a start runs in: the command line's, else the one kept in the folder; the
// machine's locale plays no part.
QString jazykPriStarte(const QStringList& argumenty, const QString& adresar);

// The language this run speaks, recorded once the application has set it up
// (nastavJazykRozhrania in app/aplikacia.h); Slovak until then.
QString jazykRozhrania();
void zapamatajJazykRozhrania(const QString& jazyk);

// The folder of the program's translations: build/translations beside the built program,
// <prefix>/share/orbeta/translations for the installed one; empty when there is none.
QString adresarPrekladov();

}  // namespace orb
