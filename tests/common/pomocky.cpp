#include "common/pomocky.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>

#include "measuring/uMeasuring.h"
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

void pripravProstredie() {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // No test starts a browser engine: the instruments window's W4 tab gets a plain link.
  orb::TForm2::webovyPohlad = false;
  if (!std::getenv("XDG_RUNTIME_DIR")) {
    const QByteArray dir = QDir::tempPath().toUtf8() + "/orbeta-test-runtime";
    QDir().mkpath(QString::fromUtf8(dir));
    QFile::setPermissions(QString::fromUtf8(dir),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    setenv("XDG_RUNTIME_DIR", dir.constData(), 1);
  }
}

bool nacitanaVProcese(const QString& castCesty) {
  QFile f(QStringLiteral("/proc/self/maps"));
  return f.open(QIODevice::ReadOnly) && QString::fromLocal8Bit(f.readAll()).contains(castCesty);
}

void resetStavu() {
  orb::cv().reset();
  orb::resetHooks();
}

}  // namespace orbtest
