#include "shared/obrazkodek.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace orb {

namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return: it jumps back to
// the setjmp of the call under way with the message. Warnings keep libjpeg's own handling.
struct JpegChyba {
  jpeg_error_mgr mgr;
  std::jmp_buf navrat;
  char sprava[JMSG_LENGTH_MAX];
};

void jpegChybaExit(j_common_ptr c) {
  auto* ch = reinterpret_cast<JpegChyba*>(c->err);
  (*c->err->format_message)(c, ch->sprava);
  std::longjmp(ch->navrat, 1);
}

// Runs `telo` on the libjpeg object `o` (telo creates it) under the one error handler: false
// with libjpeg's message in `sprava` when it failed, the object destroyed by `znic`. The jump
// leaves telo's frame, so telo holds only plain data (no destructor is skipped) and writes its
// results through pointers; the setjmp stays here, in a frame that outlives telo.
template <typename Objekt, typename Telo>
bool sChybami(Objekt& o, void (*znic)(Objekt*), char* sprava, Telo telo) {
  JpegChyba ch;
  o.err = jpeg_std_error(&ch.mgr);
  ch.mgr.error_exit = jpegChybaExit;
  ch.sprava[0] = '\0';
  if (setjmp(ch.navrat)) {
    znic(&o);
    std::snprintf(sprava, JMSG_LENGTH_MAX, "%s", ch.sprava);
    return false;
  }
  return telo();
}

bool dekomprimuj(const unsigned char* data, unsigned long velkost, QImage* obraz, char* sprava) {
  jpeg_decompress_struct d;
  return sChybami(d, jpeg_destroy_decompress, sprava, [&] {
    jpeg_create_decompress(&d);
    jpeg_mem_src(&d, data, velkost);
    jpeg_read_header(&d, TRUE);
    d.out_color_space = JCS_RGB;
    jpeg_start_decompress(&d);
    *obraz = QImage(int(d.output_width), int(d.output_height), QImage::Format_RGB888);
    if (obraz->isNull()) {  // dimensions from a header no memory can hold
      std::snprintf(sprava, JMSG_LENGTH_MAX, "Image of %u x %u is too large", d.output_width, d.output_height);
      jpeg_destroy_decompress(&d);
      return false;
    }
    while (d.output_scanline < d.output_height) {
      JSAMPROW r = obraz->scanLine(int(d.output_scanline));
      jpeg_read_scanlines(&d, &r, 1);
    }
    jpeg_finish_decompress(&d);
    jpeg_destroy_decompress(&d);
    return true;
  });
}

bool komprimuj(const unsigned char* bity, int sirka, int vyska, qsizetype riadok, int kvalita,
               unsigned char** vystup, unsigned long* velkost, char* sprava) {
  jpeg_compress_struct c;
  return sChybami(c, jpeg_destroy_compress, sprava, [&] {
    jpeg_create_compress(&c);
    jpeg_mem_dest(&c, vystup, velkost);
    c.image_width = static_cast<JDIMENSION>(sirka);
    c.image_height = static_cast<JDIMENSION>(vyska);
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);  // sequential Huffman coding: baseline, never progressive
    jpeg_set_quality(&c, kvalita, TRUE);
    jpeg_start_compress(&c, TRUE);
    while (c.next_scanline < c.image_height) {
      JSAMPROW r = const_cast<JSAMPROW>(bity + static_cast<qsizetype>(c.next_scanline) * riadok);
      jpeg_write_scanlines(&c, &r, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    return true;
  });
}

quint32 u32(const uchar* p) { return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24; }
quint16 u16(const uchar* p) { return quint16(p[0] | p[1] << 8); }

QImage bmp24(QByteArrayView data) {
  const auto* d = reinterpret_cast<const uchar*>(data.data());
  const qint64 n = data.size();
  if (n < 54 || d[0] != 'B' || d[1] != 'M') return {};
  const quint32 zaciatok = u32(d + 10);
  const quint32 hlavicka = u32(d + 14);
  const qint32 w = qint32(u32(d + 18));
  const qint32 hs = qint32(u32(d + 22));
  if (hlavicka < 40 || u16(d + 26) != 1 || u16(d + 28) != 24 || u32(d + 30) != 0) return {};
  const qint64 h = hs < 0 ? -qint64(hs) : qint64(hs);
  if (w <= 0 || w > 4096 || h == 0 || h > 4096) return {};
  const qint64 riadok = (qint64(w) * 3 + 3) & ~qint64(3);
  if (qint64(zaciatok) + riadok * h > n) return {};
  QImage o(w, int(h), QImage::Format_RGB32);
  for (int y = 0; y < h; ++y) {
    const uchar* s = d + zaciatok + riadok * (hs < 0 ? y : h - 1 - y);  // rows bottom-up unless the height is negative
    auto* t = reinterpret_cast<QRgb*>(o.scanLine(y));
    for (int x = 0; x < w; ++x, s += 3) t[x] = qRgb(s[2], s[1], s[0]);
  }
  return o;
}

}  // namespace

DekodovanyObrazok dekodujJpeg(QByteArrayView data) {
  DekodovanyObrazok r;
  char sprava[JMSG_LENGTH_MAX] = {};
  if (!dekomprimuj(reinterpret_cast<const unsigned char*>(data.data()), static_cast<unsigned long>(data.size()),
                   &r.obraz, sprava)) {
    r.obraz = QImage();
    r.chyba = QString::fromLocal8Bit(sprava);
  }
  return r;
}

KodovanyObrazok kodujJpeg(const QImage& obraz, int kvalita) {
  const QImage rgb = obraz.convertToFormat(QImage::Format_RGB888);
  unsigned char* vystup = nullptr;
  unsigned long velkost = 0;
  char sprava[JMSG_LENGTH_MAX] = {};
  const bool ok = komprimuj(rgb.constBits(), rgb.width(), rgb.height(), rgb.bytesPerLine(), kvalita, &vystup,
                            &velkost, sprava);
  KodovanyObrazok r;
  if (ok)
    r.data = QByteArray(reinterpret_cast<const char*>(vystup), static_cast<qsizetype>(velkost));
  else
    r.chyba = QString::fromLocal8Bit(sprava);
  std::free(vystup);
  return r;
}

QImage dekodujBmp(QByteArrayView data) {
  QImage o = bmp24(data);
  if (o.isNull()) o.loadFromData(data, "BMP");
  return o;
}

QByteArray kodujBmp(const QImage& obraz) {
  const QImage o = obraz.convertToFormat(QImage::Format_RGB888);
  const int w = o.width(), h = o.height();
  const int riadok = (w * 3 + 3) & ~3;
  const quint32 velkost = 54 + riadok * h;
  QByteArray b(int(velkost), '\0');
  auto u16 = [&](int pos, quint16 v) {
    b[pos] = char(v & 0xff);
    b[pos + 1] = char(v >> 8);
  };
  auto u32 = [&](int pos, quint32 v) {
    for (int i = 0; i < 4; ++i) b[pos + i] = char((v >> (8 * i)) & 0xff);
  };
  b[0] = 'B';
  b[1] = 'M';
  u32(2, velkost);
  u32(10, 54);
  u32(14, 40);
  u32(18, quint32(w));
  u32(22, quint32(h));  // positive: rows bottom-up
  u16(26, 1);
  u16(28, 24);
  u32(34, quint32(riadok * h));
  u32(38, 2835);  // 72 dpi
  u32(42, 2835);
  for (int y = 0; y < h; ++y) {
    const uchar* s = o.constScanLine(h - 1 - y);
    char* d = b.data() + 54 + y * riadok;
    for (int x = 0; x < w; ++x) {  // BMP keeps blue, green, red
      d[3 * x] = char(s[3 * x + 2]);
      d[3 * x + 1] = char(s[3 * x + 1]);
      d[3 * x + 2] = char(s[3 * x]);
    }
  }
  return b;
}

}  // namespace orb
