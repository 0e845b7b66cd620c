/*
 * Converts between the schema's slot array and its binary form, in memory or on disk. Both readers
 * first turn the byte length into a number of triples and then pass each triple to one collector,
 * so content from memory and from a file is filtered by the same rules. The writer lays out the
 * full slot array and saves it over the target. Failures leave as ChybaSuboru with translated
 * text, while placements that do not fit are only counted, and the caller can turn that count into
 * a message.
 */
#include "schema/subory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QtEndian>

#include <algorithm>

namespace orb {

namespace {

QString nazov(const QString& cesta) { return QDir::toNativeSeparators(cesta); }

// Collects the triples of a file as they come.
class Zberac {
 public:
  // The pointer needs 12 readable bytes but no alignment, so it may point anywhere into a byte
  // buffer.
  void pridaj(const char* trojica) {
    const int32_t bunka = qFromLittleEndian<int32_t>(trojica);
    const int32_t id = qFromLittleEndian<int32_t>(trojica + 4);
    const int32_t orientacia = qFromLittleEndian<int32_t>(trojica + 8);
    if (id < 1) return;  // free slot
    // Slots are numbered from 1, so dalsi_ stands at 601 once all 600 are taken. With 602
    // placements the last two reach this branch and vynechanych ends at 2.
    if (dalsi_ > kPocetBuniek) {
      ++v_.vynechanych;
      return;
    }
    v_.sloty[dalsi_++] = {bunka, id, orientacia};
  }
  NacitanaSchema vysledok() const { return v_; }

 private:
  NacitanaSchema v_;
  int dalsi_ = 1;
};

// Number of triples in a file of the given length; throws when it ends inside one.
qint64 pocetTrojic(qint64 bajtov, const QString& popis) {
  // 7201 bytes give 1800 integers and so 600 triples; 7204 bytes give 1801, which leaves a
  // remainder of 1 and throws. Zero bytes pass as zero triples, so empty content is an empty
  // schema.
  const qint64 cisel = bajtov / 4;  // a trailing partial integer is not read
  if (cisel % 3 != 0)
    throw ChybaSuboru(
        QCoreApplication::translate("Subory", "Súbor %1 nie je platná schéma: končí uprostred záznamu.").arg(popis));
  return cisel / 3;
}

}  // namespace

NacitanaSchema rozoberSchemu(QByteArrayView obsah) {
  const qint64 n = pocetTrojic(obsah.size(), QCoreApplication::translate("Subory", "schémy"));
  Zberac z;
  for (qint64 i = 0; i < n; ++i) z.pridaj(obsah.data() + i * kBajtovTrojice);
  return z.vysledok();
}

QByteArray zostavSchemu(const Schema& s) {
  QByteArray b(kBajtovSchemy, '\0');
  char* p = b.data();
  // Slot 0 is not part of the file: slot 1 starts at byte 0 and slot 600 at byte 7188.
  for (int i = 1; i <= kPocetBuniek; ++i, p += kBajtovTrojice) {
    qToLittleEndian<int32_t>(s[i].bunka, p);
    qToLittleEndian<int32_t>(s[i].idPrvku, p + 4);
    qToLittleEndian<int32_t>(s[i].orientacia, p + 8);
  }
  return b;
}

QString textVynechanych(int vynechanych) {
  const int n = vynechanych;
  const QString zvysne = n == 1               ? QCoreApplication::translate("Subory", "zvyšný %1 bol vynechaný")
                         : (n >= 2 && n <= 4) ? QCoreApplication::translate("Subory", "zvyšné %1 boli vynechané")
                                              : QCoreApplication::translate("Subory", "zvyšných %1 bolo vynechaných");
  // Each half fills its own %1 before the two are joined; after joining, a single arg call would
  // put the same number into both.
  return QCoreApplication::translate("Subory",
                                     "Súbor obsahuje viac prvkov, než sa zmestí do schémy. Načítaných bolo prvých %1, ")
             .arg(kPocetBuniek) +
         zvysne.arg(n) + QLatin1Char('.');
}

NacitanaSchema citajSchemu(const QString& cesta) {
  QFile f(cesta);
  if (!f.open(QIODevice::ReadOnly))
    throw ChybaSuboru(QCoreApplication::translate("Subory", "Súbor „%1“ sa nepodarilo otvoriť: %2")
                          .arg(nazov(cesta), f.errorString()));
  const qint64 n = pocetTrojic(f.size(), QStringLiteral("„%1“").arg(nazov(cesta)));
  // Read in blocks: a large file is counted, not held in memory.
  constexpr qint64 kTrojicVBloku = 4096;
  QByteArray blok;
  Zberac z;
  for (qint64 hotovo = 0; hotovo < n;) {
    const qint64 k = std::min(kTrojicVBloku, n - hotovo);
    blok = f.read(k * kBajtovTrojice);
    // A short read without a device error means that the file lost bytes after its size was taken,
    // and errorString() would have no reason to give.
    if (blok.size() != k * kBajtovTrojice)
      throw ChybaSuboru(QCoreApplication::translate("Subory", "Súbor „%1“ sa nepodarilo prečítať: %2")
                            .arg(nazov(cesta), f.error() != QFileDevice::NoError
                                                   ? f.errorString()
                                                   : QCoreApplication::translate("Subory", "súbor sa skrátil")));
    for (qint64 i = 0; i < k; ++i) z.pridaj(blok.constData() + i * kBajtovTrojice);
    hotovo += k;
  }
  return z.vysledok();
}

void zapisSchemu(const QString& cesta, const Schema& s) {
  QSaveFile f(cesta);
  // A folder where the user may rewrite the file but not create one: write in place.
  f.setDirectWriteFallback(true);
  const QByteArray obsah = zostavSchemu(s);
  // The chain stops at the first step that fails, so errorString() describes that step. The
  // content counts as saved only once commit() succeeds.
  if (!f.open(QIODevice::WriteOnly) || f.write(obsah) != obsah.size() || !f.commit())
    throw ChybaSuboru(QCoreApplication::translate("Subory", "Schému sa nepodarilo uložiť do súboru „%1“: %2")
                          .arg(nazov(cesta), f.errorString()));
}

}  // namespace orb
