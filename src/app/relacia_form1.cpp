#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QTimer>

#include "ovladace/bezpecne.h"
#include "ovladace/obrazky.h"
#include "app/okna.h"
#include "app/orbeta.h"
#include "app/modely.h"
#include "ovladace/ovladace.h"
#include "measuring/uMeasuring.h"
#include "session/relaciamodel.h"
#include "session/sprava.h"
#include "session/uLogin.h"
#include "shared/cvars.h"
#include "shared/hlasenia.h"
#include "web/phpcomm.h"
#include "web/prikazy.h"

namespace orb {

namespace {

const QColor kLimetkova(0, 255, 0);
const QColor kCervena(255, 0, 0);
const QColor kKremova(255, 251, 240);

void nastavFarbu(QWidget* w, const QColor& farba) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, farba);
  w->setPalette(p);
}

// The connect button's face: a plate with a plug on it.
QPixmap obrazokPripojenia(int sirka, int vyska) {
  QPixmap p = obrazokTlacidla(sirka, vyska, QColor(40, 90, 140));
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  const QColor kov(235, 235, 235);
  g.setPen(Qt::NoPen);
  g.setBrush(kov);
  const qreal sx = sirka / 2.0, sy = vyska / 2.0;
  g.drawRoundedRect(QRectF(sx - 9, sy - 6, 12, 12), 3, 3);           // plug body
  g.drawRect(QRectF(sx + 3, sy - 4.5, 6, 2));                       // prongs
  g.drawRect(QRectF(sx + 3, sy + 2.5, 6, 2));
  g.setPen(QPen(kov, 2));
  g.drawLine(QPointF(sx - 9, sy), QPointF(sx - 16, sy));            // cable
  return p;
}

}  // namespace

void TForm1::vytvorHornuListu() {
  // A dark strip behind the top bar, so that the state texts in cream, lime and red read well.
  auto* lista = new QLabel(klientskaPlocha);
  lista->setObjectName(QStringLiteral("hornaLista"));
  lista->setGeometry(199, 0, 930, 28);
  lista->setAutoFillBackground(true);
  QPalette pl = lista->palette();
  pl.setColor(QPalette::Window, QColor(28, 58, 94));
  lista->setPalette(pl);
  lista->setAccessibleName(tr("Horná lišta"));

  Image10 = new TObrazok(klientskaPlocha);
  Image10->setObjectName(QStringLiteral("Image10"));
  umiestni(Image10, 202, 0, 52, 28);
  Image10->setPixmap(obrazokPripojenia(52, 28));
  Image10->setCursor(Qt::PointingHandCursor);
  Image10->setAccessibleName(tr("Pripojenie"));

  QFont tucne = font();
  tucne.setBold(true);

  Label7 = new QLabel(tr("Stav servera:"), klientskaPlocha);
  Label7->move(258, 8);
  Label7->adjustSize();
  nastavFarbu(Label7, kKremova);
  Label8 = new QLabel(klientskaPlocha);
  Label8->setObjectName(QStringLiteral("Label8"));
  // Right after its caption, whatever width the caption takes in the font at hand.
  Label8->setGeometry(Label7->x() + Label7->width() + 6, 8, 180, 14);
  Label8->setFont(tucne);
  nastavFarbu(Label8, kKremova);

  Label31 = new TPopis(tr("Pripojiť"), klientskaPlocha);
  Label31->setObjectName(QStringLiteral("Label31"));
  // The text stands at (522, 8); the margin around it leaves room for the keyboard's focus frame.
  Label31->setGeometry(519, 5, 96, 20);
  Label31->setContentsMargins(3, 3, 3, 3);
  Label31->setFont(tucne);
  Label31->setCursor(Qt::PointingHandCursor);
  Label31->hide();

  Label10 = new QLabel(tr("Zostavajúci čas:"), klientskaPlocha);
  Label10->move(939, 9);
  Label10->adjustSize();
  nastavFarbu(Label10, kKremova);
  Label10->hide();
  Label45 = new QLabel(klientskaPlocha);
  Label45->setObjectName(QStringLiteral("Label45"));
  Label45->setGeometry(1035, 9, 60, 14);
  Label45->setFont(tucne);
  nastavFarbu(Label45, kKremova);
  Label45->hide();

  connect(Image10, &TObrazok::clicked, this, bezpecne(this, &TForm1::connectionClick));
  connect(Label31, &TPopis::clicked, this, bezpecne(this, &TForm1::connectionClick));

  // The session's events; the connections end with the window.
  Relacia& r = relacia_;
  connect(&r, &Relacia::stavZmeneny, this, bezpecne([this] { updateGUI(); }));
  connect(&r, &Relacia::relaciaZacala, this, bezpecne(this, &TForm1::poZaciatkuRelacie));
  connect(&r, &Relacia::relaciaSkoncila, this, bezpecne([this] { poKonciRelacie(); }));
  connect(&merania_, &Merania::zobrazeneZmenene, this, bezpecne(this, &TForm1::poRealnychHodnotach));
  connect(&r, &Relacia::zostavaZmenena, this, bezpecne(this, &TForm1::poZostatku));
  connect(&r, &Relacia::zaznam, this, bezpecne(this, &TForm1::log));
}

void TForm1::updateGUI() {
  const auto& c = cv();
  const int stav = relacia_.stav();
  if (stav < 0 || stav > 4) return;

  const bool meria = stav == 3;
  if (stav != 2 && stav != 4) {
    TypPrvkuComboB->setEnabled(!meria);
    PrvkyListBox->setEnabled(!meria);
    for (QWidget* w : {static_cast<QWidget*>(Label17), static_cast<QWidget*>(Image15), static_cast<QWidget*>(Label21),
                       static_cast<QWidget*>(Image17)})
      w->setEnabled(meria);
  }
  if (meria) {
    Label4->setEnabled(false);
    Label5->setEnabled(false);
    Label11->setEnabled(false);
  }

  switch (stav) {
    case 1:
    case 3:
      Label31->setText(meria ? c.textOdpojit : c.textPripojit);
      nastavFarbu(Label31, meria ? kCervena : kLimetkova);
      Label31->setEnabled(true);
      Label31->show();
      break;
    default:
      Label31->hide();
  }

  switch (stav) {
    case 0: Label8->setText(tr("Zisťujem stav servera ...")); break;
    case 1: Label8->setText(tr("Server voľný")); break;
    case 2: Label8->setText(c.textServerObsadeny); break;
    case 3: Label8->setText(tr("Prebieha meranie")); break;
    case 4: Label8->setText(tr("OFFLINE")); break;
  }
  nastavFarbu(Label8, kKremova);

  if (stav == 1) {
    Label10->hide();
    Label45->hide();
    if (okna().Form2) okna().Form2->hide();
  }
  if (meria && okna().Form2) {
    okna().Form2->show();
    okna().Form2->FormActivate();
  }
  povolZdroje(meria);
  obnovHodnotyNaScheme();  // the boxes on the schema come and go with the measuring state
}

void TForm1::povolZdroje(bool zapnut) {
  // The wish fields of the sources 1..6 (U1 U2 U3 Us1 Us2 Us3).
  QLineEdit* const polia[siete::kZdrojov + 1] = {nullptr, Edit1, Edit6, Edit3, Edit7, Edit10, Edit12};
  // Outside a session the fields set the sources for the prediction (app/predpoved_form1.cpp).
  if (!zapnut && predpovedNaScheme()) zapnut = true;
  for (int i = 1; i <= siete::kZdrojov; ++i) {
    if (!zapnut) {
      polia[i]->setEnabled(false);
    } else if (cv().pouzitePrvky[siete::idSlotu(siete::Skupina::Zdroj, i)] != 0) {
      polia[i]->setEnabled(true);
    } else {
      // A source that has left the schema: its field is emptied, so nothing stale waits in it.
      polia[i]->setEnabled(false);
      polia[i]->clear();
    }
  }
}

void TForm1::connectionClick() {
  if (relacia_.meria()) {
    OdpojKlienta();
    return;
  }
  if (auto* f = okna().Form3) {
    f->FormCreate();
    f->show();
    f->activateWindow();
  }
}

void TForm1::poZaciatkuRelacie() {
  // The granted login: the session's windows and the countdown.
  if (okna().Form2) okna().Form2->show();
  Label10->show();
  Label45->show();
  Label4->setEnabled(false);
  Label5->setEnabled(false);
  Label11->setEnabled(false);
  // The label shows the granted time at once: a "00:00" left from an earlier session must not
  // end this one.
  Label45->setText(formatCasu(relacia_.zostava()));
  odpocetZobrazeny = true;
  updateGUI();
  poziadajPredpoved();  // in a session, for the settings sent
}

void TForm1::OdpojKlienta() {
  if (!relacia_.meria()) return;
  relacia_.ukonci();
}

void TForm1::poKonciRelacie() {
  auto& c = cv();
  if (okna().Form3) okna().Form3->hide();
  if (okna().Form2) okna().Form2->hide();
  Label10->hide();
  Label45->hide();
  Label45->clear();
  odpocetZobrazeny = false;
  Label31->setText(c.textPripojit);
  nastavFarbu(Label31, kLimetkova);
  vymazZobrazene();
  for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11, Edit12})
    e->clear();
  if (okna().Form2) okna().Form2->ClearFields();
  zabudniVypnutia();
  obnovPanelUlohy();  // no live check without a session
  obnovHodnotyNaScheme();
  poziadajPredpoved();  // for the fields again
}

void TForm1::RestartSpojenia() {
  relacia_.restart();
  updateGUI();
}

// Every reading, the wattmeters' too: nothing of an ended session stays shown.
void TForm1::vymazZobrazene() { merania_.vymazZobrazene(); }

void TForm1::Timer3stavServeraTimer() { relacia_.tikPollu(); }

void TForm1::poRealnychHodnotach() {
  // The instruments window shows the reading from the model's signal itself.
  skontrolujZdroje();
  obnovHodnotyNaScheme();
  obnovPanelUlohy();
}

void TForm1::Timer1Timer() { relacia_.tikOdpoctu(); }

void TForm1::poZostatku(int sekundy) {
  Label45->setText(formatCasu(sekundy));
  zobrazenieNameranychUdajov();
}

void TForm1::Timer4Timer() {
  // The countdown on the screen has reached "00:00".
  if (odpocetZobrazeny && relacia_.zostava() == 0 && relacia_.meria())
    relacia_.ukonci(KoniecRelacie::CasVyprsal);
}

void TForm1::Retartspojenia1Click() {
  // Asked for by the user: if the laboratory still cannot be reached, say so once more.
  cv().vypadokOhlaseny = false;
  if (relacia_.meria())
    RestartMerania();
  else
    RestartSpojenia();
  if (!katalogNacitany) nacitajKatalog();
}

void TForm1::RestartMerania() { relacia_.restartMerania(); }

}  // namespace orb
