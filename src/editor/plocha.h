#pragma once
// The canvas control: an image control with a persistent 930 x 620 picture. For the keyboard it
// keeps a cursor cell, drawn over the picture only while the canvas has the focus (Tab reaches
// it, a mouse click does not focus it), so the picture itself never shows it.
#include <QImage>
#include <QWidget>

#include <functional>

namespace orb {

class DokumentSchemy;  // schema/schema.h

class TPlocha : public QWidget {
  Q_OBJECT
 public:
  // The canvas of this document (its accessible items are its placements); the document outlives
  // it.
  explicit TPlocha(const DokumentSchemy& schema, QWidget* parent = nullptr);
  const DokumentSchemy& schema() const { return schema_; }
  QImage& obraz() { return obraz_; }  // the persistent picture; call update() after drawing
  std::function<void(Qt::MouseButton, int, int)> naStlacenie;
  std::function<void(Qt::MouseButton, int, int)> naUvolnenie;
  std::function<void()> naKlik;
  std::function<void(int, int)> naPohyb;  // the mouse moved over the canvas
  std::function<void()> naOdchod;         // the mouse left the canvas
  std::function<void(int)> naKurzor;      // the keyboard cursor moved to this cell
  std::function<void(int)> naEnter;       // Enter on the cursor's cell
  // A placed element's value in words for its item's description (a meter's prediction and
  // reading); empty: none.
  std::function<QString(int idPrvku)> popisHodnoty;

  // The keyboard cursor's cell (1..600).
  int kurzor() const { return kurzor_; }
  void nastavKurzor(int bunka);
  // The cell where a move by keyboard started (0: none); shown as long as it lasts.
  int presun() const { return presun_; }
  void nastavPresun(int bunka);
  // The schema changed: assistive technology hears of it (only while one listens).
  void ohlasZmenu();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void leaveEvent(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  const DokumentSchemy& schema_;
  QImage obraz_;
  bool lavyStlaceny_ = false;
  int kurzor_ = 1;
  int presun_ = 0;
  QString ohlaseny_;  // the description assistive technology last heard
};

// Placing mode is the application-wide hand cursor; there is no other flag.
bool jeRezimUmiestnovania();
void zapniRezimUmiestnovania();
// Back to the arrow (takes away the hand only, never a cursor someone else set).
void vypniRezimUmiestnovania();

}  // namespace orb
