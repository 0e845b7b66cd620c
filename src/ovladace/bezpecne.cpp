/*
 * Turns an exception thrown by a handler into a false result and a report, which goes to the
 * installed hook if there is one and otherwise to a replaceable function that shows its text.
 */
#include "ovladace/bezpecne.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>

#include <exception>

#include "shared/hlasenia.h"

namespace orb {

void ohlasZachyteneZlyhanie() noexcept {
  try {
    if (const auto& hlas = hooks().zachyteneZlyhanie) {
      hlas();
      return;
    }
    try {
      // Rethrows the exception the caller is still handling, just to learn its type; with none
      // being handled, this would end the program through std::terminate.
      throw;
    } catch (const std::exception& e) {
      zobrazovacZlyhania()(QString::fromUtf8(e.what()));
    } catch (...) {
      zobrazovacZlyhania()(QCoreApplication::translate("OrbApplication", "Neznáma chyba"));
    }
  } catch (...) {
    // The report itself failed (no memory for the message box): nothing more can be shown.
  }
}

bool bezpecneVykonaj(const std::function<void()>& handler) noexcept {
  try {
    handler();
    return true;
  } catch (...) {
    ohlasZachyteneZlyhanie();
    return false;
  }
}

ZobrazovacZlyhania& zobrazovacZlyhania() {
  static ZobrazovacZlyhania z = [](const QString& text) {
    QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationName(), text);
  };
  return z;
}

}  // namespace orb
