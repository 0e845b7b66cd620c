// Delimited text (the login reply) on any text: unquoted items never hold a delimiter or a
// blank and together they are the text without them; items written quoted come back as they
// were, whatever they hold.
#include <QStringList>

#include <cstdint>

#include "invarianty.h"
#include "session/sprava.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  // The first byte picks the delimiter; the login reply uses ";".
  const QChar oddelovac = data[0] & 1 ? QChar(u';') : QChar(data[0] >> 1);
  const QString text = QString::fromUtf8(orbfuzz::bajty(data + 1, size - 1));

  QStringList zoznam{QStringLiteral("zostatok")};
  orb::rozdelText(oddelovac, text, zoznam);
  OVER(zoznam.size() <= text.size() + 1);

  auto prazdny = [](QChar c) { return c.unicode() <= u' '; };
  if (!text.contains(u'"') && oddelovac != u'"') {
    QString spolu, bez;
    for (const QString& p : zoznam) {
      for (QChar c : p) OVER(!prazdny(c) && c != oddelovac);
      spolu += p;
    }
    for (QChar c : text)
      if (!prazdny(c) && c != oddelovac) bez += c;
    OVER(spolu == bez);
  }

  // Quoted round trip: the text's own lines (split at line feeds) as the items.
  if (oddelovac != u'"' && !prazdny(oddelovac)) {
    const QStringList polozky = text.split(u'\n');
    QStringList casti;
    for (QString p : polozky) casti << QLatin1Char('"') + p.replace(u'"', QLatin1String("\"\"")) + QLatin1Char('"');
    QStringList spat;
    orb::rozdelText(oddelovac, casti.join(oddelovac), spat);
    OVER(spat == polozky);
  }
  return 0;
}
