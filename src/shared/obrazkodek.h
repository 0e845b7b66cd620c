#pragma once
// Pictures to and from bytes, without windows: JPEG through libjpeg (the logo, the report's
// schema picture) and BMP (the element pictures). A picture that cannot be decoded or encoded
// comes back as a value with the reason; nothing throws and nothing jumps past the caller.
#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QString>

namespace orb {

struct DekodovanyObrazok {
  QImage obraz;   // RGB888; null when the data is no readable JPEG
  QString chyba;  // libjpeg's reason when it is not
};
DekodovanyObrazok dekodujJpeg(QByteArrayView data);

struct KodovanyObrazok {
  QByteArray data;  // empty when encoding failed
  QString chyba;    // libjpeg's reason then
};
// A baseline colour JPEG of a non-null picture at the given quality (1..100).
KodovanyObrazok kodujJpeg(const QImage& obraz, int kvalita);

// A BMP file's picture; null when it is none. The uncompressed 24-bit files the program ships
// are read directly (a redraw reads up to 600 of them), anything else by Qt's BMP reader.
QImage dekodujBmp(QByteArrayView data);
// An uncompressed 24-bit BMP file, rows bottom-up, of a non-null picture.
QByteArray kodujBmp(const QImage& obraz);

}  // namespace orb
