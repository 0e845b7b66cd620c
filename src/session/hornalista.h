#pragma once
// The main window's top bar: the laboratory's state, the connect button and the countdown of a
// granted session. It shows the session model and asks it to end; the login dialog is the
// window's to open.
#include <QObject>

class QLabel;
class QWidget;

namespace orb {

class Relacia;
struct TextyRozhrania;  // shared/cvars.h
class TObrazok;
class TPopis;

class HornaLista : public QObject {
  Q_OBJECT
 public:
  // Made on the client area, at the bar's places; the session outlives it.
  HornaLista(QWidget* klientskaPlocha, Relacia& relacia, const TextyRozhrania& texty);

  // The state text and the connect button as the session's state says.
  void updateGUI();
  // The connect button: ends a running session, else asks for the login.
  void connectionClick();
  void OdpojKlienta();
  // The countdown's check: once "00:00" is on the screen, the session's time is up.
  void Timer4Timer();
  // The captions as the interface's start writes them.
  void nastavTexty();

 signals:
  // The user wants to log in.
  void prihlasenieZiadane();

 private:
  void poZaciatkuRelacie();
  void poKonciRelacie();
  void poZostatku(int sekundy);

  Relacia& relacia_;
  const TextyRozhrania& texty_;  // the connect button's captions
  TObrazok* Image10 = nullptr;  // connect picture (202, 0)
  TPopis* Label31 = nullptr;    // connect label (522, 8)
  QLabel* Label7 = nullptr;     // "Stav servera:" (258, 8)
  QLabel* Label8 = nullptr;     // server state
  QLabel* Label10 = nullptr;    // "Zostavajúci čas"
  QLabel* Label45 = nullptr;    // remaining time
  // The remaining time shows on the screen (from a granted login to the session's end).
  bool odpocetZobrazeny_ = false;
};

}  // namespace orb
