#include "app/orbeta.h"

namespace orb {

// Placeholders until the editor interactions land.
void TForm1::PlochaMouseDown(Qt::MouseButton, int, int) {}
void TForm1::PlochaMouseUp(Qt::MouseButton, int, int) {}
void TForm1::PlochaClick() {}
void TForm1::pridatClick() {}
void TForm1::odobratClick() {}
void TForm1::otocitClick() {}
void TForm1::FormKeyDown(QKeyEvent*) {}

}  // namespace orb
