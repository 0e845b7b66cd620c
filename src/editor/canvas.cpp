#include "app/orbeta.h"
#include "editor/plocha.h"

namespace orb {

// Placeholders until the canvas rendering lands.
void TForm1::vytvorPlochu() {
  Plocha = new TPlocha(klientskaPlocha);
  Plocha->move(201, 28);
}
void TForm1::prekresliCanvas() {}
void TForm1::PrekresliTimerTimer() {}

}  // namespace orb
