/*
 * Turns a schema and its saved readings into a report folder holding a picture, an HTML page and a
 * CSV file. vytvorReport drives the work: it writes the picture, decodes the template and lets
 * vyplnSablonu walk through it, which asks nahradaZnacky for the text of each tag. That in turn
 * calls the generators of tables, chart, comparison and task. Replacements enter the page
 * unchanged, so a text from outside must pass escapujHtml exactly once before it gets there.
 * Failures of the file and JPEG helpers rise as ChybaReportu to the caller; nothing here catches
 * them.
 */
#include "measuring/report.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>

#include "config/jazyk.h"
#include "measuring/htmlulohy.h"
#include "measuring/porovnanie.h"
#include "measuring/merania.h"
#include "measuring/vystupy.h"
#include "schema/schema.h"
#include "shared/cvars.h"
#include "shared/obrazkodek.h"

namespace orb {

// The fields from the top bit down are year since 1980 (7 bits), month (4), day (5), hour (5),
// minute (6) and half the second (5). For 15 January 2024, 10:30:20, that is 44, 1, 15, 10, 30 and
// 10, giving 1479496650. Since the second is halved, 10:30:21 gives the same stamp.
int32_t dosCas(const QDateTime& t) {
  if (!t.isValid()) return 0;
  const QDate d = t.date();
  const QTime c = t.time();
  if (d.year() < 1980 || d.year() > 2107) return 0;
  const uint32_t v = (static_cast<uint32_t>(d.year() - 1980) << 25) | (static_cast<uint32_t>(d.month()) << 21) |
                     (static_cast<uint32_t>(d.day()) << 16) | (static_cast<uint32_t>(c.hour()) << 11) |
                     (static_cast<uint32_t>(c.minute()) << 5) | static_cast<uint32_t>(c.second() / 2);
  // Years from 2044 on set the top bit: the stamp is read as a negative number.
  return static_cast<int32_t>(v);
}

QString formatujDatumCas(const QDateTime& t) {
  const QDate d = t.date();
  const QTime c = t.time();
  auto dve = [](int x) { return QString::number(x).rightJustified(2, QLatin1Char('0')); };
  return QString::number(d.day()) + QLatin1Char('.') + QString::number(d.month()) + QLatin1Char('.') +
         QString::number(d.year()).rightJustified(4, QLatin1Char('0')) + QStringLiteral(",  ") + dve(c.hour()) +
         QLatin1Char(':') + dve(c.minute()) + QLatin1Char(':') + dve(c.second()) + QLatin1Char(' ');
}

// One pass over the source, so the "&" of an inserted entity is not escaped again: "a<b&c" becomes
// "a&lt;b&amp;c".
QString escapujHtml(const QString& s) {
  QString r;
  r.reserve(s.size());
  for (const QChar z : s) {
    switch (z.unicode()) {
      case u'&': r += QStringLiteral("&amp;"); break;
      case u'<': r += QStringLiteral("&lt;"); break;
      case u'>': r += QStringLiteral("&gt;"); break;
      case u'"': r += QStringLiteral("&quot;"); break;
      default: r += z;
    }
  }
  return r;
}

QString generujZoznamPrvkov(const DokumentSchemy& d) {
  QString r = QCoreApplication::translate(
      "Report", "<table border=\"1\"><tr><th>#</th><th>Názov</th><th>Hodnota</th><th>Popis</th></tr>");
  // Counts the rows, not the ids: when the listed elements have ids 3 and 7, their rows are
  // numbered 1 and 2.
  int n = 1;
  for (int id = 1; id <= kMaxPrvkov; ++id) {
    const prvok& p = d.katalog()[id];
    if (d.pouzite()[id] != 1 || p.oznacenie.isEmpty()) continue;
    r += QStringLiteral("<tr><td>") + QString::number(n) + QStringLiteral("</td><td align=\"center\">") +
         escapujHtml(p.oznacenie) + QStringLiteral("</td><td>") + escapujHtml(p.hodnota) + QLatin1Char(' ') +
         escapujHtml(p.jednotka) + QStringLiteral("</td><td>") + escapujHtml(p.poznamka) +
         QStringLiteral("</td></tr>");
    ++n;
  }
  r += QStringLiteral("</table>");
  return r;
}

QString generujTabulkuMerania(const DokumentSchemy& d, const Merania& m) {
  const Katalog& katalog = d.katalog();
  const int n = m.pocet();
  QString r = QCoreApplication::translate("Report", "<table border=\"1\"><tr><th>Názov</th>");
  // Saved readings count from 1, in the heading as in the table's second index. With none saved,
  // the name column stands alone.
  for (int k = 1; k <= n; ++k) r += QStringLiteral("<th>") + QString::number(k) + QStringLiteral(".</th>");
  r += QStringLiteral("</tr>");

  // The elements in the export's order (prvkyMerania), a row each.
  for (const int id : prvkyMerania(d)) {
    r += QStringLiteral("<tr><td align=\"center\">") + escapujHtml(katalog[id].oznacenie) +
         QStringLiteral("</td>");
    for (int k = 1; k <= n; ++k)
      r += QStringLiteral("<td align=\"center\">") + escapujHtml(m.tabulka()[id][k]) + QStringLiteral("</td>");
    r += QStringLiteral("</tr>");
  }

  // W4..W6 show pictures the laboratory supplies, w<4..6>-<k>.jpg beside the page.
  for (const siete::Slot& s : siete::sloty()) {
    const int id = s.id;
    if (s.skupina != siete::Skupina::AnalogovyWattmeter || d.pouzite()[id] != 1) continue;
    r += QStringLiteral("<tr><td rowspan=\"2\" align=\"center\">") + escapujHtml(katalog[id].oznacenie) +
         QStringLiteral("</td>");
    for (int k = 1; k <= n; ++k)
      r += QStringLiteral("<td align=\"center\"><img src=\"w") + QString::number(s.cislo) + QLatin1Char('-') +
           QString::number(k) + QStringLiteral(".jpg\" height=\"96\" width=\"128\"></td>");
    r += QStringLiteral("</tr> <tr>");
    // The second row under the pictures has empty cells. The name cell spans both rows, so this
    // row holds n cells and not n + 1.
    for (int k = 1; k <= n; ++k) r += QStringLiteral("<td align=\"center\" HEIGHT=20> </td>");
    r += QStringLiteral("</tr>");
  }
  r += QStringLiteral("</table>");
  return r;
}

// The base class keeps the text as UTF-8 bytes, which text() turns back into a QString; accented
// letters in a file name survive the trip.
ChybaReportu::ChybaReportu(QString druh, const QString& text)
    : std::runtime_error(text.toStdString()), druh_(std::move(druh)) {}

QString ChybaReportu::sprava() const {
  return druh_ + QStringLiteral(" error raised, with message : ") + text();
}

namespace {

// Windows-1250, the code page older Slovak templates were written in: bytes 0x80..0xFF. The five
// bytes the code page leaves undefined read as U+FFFD.
constexpr char16_t kWindows1250[128] = {
    0x20AC, 0xFFFD, 0x201A, 0xFFFD, 0x201E, 0x2026, 0x2020, 0x2021,
    0xFFFD, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0xFFFD, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

QString zWindows1250(const QByteArray& obsah) {
  // One character per byte, so the size is known beforehand and the loop fills every position.
  QString r(obsah.size(), Qt::Uninitialized);
  QChar* t = r.data();
  for (const char z : obsah) {
    // Where char is signed, bytes from 0x80 up are negative and would pass the test for plain
    // ASCII; as unsigned, 0xE8 selects table entry 0x68.
    const auto b = static_cast<unsigned char>(z);
    *t++ = QChar(b < 0x80 ? char16_t(b) : kWindows1250[b - 0x80]);
  }
  return r;
}

}  // namespace

// The order of the attempts matters: reading as Windows-1250 accepts any bytes, so it has to come
// last, after UTF-8 has been ruled out.
QString dekodujSablonu(const QByteArray& obsah) {
  static const QByteArray bom("\xEF\xBB\xBF");
  if (obsah.startsWith(bom)) return QString::fromUtf8(obsah.mid(bom.size()));
  // Stateless: a sequence cut off at the end counts as an error too.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8.decode(obsah);
  // The error state is known only after decoding. A template of plain ASCII ends here too, and
  // both encodings would read it alike.
  if (!utf8.hasError()) return text;
  return zWindows1250(obsah);
}

// Goes through the template once and does not search the replacements, so a value containing "<#"
// is not expanded. For the text a<#Name x=">">b the tag starts at 1 and the name is "Name"; the
// quoted ">" is passed over, the next one ends the tag, and "b" follows the replacement.
QString vyplnSablonu(const QString& sablona, const std::function<QString(const QString&)>& nahrada) {
  QString r;
  r.reserve(sablona.size());
  qsizetype i = 0;
  const qsizetype dlzka = sablona.size();
  while (i < dlzka) {
    const qsizetype zaciatok = sablona.indexOf(QStringLiteral("<#"), i);
    if (zaciatok < 0) break;
    // The name runs to the first blank or ">"; parameters follow up to the ">" that is not
    // inside a quoted value.
    qsizetype j = zaciatok + 2;
    while (j < dlzka && !sablona.at(j).isSpace() && sablona.at(j) != u'>') ++j;
    const QString meno = sablona.mid(zaciatok + 2, j - zaciatok - 2);
    bool vUvodzovkach = false;
    while (j < dlzka && (vUvodzovkach || sablona.at(j) != u'>')) {
      // When a quote is never closed, no later ">" counts, j reaches the end and the rest is
      // copied as plain text.
      if (sablona.at(j) == u'"') vUvodzovkach = !vUvodzovkach;
      ++j;
    }
    if (j >= dlzka) break;  // unterminated: the rest is plain text
    r += QStringView(sablona).mid(i, zaciatok - i);
    r += nahrada(meno);
    i = j + 1;
  }
  // i still points just behind the last complete tag, so after either break this copies everything
  // that has not been handled yet.
  r += QStringView(sablona).mid(i);
  return r;
}

QByteArray zakodujJpeg(const QImage& obraz, int kvalita) {
  if (obraz.isNull()) throw ChybaReportu(QStringLiteral("JpegEncode"), QStringLiteral("The schema picture is empty"));
  KodovanyObrazok k = kodujJpeg(obraz, kvalita);
  // The encoder reports a failure by empty data, with the reason in k.chyba.
  if (k.data.isEmpty()) throw ChybaReportu(QStringLiteral("JpegEncode"), k.chyba);
  // A member of a local object is not moved out by a plain return; without the move the picture's
  // bytes would be handled as a copy.
  return std::move(k.data);
}

namespace {

void zapisSubor(QFile& f, const QByteArray& obsah) {
  // A short write counts as a failure. The flush pushes buffered bytes out now, so that a full
  // disk is reported here and not passed over when the file closes.
  if (f.write(obsah) != obsah.size() || !f.flush())
    throw ChybaReportu(QStringLiteral("FileWrite"),
                       QStringLiteral("Cannot write file \"%1\". %2").arg(f.fileName(), f.errorString()));
}

void otvorNaZapis(QFile& f) {
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
    throw ChybaReportu(QStringLiteral("FileCreate"),
                       QStringLiteral("Cannot create file \"%1\". %2").arg(f.fileName(), f.errorString()));
}

}  // namespace

void zapisCelySubor(const QString& cesta, const QByteArray& obsah) {
  QFile f(cesta);
  otvorNaZapis(f);
  zapisSubor(f, obsah);
}

void zapisJpeg(const QImage& obraz, const QString& cesta, int kvalita) {
  // The picture is encoded before the file is opened, so a failed encoding leaves an existing file
  // as it was.
  zapisCelySubor(cesta, zakodujJpeg(obraz, kvalita));
}

QString nahradaZnacky(const QString& meno, const VstupyReportu& v, const DokumentSchemy& d, const Merania& m,
                      const Uloha* uloha) {
  // This text and the login are escaped here because they come in raw. The table generators return
  // finished markup with their texts already escaped; escaping it again would show the tags on the
  // page.
  if (meno == QLatin1String("Name")) return escapujHtml(v.u1);
  if (meno == QLatin1String("dateTime")) return formatujDatumCas(v.cas);
  if (meno == QLatin1String("deviceList")) return generujZoznamPrvkov(d);
  if (meno == QLatin1String("measuredTable")) return generujTabulkuMerania(d, m);
  if (meno == QLatin1String("login")) return escapujHtml(v.login);
  // The chart of the readings: only the program's own template asks for it.
  if (meno == QLatin1String("chart")) return grafMerani(d, m);
  // Each saved reading against the prediction taken with it; nothing without predictions.
  if (meno == QLatin1String("porovnanie")) return htmlPorovnania(d, m);
  // The open task's steps, checked; nothing without a task.
  if (meno == QLatin1String("task")) return uloha ? htmlUlohy(*uloha, vyhodnotUlohu(*uloha, m.ulozene())) : QString();
  // An unknown tag disappears from the page without an error.
  return {};
}

// Two reports with the same stamp share a folder, and the later one replaces the files of the
// earlier. A time outside the stamp's range leads to "report-0".
QString adresarReportu(const QString& pracovnyAdresar, const QDateTime& t) {
  return QDir(pracovnyAdresar).filePath(QStringLiteral("report-") + QString::number(dosCas(t)));
}

namespace {

// The template in the interface's language where the working folder has one
// ("template_en.html"), else "template.html", the user's own.
QString suborSablony(const QString& pracovnyAdresar) {
  const QDir d(pracovnyAdresar);
  if (jazykRozhrania() != kSlovencina) {
    const QString vJazyku = d.filePath(QStringLiteral("template_") + jazykRozhrania() + QStringLiteral(".html"));
    if (QFileInfo::exists(vJazyku)) return vJazyku;
  }
  // Not checked for existence: a missing file comes to light when vytvorReport opens it.
  return d.filePath(QStringLiteral("template.html"));
}

}  // namespace

QString vytvorReport(const VstupyReportu& v, const DokumentSchemy& d, const Merania& m, const Uloha* uloha) {
  // v.cas names the folder and also fills the dateTime tag, so both tell the same moment.
  const QString adresar = adresarReportu(v.adresar, v.cas);
  // An existing folder is reused; one that cannot be made shows up as the first write failing.
  QDir().mkpath(adresar);
  zapisJpeg(v.schema, QDir(adresar).filePath(QStringLiteral("schema.jpg")));

  QFile stranka(QDir(adresar).filePath(QStringLiteral("report.html")));
  // The page is created before the template is read; when the template cannot be opened, an empty
  // report.html stays in the folder.
  otvorNaZapis(stranka);
  QFile sablona(suborSablony(v.adresar));
  if (!sablona.open(QIODevice::ReadOnly))
    throw ChybaReportu(QStringLiteral("FileOpen"),
                       QStringLiteral("Cannot open file \"%1\". %2").arg(sablona.fileName(), sablona.errorString()));
  const QByteArray obsah = sablona.readAll();
  // readAll returns an empty array for an empty file and may do so after a failed read as well;
  // the error state tells the two apart.
  if (sablona.error() != QFileDevice::NoError)
    throw ChybaReportu(QStringLiteral("FileRead"),
                       QStringLiteral("Cannot read file \"%1\". %2").arg(sablona.fileName(), sablona.errorString()));
  const QString text =
      vyplnSablonu(dekodujSablonu(obsah), [&](const QString& meno) { return nahradaZnacky(meno, v, d, m, uloha); });
  // The page is written as UTF-8 whichever encoding the template was read in.
  zapisSubor(stranka, text.toUtf8() + QByteArrayLiteral("\r\n"));
  stranka.close();
  // The readings for a spreadsheet, beside the page.
  zapisCsv(QDir(adresar).filePath(QStringLiteral("hodnoty.csv")), d, m);
  return QFileInfo(stranka).absoluteFilePath();
}

ReportHooks& reportHooks() {
  // Created at the first call and shared by all callers; through the reference, a hook set once
  // stays in force for later reports.
  static ReportHooks h;
  return h;
}

}  // namespace orb
