#include "editor/plocha.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include "shared/cvars.h"

namespace orb {

TPlocha::TPlocha(QWidget* parent)
    : QWidget(parent), obraz_(kSirkaPlochy, kVyskaPlochy, QImage::Format_RGB32) {
  setObjectName(QStringLiteral("Plocha"));
  obraz_.fill(Qt::white);
  setFixedSize(kSirkaPlochy, kVyskaPlochy);
  setMouseTracking(true);  // the nets under the resting mouse are shown
}

void TPlocha::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, obraz_);
}

void TPlocha::mousePressEvent(QMouseEvent* e) {
  const QPoint b = e->position().toPoint();
  if (e->button() == Qt::LeftButton) lavyStlaceny_ = true;
  if (naStlacenie) naStlacenie(e->button(), b.x(), b.y());
}

void TPlocha::mouseReleaseEvent(QMouseEvent* e) {
  // The widget holds the mouse while a button is down, so the release arrives even outside it.
  const QPoint b = e->position().toPoint();
  const bool klik = lavyStlaceny_ && e->button() == Qt::LeftButton && rect().contains(b);
  if (e->button() == Qt::LeftButton) lavyStlaceny_ = false;
  if (naUvolnenie) naUvolnenie(e->button(), b.x(), b.y());
  if (klik && naKlik) naKlik();
}

void TPlocha::mouseMoveEvent(QMouseEvent* e) {
  const QPoint b = e->position().toPoint();
  if (naPohyb) naPohyb(b.x(), b.y());
}

void TPlocha::leaveEvent(QEvent*) {
  if (naOdchod) naOdchod();
}

bool jeRezimUmiestnovania() {
  const QCursor* c = QApplication::overrideCursor();
  return c && c->shape() == Qt::PointingHandCursor;
}

void zapniRezimUmiestnovania() {
  if (!jeRezimUmiestnovania()) QApplication::setOverrideCursor(Qt::PointingHandCursor);
}

void vypniRezimUmiestnovania() {
  if (jeRezimUmiestnovania()) QApplication::restoreOverrideCursor();
}

}  // namespace orb
