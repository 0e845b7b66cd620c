/*
 * Builds a small fixed-size window with the program's name and version, placed by pixel
 * coordinates over two pictures. The constructor creates everything and centres the window. The Ok
 * button, Enter and closing all hide it, so the same object can be shown again.
 */
#include "app/uAbout.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>

#include "ovladace/bezpecne.h"
#include "app/dialogy.h"
#include "ovladace/obrazky.h"
#include "ovladace/ovladace.h"

namespace orb {

namespace {

// A centred text row across the 258 px width; its translucent background lets the picture beneath
// show through.
QLabel* riadok(QWidget* rodic, const QString& text, int y, int vyska) {
  auto* l = new QLabel(text, rodic);
  l->setAlignment(Qt::AlignCenter);
  l->setAttribute(Qt::WA_TranslucentBackground);
  umiestni(l, 0, y, 258, vyska);
  return l;
}

}  // namespace

TForm5::TForm5(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("TForm5"));
  setWindowTitle(tr("O programe"));
  pripravDialog(this, 258, 242, false);
  setFocusPolicy(Qt::StrongFocus);

  // Sibling widgets stack in order of creation, so the pictures come first to lie under the texts.
  // Together they reach 79 + 166 = 245 px, slightly past the 242 px asked for the window.
  Image1 = new TObrazok(this);
  Image1->setPixmap(obrazokBanera(262, 79));
  umiestni(Image1, 0, 0, 262, 79);
  Image1->setAccessibleName(tr("Logo ORBETA"));
  Image3 = new TObrazok(this);
  Image3->setPixmap(obrazokPozadia(262, 166));
  umiestni(Image3, 0, 79, 262, 166);
  Image3->setAccessibleName(tr("Pozadie"));

  Label2 = riadok(this, tr("Orbetix"), 86, 30);
  QFont f = Label2->font();
  f.setBold(true);
  f.setPointSizeF(f.pointSizeF() * 1.6);
  Label2->setFont(f);
  Label4 = riadok(this, tr("Vzdialené meracie laboratórium"), 118, 16);
  Label6 = riadok(this, tr("elektrických obvodov"), 134, 16);
  Label1 = riadok(this, tr("verzia: 3.0 (2015)"), 154, 16);
  Label5 = riadok(this, QStringLiteral("www.orbeta.example"), 170, 16);
  Label5->setTextFormat(Qt::PlainText);

  Image4 = new TObrazok(this);
  Label3 = new TPopis(tr("Ok"), this);
  // Integer division puts the button at x = (258 - 99) / 2 = 79. Picture and caption are separate
  // widgets, so both are connected to OkClick.
  oblecTlacidlo(Image4, Label3, QRect((258 - 99) / 2, 190, 99, 47));
  Image4->setAccessibleName(tr("Ok"));
  connect(Image4, &TObrazok::clicked, this, bezpecne(this, &TForm5::OkClick));
  connect(Label3, &TPopis::clicked, this, bezpecne(this, &TForm5::OkClick));
  FormCreate();
}

void TForm5::FormCreate() { vycentrujNaObrazovke(this); }

void TForm5::OkClick() { hide(); }

// Return and the keypad's Enter act like Ok; other keys go to the base class.
void TForm5::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
    hide();
  else
    QWidget::keyPressEvent(e);
}

void TForm5::closeEvent(QCloseEvent* e) {
  hide();
  e->accept();
}

}  // namespace orb
