/*
 * Shows a stored picture of the schema and makes it usable by mouse, keyboard and screen reader.
 * Painting copies the picture and adds the cell frames on top, while input handlers pass events on
 * through optional callbacks, so deciding what a click or Enter does is left to the callbacks'
 * owner. For assistive technology the canvas is a list whose items are created on request and read
 * their text from one shared cache of lines. That cache notices changed placements by itself, but
 * changed catalogue data needs a call to ohlasZmenu. Placing mode is kept in the application's
 * override cursor, not in the canvas.
 */
#include "editor/plocha.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <algorithm>
#include <map>

#include "schema/schema.h"
#include "schema/zapojenie.h"
#include "shared/cvars.h"

namespace orb {

namespace {

QRect obdlznikBunky(int bunka) { return {xBunky(bunka), yBunky(bunka), kBunkaPx, kBunkaPx}; }

// The lines of the schema in words, made once per state of the list: a screen reader reads the
// canvas's items one by one, and each line needs the nets of the whole schema.
struct PopisPlochy {
  // The placements the lines were made from, counted from 0, while the document counts its slots
  // from 1.
  std::vector<umiestnenie> sloty;
  bool platny = false;
  std::vector<QString> riadky;
};
// One cache serves the whole process, so the placements stored in it, not the identity of a
// document, decide whether it still fits.
PopisPlochy& popisPlochy() {
  static PopisPlochy p;
  return p;
}
// Line i describes slot i + 1. The returned reference is into the cache, and a later call may
// refill it, so callers use it at once and do not keep it.
const std::vector<QString>& riadkyPlochy(const DokumentSchemy& d) {
  const int n = std::clamp(d.pocet(), 0, kPocetBuniek);
  PopisPlochy& p = popisPlochy();
  // The sizes are compared first, so std::equal runs over exactly n slots on both sides. Catalogue
  // texts take no part in the comparison, which is why platny exists beside it.
  const bool rovnake = static_cast<int>(p.sloty.size()) == n &&
                      std::equal(p.sloty.begin(), p.sloty.end(), d.sloty().begin() + 1);
  if (!p.platny || !rovnake) {
    p.sloty.assign(d.sloty().begin() + 1, d.sloty().begin() + 1 + n);
    p.riadky = popisUmiestneni(d);
    p.platny = true;
  }
  return p.riadky;
}

// One placement of the schema as assistive technology sees it: an item of the canvas's list.
class PolozkaSchemy : public QAccessibleInterface {
 public:
  // The index counts from 0, so item 0 stands for sloty()[1]. The guarded pointer turns null when
  // the canvas is destroyed, and the methods that use it test it first.
  PolozkaSchemy(TPlocha* p, int index) : plocha_(p), index_(index) {}
  // An item goes stale when the schema shrinks: with 3 lines left, index 3 is no longer valid.
  bool isValid() const override {
    return plocha_ && index_ < static_cast<int>(riadkyPlochy(plocha_->schema()).size());
  }
  // A placement has no QObject of its own, so Qt cannot find its interface through one; child()
  // registers it by hand instead.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return plocha_ ? plocha_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(plocha_.data()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Description) {
      if (!plocha_ || !plocha_->popisHodnoty || index_ + 1 > plocha_->schema().pocet()) return {};
      return plocha_->popisHodnoty(plocha_->schema().sloty()[index_ + 1].idPrvku);
    }
    if (t != QAccessible::Name || !plocha_) return {};
    const std::vector<QString>& r = riadkyPlochy(plocha_->schema());
    return index_ < static_cast<int>(r.size()) ? r[index_] : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  // Given in screen coordinates, as Qt expects, and covering the placement's own cell. A placement
  // off the grid has an empty rectangle.
  QRect rect() const override {
    if (!plocha_ || index_ + 1 > plocha_->schema().pocet()) return {};
    const int b = plocha_->schema().sloty()[index_ + 1].bunka;
    if (!siete::jeNaMriezke(b)) return {};
    return QRect(plocha_->mapToGlobal(obdlznikBunky(b).topLeft()), QSize(kBunkaPx, kBunkaPx));
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.readOnly = true;
    return s;
  }

 private:
  QPointer<TPlocha> plocha_;
  int index_;
};

// The canvas for assistive technology: a list named "Schéma" and the cursor's cell, its
// placements as items in list order, the whole schema in words as its description.
class PristupnaPlocha : public QAccessibleWidget {
 public:
  explicit PristupnaPlocha(TPlocha* p) : QAccessibleWidget(p, QAccessible::List) {}
  // The items were registered by id in child(), so they are released by id here; nothing else in
  // this class removes them.
  ~PristupnaPlocha() override {
    for (const auto& [index, id] : deti_) QAccessible::deleteAccessibleInterface(id);
  }
  QString text(QAccessible::Text t) const override {
    auto* p = static_cast<TPlocha*>(widget());
    if (t == QAccessible::Name)
      return QCoreApplication::translate("orb::TPlocha", "Schéma, ") + popisBunky(p->schema(), p->kurzor());
    if (t == QAccessible::Description) return popisZapojenia(p->schema());
    return QAccessibleWidget::text(t);
  }
  int childCount() const override {
    return static_cast<int>(riadkyPlochy(static_cast<TPlocha*>(widget())->schema()).size());
  }
  // An item is made at the first request and found by its id afterwards, so the same index keeps
  // giving the same interface. When the list shrinks, higher entries stay in the map, but the
  // range check hides them until the list grows again.
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    auto it = deti_.find(index);
    if (it == deti_.end()) {
      auto* d = new PolozkaSchemy(static_cast<TPlocha*>(widget()), index);
      it = deti_.emplace(index, QAccessible::registerAccessibleInterface(d)).first;
    }
    return QAccessible::accessibleInterface(it->second);
  }
  int indexOfChild(const QAccessibleInterface* d) const override {
    for (const auto& [index, id] : deti_)
      if (QAccessible::accessibleInterface(id) == d) return index;
    return -1;
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

 private:
  // Mutable because the const child() fills it on demand.
  mutable std::map<int, QAccessible::Id> deti_;
};

// Null for other objects lets Qt go on to its other factories.
QAccessibleInterface* pristupnostPlochy(const QString&, QObject* o) {
  if (auto* p = qobject_cast<TPlocha*>(o)) return new PristupnaPlocha(p);
  return nullptr;
}

}  // namespace

TPlocha::TPlocha(const DokumentSchemy& schema, QWidget* parent)
    : QWidget(parent), schema_(schema), obraz_(kSirkaPlochy, kVyskaPlochy, QImage::Format_RGB32) {
  setObjectName(QStringLiteral("Plocha"));
  obraz_.fill(Qt::white);
  setFixedSize(kSirkaPlochy, kVyskaPlochy);
  setMouseTracking(true);  // the nets under the resting mouse are shown
  setFocusPolicy(Qt::TabFocus);
  // The static initializer runs once, so further canvases do not install the factory again.
  static const bool zaregistrovane = (QAccessible::installFactory(pristupnostPlochy), true);
  (void)zaregistrovane;
}

void TPlocha::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, obraz_);
  if (!hasFocus()) return;
  // A move's start dashed, the cursor solid; two pixels inside the cell, over the grid lines.
  if (presun_ > 0) {
    p.setPen(QPen(QColor(200, 0, 0), 2, Qt::DashLine));
    p.drawRect(obdlznikBunky(presun_).adjusted(2, 2, -2, -2));
  }
  p.setPen(QPen(QColor(0, 90, 220), 2));
  p.drawRect(obdlznikBunky(kurzor_).adjusted(1, 1, -1, -1));
}

// Does not call naKurzor, so a cursor set by the program is not reported back as a key move;
// keyPressEvent makes that call itself. Out-of-range cells are clamped, 0 becoming 1.
void TPlocha::nastavKurzor(int bunka) {
  bunka = std::clamp(bunka, 1, kPocetBuniek);
  if (bunka == kurzor_) return;
  kurzor_ = bunka;
  update();
  if (QAccessible::isActive()) {
    // The accessible name contains the cursor's cell, so moving the cursor changes the name.
    QAccessibleEvent e(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&e);
  }
}

void TPlocha::nastavPresun(int bunka) {
  presun_ = bunka;
  update();
}

// The cache is dropped before the early return, so a screen reader started later does not get old
// lines. With a listener, the events go out only if the description differs from the last one
// announced.
void TPlocha::ohlasZmenu() {
  popisPlochy().platny = false;  // the catalogue's designations may have come meanwhile
  if (!QAccessible::isActive()) return;
  const QString popis = popisZapojenia(schema_);
  if (popis == ohlaseny_) return;
  ohlaseny_ = popis;
  QAccessibleEvent zmena(this, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&zmena);
  QAccessibleEvent meno(this, QAccessible::NameChanged);  // the cursor's cell may hold something else now
  QAccessible::updateAccessibility(&meno);
}

void TPlocha::keyPressEvent(QKeyEvent* e) {
  const int r = siete::riadokBunky(kurzor_), s = siete::stlpecBunky(kurzor_);
  // Clamping stops the cursor at the edges without wrapping: Left in column 0 gives the same cell,
  // and then neither the repaint nor naKurzor happens.
  auto na = [&](int riadok, int stlpec) {
    const int bunka = siete::bunkaNa(std::clamp(riadok, 0, kRiadkov - 1), std::clamp(stlpec, 0, kStlpcov - 1));
    if (bunka != kurzor_) {
      nastavKurzor(bunka);
      if (naKurzor) naKurzor(bunka);
    }
  };
  switch (e->key()) {
    case Qt::Key_Left: na(r, s - 1); break;
    case Qt::Key_Right: na(r, s + 1); break;
    case Qt::Key_Up: na(r - 1, s); break;
    case Qt::Key_Down: na(r + 1, s); break;
    case Qt::Key_Home: na(r, 0); break;
    case Qt::Key_End: na(r, kStlpcov - 1); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (naEnter) naEnter(kurzor_);
      break;
    case Qt::Key_Escape:
      if (presun_ > 0) nastavPresun(0);  // the move is dropped; placing mode ends elsewhere
      break;
    default:
      // The base class ignores the event, which lets it travel on to the parent; the return skips
      // the accept below, which would stop that.
      QWidget::keyPressEvent(e);
      return;
  }
  e->accept();
}

void TPlocha::mousePressEvent(QMouseEvent* e) {
  const QPoint b = e->position().toPoint();
  if (e->button() == Qt::LeftButton) lavyStlaceny_ = true;
  if (naStlacenie) naStlacenie(e->button(), b.x(), b.y());
}

void TPlocha::mouseReleaseEvent(QMouseEvent* e) {
  // The widget holds the mouse while a button is down, so the release arrives even outside it.
  const QPoint b = e->position().toPoint();
  // A click needs the left button both pressed and released on the canvas. It is worked out before
  // the flag is cleared, and naKlik runs after naUvolnenie.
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

// Qt keeps override cursors on a stack and this sees just the top one. While a different cursor
// lies over the hand, the answer is false.
bool jeRezimUmiestnovania() {
  const QCursor* c = QApplication::overrideCursor();
  return c && c->shape() == Qt::PointingHandCursor;
}

void zapniRezimUmiestnovania() {
  // The test prevents a second hand on the stack, which a single vypniRezimUmiestnovania would not
  // take off.
  if (!jeRezimUmiestnovania()) QApplication::setOverrideCursor(Qt::PointingHandCursor);
}

void vypniRezimUmiestnovania() {
  if (jeRezimUmiestnovania()) QApplication::restoreOverrideCursor();
}

}  // namespace orb
