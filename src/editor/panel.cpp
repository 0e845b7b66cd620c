#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>

#include "app/orbeta.h"
#include "app/ovladace.h"

namespace orb {

// Placeholders until the element panel lands.
void TForm1::vytvorPanel() {
  Image1 = new TObrazok(klientskaPlocha);
  Label1 = new QLabel(klientskaPlocha);
  Label2 = new QLabel(klientskaPlocha);
  TypPrvkuComboB = new QComboBox(klientskaPlocha);
  TypPrvkuComboB->setGeometry(12, 58, 175, 21);
  Label34 = new QLabel(klientskaPlocha);
  PrvkyListBox = new QListWidget(klientskaPlocha);
  PrvkyListBox->setGeometry(12, 113, 175, 99);
  Label3 = new QLabel(klientskaPlocha);
  Label32 = new QLabel(klientskaPlocha);
  Label33 = new QLabel(klientskaPlocha);
  typL = new QLabel(klientskaPlocha);
  oznacenieL = new QLabel(klientskaPlocha);
  rozsahL = new QLabel(klientskaPlocha);
  PoznMemo = new QPlainTextEdit(klientskaPlocha);
  PoznMemo->setGeometry(16, 288, 153, 65);
  Image2 = new TObrazok(klientskaPlocha);
  Image3 = new TObrazok(klientskaPlocha);
  Image4 = new TObrazok(klientskaPlocha);
  Label4 = new TPopis(QStringLiteral("odobrať"), klientskaPlocha);
  Label5 = new TPopis(QStringLiteral("pridať"), klientskaPlocha);
  Label11 = new TPopis(QStringLiteral("otočiť prvok"), klientskaPlocha);
}
void TForm1::updateTypPrvkuComboB() {}
void TForm1::TypPrvkuComboBChange() {}
void TForm1::TypPrvkuComboBClick() {}
void TForm1::PrvkyListBoxClick() {}
void TForm1::updateInfoBox() {}
void TForm1::updateButtons() {}

}  // namespace orb
