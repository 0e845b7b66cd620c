#pragma once
// The one message routine. The application installs the error dialog as the display;
// without it (tests, tools) the messages are only recorded.
#include <QString>

#include <cstddef>
#include <functional>
#include <vector>

namespace orb {

struct Hlasenie {
  QString titulok;
  QString text;
  bool operator==(const Hlasenie&) const = default;
};

// Shows a message in the error dialog and returns at once.
void zobrazChybu(const QString& titulok, const QString& text);
// "Prekrývanie prvkov" / "Prvky v schéme sa nemôžu vzájomne prekrvať !"
void zobrazPrekryvanie();

// Hooks by which window-free code reaches the windows. Tests replace them or read the record.
struct Hooks {
  std::function<void(const QString&, const QString&)> zobrazChybu;  // the error dialog
  std::function<void()> connectionClick;                            // TForm1::connectionClick
  // Called inside a catch block by window-free code that Qt calls back (a reply's continuation):
  // reports the failure being handled as the handlers' boundary does.
  std::function<void()> zachyteneZlyhanie;
  std::vector<Hlasenie> zaznam;  // the messages shown, oldest first; the last kZaznamMax only
};
// The record serves the tests; in a long run of the program it must not grow without end.
inline constexpr std::size_t kZaznamMax = 100;
Hooks& hooks();
// Removes the installed hooks and forgets the record.
void resetHooks();

}  // namespace orb
