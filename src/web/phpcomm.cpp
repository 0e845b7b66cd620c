/*
 * Turns request fields into a form body and reply bytes back into text. On the way out vytvorTelo
 * takes each value through UTF-8, Base64 and form encoding; on the way back textOdpovede picks the
 * character set and odkodujOdpoved undoes the Base64. The only state kept is two settings, the
 * time limits and the certificate file, handed out by reference so that a caller changes them in
 * place.
 */
#include "web/phpcomm.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QStringList>

#include <utility>


namespace orb {

ChybaSpojenia::ChybaSpojenia(const QString& dovod, Druh druh, long httpStav)
    : std::runtime_error(dovod.toStdString()), dovod_(dovod), druh_(druh), httpStav_(httpStav) {}

QString textChybySpojenia(const ChybaSpojenia& e, const QString& adresa) {
  switch (e.druh()) {
    case ChybaSpojenia::Druh::Nedostupny:
      return QCoreApplication::translate("Phpcomm", "Server laboratória %1 je nedostupný.").arg(adresa);
    case ChybaSpojenia::Druh::CasVyprsal:
      return QCoreApplication::translate("Phpcomm", "Server laboratória %1 neodpovedá včas.").arg(adresa);
    case ChybaSpojenia::Druh::HttpStav:
      return QCoreApplication::translate("Phpcomm", "Server laboratória %1 vrátil chybu HTTP %2.")
          .arg(adresa)
          .arg(e.httpStav());
    case ChybaSpojenia::Druh::Iny:
      break;
  }
  return QCoreApplication::translate("Phpcomm", "Spojenie so serverom laboratória %1 zlyhalo.").arg(adresa);
}

QString cestaSkriptu(Skript s) {
  return s == Skript::Sluzba ? QStringLiteral("/orb/app/delphi.php")
                             : QStringLiteral("/orb/app/measuring.php");
}

QString zakodujHodnotu(const QString& text) {
  return QString::fromLatin1(text.toUtf8().toBase64());
}

namespace {
// Gives 0..63, or -1 outside the alphabet. Padding "=" is also -1, so the decoder has to look for
// it separately.
int hodnotaBase64(char16_t c) {
  if (c >= u'A' && c <= u'Z') return c - u'A';
  if (c >= u'a' && c <= u'z') return c - u'a' + 26;
  if (c >= u'0' && c <= u'9') return c - u'0' + 52;
  if (c == u'+') return 62;
  if (c == u'/') return 63;
  return -1;
}
}  // namespace

QString odkodujOdpoved(const QString& odpoved) {
  // Keep only the alphabet and "=": line breaks, blanks and anything else do no harm.
  QString znaky;
  znaky.reserve(odpoved.size());
  for (QChar c : odpoved)
    if (c == u'=' || hodnotaBase64(c.unicode()) >= 0) znaky.append(c);

  QByteArray bajty;
  bajty.reserve(znaky.size() / 4 * 3 + 3);
  for (qsizetype i = 0; i < znaky.size(); i += 4) {
    const qsizetype zostava = znaky.size() - i;
    if (zostava < 2) break;  // a single character carries no whole byte
    // Positions past the end read as "=", so a reply without padding decodes like a padded one:
    // "QUI" gives "AB".
    auto znak = [&](qsizetype k) -> char16_t { return k < zostava ? znaky.at(i + k).unicode() : u'='; };
    auto hodnota = [&](qsizetype k) { int h = hodnotaBase64(znak(k)); return h < 0 ? 0 : h; };
    // Four 6-bit values make 24 bits, cut into three bytes: "QUJD" is 16, 20, 9, 3, which gives
    // 0x414243, "ABC".
    const uint32_t skupina = (hodnota(0) << 18) | (hodnota(1) << 12) | (hodnota(2) << 6) | hodnota(3);
    bajty.append(static_cast<char>((skupina >> 16) & 0xFF));
    // Padding ends this group only, not the reply: "QQ==Qg==" gives "AB".
    if (znak(2) == u'=') continue;
    bajty.append(static_cast<char>((skupina >> 8) & 0xFF));
    if (znak(3) == u'=') continue;
    bajty.append(static_cast<char>(skupina & 0xFF));
  }
  // Converted only once all bytes are there, because a multi-byte character may span two groups.
  return QString::fromUtf8(bajty);
}

QByteArray formKoduj(const QString& text) {
  static const char* hex = "0123456789ABCDEF";
  QByteArray von;
  for (char ch : text.toUtf8()) {
    // Plain char may be signed; without the cast a byte from 0x80 up could give a negative index
    // into hex.
    const auto b = static_cast<unsigned char>(ch);
    if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '*' ||
        b == '-' || b == '.' || b == '_') {
      von.append(static_cast<char>(b));
    } else if (b == ' ') {
      von.append('+');
    } else {
      von.append('%');
      von.append(hex[b >> 4]);
      von.append(hex[b & 0x0F]);
    }
  }
  return von;
}

QByteArray vytvorTelo(const Polia& polia) {
  QByteArray telo;
  for (const auto& [meno, hodnota] : polia) {
    if (!telo.isEmpty()) telo.append('&');
    telo.append(formKoduj(meno));
    telo.append('=');
    // Base64 may contain "+", "/" and "=", which the form encoding turns into %2B, %2F and %3D; a
    // bare "+" would be read as a space. Names are form-encoded only.
    telo.append(formKoduj(zakodujHodnotu(hodnota)));
  }
  return telo;
}

QString md5Hex(const QString& text) {
  QByteArray ascii;
  ascii.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c.unicode() < 0x80) {
      ascii.append(static_cast<char>(c.unicode()));
    } else {
      ascii.append('?');
      // A surrogate pair is one character and becomes one "?".
      if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) ++i;
    }
  }
  return QString::fromLatin1(QCryptographicHash::hash(ascii, QCryptographicHash::Md5).toHex().toUpper());
}

QString dekodujEntity(const QString& vstup) {
  static const QString chyba = QStringLiteral("*** unicode string error ***");
  QString text = vstup;
  qsizetype p = text.indexOf(QLatin1String("&#"));
  while (p >= 0) {
    const qsizetype q = text.indexOf(u';', p);
    if (q < 0) return chyba;
    const QString cislo = text.mid(p + 2, q - p - 2);
    // Digits only: "&#;", a signed number and the hexadecimal "&#x41;" all count as malformed.
    // toInt then clears ok for a number too large for int.
    bool ok = !cislo.isEmpty();
    for (QChar c : cislo) ok = ok && c >= u'0' && c <= u'9';
    const int n = ok ? cislo.toInt(&ok) : 0;
    // The error text replaces the whole result, including references already decoded.
    if (!ok) return chyba;
    const QString entita = text.mid(p, q - p + 1);
    // Replaces all copies of this reference at once. At least four characters become one, so the
    // text shrinks on each pass and the loop ends.
    text.replace(entita, QString(QChar(static_cast<char16_t>(n % 65536))));
    p = text.indexOf(QLatin1String("&#"));
  }
  return text;
}

CasoveLimity& casoveLimity() {
  static CasoveLimity l;
  return l;
}

QString& doveryhodneCertifikaty() {
  static QString subor;
  return subor;
}

QString textOdpovede(const QByteArray& telo, const QString& typObsahu) {
  // The body in the character set the reply declares; without one (or an unknown one) as
  // 8-bit characters, which keeps Base64 intact either way.
  for (QString parameter : typObsahu.split(u';').mid(1)) {
    parameter = parameter.trimmed();
    if (!parameter.startsWith(QLatin1String("charset="), Qt::CaseInsensitive)) continue;
    QString sada = parameter.mid(8).trimmed();
    // The length test keeps a lone quote from being taken for both the opening and the closing
    // one.
    if (sada.size() >= 2 && sada.startsWith(u'"') && sada.endsWith(u'"')) sada = sada.mid(1, sada.size() - 2);
    sada = sada.toLower();
    if (sada == QLatin1String("utf-8") || sada == QLatin1String("utf8")) return QString::fromUtf8(telo);
  }
  return QString::fromLatin1(telo);
}

}  // namespace orb
