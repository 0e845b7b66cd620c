#pragma once
// The program's models, one set, owned by the application beside its windows. The code that
// creates the windows (okna.cpp, main.cpp) hands them on by reference; apart from it only the
// tests' helpers ask for them here.
#include "measuring/merania.h"
#include "measuring/otvorenauloha.h"
#include "schema/schema.h"
#include "session/relaciamodel.h"
#include "shared/cvars.h"

namespace orb {

struct Modely {
  Modely();
  Modely(const Modely&) = delete;
  Modely& operator=(const Modely&) = delete;

  // The program-wide state the parts read, kept where the start-up loads it (shared/cvars.h).
  StavKatalogu& katalog;          // the catalogue and its flags
  NastaveniaProgramu& nastavenia;  // orbeta.ini and the working folder
  TextyRozhrania& texty;          // the text table's texts

  Relacia relacia;        // the measuring session, on the program's link
  DokumentSchemy schema;  // the placements, their raster and the selection
  Merania merania;        // shown, wished and saved readings, and the predictions beside them
  OtvorenaUloha uloha;    // the open task

  // Back to the state at program start (tests).
  void obnov();
};

// The program's one set (made at first use, with the session's readings wired in).
Modely& modelyProgramu();

}  // namespace orb
