#pragma once
// About box.
#include <QWidget>

namespace orb {

class TForm5 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm5(QWidget* parent = nullptr);
};

}  // namespace orb
