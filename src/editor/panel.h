#pragma once
// The element panel of the main window: the header picture, the type combo, the element list,
// the info box and the three editor buttons (a picture with its caption on it).
#include <QObject>

#include "shared/cvars.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPixmap;
class QPlainTextEdit;
class QWidget;

namespace orb {

class DokumentSchemy;  // schema/schema.h
class TObrazok;
class TPopis;

class PanelPrvkov : public QObject {
  Q_OBJECT
 public:
  // The panel's controls are made in the client area at their design places. It offers the
  // elements of the document's catalogue that are connected (`pripojene`), under the text
  // table's type names; all three outlive the panel.
  PanelPrvkov(QWidget* klientskaPlocha, DokumentSchemy& schema, const PriznakyPrvkov& pripojene,
              const TextyRozhrania& texty);

  void updateTypPrvkuComboB();
  void TypPrvkuComboBChange();
  void TypPrvkuComboBClick();
  void PrvkyListBoxClick();
  void updateInfoBox();
  void updateButtons();

  // The captions in the interface's language; the note emptied.
  void nastavTexty();
  // The header picture (the logo the canvas was last drawn with).
  void nastavHlavicku(const QPixmap& obrazok);
  // The session's display: the combo and the list are usable outside a measurement only, and a
  // measurement disables the three captions (the next button update enables them again).
  void povolVyber(bool povolit);
  void zakazTlacidla();
  // A start cut short leaves the combo with one empty entry rather than none.
  void doplnPrazdnyTyp();
  // A click on the canvas hands the keyboard to the combo.
  void zamerajTyp();

 signals:
  // The buttons: "pridať" (and the list's double click), "odobrať", "otočiť prvok".
  void pridat();
  void odobrat();
  void otocit();

 private:
  DokumentSchemy& schema_;
  const PriznakyPrvkov& pripojene_;
  const TextyRozhrania& texty_;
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
};

}  // namespace orb
