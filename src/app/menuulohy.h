#pragma once
// The menu "Úloha" of the main window and the task panel beside it: opening a task (its schema
// as one step of the history), a task written from the saved readings, closing it and showing
// its panel again.
#include <QObject>
#include <QAction>
#include <QMainWindow>
#include <QMenu>

#include "measuring/otvorenauloha.h"
#include "measuring/panelulohy.h"

namespace orb {

class DokumentSchemy;   // schema/schema.h
class EditorSchemy;     // editor/editor.h
class Merania;          // measuring/merania.h
class PrikazySchemy;    // app/schemaprikazy.h
class Relacia;          // session/relaciamodel.h

class MenuUlohy : public QObject {
  Q_OBJECT
 public:
  // The menu goes last into the window's menu bar, the panel beside the window. A task's schema
  // goes to the canvas through the schema commands. All of them outlive the part.
  MenuUlohy(QMainWindow& okno, OtvorenaUloha& uloha, const Merania& merania, const Relacia& relacia,
            const DokumentSchemy& schema, EditorSchemy& editor, PrikazySchemy& prikazy,
            const NastaveniaProgramu& nastavenia);

  // "Vytvoriť úlohu zo simulácie…", the menu's last item; the prediction handles it.
  QAction& zoSimulacie() { return *VytvoritUlohuZoSimulacie1; }
  PanelUlohy& panel() { return *panelUlohy_; }

  void OtvoritUlohuClick();
  void VytvoritUlohuClick();
  void ZavrietUlohuClick();
  void ZobrazitUlohuClick();  // the open task's panel, shown again in its place

 private:
  QMainWindow& okno_;
  OtvorenaUloha& uloha_;
  const Merania& merania_;
  const DokumentSchemy& schema_;
  EditorSchemy& editor_;
  PrikazySchemy& prikazy_;
  const NastaveniaProgramu& nastavenia_;
  QMenu* Uloha1 = nullptr;             // "Úloha", after "&O programe"
  QAction* OtvoritUlohu1 = nullptr;    // "Otvoriť úlohu…"
  QAction* VytvoritUlohu1 = nullptr;   // "Vytvoriť úlohu z meraní…"
  QAction* ZavrietUlohu1 = nullptr;    // "Zavrieť úlohu", enabled while a task is open
  QAction* ZobrazitUlohu1 = nullptr;   // "Zobraziť úlohu", enabled while a task is open
  QAction* VytvoritUlohuZoSimulacie1 = nullptr;  // "Vytvoriť úlohu zo simulácie…"
  PanelUlohy* panelUlohy_ = nullptr;   // the task panel, owned by the window
};

}  // namespace orb
