#pragma once
// The measuring instruments window: the readings of the placed voltmeters, ammeters and
// wattmeters, and the protocol panel (save readings, report, end of the measurement).
#include <QString>
#include <QWidget>

#include <array>

#include "shared/cvars.h"

class QEvent;
class QLabel;
class QLineEdit;
class QObject;
class QTabWidget;

namespace orb {

class DokumentSchemy;
class Merania;
class TPopis;
class Relacia;
struct NastaveniaProgramu;  // shared/cvars.h

// How the W4 tab shows its page, chosen when the window is made.
struct PohladW4 {
  // On, a browser view from the module, loaded the first time the tab is seen; off, a link to
  // the page. The program asks for the view; a window made without it starts no browser engine.
  bool webovy = false;
  // The module file of the page view; empty: beside the program, then in the program's library
  // folder.
  QString modul;
};

class TForm2 : public QWidget {
  Q_OBJECT
 public:
  // The window shows the readings model's readings and saves into it, for the meters the schema
  // document places, while the session measures; the W4 page's address, the CSV's folder and the
  // window's place come from the settings. The models and the settings outlive it.
  TForm2(Merania& merania, const DokumentSchemy& schema, const Relacia& relacia,
         const NastaveniaProgramu& nastavenia, const PohladW4& w4 = {}, QWidget* parent = nullptr);

  // Region headings and the three regions.
  QLabel* Label1 = nullptr;  // "Voltmetre"
  QLabel* Label2 = nullptr;  // "Ampermetre"
  QLabel* Label3 = nullptr;  // "Watmetre"
  QWidget* VMPanel = nullptr;
  QWidget* AMPanel = nullptr;
  QTabWidget* wpgc = nullptr;
  std::array<QWidget*, 7> wTab{};  // tab pages W1..W6 (index 1..6)
  QWidget* wb4 = nullptr;          // the W4 page: a web view (made when the tab is first
                                   // shown), or a link label without one

  // Meter rows, index = row 1..10: caption and value field (Edit1..Edit10, Edit11..Edit20).
  std::array<QLabel*, 11> voltmetreL{};
  std::array<QLineEdit*, 11> voltmetreE{};
  std::array<QLabel*, 11> ampermetreL{};
  std::array<QLineEdit*, 11> ampermetreE{};
  // Wattmeter fields [j 1..3][reading 1..4] (1 power factor, 2 power, 3 voltage, 4 current):
  // Edit27/Edit23/Edit21/Edit22 on W1, the B and C ones on W2 and W3.
  std::array<std::array<QLineEdit*, 5>, 4> watmetreE{};

  // Protocol panel.
  QWidget* protokolPanel = nullptr;
  QLabel* Label4 = nullptr;        // "Merací protokol"
  TPopis* SaveValueL = nullptr;    // "Uložiť hodnoty"
  QLabel* Label5 = nullptr;        // "Počet  uložených hodnôt:"
  QLabel* pocetHodnotL = nullptr;  // number of saved readings
  QLabel* Label6 = nullptr;        // "(max. 10)"
  TPopis* genReportL = nullptr;    // "REPORT"
  TPopis* exportCsvL = nullptr;    // "Exportovať CSV"
  TPopis* Label28 = nullptr;       // "KONIEC"

  void FormCreate();
  void FormActivate();
  // Writes these readings into the fields (hidden rows as well).
  void updateUdajov(const MeraneHodnoty& z);
  void ClearFields();
  void SaveValueLClick();
  void generovanieReportu();
  void exportovatCsv();  // saved readings to a CSV file chosen in a save dialog
  void koniecMerania();
  // The focus on a control that no key turns into an action (the window opens).
  void zaostriNevinne();
  // The rows' captions: the catalogue's designations of the meters, the fixed captions until
  // the catalogue has arrived.
  void obnovPopisy();

 signals:
  // "REPORT": the report of the saved readings is asked for; the main window writes it.
  void reportZiadany();
  // "KONIEC": the session's end is asked for, as by the main window's connect label.
  void koniecZiadany();

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void vytvorOvladace();
  void vytvorWebovyPohlad(QWidget* stranka);
  void nacitajWebovyPohlad();
  // The W4 page is loaded only when the user sees its tab (w4Videny).
  bool w4Videny() const;
  void skusNacitatW4();
  // The wattmeters' tabs of the placed wattmeters; a hidden tab does not stay selected.
  void zobrazZalozky();
  void vytvorOdkaz();

  // The window's place, kept in a file of its own beside orbeta.ini.
  QString suborMiesta() const;
  void obnovMiesto();
  void ulozMiesto();

  // The protocol panel after the saved readings changed: their count, and "Uložiť hodnoty"
  // only while there is room.
  void poUlozenych(int pocet);

  Merania& merania_;
  const DokumentSchemy& schema_;
  const Relacia& relacia_;
  const NastaveniaProgramu& nastavenia_;
  PohladW4 w4_;
  QString cestaModuluW4_;  // the module found at creation; empty: the tab shows the link
};

// A report or export that failed: its message in a message box over `rodic` (or to
// reportHooks().chyba when a test set it). What was written before the failure stays.
void zobrazChybuReportu(QWidget* rodic, const QString& sprava);

}  // namespace orb
