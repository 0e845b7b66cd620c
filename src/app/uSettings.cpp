/*
 * Lets the user edit two canvas switches and the interface's language, and applies them only on
 * saving. The controls hold a pending copy: FormCreate loads it from nastavenia_ and the kept
 * language, and uloz writes it back. Cancelling and closing reload the controls from the same
 * sources, so an abandoned choice is gone when the window is shown again. The switches go straight
 * into the settings object shared with the caller, while the language is read and written through
 * the working folder.
 */
#include "app/uSettings.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>

#include <algorithm>

#include "app/aplikacia.h"
#include "ovladace/bezpecne.h"
#include "app/dialogy.h"
#include "ovladace/obrazky.h"
#include "ovladace/ovladace.h"
#include "config/jazyk.h"
#include "shared/cvars.h"
#include "shared/hlasenia.h"

namespace orb {

TForm4::TForm4(NastaveniaProgramu& nastavenia, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), nastavenia_(nastavenia) {
  setObjectName(QStringLiteral("TForm4"));
  setWindowTitle(tr("Nastavenia"));
  pripravDialog(this, 266, 145, true);

  mriezka = new QCheckBox(this);
  mriezka->setObjectName(QStringLiteral("mriezka"));
  umiestni(mriezka, 24, 22, 20, 20);
  mriezka->setAccessibleName(tr("Mriežka"));
  Label5 = new QLabel(tr(":: Mriežka"), this);
  umiestni(Label5, 48, 22, 180, 20);
  oznacenieCB = new QCheckBox(QStringLiteral(" "), this);
  oznacenieCB->setObjectName(QStringLiteral("oznacenieCB"));
  umiestni(oznacenieCB, 24, 52, 20, 20);
  oznacenieCB->setAccessibleName(tr("Označenie"));
  Label6 = new QLabel(tr(":: Označenie"), this);
  umiestni(Label6, 48, 52, 180, 20);

  // The interface's language, in the row free below the check boxes; each language is named in
  // its own. It takes effect at the next start, which the note under the buttons says.
  jazykCB = new QComboBox(this);
  jazykCB->setObjectName(QStringLiteral("jazykCB"));
  // Each item shows the language's name and carries its code as data. The code is what gets
  // compared and saved, so the names can change freely.
  for (const QString& j : jazykyRozhrania()) jazykCB->addItem(nazovJazyka(j), j);
  umiestni(jazykCB, 24, 72, 100, 20);
  jazykCB->setAccessibleName(tr("Jazyk"));
  LabelJazyk = new QLabel(tr(":: Jazyk"), this);
  LabelJazyk->setObjectName(QStringLiteral("LabelJazyk"));
  umiestni(LabelJazyk, 130, 72, 130, 20);
  LabelJazykPozn = new QLabel(tr("Jazyk sa zmení pri ďalšom spustení programu."), this);
  LabelJazykPozn->setObjectName(QStringLiteral("LabelJazykPozn"));
  QFont drobne = LabelJazykPozn->font();
  // Scaled from the label's own font, so a 10 point font gives a note of 8.5 points.
  drobne.setPointSizeF(drobne.pointSizeF() * 0.85);
  LabelJazykPozn->setFont(drobne);
  umiestni(LabelJazykPozn, 16, 131, 244, 14);
  // Connected only after the list is filled: the first item added becomes current and emits this
  // signal, at a time when LabelJazykPozn does not exist yet.
  connect(jazykCB, &QComboBox::currentIndexChanged, this, bezpecne([this] { ukazPoznamkuJazyka(); }));

  Image4 = new TObrazok(this);
  Label4 = new TPopis(tr(" uložiť"), this);
  Image5 = new TObrazok(this);
  Label2 = new TPopis(tr("zrušiť"), this);
  Image4->setAccessibleName(tr("uložiť"));
  Image5->setAccessibleName(tr("zrušiť"));
  connect(Label4, &TPopis::clicked, this, bezpecne(this, &TForm4::Label4Click));
  connect(Image4, &TObrazok::clicked, this, bezpecne(this, &TForm4::Image4Click));
  connect(Label2, &TPopis::clicked, this, bezpecne(this, &TForm4::zrusitClick));
  connect(Image5, &TObrazok::clicked, this, bezpecne(this, &TForm4::zrusitClick));

  // Runs last because it fills and places the widgets made above.
  FormCreate();
}

void TForm4::FormCreate() {
  vycentrujNaObrazovke(this);
  Label5->setText(tr("Mriežka"));
  Label4->setText(tr(":: Ulož"));
  oblecTlacidlo(Image4, Label4, QRect(16, 94, 130, 37));
  oblecTlacidlo(Image5, Label2, QRect(160, 98, 90, 30), QColor(120, 130, 140));
  mriezka->setChecked(nastavenia_.zobrazMriezku);
  oznacenieCB->setChecked(nastavenia_.zobrazOznacenie);
  nastavVyberJazyka();
}

void TForm4::nastavVyberJazyka() {
  // findData returns -1 for a kept language that is not in the list; max turns that into 0, the
  // first item. The note is refreshed explicitly because setCurrentIndex emits nothing when the
  // index stays the same.
  jazykCB->setCurrentIndex(std::max(0, jazykCB->findData(nacitajJazyk(nastavenia_.pracovnyAdresar))));
  ukazPoznamkuJazyka();
}

// Compared with the language this run uses, not with the saved one, so the note still shows after
// a new language was saved and the dialog reopened.
void TForm4::ukazPoznamkuJazyka() { LabelJazykPozn->setVisible(jazykCB->currentData().toString() != jazykRozhrania()); }

void TForm4::uloz() {
  nastavenia_.zobrazMriezku = mriezka->isChecked();
  nastavenia_.zobrazOznacenie = oznacenieCB->isChecked();
  // Kept at once, outside orbeta.ini; written only when it changed, so an unwritable folder
  // troubles no one who does not switch.
  const QString jazyk = jazykCB->currentData().toString();
  QString chyba;
  // The left side is tested first, so ulozJazyk runs only for a changed language. If it fails, the
  // error is shown, but the two switches stay saved and the callers still hide the dialog.
  if (jazyk != nacitajJazyk(nastavenia_.pracovnyAdresar) && !ulozJazyk(nastavenia_.pracovnyAdresar, jazyk, &chyba))
    zobrazChybu(tr("Jazyk"), chyba);
}

void TForm4::Label4Click() {
  uloz();
  // The callback may be unset, and calling an empty std::function throws.
  if (prekresli) prekresli();
  hide();
}

void TForm4::Image4Click() {
  uloz();
  hide();
}

void TForm4::zrusitClick() {
  mriezka->setChecked(nastavenia_.zobrazMriezku);
  oznacenieCB->setChecked(nastavenia_.zobrazOznacenie);
  nastavVyberJazyka();
  hide();
}

void TForm4::closeEvent(QCloseEvent* e) {
  mriezka->setChecked(nastavenia_.zobrazMriezku);
  oznacenieCB->setChecked(nastavenia_.zobrazOznacenie);
  nastavVyberJazyka();
  e->accept();
}

}  // namespace orb
