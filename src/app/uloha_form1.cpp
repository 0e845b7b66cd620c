// The menu "Úloha" of the main window and its task panel.
#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>

#include "ovladace/bezpecne.h"
#include "app/dialogy.h"
#include "app/modely.h"
#include "app/orbeta.h"
#include "editor/editor.h"
#include "editor/panel.h"
#include "editor/plocha.h"
#include "measuring/panelulohy.h"
#include "measuring/uUloha.h"
#include "measuring/uloha.h"
#include "schema/schema.h"
#include "session/relaciamodel.h"
#include "shared/cvars.h"
#include "shared/hlasenia.h"

namespace orb {

void TForm1::vytvorMenuUlohy() {
  Uloha1 = menuBar()->addMenu(tr("Ú&loha"));
  Uloha1->setObjectName(QStringLiteral("Uloha1"));
  OtvoritUlohu1 = Uloha1->addAction(tr("Otvoriť úlohu…"));
  OtvoritUlohu1->setObjectName(QStringLiteral("OtvoritUlohu1"));
  VytvoritUlohu1 = Uloha1->addAction(tr("Vytvoriť úlohu z meraní…"));
  VytvoritUlohu1->setObjectName(QStringLiteral("VytvoritUlohu1"));
  Uloha1->addSeparator();
  ZavrietUlohu1 = Uloha1->addAction(tr("Zavrieť úlohu"));
  ZavrietUlohu1->setObjectName(QStringLiteral("ZavrietUlohu1"));
  ZavrietUlohu1->setEnabled(false);
  // The panel closed by its own button comes back while the task stays open.
  ZobrazitUlohu1 = Uloha1->addAction(tr("Zobraziť úlohu"));
  ZobrazitUlohu1->setObjectName(QStringLiteral("ZobrazitUlohu1"));
  ZobrazitUlohu1->setEnabled(false);
  connect(OtvoritUlohu1, &QAction::triggered, this, bezpecne(this, &TForm1::OtvoritUlohuClick));
  connect(VytvoritUlohu1, &QAction::triggered, this, bezpecne(this, &TForm1::VytvoritUlohuClick));
  connect(ZavrietUlohu1, &QAction::triggered, this, bezpecne(this, &TForm1::ZavrietUlohuClick));
  connect(ZobrazitUlohu1, &QAction::triggered, this, bezpecne(this, &TForm1::ZobrazitUlohuClick));
  // The panel stands beside the window and stays below the top bar; it follows the task, the
  // readings and the session itself.
  panelUlohy_ = new PanelUlohy(this, uloha_, merania_, relacia_,
                               [this] { return editor_->plocha().mapToGlobal(QPoint(0, 0)).y(); });
  connect(&uloha_, &OtvorenaUloha::zmenena, this, bezpecne([this] {
            ZavrietUlohu1->setEnabled(bool(uloha_));
            ZobrazitUlohu1->setEnabled(bool(uloha_));
            // The check's findings follow the task's allowed elements.
            editor_->obnovKontrolu();
          }));
}

void TForm1::ZobrazitUlohuClick() { panelUlohy_->zobraz(); }

void TForm1::OtvoritUlohuClick() {
  const QString zaciatok = nastavenia_.pracovnyAdresar + QStringLiteral("/schemy");
  const auto& d = dialogyUlohy();
  const QString cesta = d.otvor ? d.otvor(this, zaciatok)
                                : vyberSubor(this, QFileDialog::AcceptOpen, tr("Otvoriť úlohu"), zaciatok,
                                             tr("Úlohy (*.orbu);;Všetky súbory (*)"));
  if (cesta.isEmpty()) return;
  // The whole file is read and checked first: a bad one leaves the task and the schema as they are.
  CitanieUlohy c = citajUlohu(schema_.katalog(), cesta);
  if (!c.uloha) {
    zobrazChybu(tr("Úloha"),
                tr("Úlohu „%1“ nemožno otvoriť. %2.").arg(QFileInfo(cesta).fileName(), c.chyba));
    return;
  }
  uloha_.nastav(std::make_shared<const Uloha>(std::move(*c.uloha)));
  const auto& u = uloha_;
  if (u->schema) {
    // As "Načítať schému": one step that "Späť" undoes.
    nahradSchemu(*u->schema);
    schema_.prestavRaster();
    editor_->prekresliCanvas();
    panel_->TypPrvkuComboBChange();
  }
  ZobrazitUlohuClick();
}

void TForm1::VytvoritUlohuClick() {
  const CitanieUlohy c = ulohaZMerani(schema_, merania_.ulozene());
  if (!c.uloha) {
    zobrazChybu(tr("Vytvoriť úlohu z meraní"), c.chyba);
    return;
  }
  const QString navrh = nastavenia_.pracovnyAdresar + QStringLiteral("/schemy/uloha.orbu");
  const auto& d = dialogyUlohy();
  QString cesta = d.uloz ? d.uloz(this, navrh)
                         : vyberSubor(this, QFileDialog::AcceptSave, tr("Vytvoriť úlohu z meraní"), navrh,
                                      tr("Úlohy (*.orbu)"));
  if (cesta.isEmpty()) return;
  if (!cesta.endsWith(QStringLiteral(".orbu"), Qt::CaseInsensitive)) cesta += QStringLiteral(".orbu");
  const QString chyba = zapisUlohu(schema_.katalog(), cesta, *c.uloha);
  if (!chyba.isEmpty()) {
    zobrazChybu(tr("Vytvoriť úlohu z meraní"), chyba);
    return;
  }
  oznam(this, tr("Vytvoriť úlohu z meraní"),
        tr("Úloha je zapísaná v súbore\n%1\n\nNázov, pokyny a tolerancie upravte v textovom editore.")
            .arg(QDir::toNativeSeparators(QFileInfo(cesta).absoluteFilePath())));
}

// The menu's items and the panel follow the closed task.
void TForm1::ZavrietUlohuClick() { uloha_.zavri(); }

}  // namespace orb
