#pragma once
// What the small dialogs share: a fixed client size on a light grey panel, centring.
#include <QRect>
#include <QWidget>

namespace orb {

// Fixed client size, the light grey panel RGB(248, 248, 248) filling the window.
void pripravDialog(QWidget* okno, int sirka, int vyska, bool sedyPanel);
// Moves a window so that it is centred in `oblast` (integer division, as the window's own
// size is subtracted from the area's).
void vycentruj(QWidget* okno, const QRect& oblast);
// Centres a window on the primary screen.
void vycentrujNaObrazovke(QWidget* okno);

}  // namespace orb
