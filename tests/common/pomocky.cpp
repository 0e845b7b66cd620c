#include "common/pomocky.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "shared/cvars.h"
#include "shared/hlasenia.h"
#include "suciastky.h"

namespace orbtest {

DocasnyAdresar::DocasnyAdresar() : povodny_(QDir::currentPath()) { QDir::setCurrent(dir_.path()); }

DocasnyAdresar::~DocasnyAdresar() { QDir::setCurrent(povodny_); }

void DocasnyAdresar::zapis(const QString& relativnaCesta, const QByteArray& obsah) const {
  const QString plna = dir_.filePath(relativnaCesta);
  QDir().mkpath(QFileInfo(plna).path());
  QFile f(plna);
  if (f.open(QIODevice::WriteOnly)) f.write(obsah);
}

QByteArray DocasnyAdresar::citaj(const QString& relativnaCesta) const {
  QFile f(dir_.filePath(relativnaCesta));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int zapisSuciastky(const QString& adresar) { return orbkresba::zapisVsetky(adresar + QStringLiteral("/suciastky")); }

void resetStavu() {
  orb::cv().reset();
  orb::resetHooks();
}

}  // namespace orbtest
