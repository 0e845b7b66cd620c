#pragma once
// The canvas control: an image control with a persistent 930 x 620 picture.
#include <QImage>
#include <QWidget>

#include <functional>

namespace orb {

class TPlocha : public QWidget {
  Q_OBJECT
 public:
  explicit TPlocha(QWidget* parent = nullptr);
  QImage& obraz() { return obraz_; }  // the persistent picture; call update() after drawing
  std::function<void(Qt::MouseButton, int, int)> naStlacenie;
  std::function<void(Qt::MouseButton, int, int)> naUvolnenie;
  std::function<void()> naKlik;
  std::function<void(int, int)> naPohyb;  // the mouse moved over the canvas
  std::function<void()> naOdchod;         // the mouse left the canvas

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void leaveEvent(QEvent* e) override;

 private:
  QImage obraz_;
  bool lavyStlaceny_ = false;
};

// Placing mode is the application-wide hand cursor; there is no other flag.
bool jeRezimUmiestnovania();
void zapniRezimUmiestnovania();
// Back to the arrow (takes away the hand only, never a cursor someone else set).
void vypniRezimUmiestnovania();

}  // namespace orb
