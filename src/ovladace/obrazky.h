#pragma once
// The program's own pictures, drawn in code: button faces and the dialogs' decorations.
#include <QColor>
#include <QPixmap>
#include <QRect>

namespace orb {

class TObrazok;
class TPopis;

// A button face of the given size: a rounded, lightly shaded plate.
QPixmap obrazokTlacidla(int sirka, int vyska, const QColor& farba = QColor(70, 130, 180));
// The About box's banner: a dark blue band with a sine wave, a resistor and measuring points.
QPixmap obrazokBanera(int sirka, int vyska);
// The About box's background: a pale gradient with a faint grid of dots like the schema canvas.
QPixmap obrazokPozadia(int sirka, int vyska);
// The error dialog's warning sign: a yellow triangle with an exclamation mark.
QPixmap obrazokVystrahy(int sirka, int vyska);

// Makes a picture button: the face fills `kde`, the caption lies centred on it in white.
// The caption is only as large as its text, so the face around it stays clickable.
void oblecTlacidlo(TObrazok* obrazok, TPopis* popis, const QRect& kde,
                   const QColor& farba = QColor(70, 130, 180));

}  // namespace orb
