#pragma once
// The main window: schema canvas, element panel, source inputs, server state, menu, timers.
// Its methods live in the files of their area:
//   app/orbeta.cpp          frame, start-up sequence, menu, key preview, log panes, close
//   app/texty.cpp           labelsINI
//   app/schemaprikazy.cpp   "&Nová schéma", "&Načítať schému", "&Uložiť schému"
//   editor/panel.cpp        element panel
//   editor/canvas.cpp       canvas rendering
//   editor/editor.cpp       mouse, buttons and keys of the editor
//   app/relacia_form1.cpp   the session's parts (session/hornalista.h, session/zdroje.h) and events
//   app/meranie_form1.cpp   shown values, saved readings, report
//   app/uloha_form1.cpp     the menu "Úloha" and the task panel
//   app/predpoved_form1.cpp the prediction on the schema and the kept catalogues
#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <array>

#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "measuring/hodnotyschemy.h"
#include "schema/zapojenie.h"
#include "shared/cvars.h"

class QAction;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QTabWidget;
class QTimer;
class QFrame;
class QUndoStack;

namespace orb {

class Predpoved;        // measuring/predpoved.h
class PredpovedKrokov;
struct Modely;          // app/modely.h
class DokumentSchemy;   // schema/schema.h
class Merania;          // measuring/merania.h
class OtvorenaUloha;    // measuring/otvorenauloha.h
class Relacia;          // session/relaciamodel.h
class HornaLista;       // session/hornalista.h
class PanelZdrojov;     // session/zdroje.h

struct VysledokUpravy;
class TObrazok;
class TPopis;
class TPlocha;
class TKontrola;
class TPopisZapojenia;
class TUloha;
class Vysledok;
class ZmenaSchemy;

class TForm1 : public QMainWindow {
  Q_OBJECT
 public:
  // The window shows and edits the program's models, which outlive it.
  explicit TForm1(Modely& modely, QWidget* parent = nullptr);
  ~TForm1() override;

  // ---- frame (app/orbeta.cpp) ----
  QWidget* klientskaPlocha = nullptr;  // client area 1129 x 652
  QMenu* fgh1 = nullptr;                // "&Možnosti"
  QAction* Retartspojenia1 = nullptr;   // "Reštart spojenia"
  QAction* N1 = nullptr;                // "&Nastavenia"
  QAction* Zavrieprogram1 = nullptr;    // "&Zavrieť program"
  QMenu* Schma1 = nullptr;              // "&Schéma"
  QAction* Novschma1 = nullptr;
  QAction* Nataschmu1 = nullptr;
  QAction* Uloischmu1 = nullptr;
  QAction* Oprogame1 = nullptr;         // "&O programe"
  QFrame* oddelovac = nullptr;          // vertical line at x 198
  QPlainTextEdit* Memo1 = nullptr;      // session log
  QPlainTextEdit* Memo2 = nullptr;
  QTimer* phpTimer = nullptr;
  QTimer* Timer4 = nullptr;
  QTimer* PrekresliTimer = nullptr;

  void FormCreate();   // the start-up sequence
  void FormClose();    // the close handler
  void FormKeyPress(QKeyEvent* e);  // Ctrl+D / Backspace
  void phpTimerTimer();
  void N1Click();
  void Oprogame1Click();
  void Zavrieprogram1Click();
  // A start-up sequence cut short by a failure: show it once the message loop runs.
  void ohlasPrerusenyStart(const std::exception& e);
  // Appends one line to the session log.
  void log(const QString& riadok);

  // ---- interface texts (app/texty.cpp) ----
  void labelsINI();

  // ---- schema commands (app/schemaprikazy.cpp) ----
  void Novschma1Click();
  void Nataschmu1Click();
  void Uloischmu1Click();
  // A schema read in full made the list, as one step of the history.
  void nahradSchemu(const Schema& sloty);

  // ---- element panel (editor/panel.cpp) ----
  TObrazok* Image1 = nullptr;  // header picture 199 x 31 at (0, 0)
  QLabel* Label1 = nullptr;    // "Prvky schémy"
  QLabel* Label2 = nullptr;    // "Typ prvku"
  QComboBox* TypPrvkuComboB = nullptr;
  QLabel* Label34 = nullptr;   // "Prvok"
  QListWidget* PrvkyListBox = nullptr;
  QLabel* Label3 = nullptr;    // "Typ:"
  QLabel* Label32 = nullptr;   // "Označenie:"
  QLabel* Label33 = nullptr;   // "Rozsah:"
  QLabel* typL = nullptr;      // value labels of the info box
  QLabel* oznacenieL = nullptr;
  QLabel* rozsahL = nullptr;
  QPlainTextEdit* PoznMemo = nullptr;
  TObrazok* Image2 = nullptr;  // remove picture, caption Label4 "odobrať"
  TObrazok* Image3 = nullptr;  // add picture, caption Label5 "pridať"
  TObrazok* Image4 = nullptr;  // rotate picture, caption Label11 "otočiť prvok"
  TPopis* Label4 = nullptr;
  TPopis* Label5 = nullptr;
  TPopis* Label11 = nullptr;
  void vytvorPanel();
  void updateTypPrvkuComboB();
  void TypPrvkuComboBChange();
  void TypPrvkuComboBClick();
  void PrvkyListBoxClick();
  void updateInfoBox();
  void updateButtons();

  // ---- canvas (editor/canvas.cpp) ----
  TPlocha* Plocha = nullptr;  // 930 x 620 at (201, 28)
  void vytvorPlochu();
  void prekresliCanvas();
  void PrekresliTimerTimer();

  // ---- editor (editor/editor.cpp) ----
  int bunkaStlacenia = 0;
  void PlochaMouseDown(Qt::MouseButton tlacidlo, int x, int y);
  void PlochaMouseUp(Qt::MouseButton tlacidlo, int x, int y);
  void PlochaClick();
  // The press itself, on a cell (the mouse's, or the keyboard cursor's).
  void stlacenieNaBunke(Qt::MouseButton tlacidlo, int bunka);
  void PlochaEnter(int bunka);   // Enter on the canvas
  void PlochaKurzor(int bunka);  // the keyboard cursor moved
  void pridatClick();    // "pridať" and the list's double click
  void odobratClick();   // "odobrať"
  void otocitClick();    // "otočiť prvok"
  void FormKeyDown(QKeyEvent* e);  // R I L T P O Delete Escape

  // ---- undo and redo, circuit check, net tint (editor/historia.cpp) ----
  QUndoStack* zmenySchemy = nullptr;  // one step per change of the schema
  QAction* Spat1 = nullptr;           // "Späť" (Ctrl+Z)
  QAction* Znova1 = nullptr;          // "Znova" (Ctrl+Y, Ctrl+Shift+Z)
  QAction* Kontrola1 = nullptr;       // "Kontrola zapojenia"
  TKontrola* kontrola = nullptr;      // the check's window, made at its first use
  QAction* PopisZapojenia1 = nullptr; // "Popis zapojenia", the last item of "&Schéma"
  TPopisZapojenia* popisSchemy = nullptr;  // its window, made at its first use
  int bunkaPodMysou = 0;              // cell whose nets are tinted (0 none)
  std::vector<int> tonovaneBunky;     // cells tinted at the last redraw
  void vytvorHistoriu();
  // Runs a change of the schema and keeps it as a step when it changed anything.
  bool zmenSchemu(std::unique_ptr<ZmenaSchemy> zmena);
  void SpatClick();
  void ZnovaClick();
  void poKrokuHistorie();
  void KontrolaZapojeniaClick();
  void PopisZapojeniaClick();
  void PlochaMouseMove(int x, int y);
  void PlochaMouseLeave();
  void tonujSiete();  // part of the canvas redraw

  // ---- session (app/relacia_form1.cpp): the top bar and the source panel are parts ----
  void updateGUI();
  void connectionClick();
  void OdpojKlienta();
  void RestartSpojenia();
  // The timers' handlers hand the tick to the session.
  void Timer3stavServeraTimer();
  void Timer1Timer();
  void Timer4Timer();
  void Retartspojenia1Click();
  // The catalogue and the connected devices have arrived; until then the panel offers the
  // connectors only, and "Reštart spojenia" asks for them again.
  bool katalogNacitany = false;
  void nacitajKatalog();
  // The source panel's send, and its settings into the readings model.
  void Label17Click();
  void nastavUW();

 private:
  HornaLista* horna_ = nullptr;     // state, connect, countdown
  PanelZdrojov* zdroje_ = nullptr;  // the six sources' settings and actual values
  void vytvorHornuListu();
  void vytvorZdroje();
  // The wished fields: open while measuring, and outside a session for the prediction.
  void povolZdroje(bool zapnut);
  void vymazZobrazene();
  // "Reštart spojenia" during a session: the session goes on, its polling starts afresh.
  void RestartMerania();
  // The session's events, as the windows show them.
  void poZaciatkuRelacie();
  void poKonciRelacie();
  void poRealnychHodnotach();

 public:

  // ---- measuring (app/meranie_form1.cpp) ----
  void zobrazenieNameranychUdajov();
  void generujReport();
  // Opens a written report page; says where it lies when no program opens it.
  void otvorReport(const QString& stranka);
  QString pp1HTMLTag(const QString& tag);
  // "Hodnoty na schéme" (last item of "&Možnosti", checked at start, not kept in orbeta.ini):
  // while measuring, the placed meters' readings in boxes beside them on the canvas.
  QAction* HodnotyNaScheme1 = nullptr;
  bool hodnotyNaScheme() const;
  // Draws the boxes on the freshly drawn canvas (the last step of prekresliCanvas).
  void nakresliHodnotyNaScheme(const QFont& pismo);
  // Redraws the canvas when the boxes would show something else than they do.
  void obnovHodnotyNaScheme();
  QStringList zobrazeneNaScheme;  // the boxes' texts at the last redraw

  // ---- the teacher's task (app/uloha_form1.cpp) ----
  QMenu* Uloha1 = nullptr;             // "Úloha", after "&O programe"
  QAction* OtvoritUlohu1 = nullptr;    // "Otvoriť úlohu…"
  QAction* VytvoritUlohu1 = nullptr;   // "Vytvoriť úlohu z meraní…"
  QAction* ZavrietUlohu1 = nullptr;    // "Zavrieť úlohu", enabled while a task is open
  QAction* ZobrazitUlohu1 = nullptr;   // "Zobraziť úlohu", enabled while a task is open
  TUloha* panelUlohy = nullptr;        // made when the first task opens
  void vytvorMenuUlohy();
  void OtvoritUlohuClick();
  void VytvoritUlohuClick();
  void ZavrietUlohuClick();
  void ZobrazitUlohuClick();  // the open task's panel, shown again in its place
  // Shows the open task's steps against the saved readings and, while measuring, the current
  // ones; nothing without a task.
  void obnovPanelUlohy();

  // ---- the prediction on the schema (app/predpoved_form1.cpp) ----
  QAction* PredpovedNaScheme1 = nullptr;  // "Predpoveď na schéme", after "Hodnoty na schéme"
  Predpoved* predpoved = nullptr;         // made with the first prediction
  QString vstupPredpovede;                // what it was asked for (schema, sources, catalogue)
  int umiestneneZdroje = -1;              // bit i-1: source i placed, at the last request
  QLabel* upozorneniePredpovede = nullptr;  // the hint line naming the meters that disagree
  QLabel* zdrojKatalogu = nullptr;          // top bar: a kept or installed catalogue in use
  void vytvorPredpoved();
  bool predpovedNaScheme() const;
  // Asks for a prediction when the schema, the sources' settings or the catalogue changed.
  void poziadajPredpoved();
  void predpovedPrisla(quint64 poradie, const MeraneHodnoty& hodnoty, const QString& chyba);
  double toleranciaPredpovede = 5;  // % ("Predpoved/tolerancia" in orbeta-okna.ini)
  // A meter's box: outside a session its prediction, in a session its reading beside the
  // prediction (marked beyond the tolerance), or the reading alone without predictions.
  BoxNaScheme boxMeraca(int id) const;
  // The boxes' texts per placed meter in list order (a marked one with "!" before it).
  QStringList textyBoxov() const;
  void obnovUpozornenie();
  // The circuit check's findings and, outside a session, what the prediction adds.
  std::vector<Nalez> nalezyKontroly() const;
  // "Úloha" → "Vytvoriť úlohu zo simulácie…": the steps' settings and the tolerance asked for,
  // the steps predicted in turn, then the task written.
  QAction* VytvoritUlohuZoSimulacie1 = nullptr;
  PredpovedKrokov* predpovedUlohy = nullptr;
  double toleranciaUlohy = 5;
  void VytvoritUlohuZoSimulacieClick();
  void predpovedeKrokovPrisli(const std::vector<MeraneHodnoty>& hodnoty, const QString& chyba, int krok);
  // The open task's steps predicted on the schema as it is now, for the task panel (empty while
  // none has arrived for it).
  PredpovedKrokov* predpovedPanelu = nullptr;
  std::vector<MeraneHodnoty> predpovedeUlohy;
  QString vstupPredpovediUlohy;  // what they were asked for (task, schema, catalogue)
  void poziadajPredpovedeUlohy();
  // The catalogue: kept per laboratory address when it arrives; when the laboratory cannot be
  // reached, the kept one, else the installed one.
  void ulozKatalogLaboratoria();
  void nahradnyKatalog();

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  bool eventFilter(QObject* o, QEvent* e) override;
  // The program's models the window shows and edits.
  Relacia& relacia_;
  DokumentSchemy& schema_;
  Merania& merania_;
  OtvorenaUloha& uloha_;
};

// What the schema refused, told to the user as the editor tells it: one message per refusal, in
// the order they came (editor/historia.cpp).
void zobrazOdmietnutia(const VysledokUpravy& v);

}  // namespace orb
