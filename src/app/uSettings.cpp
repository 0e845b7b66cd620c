#include "app/uSettings.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>

#include "app/bezpecne.h"
#include "app/dialogy.h"
#include "app/obrazky.h"
#include "app/okna.h"
#include "app/orbeta.h"
#include "app/ovladace.h"
#include "shared/cvars.h"

namespace orb {

TForm4::TForm4(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("TForm4"));
  setWindowTitle(QStringLiteral("Nastavenia"));
  pripravDialog(this, 266, 145, true);

  mriezka = new QCheckBox(this);
  mriezka->setObjectName(QStringLiteral("mriezka"));
  umiestni(mriezka, 24, 22, 20, 20);
  mriezka->setAccessibleName(QStringLiteral("Mriežka"));
  Label5 = new QLabel(QStringLiteral(":: Mriežka"), this);
  umiestni(Label5, 48, 22, 180, 20);
  oznacenieCB = new QCheckBox(QStringLiteral(" "), this);
  oznacenieCB->setObjectName(QStringLiteral("oznacenieCB"));
  umiestni(oznacenieCB, 24, 52, 20, 20);
  oznacenieCB->setAccessibleName(QStringLiteral("Označenie"));
  Label6 = new QLabel(QStringLiteral(":: Označenie"), this);
  umiestni(Label6, 48, 52, 180, 20);

  Image4 = new TObrazok(this);
  Label4 = new TPopis(QStringLiteral(" uložiť"), this);
  Image5 = new TObrazok(this);
  Label2 = new TPopis(QStringLiteral("zrušiť"), this);
  Image4->setAccessibleName(QStringLiteral("uložiť"));
  Image5->setAccessibleName(QStringLiteral("zrušiť"));
  connect(Label4, &TPopis::clicked, this, bezpecne(this, &TForm4::Label4Click));
  connect(Image4, &TObrazok::clicked, this, bezpecne(this, &TForm4::Image4Click));
  connect(Label2, &TPopis::clicked, this, bezpecne(this, &TForm4::zrusitClick));
  connect(Image5, &TObrazok::clicked, this, bezpecne(this, &TForm4::zrusitClick));

  prekresli = [] {
    if (auto* f = okna().Form1) f->prekresliCanvas();
  };
  FormCreate();
}

void TForm4::FormCreate() {
  vycentrujNaObrazovke(this);
  Label5->setText(QStringLiteral("Mriežka"));
  Label4->setText(QStringLiteral(":: Ulož"));
  oblecTlacidlo(Image4, Label4, QRect(16, 94, 130, 37));
  oblecTlacidlo(Image5, Label2, QRect(160, 98, 90, 30), QColor(120, 130, 140));
  mriezka->setChecked(cv().zobrazMriezku);
  oznacenieCB->setChecked(cv().zobrazOznacenie);
}

void TForm4::uloz() {
  cv().zobrazMriezku = mriezka->isChecked();
  cv().zobrazOznacenie = oznacenieCB->isChecked();
}

void TForm4::Label4Click() {
  uloz();
  if (prekresli) prekresli();
  hide();
}

void TForm4::Image4Click() {
  uloz();
  hide();
}

void TForm4::zrusitClick() {
  mriezka->setChecked(cv().zobrazMriezku);
  oznacenieCB->setChecked(cv().zobrazOznacenie);
  hide();
}

void TForm4::closeEvent(QCloseEvent* e) {
  mriezka->setChecked(cv().zobrazMriezku);
  oznacenieCB->setChecked(cv().zobrazOznacenie);
  e->accept();
}

}  // namespace orb
