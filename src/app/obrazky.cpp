/*
 * Paints a button face on a transparent pixmap, deriving its shading and outline from one colour.
 */
#include "app/obrazky.h"

#include <QLinearGradient>
#include <QPainter>

namespace orb {

QPixmap obrazokTlacidla(int sirka, int vyska, const QColor& farba) {
  QPixmap p(sirka, vyska);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  QLinearGradient prechod(0, 0, 0, vyska);
  prechod.setColorAt(0, farba.lighter(135));
  prechod.setColorAt(1, farba.darker(115));
  g.setBrush(prechod);
  g.setPen(QPen(farba.darker(150), 1));
  // At width 100 the outline is centred on 1.5 and 98.5, so its 1-pixel stroke covers whole
  // pixels.
  g.drawRoundedRect(QRectF(1.5, 1.5, sirka - 3, vyska - 3), 6, 6);
  return p;
}

}  // namespace orb
