#include "common/pomocky.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "session/relaciamodel.h"
#include "shared/cvars.h"
#include "shared/hlasenia.h"
#include "web/spojenie.h"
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

BezVytvarania::BezVytvarania(const QString& adresar, const QString& subor) : adresar_(adresar) {
  if (::chmod(QFile::encodeName(subor).constData(), 0666) != 0) return;
  if (::chmod(QFile::encodeName(adresar).constData(), 0555) != 0) return;
  root_ = ::geteuid() == 0;
  if (root_) {
    ::setfsuid(65534);
    if (::setfsuid(static_cast<uid_t>(-1)) != 65534) return;
  }
  // The file must be reachable (every folder above it open to all) and writable.
  const int fd = ::open(QFile::encodeName(subor).constData(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return;
  ::close(fd);
  ok_ = true;
}

BezVytvarania::~BezVytvarania() {
  if (root_) ::setfsuid(0);
  ::chmod(QFile::encodeName(adresar_).constData(), 0700);
}

int zapisSuciastky(const QString& adresar) { return orbkresba::zapisVsetky(adresar + QStringLiteral("/suciastky")); }

void pripravProstredie() {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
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

bool vybavSiet(int ms) {
  // Replies are answered on this thread: wait on the link while the loop turns.
  return QTest::qWaitFor([] { return orb::Spojenie::hlavne().volne(); }, ms);
}

QString poziadavka(orb::Skript skript, const orb::Polia& polia) {
  // A link of its own, so that nothing queued on the program's link comes in between.
  orb::Spojenie spojenie;
  spojenie.nastavAdresu(orb::Spojenie::hlavne().adresa());
  return poziadavka(spojenie, skript, polia);
}

QString poziadavka(orb::Spojenie& spojenie, orb::Skript skript, const orb::Polia& polia) {
  std::optional<orb::Vysledok> vysledok;
  spojenie.posli(skript, polia, [&](const orb::Vysledok& v) { vysledok = v; });
  // The link's own time limits end every request, so this wait ends too.
  if (!QTest::qWaitFor([&] { return vysledok.has_value(); }, 60000)) throw std::runtime_error("the link never answered");
  return vysledok->surova();
}

QString poziadavka(const orb::Prikaz& prikaz) { return poziadavka(prikaz.skript, prikaz.polia); }

orb::Hlasenie cakajucaChyba() { return orb::Spojenie::hlavne().chyba().value_or(orb::Hlasenie{}); }

void resetStavu() {
  // A request still on its way from the last test is answered (or fails) first, so that its
  // continuation cannot reach into this one.
  vybavSiet();
  orb::Spojenie::hlavne().obnov();
  orb::modelyProgramu().obnov();
  orb::cv().reset();
  orb::resetHooks();
}

}  // namespace orbtest
