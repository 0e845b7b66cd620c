// The settings file on any bytes: read and written back unchanged, and a key written to it reads
// back as written, also after the file is read again, without changing any other key's value.
#include <fuzzer/FuzzedDataProvider.h>

#include <QStringDecoder>

#include <cstdint>

#include "config/ini.h"
#include "invarianty.h"

namespace {

bool jeMedzera(QChar c) { return c == u' ' || c == u'\t'; }

// Names the file layout can hold: no line break, nothing the line reader takes for a section,
// comment or "=", no blanks around them.
bool dobreMeno(const QString& s, bool sekcia) {
  if (s.isEmpty() || jeMedzera(s.front()) || jeMedzera(s.back())) return false;
  if (s.contains(u'\r') || s.contains(u'\n') || s.contains(u'=')) return false;
  if (sekcia && s.contains(u']')) return false;
  return !(s.front() == u'[' || s.front() == u';' || s.front() == u'#');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider fdp(data, size);
  const QString sekcia = QString::fromStdString(fdp.ConsumeRandomLengthString(16));
  const QString kluc = QString::fromStdString(fdp.ConsumeRandomLengthString(16));
  const QString hodnota = QString::fromStdString(fdp.ConsumeRandomLengthString(32));
  const QString inyKluc = QString::fromStdString(fdp.ConsumeRandomLengthString(16));
  const std::string zvysok = fdp.ConsumeRemainingBytesAsString();
  const QByteArray obsah(zvysok.data(), static_cast<qsizetype>(zvysok.size()));

  orb::IniSubor ini(obsah);
  OVER(ini.obsah() == obsah);

  // Numbers: whatever the reader accepts is the decimal text it came from.
  if (const auto v = ini.citaj(sekcia, kluc)) {
    if (const auto n = orb::IniSubor::precitajCislo(*v)) {
      bool ok = false;
      const qlonglong dlhe = v->toLongLong(&ok);
      OVER(ok && dlhe == *n);
    }
  }

  if (!dobreMeno(sekcia, true) || !dobreMeno(kluc, false)) return 0;
  QString ocakavana = hodnota;
  ocakavana.remove(u'\r').remove(u'\n');
  while (!ocakavana.isEmpty() && jeMedzera(ocakavana.front())) ocakavana.remove(0, 1);
  while (!ocakavana.isEmpty() && jeMedzera(ocakavana.back())) ocakavana.chop(1);
  // Text that does not survive UTF-8 (lone surrogates, invalid bytes) is compared as stored.
  // A leading U+FEFF is text here, not a byte order mark.
  ocakavana = QStringDecoder(QStringDecoder::Utf8, QStringConverter::Flag::ConvertInitialBom)(ocakavana.toUtf8());

  const auto predtym = ini.citaj(sekcia, inyKluc);
  ini.zapis(sekcia, kluc, hodnota);
  OVER(ini.citaj(sekcia, kluc) == ocakavana);
  const orb::IniSubor znova(ini.obsah());
  OVER(znova.citaj(sekcia, kluc) == ocakavana);
  if (inyKluc.compare(kluc, Qt::CaseInsensitive) != 0) OVER(znova.citaj(sekcia, inyKluc) == predtym);
  return 0;
}
