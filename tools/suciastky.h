#pragma once
// The element pictures of the "suciastky" folder, drawn in code: one picture per type code
// (or connector) and orientation. Orientation 1 is drawn; 2, 3 and 4 are it turned clockwise
// by one, two and three quarter turns, so that every terminal lands where the laboratory
// connects it (the middle of a cell edge). Letters stay upright.
#include <QImage>
#include <QString>
#include <QStringList>

namespace orbkresba {

// The 18 type codes and the 5 connector base names.
QStringList zakladneNazvy();
// Picture of a base name in orientation 1..4 (62 x 31 / 31 x 62 for elements, 31 x 31 for
// connectors), 24-bit, white background. A null image for an unknown name or orientation.
QImage nakresli(const QString& zaklad, int orientacia);
// File name of a picture: base, "-", orientation, ".bmp".
QString nazovSuboru(const QString& zaklad, int orientacia);
// Writes a 24-bit uncompressed BMP. False on a write failure.
bool zapisBmp(const QImage& obraz, const QString& cesta);
// Writes every picture into a folder (created). Returns the number of failures.
int zapisVsetky(const QString& priecinok);

}  // namespace orbkresba
