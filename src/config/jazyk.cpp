/*
 * Decides which language the interface starts in, stores the user's choice and finds the folder of
 * translations. The command line comes before the stored choice, and Slovak is the fallback of the
 * stored one. The language of the current run is held apart from the file, so storing a new choice
 * does not change what jazykRozhrania returns.
 */
#include "config/jazyk.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "config/ini.h"
#include "config/nastavenia.h"

namespace orb {

namespace {

const QString kSekcia = QStringLiteral("Rozhranie");
const QString kKluc = QStringLiteral("jazyk");
const QString kVolba = QStringLiteral("--jazyk");

// An empty folder name means the current directory.
QString subor(const QString& adresar) {
  return QDir(adresar.isEmpty() ? QDir::currentPath() : adresar).filePath(QStringLiteral("orbeta-okna.ini"));
}

}  // namespace

const QStringList& jazykyRozhrania() {
  static const QStringList j{kSlovencina, QStringLiteral("en")};
  return j;
}

QString nazovJazyka(const QString& jazyk) {
  if (jazyk == kSlovencina) return QStringLiteral("slovenčina");
  if (jazyk == QLatin1String("en")) return QStringLiteral("English");
  return jazyk;
}

QString nacitajJazyk(const QString& adresar) {
  QFile f(subor(adresar));
  if (!f.open(QIODevice::ReadOnly)) return kSlovencina;
  // Lower case first, so a hand-written "EN" is still found in the list.
  const QString j = IniSubor(f.readAll()).citajText(kSekcia, kKluc, kSlovencina).toLower();
  return jazykyRozhrania().contains(j) ? j : kSlovencina;
}

// The language is not checked here; an unknown one is written and then read back as Slovak.
bool ulozJazyk(const QString& adresar, const QString& jazyk, QString* chyba) {
  return prepisIni(subor(adresar), [&jazyk](IniSubor& ini) { ini.zapis(kSekcia, kKluc, jazyk); }, chyba);
}

std::optional<QString> jazykZArgumentov(const QStringList& argumenty) {
  // Argument 0 is the program itself. The first match wins, and "--jazyk" as the last argument,
  // with no value after it, is passed over.
  for (int i = 1; i < argumenty.size(); ++i) {
    const QString& a = argumenty[i];
    if (a == kVolba && i + 1 < argumenty.size()) return argumenty[i + 1].toLower();
    if (a.startsWith(kVolba + QLatin1Char('='))) return a.mid(kVolba.size() + 1).toLower();
  }
  return std::nullopt;
}

QString jazykPriStarte(const QStringList& argumenty, const QString& adresar) {
  // A language from the command line is returned as given, without a check against
  // jazykyRozhrania.
  return jazykZArgumentov(argumenty).value_or(nacitajJazyk(adresar));
}

namespace {
// Returned by reference, so that the getter and the setter below share one value.
QString& jazykBehu() {
  static QString j = kSlovencina;
  return j;
}
}  // namespace

QString jazykRozhrania() { return jazykBehu(); }
void zapamatajJazykRozhrania(const QString& jazyk) { jazykBehu() = jazyk; }

QString adresarPrekladov() {
  const QString tu = QCoreApplication::applicationDirPath();
  // Built: build/translations beside build/orbeta; installed: <prefix>/lib/orbeta/orbeta and
  // <prefix>/share/orbeta/translations.
  for (const QString& c :
       {tu + QStringLiteral("/translations"), tu + QStringLiteral("/../../share/orbeta/translations")})
    if (QFileInfo(c).isDir()) return QDir(c).absolutePath();
  return {};
}

}  // namespace orb
