#include "app/uSettings.h"

namespace orb {

TForm4::TForm4(QWidget* parent) : QWidget(parent, Qt::Dialog) {
  setObjectName(QStringLiteral("TForm4"));
  setWindowTitle(QStringLiteral("Nastavenia"));
}

}  // namespace orb
