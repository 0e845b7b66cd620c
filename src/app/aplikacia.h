#pragma once
// The application object: one catch for failures that escape an event handler or timer tick.
#include <QApplication>
#include <QString>
#include <QTranslator>

#include <exception>
#include <functional>

#include "ovladace/bezpecne.h"

namespace orb {

class Relacia;

// Qt's own translation of its dialogs, in the interface's language. The Slovak file predates the
// texts of the standard buttons (OK, Zrušiť, Áno, Nie ...) as Qt 6 asks for them; the same texts
// under the button box's older context are in it, and are used instead.
class PrekladQt : public QTranslator {
 public:
  QString translate(const char* kontext, const char* text, const char* rozlisenie = nullptr,
                    int n = -1) const override;
};

class OrbApplication : public QApplication {
  Q_OBJECT
 public:
  OrbApplication(int& argc, char** argv);
  bool notify(QObject* prijemca, QEvent* udalost) override;
};

// The interface's language for this run (config/jazyk.h): the program's translation, none for
// Slovak, its source language, and Qt's own for its dialogs; jazykRozhrania() tells it after.
// Set before the windows are made; an unknown language or a missing catalogue leaves the texts
// Slovak and gives false.
bool nastavJazykRozhrania(const QString& jazyk);

// What the catch does with a failure: a transport failure becomes the pending "Chyba spojenia"
// (ohlasChybuSpojenia); anything else is shown in a message box. The program goes on.
void ohlasZlyhanie(const std::exception& e, Relacia& relacia);

// A request that could not be carried out (or, during start-up, a catalogue the program cannot
// read): a pending "Chyba spojenia" naming the server, shown by the next phpTimer tick, once per
// outage. During the session the polling goes on, more slowly while the failures last; outside
// one it is switched off until the server link is restarted or a session begins.
void ohlasChybuSpojenia(const std::exception& e, Relacia& relacia);
// The same pending message alone, for a request whose failure says nothing about the polling
// (the Logout of a session that has ended already).
// The technical reason goes to the session log.
void ohlasVypadok(const std::exception& e, Relacia& relacia);

// The application's report of the failure being handled (inside a catch block): installed as
// the boundary's report (ovladace/bezpecne.h) when the windows are made. A transport failure
// applies the polling rule of `relacia`.
void ohlasZlyhanieAplikacie(Relacia& relacia);

}  // namespace orb
