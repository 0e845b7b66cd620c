#include "app/aplikacia.h"

#include <QMessageBox>

namespace orb {

OrbApplication::OrbApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool OrbApplication::notify(QObject* prijemca, QEvent* udalost) {
  try {
    return QApplication::notify(prijemca, udalost);
  } catch (const std::exception& e) {
    ohlasZlyhanie(e);
  } catch (...) {
    QMessageBox::critical(nullptr, QStringLiteral("Chyba"), QStringLiteral("Neznáma chyba"));
  }
  return false;
}

void ohlasZlyhanie(const std::exception& e) {
  // Placeholder: every failure in a message box.
  QMessageBox::critical(nullptr, QStringLiteral("Chyba"), QString::fromStdString(e.what()));
}

}  // namespace orb
