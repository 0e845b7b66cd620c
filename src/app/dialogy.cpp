#include "app/dialogy.h"

#include <QGuiApplication>
#include <QScreen>

namespace orb {

void pripravDialog(QWidget* okno, int sirka, int vyska, bool sedyPanel) {
  okno->setFixedSize(sirka, vyska);
  if (sedyPanel) {
    QPalette pal = okno->palette();
    pal.setColor(QPalette::Window, QColor(248, 248, 248));
    okno->setPalette(pal);
    okno->setAutoFillBackground(true);
  }
}

void vycentruj(QWidget* okno, const QRect& oblast) {
  okno->move(oblast.left() + (oblast.width() - okno->width()) / 2,
             oblast.top() + (oblast.height() - okno->height()) / 2);
}

void vycentrujNaObrazovke(QWidget* okno) {
  if (QScreen* s = QGuiApplication::primaryScreen()) vycentruj(okno, s->geometry());
}

}  // namespace orb
