/*
 * Turns a label's mouse events into button-like signals: a flag remembers the left press, and a
 * left release inside the label completes the click. The helpers at the end place widgets and show
 * readings.
 */
#include "app/ovladace.h"

#include <QLineEdit>
#include <QMouseEvent>

namespace orb {

TObrazok::TObrazok(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TObrazok::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) stlaceny_ = true;
  QLabel::mousePressEvent(e);
}

void TObrazok::mouseReleaseEvent(QMouseEvent* e) {
  const bool klik = stlaceny_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
  stlaceny_ = false;
  if (!isEnabled()) return;
  // A right-button release emits released alone; a left click emits released first, then clicked.
  if (rect().contains(e->position().toPoint())) emit released();
  if (klik) emit clicked();
}

void TObrazok::mouseDoubleClickEvent(QMouseEvent* e) {
  if (isEnabled() && e->button() == Qt::LeftButton) emit doubleClicked();
  // The base handler calls mousePressEvent, which sets stlaceny_ again, so a full double click
  // gives clicked, doubleClicked, clicked.
  QLabel::mouseDoubleClickEvent(e);
}

TPopis::TPopis(const QString& text, QWidget* parent) : QLabel(text, parent) {
  setAttribute(Qt::WA_TranslucentBackground);
  setAutoFillBackground(false);
}

void TPopis::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) stlaceny_ = true;
  QLabel::mousePressEvent(e);
}

void TPopis::mouseReleaseEvent(QMouseEvent* e) {
  const bool klik = stlaceny_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
  // Cleared before the signal, so a slot that runs its own event loop finds no press pending.
  stlaceny_ = false;
  if (klik && isEnabled()) emit clicked();
}

void TPopis::mouseDoubleClickEvent(QMouseEvent* e) {
  if (isEnabled() && e->button() == Qt::LeftButton) emit doubleClicked();
  QLabel::mouseDoubleClickEvent(e);
}

void umiestni(QWidget* w, int x, int y, int sirka, int vyska) { w->setGeometry(x, y, sirka, vyska); }

void poleCitania(QLineEdit* pole) {
  pole->setReadOnly(true);
  pole->setFocusPolicy(Qt::StrongFocus);
}

void zobrazCitanie(QLineEdit* pole, const QString& text) {
  // setText drops the selection and moves the cursor to the end even for equal text.
  if (pole->text() != text) pole->setText(text);
}

}  // namespace orb
