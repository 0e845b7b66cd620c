/*
 * Keeps a laboratory's catalogue as a text file and reads it back, along with the flags of
 * connected elements. The writer puts out one line per element, an empty line and then the
 * connected ids; the reader cuts the text at that empty line and hands each part to its own
 * parser, so both must agree on the separator. A plain catalogue file goes through the same
 * catalogue parser once its extra lines are removed. Readers report no reason for a failure: they
 * return nullopt or an empty catalogue.
 */
#include "schema/ulozenykatalog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "schema/katalog.h"

namespace orb {

namespace {

// Letters outside ASCII and "&" as decimal references, so the reply's parser reads them back.
QString naReferencie(const QString& s) {
  QString r;
  for (char32_t c : s.toUcs4()) {
    // "&" is encoded too, as "&#38;", so that a text already containing "&#225;" is not taken for
    // "á" on reading. Going by code points keeps a surrogate pair together as one reference.
    if (c < 128 && c != U'&')
      r += QChar(static_cast<char16_t>(c));
    else
      r += QStringLiteral("&#%1;").arg(static_cast<uint>(c));
  }
  return r;
}

}  // namespace

QString suborKatalogu(const QString& adresar, const QString& adresa) {
  QString meno;
  // Slashes and colons become "_", so "a:1/b" gives "a_1_b" and the address cannot add a folder
  // level.
  for (QChar c : adresa) meno += (c.isLetterOrNumber() && c.unicode() < 128) || c == u'.' || c == u'-' ? c : QChar(u'_');
  return adresar + QStringLiteral("/katalogy/") + meno + QStringLiteral(".txt");
}

bool ulozKatalog(const QString& subor, const Katalog& katalog, const PriznakyPrvkov& pripojene, QString* chyba) {
  QString text;
  for (int id = 1; id <= kMaxPrvkov; ++id) {
    const prvok& p = katalog[id];
    // Skipped ids leave no gap to be counted, because each line carries its own id.
    if (p.typ.isEmpty() && p.oznacenie.isEmpty()) continue;
    text += QStringList{naReferencie(p.typ), QString::number(p.cislo), QString::number(id), naReferencie(p.oznacenie),
                        naReferencie(p.hodnota), naReferencie(p.jednotka), QString::number(p.svorka1),
                        QString::number(p.svorka2), QString::number(p.svorka3), QString::number(p.svorka4),
                        naReferencie(p.poznamka)}
                .join(QLatin1Char(';')) +
            QStringLiteral("\r\n");
  }
  text += QStringLiteral("\r\n");
  for (int id = 1; id <= kMaxPrvkov; ++id)
    if (pripojene[id]) text += QString::number(id) + QLatin1Char(';');
  // QSaveFile does not create folders. If this fails, the open below fails and gives the reason.
  QDir().mkpath(QFileInfo(subor).absolutePath());
  QSaveFile f(subor);
  if (!f.open(QIODevice::WriteOnly) || f.write(text.toUtf8()) < 0 || !f.commit()) {
    if (chyba) *chyba = f.errorString();
    return false;
  }
  return true;
}

std::optional<std::pair<Katalog, PriznakyPrvkov>> nacitajUlozenyKatalog(const QString& subor) {
  QFile f(subor);
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  const QString text = QString::fromUtf8(f.readAll());
  const qsizetype koniec = text.indexOf(QStringLiteral("\r\n\r\n"));
  std::pair<Katalog, PriznakyPrvkov> r{};
  try {
    r.first = rozoberKatalog(koniec < 0 ? text : text.left(koniec));
    // The 4 is the length of the separator "\r\n\r\n". Without a separator the whole text is
    // catalogue and every flag stays false.
    if (koniec >= 0) rozoberPripojene(text.mid(koniec + 4), r.second);
  } catch (const ChybaKonverzie&) {
    return std::nullopt;  // a damaged file is as good as none
  }
  for (int id = 1; id <= kMaxPrvkov; ++id)
    if (!r.first[id].typ.isEmpty()) return r;
  return std::nullopt;
}

Katalog katalogZoSuboruLaboratoria(const QString& subor) {
  QFile f(subor);
  if (!f.open(QIODevice::ReadOnly)) return {};
  QStringList riadky;
  for (const QString& r : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
    const QString t = r.trimmed();
    // Trimming also removes the "\r" left by splitting at "\n", so files with either line ending
    // give the same lines.
    if (!t.isEmpty() && !t.startsWith(QLatin1Char('#'))) riadky << t;
  }
  try {
    return rozoberKatalog(riadky.join(QStringLiteral("\r\n")));
  } catch (const ChybaKonverzie&) {
    return {};
  }
}

}  // namespace orb
