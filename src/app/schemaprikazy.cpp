#include "app/orbeta.h"

namespace orb {

// Placeholders until the schema commands land.
void TForm1::Novschma1Click() {}
void TForm1::Nataschmu1Click() {}
void TForm1::Uloischmu1Click() {}

}  // namespace orb
