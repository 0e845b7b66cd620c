#pragma once
// The application object: one catch for failures that escape an event handler or timer tick.
#include <QApplication>
#include <QString>

#include <exception>
#include <functional>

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

// A request that could not be carried out (or, during start-up, a catalogue the program cannot
// read): a pending "Chyba spojenia" naming the server, shown by the next phpTimer tick, once per
// outage. During a session the polling goes on, more slowly while the failures last; outside
// one it is switched off until the server link is restarted or a session begins.
void ohlasChybuSpojenia(const std::exception& e);

// Shows the text of any other failure; a message box unless replaced (tests record instead).
using ZobrazovacZlyhania = std::function<void(const QString& text)>;
ZobrazovacZlyhania& zobrazovacZlyhania();

}  // namespace orb
