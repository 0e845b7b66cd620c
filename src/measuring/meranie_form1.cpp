#include "app/orbeta.h"

namespace orb {

// Placeholders until the instruments window and the report land.
void TForm1::zobrazenieNameranychUdajov() {}
void TForm1::generujReport() {}
QString TForm1::pp1HTMLTag(const QString&) { return {}; }

}  // namespace orb
