#pragma once
// The program's own pictures, drawn in code: button faces and other decorations.
#include <QColor>
#include <QPixmap>

namespace orb {

// A button face of the given size: a rounded, lightly shaded plate.
QPixmap obrazokTlacidla(int sirka, int vyska, const QColor& farba = QColor(70, 130, 180));

}  // namespace orb
