// The picture codec: JPEG through libjpeg and BMP, failures as values.
#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdlib>

#include "shared/obrazkodek.h"

using namespace orb;

namespace {

// Flat blocks of colour, so that a lossy round trip keeps every block's colour.
QImage bloky() {
  QImage o(64, 48, QImage::Format_RGB32);
  o.fill(Qt::white);
  QPainter p(&o);
  p.fillRect(0, 0, 32, 24, QColor(200, 30, 30));
  p.fillRect(32, 0, 32, 24, QColor(20, 60, 150));
  p.fillRect(0, 24, 32, 24, QColor(20, 110, 40));
  return o;
}

bool blizko(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) <= 12 && std::abs(qGreen(a) - qGreen(b)) <= 12 &&
         std::abs(qBlue(a) - qBlue(b)) <= 12;
}

// Offset of a JPEG marker (0xFF, m), -1 when missing.
qsizetype znacka(const QByteArray& jpeg, uchar m) {
  for (qsizetype i = 0; i + 1 < jpeg.size(); ++i)
    if (uchar(jpeg[i]) == 0xFF && uchar(jpeg[i + 1]) == m) return i;
  return -1;
}

}  // namespace

TEST(ObrazKodek, JpegRoundTripKeepsSizeAndColours) {
  const QImage o = bloky();
  const KodovanyObrazok k = kodujJpeg(o, 90);
  ASSERT_FALSE(k.data.isEmpty()) << k.chyba.toStdString();
  EXPECT_TRUE(k.chyba.isEmpty());
  EXPECT_TRUE(k.data.startsWith("\xFF\xD8"));
  EXPECT_GE(znacka(k.data, 0xC0), 0) << "baseline frame";
  EXPECT_EQ(znacka(k.data, 0xC2), -1) << "never progressive";

  const DekodovanyObrazok d = dekodujJpeg(k.data);
  ASSERT_FALSE(d.obraz.isNull()) << d.chyba.toStdString();
  EXPECT_TRUE(d.chyba.isEmpty());
  EXPECT_EQ(d.obraz.size(), o.size());
  EXPECT_EQ(d.obraz.format(), QImage::Format_RGB888);
  for (const QPoint b : {QPoint(10, 10), QPoint(50, 10), QPoint(10, 40), QPoint(50, 40)})
    EXPECT_TRUE(blizko(d.obraz.pixel(b), o.pixel(b))) << b.x() << "," << b.y();
}

// Data libjpeg cannot read comes back as a null picture with libjpeg's reason; the next call
// works as before.
TEST(ObrazKodek, UnreadableJpegIsRefusedWithTheReason) {
  const QByteArray dobry = kodujJpeg(bloky(), 90).data;
  ASSERT_FALSE(dobry.isEmpty());
  QByteArray nulovaSirka = dobry;
  const qsizetype sof = znacka(dobry, 0xC0);
  ASSERT_GE(sof, 0);
  nulovaSirka[sof + 7] = 0;  // width, after length, precision and height
  nulovaSirka[sof + 8] = 0;
  const std::pair<const char*, QByteArray> pripady[] = {
      {"empty", QByteArray()},
      {"not a JPEG", QByteArray("GIF89a, not what it claims")},
      {"start marker alone", dobry.left(2)},
      {"cut inside the header", dobry.left(sof + 4)},
      {"zero width", nulovaSirka},
  };
  for (const auto& [nazov, data] : pripady) {
    const DekodovanyObrazok d = dekodujJpeg(data);
    EXPECT_TRUE(d.obraz.isNull()) << nazov;
    EXPECT_FALSE(d.chyba.isEmpty()) << nazov;
  }
  EXPECT_FALSE(dekodujJpeg(dobry).obraz.isNull());
}

TEST(ObrazKodek, EncodingNothingIsRefusedWithTheReason) {
  const KodovanyObrazok k = kodujJpeg(QImage(), 90);
  EXPECT_TRUE(k.data.isEmpty());
  EXPECT_FALSE(k.chyba.isEmpty());
}

// The program's own 24-bit files, bottom-up or top-down, are read directly; another BMP goes
// to Qt's reader; anything else is no picture.
TEST(ObrazKodek, BmpRoundTripAndOtherBmps) {
  const QImage o = bloky();
  const QByteArray bmp = kodujBmp(o);
  ASSERT_GE(bmp.size(), 54);
  EXPECT_TRUE(bmp.startsWith("BM"));
  EXPECT_EQ(uchar(bmp[28]), 24);
  EXPECT_EQ(bmp.size(), 54 + 64 * 3 * 48);
  EXPECT_EQ(dekodujBmp(bmp).convertToFormat(QImage::Format_RGB32), o);

  QByteArray zhora = bmp;  // a negative height: the same rows read top-down
  const qint32 h = -48;
  for (int i = 0; i < 4; ++i) zhora[22 + i] = char((quint32(h) >> (8 * i)) & 0xFF);
  EXPECT_EQ(dekodujBmp(zhora).convertToFormat(QImage::Format_RGB32), o.mirrored(false, true));

  QByteArray osembitovy;
  QBuffer b(&osembitovy);
  ASSERT_TRUE(b.open(QIODevice::WriteOnly));
  const QImage paleta = o.convertToFormat(QImage::Format_Indexed8);
  ASSERT_TRUE(paleta.save(&b, "BMP"));
  ASSERT_NE(uchar(osembitovy[28]), 24);
  EXPECT_EQ(dekodujBmp(osembitovy).convertToFormat(QImage::Format_RGB32), paleta.convertToFormat(QImage::Format_RGB32));

  EXPECT_TRUE(dekodujBmp(QByteArray("BM")).isNull());
  EXPECT_TRUE(dekodujBmp(QByteArray("not a picture at all")).isNull());
}
