#include <QComboBox>
#include <QKeyEvent>
#include <QTimer>

#include "app/orbeta.h"
#include "editor/plocha.h"
#include "schema/katalog.h"
#include "schema/schema.h"
#include "schema/zmeny.h"
#include "session/relaciamodel.h"
#include "shared/cvars.h"

namespace orb {


void TForm1::PlochaMouseDown(Qt::MouseButton tlacidlo, int x, int y) {
  stlacenieNaBunke(tlacidlo, bunkaNaPozicii(x, y));
}

void TForm1::stlacenieNaBunke(Qt::MouseButton tlacidlo, int bunka) {
  auto& d = schema_;
  if (jeRezimUmiestnovania() && tlacidlo == Qt::LeftButton) {
    if (!relacia_.meria() && d.vybranyPrvok() > 0) zmenSchemu(std::make_unique<PridaniePrvku>(d.vybranyPrvok(), bunka));
    prekresliCanvas();
  }
  vypniRezimUmiestnovania();  // any press on the canvas ends placing mode
  d.vyberPrvok(bunka);
  bunkaStlacenia = bunka;
  updateInfoBox();
  updateButtons();
  TypPrvkuComboBChange();  // drops an element that was just placed from the list
}

void TForm1::PlochaMouseUp(Qt::MouseButton, int x, int y) {
  auto& d = schema_;
  if (d.vybraneUmiestnenie() == 0) return;
  const int bunka = bunkaNaPozicii(x, y);
  if (bunka == 0) return;  // released outside the canvas
  if (bunka != bunkaStlacenia && !relacia_.meria()) {
    zmenSchemu(std::make_unique<PresunPrvku>(d.vybraneUmiestnenie(), bunka));
    PrekresliTimer->start();
  }
}

void TForm1::PlochaEnter(int bunka) {
  // The keyboard's press and release: Enter acts as a press on the cursor's cell (placing, or
  // selecting), and on a placement it starts a move that the next Enter ends as a release
  // would, wherever the cursor is then.
  auto& d = schema_;
  if (const int z = Plocha->presun(); z > 0) {
    Plocha->nastavPresun(0);
    if (d.vybraneUmiestnenie() > 0 && bunka != z && !relacia_.meria())
      zmenSchemu(std::make_unique<PresunPrvku>(d.vybraneUmiestnenie(), bunka));
    prekresliCanvas();
    return;
  }
  const bool umiestnoval = jeRezimUmiestnovania();
  stlacenieNaBunke(Qt::LeftButton, bunka);
  prekresliCanvas();
  if (!umiestnoval && d.vybraneUmiestnenie() > 0 && !relacia_.meria()) Plocha->nastavPresun(bunka);
}

void TForm1::PlochaKurzor(int bunka) {
  // The nets of the cursor's cell are tinted, as those under the resting mouse.
  PlochaMouseMove(xBunky(bunka), yBunky(bunka));
}

void TForm1::PlochaClick() {
  prekresliCanvas();
  if (!relacia_.meria()) TypPrvkuComboB->setFocus();
}

void TForm1::pridatClick() { zapniRezimUmiestnovania(); }

void TForm1::odobratClick() {
  auto& d = schema_;
  if (d.vybraneUmiestnenie() > 0) zmenSchemu(std::make_unique<OdobratiePrvku>(d.vybraneUmiestnenie()));
  prekresliCanvas();
  TypPrvkuComboBChange();  // a removed catalogue element is listed again
  updateButtons();
  updateInfoBox();
}

void TForm1::otocitClick() {
  auto& d = schema_;
  if (d.vybraneUmiestnenie() > 0) zmenSchemu(std::make_unique<OtoceniePrvku>(d.vybraneUmiestnenie()));
  prekresliCanvas();
}

void TForm1::FormKeyDown(QKeyEvent* e) {
  // Seen before the focused control, which still gets the key afterwards.
  auto& d = schema_;
  const int kluc = e->key();  // letters arrive as the capital whatever Shift or Caps Lock say
  for (const Konektor& k : kKonektory) {
    if (kluc == Qt::Key_A + (k.kluc - 'A')) {
      zapniRezimUmiestnovania();
      d.nastavVybranyPrvok(k.id);
      return;
    }
  }
  if ((kluc == Qt::Key_R || kluc == Qt::Key_Delete) && Plocha->hasFocus() && Plocha->presun() == 0 &&
      !jeRezimUmiestnovania()) {
    // On the canvas these keys act on the placement under the keyboard cursor (in placing mode
    // the choice is the element to place, and stays).
    d.vyberPrvok(Plocha->kurzor());
    updateInfoBox();
    updateButtons();
  }
  switch (kluc) {
    case Qt::Key_R:
      if (d.vybranyPrvok() > 0) {
        zmenSchemu(std::make_unique<OtoceniePrvku>(d.vybraneUmiestnenie()));
        prekresliCanvas();
      }
      break;
    case Qt::Key_Delete:
      if (d.vybraneUmiestnenie() > 0) {
        zmenSchemu(std::make_unique<OdobratiePrvku>(d.vybraneUmiestnenie()));
        prekresliCanvas();
        TypPrvkuComboBChange();
        updateButtons();
        updateInfoBox();
      }
      break;
    case Qt::Key_Escape:
      vypniRezimUmiestnovania();
      break;
    default:
      break;
  }
}

}  // namespace orb
