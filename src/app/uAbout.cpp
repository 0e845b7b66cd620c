#include "app/uAbout.h"

namespace orb {

TForm5::TForm5(QWidget* parent) : QWidget(parent, Qt::Dialog) {
  setObjectName(QStringLiteral("TForm5"));
  setWindowTitle(QStringLiteral("O programe"));
}

}  // namespace orb
