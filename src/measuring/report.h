#pragma once
// The measurement report: folder name, element and readings tables, template filling, JPEG.
// Everything here works without windows; TForm1::generujReport gathers the inputs from the
// windows and shows the outcome.
#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QString>

#include <cstdint>
#include <functional>
#include <stdexcept>

namespace orb {

class DokumentSchemy;  // schema/schema.h
class Merania;         // measuring/merania.h
struct Uloha;          // measuring/uloha.h

// Packed MS-DOS date-time stamp as a signed 32-bit value; 0 outside 1980..2107.
int32_t dosCas(const QDateTime& t);

// "d.m.yyyy,  hh:nn:ss " (day and month without leading zero, one blank at the end).
QString formatujDatumCas(const QDateTime& t);

// Escapes &, <, > and " so that a text from outside stays text inside the page.
QString escapujHtml(const QString& s);

// The table of placed elements and the table of saved readings. Texts from outside are escaped;
// the markup is the program's own.
QString generujZoznamPrvkov(const DokumentSchemy& d);
QString generujTabulkuMerania(const DokumentSchemy& d, const Merania& m);

// A failure while the report is written: the kind names what went wrong, the text says where.
class ChybaReportu : public std::runtime_error {
 public:
  ChybaReportu(QString druh, const QString& text);
  const QString& druh() const { return druh_; }
  QString text() const { return QString::fromUtf8(what()); }
  // "<kind> error raised, with message : <text>"
  QString sprava() const;

 private:
  QString druh_;
};

// Template text: after a UTF-8 byte-order mark (dropped) the rest is UTF-8; without one, a text
// that is valid UTF-8 is read as such, any other as Windows-1250 (older Slovak templates).
QString dekodujSablonu(const QByteArray& obsah);
// Replaces every tag <#Name params> by nahrada(Name); parameters are ignored, everything outside
// tags is copied unchanged. A "<#" without a closing ">" is copied as it stands.
QString vyplnSablonu(const QString& sablona, const std::function<QString(const QString&)>& nahrada);

// Creates (or replaces) a file with the given content. Throws ChybaReportu.
void zapisCelySubor(const QString& cesta, const QByteArray& obsah);

// Writes the picture as a baseline colour JPEG. Throws ChybaReportu.
QByteArray zakodujJpeg(const QImage& obraz, int kvalita = 90);
void zapisJpeg(const QImage& obraz, const QString& cesta, int kvalita = 90);

// What one report is made from, read from the windows at the moment of the command.
struct VstupyReportu {
  QImage schema;      // the canvas picture
  QString u1;         // text of the first DC source's wished value
  QString login;      // login name in the login dialog
  QDateTime cas;      // now
  QString adresar;    // the working folder: the template is read and the report written there
};

// Replacement text of a tag (names compared exactly; unknown names give the empty text), from the
// inputs, the placed elements of `d`, the saved readings of `m` and the open task (null: none).
// "chart" gives the readings chart, which a template without that tag simply does not show.
QString nahradaZnacky(const QString& meno, const VstupyReportu& v, const DokumentSchemy& d, const Merania& m,
                      const Uloha* uloha);

// Folder of a report made at time t: pracovnyAdresar + "/report-" + dosCas(t).
QString adresarReportu(const QString& pracovnyAdresar, const QDateTime& t);

// Makes one report: the folder (an existing one is reused), "schema.jpg", then "report.html"
// from the working folder's template.html (template_<language>.html there when the interface speaks
// another language and the folder has one), then the readings for a spreadsheet, "hodnoty.csv". Returns the full path of report.html. Throws
// ChybaReportu at the first failure; what was written before it stays.
QString vytvorReport(const VstupyReportu& v, const DokumentSchemy& d, const Merania& m, const Uloha* uloha);

// How a finished report is opened and how a failure is told. Left empty, TForm1::generujReport
// uses the desktop's default program and a message box; tests set their own, so that no browser
// starts and no box waits for a click.
struct ReportHooks {
  // Opens a page or a folder; false when nothing could open it.
  std::function<bool(const QString& cesta)> otvor;
  std::function<void(const QString& sprava)> chyba;
  // The file "Exportovať CSV" writes, in place of the save dialog (empty: cancelled).
  std::function<QString(const QString& navrh)> suborCsv;
};
ReportHooks& reportHooks();

}  // namespace orb
