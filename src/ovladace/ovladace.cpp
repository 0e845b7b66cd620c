#include "ovladace/ovladace.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

namespace orb {

namespace {
void zaregistrujPristupnost();
}  // namespace

TObrazok::TObrazok(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  zaregistrujPristupnost();
}

void TObrazok::nastavPodklad(bool podklad) {
  podklad_ = podklad;
  // An interface made already (a name set announces itself) is made anew, hidden or not as the
  // picture is now.
  if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(this))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(i));
}

void TObrazok::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) stlaceny_ = true;
  QLabel::mousePressEvent(e);
}

void TObrazok::mouseReleaseEvent(QMouseEvent* e) {
  const bool klik = stlaceny_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
  stlaceny_ = false;
  if (!isEnabled()) return;
  if (rect().contains(e->position().toPoint())) emit released();
  if (klik) emit clicked();
}

void TObrazok::mouseDoubleClickEvent(QMouseEvent* e) {
  if (isEnabled() && e->button() == Qt::LeftButton) emit doubleClicked();
  QLabel::mouseDoubleClickEvent(e);
}

namespace {

// ":: Prihlásiť ::" is read as "Prihlásiť": the colons are ornament.
QString menoPopisu(const QString& text) {
  qsizetype z = 0, k = text.size();
  while (z < k && (text[z] == QLatin1Char(':') || text[z].isSpace())) ++z;
  while (k > z && (text[k - 1] == QLatin1Char(':') || text[k - 1].isSpace())) --k;
  return text.mid(z, k - z);
}

// What assistive technology sees of a caption: a push button named by its text.
class PristupnyPopis : public QAccessibleWidget {
 public:
  explicit PristupnyPopis(TPopis* p) : QAccessibleWidget(p, QAccessible::Button) { addControllingSignal("clicked()"); }
  QString text(QAccessible::Text t) const override {
    auto* p = static_cast<TPopis*>(widget());
    if (t == QAccessible::Name) return p->accessibleName().isEmpty() ? menoPopisu(p->text()) : p->accessibleName();
    return QAccessibleWidget::text(t);
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& akcia) override {
    if (akcia == pressAction()) static_cast<TPopis*>(widget())->klikni();
  }
};

// A picture under a caption: no name, no role of its own, not shown to assistive technology.
class SkrytyPodklad : public QAccessibleWidget {
 public:
  explicit SkrytyPodklad(TObrazok* o) : QAccessibleWidget(o, QAccessible::Client) {}
  QString text(QAccessible::Text) const override { return {}; }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.invisible = true;
    s.focusable = false;
    return s;
  }
};

QAccessibleInterface* pristupnostPopisu(const QString&, QObject* o) {
  if (auto* p = qobject_cast<TPopis*>(o)) return new PristupnyPopis(p);
  if (auto* p = qobject_cast<TObrazok*>(o); p && p->podklad()) return new SkrytyPodklad(p);
  return nullptr;
}

void zaregistrujPristupnost() {
  static const bool zaregistrovane = (QAccessible::installFactory(pristupnostPopisu), true);
  (void)zaregistrovane;
}

}  // namespace

TPopis::TPopis(const QString& text, QWidget* parent) : QLabel(text, parent) {
  setAttribute(Qt::WA_TranslucentBackground);
  setAutoFillBackground(false);
  setFocusPolicy(Qt::TabFocus);
  zaregistrujPristupnost();
}

void TPopis::changeEvent(QEvent* e) {
  QLabel::changeEvent(e);
  // A label that takes the focus draws its text as a document, in the palette's Text colour: it
  // follows the caption's own WindowText, so the caption looks as it did before it took focus.
  if (e->type() != QEvent::PaletteChange || zrkadli_) return;
  QPalette p = palette();
  bool zmena = false;
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    if (p.color(g, QPalette::Text) == p.color(g, QPalette::WindowText)) continue;
    p.setColor(g, QPalette::Text, p.color(g, QPalette::WindowText));
    zmena = true;
  }
  if (!zmena) return;
  zrkadli_ = true;
  setPalette(p);
  zrkadli_ = false;
}

void TPopis::klikni() {
  if (isEnabled()) emit clicked();
}

void TPopis::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (!e->isAutoRepeat()) klikni();
      e->accept();
      return;
    default:
      QLabel::keyPressEvent(e);
  }
}

void TPopis::focusInEvent(QFocusEvent* e) {
  // A dialog that opens gives the focus to its first caption: that is no keyboard user's
  // doing, so no frame until Tab; a window active again shows what it showed before.
  const Qt::FocusReason r = e->reason();
  if (r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::ShortcutFocusReason) ramcek_ = true;
  else if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason) ramcek_ = false;
  QLabel::focusInEvent(e);
}

void TPopis::focusOutEvent(QFocusEvent* e) {
  if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason) ramcek_ = false;
  QLabel::focusOutEvent(e);
}

void TPopis::paintEvent(QPaintEvent* e) {
  QLabel::paintEvent(e);
  if (!hasFocus() || !ramcek_) return;
  // Black outside, white inside: one of the two lines stands out on any caption's colours and
  // any picture (a line in the caption's own colour vanished on a light or busy one).
  QPainter p(this);
  p.setPen(QPen(Qt::black, 1));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  p.setPen(QPen(Qt::white, 1));
  p.drawRect(rect().adjusted(1, 1, -2, -2));
}

void TPopis::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) stlaceny_ = true;
  QLabel::mousePressEvent(e);
}

void TPopis::mouseReleaseEvent(QMouseEvent* e) {
  const bool klik = stlaceny_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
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
  // The field reports the changed text to assistive technology itself (a text update event).
  if (pole->text() != text) pole->setText(text);
}

}  // namespace orb
