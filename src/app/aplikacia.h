#pragma once
// The application object: one catch for failures that escape an event handler or timer tick.
#include <QApplication>

namespace orb {

class OrbApplication : public QApplication {
  Q_OBJECT
 public:
  OrbApplication(int& argc, char** argv);
  bool notify(QObject* prijemca, QEvent* udalost) override;
};

// What the catch does with a failure: a transport failure becomes the pending "Chyba spojenia"
// and stops the status polling; anything else is shown in a message box. The program goes on.
void ohlasZlyhanie(const std::exception& e);

}  // namespace orb
