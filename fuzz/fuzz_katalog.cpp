// The catalogue and the connected list on any decoded reply: every entry that survives sits at
// its own id within 1..199, every text field within its width; a line written from fields reads
// back as those fields; the connected list marks exactly the ids of its first 32 items.
#include <fuzzer/FuzzedDataProvider.h>

#include <QStringList>

#include <cstdint>

#include "invarianty.h"
#include "schema/katalog.h"
#include "shared/cvars.h"

namespace {

void overSirky(const orb::prvok& p) {
  OVER(orbfuzz::pocetZnakov(p.typ) <= orb::kSirkaTyp);
  OVER(orbfuzz::pocetZnakov(p.oznacenie) <= orb::kSirkaOznacenie);
  OVER(orbfuzz::pocetZnakov(p.hodnota) <= orb::kSirkaHodnota);
  OVER(orbfuzz::pocetZnakov(p.jednotka) <= orb::kSirkaJednotka);
  OVER(orbfuzz::pocetZnakov(p.poznamka) <= orb::kSirkaPoznamka);
}

// A field as the laboratory could write it: no separator, reference or line break inside.
QString pole(FuzzedDataProvider& fdp) {
  QString s = QString::fromStdString(fdp.ConsumeRandomLengthString(24));
  s.remove(u';').remove(u'&').remove(u'\r').remove(u'\n');
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider fdp(data, size);
  const int rezim = fdp.ConsumeIntegralInRange(0, 2);

  if (rezim == 0) {
    const QString text = QString::fromStdString(fdp.ConsumeRemainingBytesAsString());
    orb::Katalog k;
    try {
      k = orb::rozoberKatalog(text);
    } catch (const orb::ChybaKonverzie&) {
      return 0;
    }
    OVER(k[0] == orb::prvok{});
    for (int id = 1; id <= orb::kMaxPrvkov; ++id) {
      OVER(k[id].id == id || k[id] == orb::prvok{});
      overSirky(k[id]);
    }
    return 0;
  }

  if (rezim == 1) {
    // Fields → line → fields.
    const QString typ = pole(fdp), oznacenie = pole(fdp), hodnota = pole(fdp), jednotka = pole(fdp);
    const int32_t cislo = fdp.ConsumeIntegral<int32_t>(), id = fdp.ConsumeIntegral<int32_t>();
    int32_t svorky[4];
    for (auto& s : svorky) s = fdp.ConsumeIntegral<int32_t>();
    QString poznamka = QString::fromStdString(fdp.ConsumeRemainingBytesAsString());
    poznamka.remove(u'&').remove(u'\r').remove(u'\n');  // a note may hold ";"
    const QString riadok = QStringList{typ, QString::number(cislo), QString::number(id), oznacenie, hodnota,
                                       jednotka, QString::number(svorky[0]), QString::number(svorky[1]),
                                       QString::number(svorky[2]), QString::number(svorky[3]), poznamka}
                               .join(u';');
    const orb::prvok p = orb::rozoberRiadokKatalogu(riadok);
    overSirky(p);
    OVER(p.typ == orb::skratText(typ, orb::kSirkaTyp));
    OVER(p.cislo == cislo && p.id == id);
    OVER(p.oznacenie == orb::skratText(oznacenie, orb::kSirkaOznacenie));
    OVER(p.hodnota == orb::skratText(hodnota, orb::kSirkaHodnota));
    OVER(p.jednotka == orb::skratText(jednotka, orb::kSirkaJednotka));
    OVER(p.svorka1 == svorky[0] && p.svorka2 == svorky[1] && p.svorka3 == svorky[2] && p.svorka4 == svorky[3]);
    OVER(p.poznamka == orb::skratText(poznamka, orb::kSirkaPoznamka));
    return 0;
  }

  // Connected list: flags only for the ids of the first 32 items that end with ";".
  const QString text = QString::fromStdString(fdp.ConsumeRemainingBytesAsString());
  orb::PriznakyPrvkov priznaky{};
  bool chyba = false;
  try {
    orb::rozoberPripojene(text, priznaky);
  } catch (const orb::ChybaKonverzie&) {
    chyba = true;
  }
  OVER(priznaky[0] == 0);
  QStringList polozky = text.split(u';');
  polozky.removeLast();  // the text after the last ";" is never taken
  polozky = polozky.mid(0, 32);
  orb::PriznakyPrvkov ocakavane{};
  for (const QString& p : polozky) {
    bool ok = false;
    const int id = p.toInt(&ok);
    if (ok && id >= 1 && id <= orb::kMaxPrvkov) ocakavane[id] = 1;
  }
  // After a bad item only the ids before it are marked.
  for (int id = 1; id <= orb::kMaxPrvkov; ++id) OVER(chyba ? priznaky[id] <= ocakavane[id] : priznaky[id] == ocakavane[id]);
  return 0;
}
