#include "session/hornalista.h"

#include <QLabel>
#include <QPainter>

#include "ovladace/bezpecne.h"
#include "ovladace/obrazky.h"
#include "ovladace/ovladace.h"
#include "session/relaciamodel.h"
#include "session/sprava.h"
#include "shared/cvars.h"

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

HornaLista::HornaLista(QWidget* klientskaPlocha, Relacia& relacia, const TextyRozhrania& texty)
    : QObject(klientskaPlocha), relacia_(relacia), texty_(texty) {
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

  QFont tucne = klientskaPlocha->font();
  tucne.setBold(true);

  Label7 = new QLabel(tr("Stav servera:"), klientskaPlocha);
  Label7->setObjectName(QStringLiteral("Label7"));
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
  Label10->setObjectName(QStringLiteral("Label10"));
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

  connect(Image10, &TObrazok::clicked, this, bezpecne(this, &HornaLista::connectionClick));
  connect(Label31, &TPopis::clicked, this, bezpecne(this, &HornaLista::connectionClick));

  // The bar's own part of the session's events; the window wires the rest after these.
  connect(&relacia_, &Relacia::relaciaZacala, this, bezpecne(this, &HornaLista::poZaciatkuRelacie));
  connect(&relacia_, &Relacia::relaciaSkoncila, this, bezpecne([this] { poKonciRelacie(); }));
  connect(&relacia_, &Relacia::zostavaZmenena, this, bezpecne(this, &HornaLista::poZostatku));
}

void HornaLista::updateGUI() {
  const auto& c = texty_;
  const int stav = relacia_.stav();
  if (stav < 0 || stav > 4) return;
  const bool meria = stav == 3;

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
  }
}

void HornaLista::connectionClick() {
  if (relacia_.meria()) {
    OdpojKlienta();
    return;
  }
  emit prihlasenieZiadane();
}

void HornaLista::OdpojKlienta() {
  if (!relacia_.meria()) return;
  relacia_.ukonci();
}

void HornaLista::poZaciatkuRelacie() {
  Label10->show();
  Label45->show();
  // The label shows the granted time at once: a "00:00" left from an earlier session must not
  // end this one.
  Label45->setText(formatCasu(relacia_.zostava()));
  odpocetZobrazeny_ = true;
}

void HornaLista::poKonciRelacie() {
  Label10->hide();
  Label45->hide();
  Label45->clear();
  odpocetZobrazeny_ = false;
  Label31->setText(texty_.textPripojit);
  nastavFarbu(Label31, kLimetkova);
}

void HornaLista::poZostatku(int sekundy) { Label45->setText(formatCasu(sekundy)); }

void HornaLista::Timer4Timer() {
  // The countdown on the screen has reached "00:00".
  if (odpocetZobrazeny_ && relacia_.zostava() == 0 && relacia_.meria()) relacia_.ukonci(KoniecRelacie::CasVyprsal);
}

void HornaLista::nastavTexty() {
  Label31->setText(tr("Server obsadený"));
  Label10->setText(tr("Zostavajúci čas"));
  Label31->setEnabled(false);
}

}  // namespace orb
