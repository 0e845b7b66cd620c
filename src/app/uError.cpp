/*
 * Builds one small always-on-top message window that is filled anew for each message. The
 * constructor makes the widgets and ends with FormCreate, which sets default texts and dresses the
 * button. After that zobraz positions and shows the window if it is hidden, then replaces the
 * title and text. The button and Enter only hide it, so the same widgets serve the next message.
 */
#include "app/uError.h"

#include <QKeyEvent>
#include <QLabel>

#include <algorithm>

#include "ovladace/bezpecne.h"
#include "app/dialogy.h"
#include "ovladace/obrazky.h"
#include "ovladace/ovladace.h"

namespace orb {

namespace {
constexpr int kSirkaTextu = 183;
constexpr int kVyskaTextu = 39;
}  // namespace

TForm6::TForm6(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("TForm6"));
  setWindowTitle(tr("Chyba"));
  pripravDialog(this, 300, 156, true);
  setFocusPolicy(Qt::StrongFocus);

  Image1 = new TObrazok(this);
  Image1->setPixmap(obrazokVystrahy(78, 77));
  umiestni(Image1, 10, 14, 78, 77);
  Image1->setAccessibleName(tr("Výstraha"));
  Label2 = new QLabel(tr("Chyba č.1"), this);
  QFont f = Label2->font();
  f.setBold(true);
  Label2->setFont(f);
  Label2->setTextFormat(Qt::PlainText);
  umiestni(Label2, 100, 18, 190, 18);
  Label4 = new QLabel(this);
  Label4->setTextFormat(Qt::PlainText);
  Label4->setWordWrap(true);
  Label4->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  Image5 = new TObrazok(this);
  Label3 = new TPopis(tr(":: Zavrieť"), this);
  Image5->setAccessibleName(tr("Zavrieť"));
  connect(Image5, &TObrazok::clicked, this, bezpecne(this, &TForm6::zavrietClick));
  connect(Label3, &TPopis::clicked, this, bezpecne(this, &TForm6::zavrietClick));
  // Has to come last: FormCreate writes into Label2, Label3, Label4 and Image5, which must exist
  // by then.
  FormCreate();
}

void TForm6::FormCreate() {
  vycentrujNaObrazovke(this);
  Label2->setText(tr("Chyba č. 1"));
  nastavText(tr("Obráťte sa na autorov programu. Program pravdepodobne skončí svoju činnosť."));
  Label3->setText(tr(":: Zatvoriť"));
  oblecTlacidlo(Image5, Label3, QRect(150, 104, 96, 40));
}

void TForm6::nastavText(const QString& text) {
  // The text is set before the height is measured, since heightForWidth answers for the current
  // text. A text needing 20 keeps the minimum of 39, one needing 65 gets 65.
  Label4->setText(text);
  // A long text grows downwards under the button and past the window's edge; the window
  // keeps its size and the button stays on top, clickable.
  const int vyska = std::max(kVyskaTextu, Label4->heightForWidth(kSirkaTextu));
  umiestni(Label4, 100, 42, kSirkaTextu, vyska);
  Label4->lower();
}

void TForm6::zobraz(const QString& titulok, const QString& text) {
  if (!isVisible()) {
    const QWidget* hlavne = hlavneOkno;
    if (hlavne && hlavne->isVisible())
      vycentruj(this, hlavne->frameGeometry());
    else
      vycentrujNaObrazovke(this);
    show();
    raise();
    activateWindow();
  }
  // Filled even when the window is already open, so a newer message replaces the one on screen.
  Label2->setText(titulok);
  nastavText(text);
}

void TForm6::zavrietClick() { hide(); }

void TForm6::keyPressEvent(QKeyEvent* e) {
  // Qt reports the main Return key and the keypad's Enter as different keys, so both are tested.
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
    hide();
  else
    QWidget::keyPressEvent(e);
}

}  // namespace orb
