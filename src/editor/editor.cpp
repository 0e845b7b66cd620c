#include "editor/editor.h"

#include <QKeyEvent>
#include <QTimer>
#include <QUndoStack>

#include "editor/kontrola.h"
#include "editor/panel.h"
#include "editor/plocha.h"
#include "ovladace/bezpecne.h"
#include "schema/katalog.h"
#include "schema/schema.h"
#include "schema/zmeny.h"
#include "shared/cvars.h"

namespace orb {

EditorSchemy::EditorSchemy(QWidget* klientskaPlocha, QMenu* menuSchemy, DokumentSchemy& schema,
                           const NastaveniaProgramu& nastavenia, PanelPrvkov& panel, Napojenie napojenie)
    : QObject(klientskaPlocha), schema_(schema), nastavenia_(nastavenia), panel_(panel), napojenie_(std::move(napojenie)) {
  setObjectName(QStringLiteral("editorSchemy"));
  Plocha = new TPlocha(schema_, klientskaPlocha);
  Plocha->setObjectName(QStringLiteral("Plocha"));
  Plocha->move(201, 28);
  Plocha->naStlacenie = bezpecne([this](Qt::MouseButton b, int x, int y) { PlochaMouseDown(b, x, y); });
  Plocha->naUvolnenie = bezpecne([this](Qt::MouseButton b, int x, int y) { PlochaMouseUp(b, x, y); });
  Plocha->naKlik = bezpecne([this] { PlochaClick(); });
  Plocha->naEnter = bezpecne([this](int bunka) { PlochaEnter(bunka); });
  Plocha->naKurzor = bezpecne([this](int bunka) { PlochaKurzor(bunka); });
  Plocha->naPohyb = bezpecne([this](int x, int y) { PlochaMouseMove(x, y); });
  Plocha->naOdchod = bezpecne([this] { PlochaMouseLeave(); });

  PrekresliTimer = new QTimer(this);
  PrekresliTimer->setObjectName(QStringLiteral("PrekresliTimer"));
  PrekresliTimer->setInterval(20);
  PrekresliTimer->setSingleShot(true);
  connect(PrekresliTimer, &QTimer::timeout, this, bezpecne(this, &EditorSchemy::PrekresliTimerTimer));

  connect(&panel_, &PanelPrvkov::pridat, this, bezpecne(this, &EditorSchemy::pridatClick));
  connect(&panel_, &PanelPrvkov::odobrat, this, bezpecne(this, &EditorSchemy::odobratClick));
  connect(&panel_, &PanelPrvkov::otocit, this, bezpecne(this, &EditorSchemy::otocitClick));

  vytvorHistoriu(menuSchemy);
}

EditorSchemy::~EditorSchemy() {
  // The canvas and the windows outlive the editor by a moment (the main window deletes its
  // controls after its parts): nothing of theirs may call back into it.
  Plocha->naStlacenie = nullptr;
  Plocha->naUvolnenie = nullptr;
  Plocha->naKlik = nullptr;
  Plocha->naEnter = nullptr;
  Plocha->naKurzor = nullptr;
  Plocha->naPohyb = nullptr;
  Plocha->naOdchod = nullptr;
  if (kontrola) kontrola->naVyber = nullptr;
  // The undo stack empties itself as it goes and says so; nobody may listen any more.
  zmenySchemy->disconnect();
}

void EditorSchemy::PlochaMouseDown(Qt::MouseButton tlacidlo, int x, int y) {
  stlacenieNaBunke(tlacidlo, bunkaNaPozicii(x, y));
}

void EditorSchemy::stlacenieNaBunke(Qt::MouseButton tlacidlo, int bunka) {
  auto& d = schema_;
  if (jeRezimUmiestnovania() && tlacidlo == Qt::LeftButton) {
    if (!napojenie_.meria() && d.vybranyPrvok() > 0)
      zmenSchemu(std::make_unique<PridaniePrvku>(d.vybranyPrvok(), bunka));
    prekresliCanvas();
  }
  vypniRezimUmiestnovania();  // any press on the canvas ends placing mode
  d.vyberPrvok(bunka);
  bunkaStlacenia = bunka;
  panel_.updateInfoBox();
  panel_.updateButtons();
  panel_.TypPrvkuComboBChange();  // drops an element that was just placed from the list
}

void EditorSchemy::PlochaMouseUp(Qt::MouseButton, int x, int y) {
  auto& d = schema_;
  if (d.vybraneUmiestnenie() == 0) return;
  const int bunka = bunkaNaPozicii(x, y);
  if (bunka == 0) return;  // released outside the canvas
  if (bunka != bunkaStlacenia && !napojenie_.meria()) {
    zmenSchemu(std::make_unique<PresunPrvku>(d.vybraneUmiestnenie(), bunka));
    PrekresliTimer->start();
  }
}

void EditorSchemy::PlochaEnter(int bunka) {
  // The keyboard's press and release: Enter acts as a press on the cursor's cell (placing, or
  // selecting), and on a placement it starts a move that the next Enter ends as a release
  // would, wherever the cursor is then.
  auto& d = schema_;
  if (const int z = Plocha->presun(); z > 0) {
    Plocha->nastavPresun(0);
    if (d.vybraneUmiestnenie() > 0 && bunka != z && !napojenie_.meria())
      zmenSchemu(std::make_unique<PresunPrvku>(d.vybraneUmiestnenie(), bunka));
    prekresliCanvas();
    return;
  }
  const bool umiestnoval = jeRezimUmiestnovania();
  stlacenieNaBunke(Qt::LeftButton, bunka);
  prekresliCanvas();
  if (!umiestnoval && d.vybraneUmiestnenie() > 0 && !napojenie_.meria()) Plocha->nastavPresun(bunka);
}

void EditorSchemy::PlochaKurzor(int bunka) {
  // The nets of the cursor's cell are tinted, as those under the resting mouse.
  PlochaMouseMove(xBunky(bunka), yBunky(bunka));
}

void EditorSchemy::PlochaClick() {
  prekresliCanvas();
  if (!napojenie_.meria()) panel_.zamerajTyp();
}

void EditorSchemy::pridatClick() { zapniRezimUmiestnovania(); }

void EditorSchemy::odobratClick() {
  auto& d = schema_;
  if (d.vybraneUmiestnenie() > 0) zmenSchemu(std::make_unique<OdobratiePrvku>(d.vybraneUmiestnenie()));
  prekresliCanvas();
  panel_.TypPrvkuComboBChange();  // a removed catalogue element is listed again
  panel_.updateButtons();
  panel_.updateInfoBox();
}

void EditorSchemy::otocitClick() {
  auto& d = schema_;
  if (d.vybraneUmiestnenie() > 0) zmenSchemu(std::make_unique<OtoceniePrvku>(d.vybraneUmiestnenie()));
  prekresliCanvas();
}

void EditorSchemy::FormKeyDown(QKeyEvent* e) {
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
    panel_.updateInfoBox();
    panel_.updateButtons();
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
        panel_.TypPrvkuComboBChange();
        panel_.updateButtons();
        panel_.updateInfoBox();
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
