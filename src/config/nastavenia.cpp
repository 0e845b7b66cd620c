#include "config/nastavenia.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "config/ini.h"
#include "shared/cvars.h"

namespace orb {

namespace {

const QString kSubor = QStringLiteral("orbeta.ini");
const QString kKomunikacia = QStringLiteral("komunikacia");
const QString kSubory = QStringLiteral("subory");
const QString kNastavenia = QStringLiteral("nastavenia");

QString cestaSuboru(const QString& adresar) {
  return QDir(adresar.isEmpty() ? QDir::currentPath() : adresar).filePath(kSubor);
}

// The file a link points to: the new contents replace that file, and the link stays.
QString ciel(const QString& cesta) {
  const QFileInfo f(cesta);
  if (!f.isSymLink()) return cesta;
  const QString kanonicka = f.canonicalFilePath();
  return kanonicka.isEmpty() ? f.symLinkTarget() : kanonicka;
}

QString neulozene(const QString& cesta, const QString& dovod) {
  return QCoreApplication::translate("Nastavenia", "Nastavenia sa nepodarilo uložiť do súboru %1: %2")
      .arg(QDir::toNativeSeparators(cesta), dovod);
}

}  // namespace

void nacitajNastavenia(NastaveniaProgramu& c) {
  c.pracovnyAdresar = QDir::currentPath();
  QByteArray obsah;
  QFile f(cestaSuboru(c.pracovnyAdresar));
  // A missing or unreadable file reads as one without keys: every setting keeps its default.
  if (f.open(QIODevice::ReadOnly)) obsah = f.readAll();
  const IniSubor ini(obsah);
  c.ipAdresa = ini.citajText(kKomunikacia, QStringLiteral("IP"), c.ipAdresa);
  c.port1 = ini.citajCislo(kKomunikacia, QStringLiteral("port1"), 9950);
  c.port2 = ini.citajCislo(kKomunikacia, QStringLiteral("port2"), 9955);
  c.suborPrvkov = ini.citajText(kSubory, QStringLiteral("prvky"), QStringLiteral("prvky.csv"));
  c.zobrazMriezku = ini.citajBool(kNastavenia, QStringLiteral("mriezka"), c.zobrazMriezku);
  c.zobrazOznacenie = ini.citajBool(kNastavenia, QStringLiteral("oznacenie"), c.zobrazOznacenie);
  c.adresaURL = ini.citajText(kNastavenia, QStringLiteral("URL"), c.adresaURL);
}

void zapisNastavenia(const NastaveniaProgramu& c, IniSubor& ini) {
  ini.zapis(kKomunikacia, QStringLiteral("IP"), c.ipAdresa);
  ini.zapisCislo(kKomunikacia, QStringLiteral("port1"), c.port1);
  ini.zapisCislo(kKomunikacia, QStringLiteral("port2"), c.port2);
  ini.zapis(kSubory, QStringLiteral("prvky"), c.suborPrvkov);
  ini.zapisBool(kNastavenia, QStringLiteral("mriezka"), c.zobrazMriezku);
  ini.zapisBool(kNastavenia, QStringLiteral("oznacenie"), c.zobrazOznacenie);
  ini.zapis(kNastavenia, QStringLiteral("URL"), c.adresaURL);
}

bool ulozNastavenia(const NastaveniaProgramu& n, QString* chyba) {
  return prepisIni(cestaSuboru(n.pracovnyAdresar), [&n](IniSubor& ini) { zapisNastavenia(n, ini); }, chyba);
}

bool prepisIni(const QString& subor, const std::function<void(IniSubor&)>& zmena, QString* chyba) {
  const QString cesta = ciel(subor);
  QByteArray obsah;
  QFile f(cesta);
  if (f.exists()) {
    // Lines we cannot read would be lost by the write: leave the file alone instead.
    if (!f.open(QIODevice::ReadOnly)) {
      if (chyba) *chyba = neulozene(cesta, f.errorString());
      return false;
    }
    obsah = f.readAll();
    if (f.error() != QFileDevice::NoError) {
      if (chyba) *chyba = neulozene(cesta, f.errorString());
      return false;
    }
    f.close();
  }
  IniSubor ini(obsah);
  zmena(ini);

  // Written beside the old file and renamed over it: a failed write leaves the old file whole.
  // Where no file can be created beside it, but the file itself may be rewritten, in place.
  QSaveFile novy(cesta);
  novy.setDirectWriteFallback(true);
  const QByteArray data = ini.obsah();
  if (!novy.open(QIODevice::WriteOnly) || novy.write(data) != data.size() || !novy.commit()) {
    if (chyba) *chyba = neulozene(cesta, novy.errorString());
    novy.cancelWriting();
    return false;
  }
  return true;
}

}  // namespace orb
