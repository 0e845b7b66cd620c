// The logo maker: draws the program's 484 x 183 logo and writes it as a baseline JPEG.
// Its output is committed as src/editor/logo.jpg and, with the English words,
// src/editor/logo_en.jpg; run it again after changing the drawing:
//   build/tools/orb_logo src/editor/logo.jpg
//   build/tools/orb_logo src/editor/logo_en.jpg en
// The top-left 199 x 31 pixels also serve as the header of the main window's left panel,
// so that corner carries the name on a band of its own.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <QFile>

#include <cstdio>
#include <cstring>

#include "shared/obrazkodek.h"

namespace {

// The logo's words in one language: the band's caption and the line under the drawing.
struct Slova {
  const char* pas;
  const char* podpis;
};

QImage nakresliLogo(const Slova& slova) {
  QImage o(484, 183, QImage::Format_RGB888);
  o.fill(Qt::white);
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);

  // The band across the top: the part the header shows.
  QLinearGradient pas(0, 0, 484, 0);
  pas.setColorAt(0, QColor(20, 70, 140));
  pas.setColorAt(1, QColor(120, 190, 235));
  p.fillRect(0, 0, 484, 31, pas);
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(15);
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(QRect(10, 0, 300, 31), Qt::AlignVCenter | Qt::AlignLeft, QString::fromUtf8(slova.pas));

  // The name.
  f.setPixelSize(64);
  f.setBold(true);
  f.setLetterSpacing(QFont::AbsoluteSpacing, 4);
  p.setFont(f);
  p.setPen(QColor(20, 70, 140));
  p.drawText(QRect(0, 40, 484, 76), Qt::AlignCenter, QStringLiteral("ORBETA"));

  // A sine wave running through a resistor: what the laboratory measures.
  p.setPen(QPen(QColor(200, 40, 40), 2.2));
  QPainterPath vlna;
  vlna.moveTo(30, 135);
  for (int x = 30; x <= 190; ++x) vlna.lineTo(x, 135 - 12 * std::sin((x - 30) / 160.0 * 2 * M_PI * 2));
  p.drawPath(vlna);
  p.setPen(QPen(QColor(30, 30, 30), 2));
  p.drawLine(190, 135, 215, 135);
  p.drawRect(215, 126, 54, 18);
  p.drawLine(269, 135, 294, 135);
  p.setPen(QPen(QColor(20, 70, 140), 2.2));
  QPainterPath stup;
  stup.moveTo(294, 135);
  for (int k = 0; k < 4; ++k) {
    stup.lineTo(294 + 40 * k, 123);
    stup.lineTo(294 + 40 * k + 20, 123);
    stup.lineTo(294 + 40 * k + 20, 147);
    stup.lineTo(294 + 40 * k + 40, 147);
  }
  p.drawPath(stup);

  f.setPixelSize(14);
  f.setBold(false);
  f.setLetterSpacing(QFont::AbsoluteSpacing, 0);
  p.setFont(f);
  p.setPen(QColor(60, 60, 60));
  p.drawText(QRect(0, 156, 484, 22), Qt::AlignCenter, QString::fromUtf8(slova.podpis));
  return o;
}

bool zapisJpeg(const QImage& o, const char* cesta) {
  const orb::KodovanyObrazok k = orb::kodujJpeg(o, 90);
  if (k.data.isEmpty()) {
    std::fprintf(stderr, "orb_logo: %s\n", qPrintable(k.chyba));
    return false;
  }
  QFile f(QString::fromLocal8Bit(cesta));
  return f.open(QIODevice::WriteOnly) && f.write(k.data) == k.data.size() && f.flush();
}

}  // namespace

int main(int argc, char** argv) {
  const bool anglicky = argc == 3 && std::strcmp(argv[2], "en") == 0;
  if (argc != 2 && !anglicky) {
    std::fprintf(stderr, "usage: orb_logo <output.jpg> [en]\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const Slova slova = anglicky ? Slova{"ORBETA  ·  client", "remote laboratory of electrical circuits"}
                               : Slova{"ORBETA  ·  klient", "vzdialené laboratórium elektrických obvodov"};
  return zapisJpeg(nakresliLogo(slova), argv[1]) ? 0 : 1;
}
