// A teacher's task file on any bytes: read without a crash; a task that reads is written back to
// text that reads again, and that text is a fixed point (what the program writes, it reads as
// written); its panel and report table are made for it without a crash.
#include <QDir>

#include <cstdint>

#include "invarianty.h"
#include "measuring/htmlulohy.h"
#include "measuring/uloha.h"
#include "measuring/vyhodnotenie.h"
#include "shared/cvars.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray obsah = orbfuzz::bajty(data, size);
  // A schema named in the file is looked for where none is: the reader must say so, not crash.
  const QString adresar = QDir::tempPath() + QStringLiteral("/orbeta-fuzz-ziadny-adresar");
  const orb::CitanieUlohy c = orb::rozoberUlohu(obsah, adresar);
  OVER(c.uloha.has_value() != !c.chyba.isEmpty());
  if (!c.uloha) return 0;

  const QByteArray text = orb::zostavUlohu(*c.uloha);
  const orb::CitanieUlohy znova = orb::rozoberUlohu(text, adresar);
  OVER(znova.uloha.has_value());
  const QByteArray text2 = orb::zostavUlohu(*znova.uloha);
  const orb::CitanieUlohy tretie = orb::rozoberUlohu(text2, adresar);
  OVER(tretie.uloha.has_value());
  OVER(orb::zostavUlohu(*tretie.uloha) == text2);

  orb::MeraneHodnoty zive;
  for (int i = 1; i <= 6; ++i) zive.zdroje[i] = QStringLiteral("1.0");
  zive.voltmetre[1] = QStringLiteral("5.0");
  (void)orb::htmlPaneluUlohy(*c.uloha, orb::vyhodnotUlohu(*c.uloha, {}), &zive);
  (void)orb::htmlPaneluUlohy(*c.uloha, orb::vyhodnotUlohu(*c.uloha, {}), nullptr);
  OVER(!orb::htmlUlohy(*c.uloha, orb::vyhodnotUlohu(*c.uloha, {})).isEmpty());
  return 0;
}
