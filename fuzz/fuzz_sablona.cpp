// The report template on any text: text outside tags is copied, every tag is asked for once
// with a name that holds no blank or ">", and a replacement is never read as a tag again.
#include <cstdint>

#include "invarianty.h"
#include "measuring/report.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString sablona = orb::dekodujSablonu(orbfuzz::bajty(data, size));

  int znacky = 0;
  const QString prazdne = orb::vyplnSablonu(sablona, [&](const QString& meno) {
    ++znacky;
    OVER(!meno.contains(u'>'));
    for (QChar c : meno) OVER(!c.isSpace());
    return QString();
  });
  OVER(prazdne.size() <= sablona.size());
  if (!sablona.contains(QLatin1String("<#"))) {
    OVER(znacky == 0);
    OVER(prazdne == sablona);
  }

  // Replacements that look like tags stay as they are: the same number of calls, and each
  // replacement shows up in the page.
  int druhe = 0;
  const QString stranka = orb::vyplnSablonu(sablona, [&](const QString&) {
    ++druhe;
    return QStringLiteral("<#Name>");
  });
  OVER(druhe == znacky);
  OVER(stranka.count(QLatin1String("<#Name>")) >= znacky);
  OVER(stranka.size() == prazdne.size() + 7 * znacky);
  return 0;
}
