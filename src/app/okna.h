#pragma once
// The six windows, created once at start in the order TForm1 ... TForm6.
#include <functional>

class QObject;
class QString;

namespace orb {

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
struct PohladW4;  // measuring/uMeasuring.h
class Zaznamnik;  // app/zaznamnik.h

struct Okna {
  TForm1* Form1 = nullptr;
  TForm2* Form2 = nullptr;
  TForm3* Form3 = nullptr;
  TForm4* Form4 = nullptr;
  TForm5* Form5 = nullptr;
  TForm6* Form6 = nullptr;
  // Ends the running program once the main window has closed and its Logout is answered (at
  // most 3 s later); empty in tests that do not run the program.
  std::function<void()> ukonciProgram;
};
Okna& okna();

// Creates the six windows in order (TForm1's creation runs the start-up sequence).
void vytvorOkna();
// The same in two steps: the main window, then the five others (the instruments, login,
// settings, about and error windows); `w4`: how the instruments window shows the W4 page
// (vytvorOkna: as a link, with no browser engine).
void vytvorHlavneOkno();
void vytvorOstatneOkna(const PohladW4& w4);
// The program's start: the main window is created and shown, the others follow on the event
// loop's first turn.
void spustiOkna();
// The measurement notebook at `cesta`, on the main window and the login dialog's name (made
// after the main window; not yet opened: Zaznamnik::spusti).
Zaznamnik* vytvorZaznamnik(const QString& cesta, QObject* rodic = nullptr);
// Destroys them (tests; the program keeps them until it ends).
void zrusOkna();

}  // namespace orb
