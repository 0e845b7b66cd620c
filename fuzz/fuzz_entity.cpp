// Character references in catalogue lines: decoding ends (each pass shortens the text), leaves no
// reference behind unless it reports the malformed one, and gives back any text without "&" that
// was written entirely as references.
#include <cstdint>

#include "invarianty.h"
#include "web/phpcomm.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const QString chyba = QStringLiteral("*** unicode string error ***");
  const QString text = QString::fromUtf8(orbfuzz::bajty(data, size));
  const QString r = orb::dekodujEntity(text);

  if (!text.contains(QLatin1String("&#"))) OVER(r == text);
  if (r != chyba) {
    OVER(!r.contains(QLatin1String("&#")));
    OVER(r.size() <= text.size());
  }

  // Round trip on a prefix (every distinct reference costs a pass over the whole text). A
  // number above 65535 stands for its value modulo 65536.
  if (!text.contains(u'&')) {
    const QString kusok = text.left(200);
    QString zapisany;
    for (qsizetype i = 0; i < kusok.size(); ++i) {
      const int n = kusok.at(i).unicode() + (i % 3 == 0 ? 65536 : 0);
      zapisany += QStringLiteral("&#%1;").arg(n);
    }
    OVER(orb::dekodujEntity(zapisany) == kusok);
  }
  return 0;
}
