/*
 * Runs the task menu: a task is read from a file or built from the saved readings, and the shared
 * open task is replaced or closed. The handlers change only that shared task; its zmenena signal
 * then brings the menu items and the editor's check into line, so a change made elsewhere has the
 * same effect. Each handler that reads or writes stops at the first empty path or error, before
 * anything later in its sequence is touched.
 */
#include "app/menuulohy.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "ovladace/bezpecne.h"
#include "app/dialogy.h"
#include "app/schemaprikazy.h"
#include "editor/editor.h"
#include "editor/plocha.h"
#include "measuring/merania.h"
#include "measuring/otvorenauloha.h"
#include "measuring/panelulohy.h"
#include "measuring/uUloha.h"
#include "measuring/uloha.h"
#include "schema/schema.h"
#include "shared/cvars.h"
#include "shared/hlasenia.h"

namespace orb {

// The session is only handed on to the panel; the other arguments are kept as references. The
// panel is given a function instead of a number, so the top edge of the canvas is worked out in
// screen coordinates at the time of each call.
MenuUlohy::MenuUlohy(QMainWindow& okno, OtvorenaUloha& uloha, const Merania& merania, const Relacia& relacia,
                     const DokumentSchemy& schema, EditorSchemy& editor, PrikazySchemy& prikazy,
                     const NastaveniaProgramu& nastavenia)
    : okno_(okno), uloha_(uloha), merania_(merania), schema_(schema), editor_(editor), prikazy_(prikazy),
      nastavenia_(nastavenia) {
  Uloha1 = okno_.menuBar()->addMenu(tr("Ú&loha"));
  Uloha1->setObjectName(QStringLiteral("Uloha1"));
  OtvoritUlohu1 = Uloha1->addAction(tr("Otvoriť úlohu…"));
  OtvoritUlohu1->setObjectName(QStringLiteral("OtvoritUlohu1"));
  VytvoritUlohu1 = Uloha1->addAction(tr("Vytvoriť úlohu z meraní…"));
  VytvoritUlohu1->setObjectName(QStringLiteral("VytvoritUlohu1"));
  Uloha1->addSeparator();
  ZavrietUlohu1 = Uloha1->addAction(tr("Zavrieť úlohu"));
  ZavrietUlohu1->setObjectName(QStringLiteral("ZavrietUlohu1"));
  // Closing and showing start disabled and are switched together by the task's signal below.
  ZavrietUlohu1->setEnabled(false);
  // The panel closed by its own button comes back while the task stays open.
  ZobrazitUlohu1 = Uloha1->addAction(tr("Zobraziť úlohu"));
  ZobrazitUlohu1->setObjectName(QStringLiteral("ZobrazitUlohu1"));
  ZobrazitUlohu1->setEnabled(false);
  // After the menu's existing items.
  VytvoritUlohuZoSimulacie1 = Uloha1->addAction(tr("Vytvoriť úlohu zo simulácie…"));
  VytvoritUlohuZoSimulacie1->setObjectName(QStringLiteral("VytvoritUlohuZoSimulacie1"));
  connect(OtvoritUlohu1, &QAction::triggered, this, bezpecne(this, &MenuUlohy::OtvoritUlohuClick));
  connect(VytvoritUlohu1, &QAction::triggered, this, bezpecne(this, &MenuUlohy::VytvoritUlohuClick));
  connect(ZavrietUlohu1, &QAction::triggered, this, bezpecne(this, &MenuUlohy::ZavrietUlohuClick));
  connect(ZobrazitUlohu1, &QAction::triggered, this, bezpecne(this, &MenuUlohy::ZobrazitUlohuClick));
  // The panel stands beside the window and stays below the top bar; it follows the task, the
  // readings and the session itself.
  panelUlohy_ = new PanelUlohy(&okno_, uloha_, merania_, relacia,
                               [this] { return editor_.plocha().mapToGlobal(QPoint(0, 0)).y(); });
  // Enabling reads the task itself, so one handler serves opening, replacing and closing.
  connect(&uloha_, &OtvorenaUloha::zmenena, this, bezpecne([this] {
            ZavrietUlohu1->setEnabled(bool(uloha_));
            ZobrazitUlohu1->setEnabled(bool(uloha_));
            // The check's findings follow the task's allowed elements.
            editor_.obnovKontrolu();
          }));
}

void MenuUlohy::ZobrazitUlohuClick() { panelUlohy_->zobraz(); }

void MenuUlohy::OtvoritUlohuClick() {
  const QString zaciatok = nastavenia_.pracovnyAdresar + QStringLiteral("/schemy");
  const auto& d = dialogyUlohy();
  // A function supplied by dialogyUlohy() takes the place of the file dialog; its result goes
  // through the same checks.
  const QString cesta = d.otvor ? d.otvor(&okno_, zaciatok)
                                : vyberSubor(&okno_, QFileDialog::AcceptOpen, tr("Otvoriť úlohu"), zaciatok,
                                             tr("Úlohy (*.orbu);;Všetky súbory (*)"));
  if (cesta.isEmpty()) return;
  // The whole file is read and checked first: a bad one leaves the task and the schema as they are.
  CitanieUlohy c = citajUlohu(schema_.katalog(), cesta);
  if (!c.uloha) {
    zobrazChybu(tr("Úloha"),
                tr("Úlohu „%1“ nemožno otvoriť. %2.").arg(QFileInfo(cesta).fileName(), c.chyba));
    return;
  }
  // The task is moved out of the reading result, so c.uloha must not be used after this. It is
  // held as const behind a shared pointer, so a holder can read it but not alter it.
  uloha_.nastav(std::make_shared<const Uloha>(std::move(*c.uloha)));
  const auto& u = uloha_;
  // As "Načítať schému": one step that "Späť" undoes.
  if (u->schema) prikazy_.nacitajSchemu(*u->schema);
  // Opening a task also brings back a panel the user had closed.
  ZobrazitUlohuClick();
}

void MenuUlohy::VytvoritUlohuClick() {
  // The task is built before a file name is asked for, so readings that cannot make one are
  // reported without a pointless dialog.
  const CitanieUlohy c = ulohaZMerani(schema_, merania_.ulozene());
  if (!c.uloha) {
    zobrazChybu(tr("Vytvoriť úlohu z meraní"), c.chyba);
    return;
  }
  const QString navrh = nastavenia_.pracovnyAdresar + QStringLiteral("/schemy/uloha.orbu");
  const auto& d = dialogyUlohy();
  QString cesta = d.uloz ? d.uloz(&okno_, navrh)
                         : vyberSubor(&okno_, QFileDialog::AcceptSave, tr("Vytvoriť úlohu z meraní"), navrh,
                                      tr("Úlohy (*.orbu)"));
  if (cesta.isEmpty()) return;
  // The typed name "pokus" becomes "pokus.orbu" and "pokus.txt" becomes "pokus.txt.orbu", while
  // "pokus.ORBU" stays as it is.
  if (!cesta.endsWith(QStringLiteral(".orbu"), Qt::CaseInsensitive)) cesta += QStringLiteral(".orbu");
  // An empty text means the file was written; otherwise it is the message to show.
  const QString chyba = zapisUlohu(schema_.katalog(), cesta, *c.uloha);
  if (!chyba.isEmpty()) {
    zobrazChybu(tr("Vytvoriť úlohu z meraní"), chyba);
    return;
  }
  // Writing the file does not open it: the task open until now stays.
  oznam(&okno_, tr("Vytvoriť úlohu z meraní"),
        tr("Úloha je zapísaná v súbore\n%1\n\nNázov, pokyny a tolerancie upravte v textovom editore.")
            .arg(QDir::toNativeSeparators(QFileInfo(cesta).absoluteFilePath())));
}

// The menu's items and the panel follow the closed task.
void MenuUlohy::ZavrietUlohuClick() { uloha_.zavri(); }

}  // namespace orb
