/*
 * Paints pictures in code at the size asked for, so no image files are loaded. Each painting
 * function draws on a fresh QPixmap and returns it, keeping nothing between calls. The last
 * function puts the button picture behind a caption label, which it styles and centres over it.
 */
#include "ovladace/obrazky.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "ovladace/ovladace.h"

namespace orb {

QPixmap obrazokTlacidla(int sirka, int vyska, const QColor& farba) {
  QPixmap p(sirka, vyska);
  // A new QPixmap holds undefined pixels, so without this fill the corners outside the rounded
  // frame could show garbage.
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  QLinearGradient prechod(0, 0, 0, vyska);
  prechod.setColorAt(0, farba.lighter(135));
  prechod.setColorAt(1, farba.darker(115));
  g.setBrush(prechod);
  g.setPen(QPen(farba.darker(150), 1));
  // The inset keeps the outline whole: at width 100 the frame runs from 1.5 to 98.5, so its
  // straight sides fill pixel columns 1 and 98 without blurring.
  g.drawRoundedRect(QRectF(1.5, 1.5, sirka - 3, vyska - 3), 6, 6);
  return p;
}

QPixmap obrazokBanera(int sirka, int vyska) {
  QPixmap p(sirka, vyska);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  QLinearGradient prechod(0, 0, sirka, vyska);
  prechod.setColorAt(0, QColor(18, 52, 96));
  prechod.setColorAt(1, QColor(40, 110, 160));
  g.fillRect(p.rect(), prechod);

  const double stred = vyska * 0.55;
  // A wire across the band with a resistor in it and a sine wave above.
  g.setPen(QPen(QColor(187, 230, 250), 2));
  const double r0 = sirka * 0.55, r1 = sirka * 0.75;
  g.drawLine(QPointF(8, stred), QPointF(r0, stred));
  g.drawLine(QPointF(r1, stred), QPointF(sirka - 8, stred));
  g.setBrush(Qt::NoBrush);
  g.drawRect(QRectF(r0, stred - 7, r1 - r0, 14));
  QPainterPath vlna;
  const double sirkaVlny = sirka * 0.45, amplituda = vyska * 0.18;
  for (int x = 0; x <= static_cast<int>(sirkaVlny); ++x) {
    // Half of sirkaVlny is one period, so two waves fit: at sirka 400 the wave is 180 wide and
    // repeats every 90 pixels. At vyska 100 it swings between y 9 and 45, clear of the wire at 55.
    const QPointF bod(12 + x, stred - vyska * 0.28 - amplituda * std::sin(x * 2 * M_PI / (sirkaVlny / 2)));
    if (x == 0) vlna.moveTo(bod); else vlna.lineTo(bod);
  }
  g.setPen(QPen(QColor(255, 200, 60), 2));
  g.drawPath(vlna);
  // Terminals at both ends of the wire.
  g.setBrush(QColor(255, 200, 60));
  g.setPen(Qt::NoPen);
  for (double x : {8.0, sirka - 8.0}) g.drawEllipse(QPointF(x, stred), 4, 4);
  return p;
}

QPixmap obrazokPozadia(int sirka, int vyska) {
  QPixmap p(sirka, vyska);
  QPainter g(&p);
  QLinearGradient prechod(0, 0, 0, vyska);
  prechod.setColorAt(0, QColor(250, 252, 255));
  prechod.setColorAt(1, QColor(214, 236, 248));
  g.fillRect(p.rect(), prechod);
  g.setPen(QColor(170, 200, 220));
  // Starting half a step in lets the dots continue evenly across tiled copies when the size is a
  // multiple of 16.
  for (int y = 8; y < vyska; y += 16)
    for (int x = 8; x < sirka; x += 16) g.drawPoint(x, y);
  return p;
}

QPixmap obrazokVystrahy(int sirka, int vyska) {
  QPixmap p(sirka, vyska);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  // Leaves room for the outer half of the 3-pixel outline, which would otherwise be clipped at the
  // edges.
  const double okraj = 4;
  QPainterPath trojuholnik;
  trojuholnik.moveTo(sirka / 2.0, okraj);
  trojuholnik.lineTo(sirka - okraj, vyska - okraj);
  trojuholnik.lineTo(okraj, vyska - okraj);
  trojuholnik.closeSubpath();
  g.setPen(QPen(QColor(40, 40, 40), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  g.setBrush(QColor(255, 204, 0));
  g.drawPath(trojuholnik);
  // The exclamation mark: a tapering bar and a dot.
  const double x = sirka / 2.0;
  g.setPen(Qt::NoPen);
  g.setBrush(QColor(40, 40, 40));
  QPainterPath ciarka;
  ciarka.moveTo(x - 4, vyska * 0.32);
  ciarka.lineTo(x + 4, vyska * 0.32);
  ciarka.lineTo(x + 2, vyska * 0.70);
  ciarka.lineTo(x - 2, vyska * 0.70);
  ciarka.closeSubpath();
  g.drawPath(ciarka);
  g.drawEllipse(QPointF(x, vyska * 0.81), 3.5, 3.5);
  return p;
}

void oblecTlacidlo(TObrazok* obrazok, TPopis* popis, const QRect& kde, const QColor& farba) {
  obrazok->setPixmap(obrazokTlacidla(kde.width(), kde.height(), farba));
  obrazok->setGeometry(kde);
  obrazok->setCursor(Qt::PointingHandCursor);
  obrazok->nastavPodklad(true);  // the caption is the button
  QPalette pal = popis->palette();
  pal.setColor(QPalette::WindowText, Qt::white);
  popis->setPalette(pal);
  QFont f = popis->font();
  f.setBold(true);
  popis->setFont(f);
  popis->setAlignment(Qt::AlignCenter);
  popis->setCursor(Qt::PointingHandCursor);
  // Measured only after the font is bold, since the hint depends on it.
  const QSize s = popis->sizeHint();
  // Both widgets must share a parent, as kde places both. A 40x16 caption over a 100x30 kde at
  // (10, 20) lands at (40, 27).
  popis->setGeometry(QRect(QPoint(0, 0), s).translated(kde.center() - QRect(QPoint(0, 0), s).center()));
  popis->raise();
}

}  // namespace orb
