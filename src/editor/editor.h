#pragma once
// The schema editor of the main window: the canvas, the mouse, keys and buttons that change the
// schema, the history of its changes ("Späť", "Znova"), the circuit check's and the
// description's windows, and the tint of the nets under the mouse.
#include <QObject>

#include <functional>
#include <memory>
#include <vector>

#include "schema/zapojenie.h"
#include "schema/zmeny.h"

class QAction;
class QFont;
class QImage;
class QKeyEvent;
class QMenu;
class QTimer;
class QWidget;

namespace orb {

class PanelPrvkov;  // editor/panel.h
struct NastaveniaProgramu;  // shared/cvars.h
class TKontrola;
class TPlocha;
class TPopisZapojenia;

class EditorSchemy : public QObject {
  Q_OBJECT
 public:
  // What the editor asks of the rest of the program.
  struct Napojenie {
    // True while this client measures: the laboratory measures the schema it was sent, so
    // adding, moving and the history are refused.
    std::function<bool()> meria;
    // Draws over the freshly drawn canvas (the readings' and predictions' boxes).
    std::function<void(QImage& platno, const QFont& pismo)> kresliNavrch;
    // The circuit check's findings as the check window shows them.
    std::function<std::vector<Nalez>()> nalezyKontroly;
  };
  // The canvas goes into the client area at its design place, the items after the schema menu's
  // own; the panel is the one the editor selects in and refreshes. All of them outlive the editor.
  // The canvas is drawn as the settings say.
  EditorSchemy(QWidget* klientskaPlocha, QMenu* menuSchemy, DokumentSchemy& schema,
               const NastaveniaProgramu& nastavenia, PanelPrvkov& panel, Napojenie napojenie);
  ~EditorSchemy() override;

  TPlocha& plocha() { return *Plocha; }

  // ---- canvas (editor/canvas.cpp) ----
  void prekresliCanvas();
  void PrekresliTimerTimer();
  // No deferred redraw is left waiting (the window closes).
  void zastav();

  // ---- mouse, buttons and keys (editor/editor.cpp) ----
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
  void FormKeyDown(QKeyEvent* e);  // R I L T P O Delete Escape (the window's key preview)

  // ---- history, check, tint (editor/historia.cpp) ----
  // Runs a change of the schema and keeps it as a step when it changed anything.
  bool zmenSchemu(std::unique_ptr<ZmenaSchemy> zmena);
  void SpatClick();
  void ZnovaClick();
  void KontrolaZapojeniaClick();
  void PopisZapojeniaClick();
  void PlochaMouseMove(int x, int y);
  void PlochaMouseLeave();
  // The open check window shows the findings afresh (the task or the prediction changed).
  void obnovKontrolu();

 signals:
  // A step was made, undone or redone.
  void krokHistorie();

 private:
  void vytvorHistoriu(QMenu* menuSchemy);
  void poKrokuHistorie();
  void tonujSiete();  // part of the canvas redraw

  DokumentSchemy& schema_;
  const NastaveniaProgramu& nastavenia_;
  PanelPrvkov& panel_;
  Napojenie napojenie_;
  TPlocha* Plocha = nullptr;  // 930 x 620 at (201, 28)
  QTimer* PrekresliTimer = nullptr;
  int bunkaStlacenia = 0;
  QUndoStack* zmenySchemy = nullptr;  // one step per change of the schema
  QAction* Spat1 = nullptr;           // "Späť" (Ctrl+Z)
  QAction* Znova1 = nullptr;          // "Znova" (Ctrl+Y, Ctrl+Shift+Z)
  QAction* Kontrola1 = nullptr;       // "Kontrola zapojenia"
  QAction* PopisZapojenia1 = nullptr; // "Popis zapojenia", the last item of "&Schéma"
  TKontrola* kontrola = nullptr;      // the check's window, made at its first use
  TPopisZapojenia* popisSchemy = nullptr;  // its window, made at its first use
  int bunkaPodMysou = 0;              // cell whose nets are tinted (0 none)
  std::vector<int> tonovaneBunky;     // cells tinted at the last redraw
};

// What the schema refused, told to the user as the editor tells it: one message per refusal, in
// the order they came.
void zobrazOdmietnutia(const VysledokUpravy& v);

}  // namespace orb
