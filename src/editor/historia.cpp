// Undo and redo, the circuit check and the net tint of the main window.
#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QPainter>
#include <QUndoStack>

#include "ovladace/bezpecne.h"
#include "app/orbeta.h"
#include "editor/kontrola.h"
#include "editor/plocha.h"
#include "measuring/uloha.h"
#include "schema/schema.h"
#include "schema/zapojenie.h"
#include "schema/zmeny.h"
#include "session/relaciamodel.h"
#include "shared/cvars.h"
#include "shared/hlasenia.h"

namespace orb {

namespace {

// Light enough that the pictures stay readable: multiplied, black stays black.
const QColor kFarbaSiete(255, 232, 140);

}  // namespace

void TForm1::vytvorHistoriu() {
  zmenySchemy = new QUndoStack(this);
  zmenySchemy->setUndoLimit(kKrokovSpat);
  Schma1->addSeparator();
  Spat1 = Schma1->addAction(tr("Späť"));
  Spat1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  Znova1 = Schma1->addAction(tr("Znova"));
  Znova1->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  Spat1->setEnabled(false);
  Znova1->setEnabled(false);
  Schma1->addSeparator();
  Kontrola1 = Schma1->addAction(tr("Kontrola zapojenia"));
  PopisZapojenia1 = Schma1->addAction(tr("Popis zapojenia"));
  connect(zmenySchemy, &QUndoStack::canUndoChanged, Spat1, &QAction::setEnabled);
  connect(zmenySchemy, &QUndoStack::canRedoChanged, Znova1, &QAction::setEnabled);
  connect(zmenySchemy, &QUndoStack::indexChanged, this, bezpecne([this] {
            if (kontrola && kontrola->isVisible()) kontrola->zobraz(nalezyKontroly());
            if (popisSchemy && popisSchemy->isVisible()) popisSchemy->obnov();
            if (relacia_.meria()) povolZdroje(true);  // a source removed now takes its field along
          }));
  connect(Spat1, &QAction::triggered, this, bezpecne([this] { SpatClick(); }));
  connect(Znova1, &QAction::triggered, this, bezpecne([this] { ZnovaClick(); }));
  connect(Kontrola1, &QAction::triggered, this, bezpecne([this] { KontrolaZapojeniaClick(); }));
  connect(PopisZapojenia1, &QAction::triggered, this, bezpecne([this] { PopisZapojeniaClick(); }));

  Plocha->naPohyb = bezpecne([this](int x, int y) { PlochaMouseMove(x, y); });
  Plocha->naOdchod = bezpecne([this] { PlochaMouseLeave(); });
}

void zobrazOdmietnutia(const VysledokUpravy& v) {
  for (const Odmietnutie o : v.odmietnutia) {
    switch (o) {
      case Odmietnutie::PlnaSchema:
        zobrazChybu(QCoreApplication::translate("orb::TForm1", "Plná schéma"),
                    QCoreApplication::translate(
                        "orb::TForm1", "Schéma už obsahuje %1 prvkov, viac sa do nej nezmestí. Prvok nebol pridaný.")
                        .arg(kMaxUmiestneni));
        break;
      case Odmietnutie::Prekryvanie:
        zobrazPrekryvanie();
        break;
    }
  }
}

bool TForm1::zmenSchemu(std::unique_ptr<ZmenaSchemy> zmena) {
  // The messages come as the action's own, before the step is kept.
  return zaznamenaj(*zmenySchemy, schema_, std::move(zmena), zobrazOdmietnutia);
}

void TForm1::SpatClick() {
  // Refused while measuring, like adding: the laboratory measures the schema it was sent.
  if (relacia_.meria() || !zmenySchemy->canUndo()) return;
  zmenySchemy->undo();
  poKrokuHistorie();
}

void TForm1::ZnovaClick() {
  if (relacia_.meria() || !zmenySchemy->canRedo()) return;
  zmenySchemy->redo();
  poKrokuHistorie();
}

void TForm1::poKrokuHistorie() {
  // A selected placement may be gone or elsewhere: select whatever its cell holds now.
  if (schema_.vybraneUmiestnenie() > 0) schema_.vyberPrvok(schema_.vybraneUmiestnenie());
  prekresliCanvas();
  TypPrvkuComboBChange();  // the list, then the buttons and the info box
}

void TForm1::KontrolaZapojeniaClick() {
  if (!kontrola) {
    kontrola = new TKontrola(this);
    kontrola->naVyber = [this](const Nalez& n) {
      schema_.vyberPrvok(n.bunka);
      updateInfoBox();
      updateButtons();
      // The nets of the chosen placement are tinted until the mouse moves over the canvas.
      bunkaPodMysou = n.bunka;
      prekresliCanvas();
    };
    // Over the canvas's lower right corner, away from the panel and the top-left where
    // schemas are usually drawn.
    kontrola->move(Plocha->mapToGlobal(QPoint(kSirkaPlochy - kontrola->width() - 8,
                                               kVyskaPlochy - kontrola->height() - 8)));
  }
  kontrola->zobraz(nalezyKontroly());
  kontrola->show();
  kontrola->raise();
}

void TForm1::PopisZapojeniaClick() {
  if (!popisSchemy) popisSchemy = new TPopisZapojenia(schema_, this);
  popisSchemy->obnov();
  popisSchemy->show();
  popisSchemy->raise();
  popisSchemy->activateWindow();  // opened from the keyboard, it is read from the keyboard
  popisSchemy->setFocus();
}

void TForm1::PlochaMouseMove(int x, int y) {
  const int bunka = jeRezimUmiestnovania() ? 0 : bunkaNaPozicii(x, y);
  // Within one cell nothing changes: every change of the schema redraws, and the redraw
  // tints the nets of this cell afresh.
  if (bunka == bunkaPodMysou && bunka != 0) return;
  bunkaPodMysou = bunka;
  if (bunkySieti(schema_, bunkaPodMysou) != tonovaneBunky) prekresliCanvas();
}

void TForm1::PlochaMouseLeave() {
  bunkaPodMysou = 0;
  if (!tonovaneBunky.empty()) prekresliCanvas();
}

void TForm1::tonujSiete() {
  tonovaneBunky = jeRezimUmiestnovania() ? std::vector<int>{} : bunkySieti(schema_, bunkaPodMysou);
  if (tonovaneBunky.empty()) return;
  QPainter p(&Plocha->obraz());
  p.setCompositionMode(QPainter::CompositionMode_Multiply);
  for (int b : tonovaneBunky) p.fillRect(xBunky(b), yBunky(b), kBunkaPx, kBunkaPx, kFarbaSiete);
}

}  // namespace orb
