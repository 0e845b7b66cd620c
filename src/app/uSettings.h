#pragma once
// Settings dialog: grid and designations on the canvas.
#include <QWidget>

namespace orb {

class TForm4 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm4(QWidget* parent = nullptr);
};

}  // namespace orb
