#pragma once
// The measurement report: folder name, element and readings tables, template filling, JPEG.
#include <QDateTime>
#include <QImage>
#include <QString>

namespace orb {

// Packed MS-DOS date-time stamp as a signed 32-bit value; 0 outside 1980..2107.
int32_t dosCas(const QDateTime& t);
QString generujZoznamPrvkov();
QString generujTabulkuMerania();

}  // namespace orb
