/*
 * Draws small circuit-symbol pictures and saves them as BMP files, four turns for each name in two
 * fixed tables. nakresli paints orientation 1 with straight leads and smoothed shapes, turns the
 * finished pixels, and only then adds letters and current marks, so those stay upright while the
 * body rotates. The pixel rotation and the point rotation must agree, since the second finds where
 * the marks go on the result of the first. zapisVsetky runs the whole set through drawing, naming
 * and writing and counts what failed.
 */
#include "suciastky.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <functional>

#include "shared/obrazkodek.h"
#include "siete/mriezka.h"

namespace orbkresba {

namespace {

// The drawing functions use fixed coordinates that fit a 31 pixel cell. A different cell size
// would change the canvas but not the strokes, and the leads would no longer end at the edges.
constexpr int kBunka = siete::kBunkaPx;
const QColor kCierna(0, 0, 0);
const QColor kPlus(200, 0, 0);

// A code added here also needs its own branch in prvokOrientacia1; without one the picture has no
// body. nakresli also goes by spelling: a first letter V or A brings a meter letter with it.
const char* const kTypy[] = {"Ujs", "Ust", "Vjs", "Vst", "Ajs", "Ast", "R", "L", "C",
                             "D", "TranNPN", "TranPNP", "Tyr", "Triak", "Pot", "Watt", "Watt4", "Z"};
const char* const kSpoje[] = {"spoji", "spojl", "spojt", "spojp", "spojo"};

bool jeSpoj(const QString& z) {
  for (const char* s : kSpoje)
    if (z == QLatin1String(s)) return true;
  return false;
}

// Drawing in orientation 1. Straight wires are drawn without smoothing so that a lead is
// exactly one pixel row or column and meets its neighbour's lead pixel for pixel.
struct Kreslic {
  // Painter settings persist between calls, so each helper sets the smoothing and pen it needs,
  // and the order of shapes within a symbol affects only what overlaps.
  QPainter& p;
  void drot(int x1, int y1, int x2, int y2) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(kCierna, 1));
    p.drawLine(x1, y1, x2, y2);
  }
  void hrubyDrot(int x1, int y1, int x2, int y2) {  // a plate: two pixels wide
    drot(x1, y1, x2, y2);
    // The second line goes to the right of a vertical plate and below a horizontal one, so a plate
    // given at x = 26 fills columns 26 and 27.
    if (x1 == x2) drot(x1 + 1, y1, x2 + 1, y2); else drot(x1, y1 + 1, x2, y2 + 1);
  }
  void obdlznik(int x, int y, int w, int h) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(kCierna, 1));
    p.setBrush(Qt::NoBrush);
    // With a one pixel pen the outline reaches x + w and y + h. The resistor box at x = 18 with w
    // = 25 has its right side in column 43, where the next lead starts.
    p.drawRect(x, y, w, h);
  }
  // f is called before hladko returns, so the callers' lambdas may capture locals by reference.
  // The brush is cleared afterwards so that a filled shape does not leave later outlines filled.
  void hladko(const std::function<void()>& f, qreal hrubka = 1.2, bool vypln = false) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(kCierna, hrubka, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(vypln ? QBrush(kCierna) : QBrush(Qt::NoBrush));
    f();
    p.setBrush(Qt::NoBrush);
  }
  void kruh(qreal cx, qreal cy, qreal r) {
    hladko([&] { p.drawEllipse(QPointF(cx, cy), r, r); });
  }
  void bod(qreal cx, qreal cy) {
    hladko([&] { p.drawEllipse(QPointF(cx, cy), 1.8, 1.8); }, 1.0, true);
  }
  void trojuholnik(QPolygonF t) {
    hladko([&] { p.drawPolygon(t); }, 1.0, true);
  }
  void plus(int cx, int cy) {  // the + end of a source
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(kPlus, 1));
    p.drawLine(cx - 2, cy, cx + 2, cy);
    p.drawLine(cx, cy - 2, cx, cy + 2);
  }
};

// Letters and marks that stay upright in every orientation, drawn at a centre (cx, cy).
void pismeno(QPainter& p, QChar c, qreal cx, qreal cy) {
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(kCierna, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  QPainterPath t;
  const qreal v = 3.5;  // half height
  if (c == QLatin1Char('V')) {
    t.moveTo(cx - 3, cy - v);
    t.lineTo(cx, cy + v);
    t.lineTo(cx + 3, cy - v);
  } else if (c == QLatin1Char('A')) {
    t.moveTo(cx - 3.2, cy + v);
    t.lineTo(cx, cy - v);
    t.lineTo(cx + 3.2, cy + v);
    t.moveTo(cx - 1.8, cy + 1);
    t.lineTo(cx + 1.8, cy + 1);
  } else if (c == QLatin1Char('W')) {
    t.moveTo(cx - 5, cy - v);
    t.lineTo(cx - 2.5, cy + v);
    t.lineTo(cx, cy - 1);
    t.lineTo(cx + 2.5, cy + v);
    t.lineTo(cx + 5, cy - v);
  }
  // A character other than V, A or W leaves the path empty and nothing is drawn. The path is
  // stroked only, which relies on the caller's painter having no brush set.
  p.drawPath(t);
}

void vlnovka(QPainter& p, qreal cx, qreal cy, qreal sirka) {  // "~": alternating
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(kCierna, 1.1));
  QPainterPath t;
  // Each half of the wave is one curve, rising first and then dipping, because y grows downwards.
  // The control points lie 0.9 h off the axis, but the curve reaches three quarters of that: a
  // width of 11 gives h = 5.5 and a swing of about 3.7.
  const qreal h = sirka / 2;
  t.moveTo(cx - h, cy);
  t.cubicTo(cx - h / 2, cy - h * 0.9, cx - h / 4, cy - h * 0.9, cx, cy);
  t.cubicTo(cx + h / 4, cy + h * 0.9, cx + h / 2, cy + h * 0.9, cx + h, cy);
  p.drawPath(t);
}

void rovnaSa(QPainter& p, qreal cx, qreal cy) {  // "=" under a DC meter's letter
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(kCierna, 1));
  p.drawLine(QPointF(cx - 3, cy - 1), QPointF(cx + 2, cy - 1));
  p.drawLine(QPointF(cx - 3, cy + 1), QPointF(cx + 2, cy + 1));
}

// Orientation 1 of an element (62 x 31). The terminals sit at the middle of the cell edges:
// t1 (0, 15), t2 (61, 15), t3 (15, 30), t4 (46, 30).
void prvokOrientacia1(QPainter& p, const QString& typ) {
  Kreslic k{p};
  // Smoothed shapes use continuous coordinates, where pixel row 15 covers 15 to 16. Its middle is
  // therefore 15.5, which keeps circles centred on leads drawn in row 15.
  const qreal cx = 31.0, cy = 15.5;  // centre of the picture
  if (typ == QLatin1String("R")) {
    k.drot(0, 15, 18, 15);
    k.obdlznik(18, 10, 25, 10);
    k.drot(43, 15, 61, 15);
  } else if (typ == QLatin1String("L")) {
    k.drot(0, 15, 16, 15);
    k.hladko([&] {
      // Qt counts arc angles in sixteenths of a degree, so 180 * 16 is the upper half circle. Four
      // arcs 7 wide run from 16.5 to 44.5, between the lead ends at 16 and 45.
      for (int i = 0; i < 4; ++i) p.drawArc(QRectF(16.5 + 7 * i, 12, 7, 7), 0, 180 * 16);
    });
    k.drot(45, 15, 61, 15);
  } else if (typ == QLatin1String("C")) {
    k.drot(0, 15, 27, 15);
    k.hrubyDrot(26, 6, 26, 24);
    k.hrubyDrot(34, 6, 34, 24);
    k.drot(35, 15, 61, 15);
  } else if (typ == QLatin1String("D") || typ == QLatin1String("Tyr")) {
    k.drot(0, 15, 24, 15);
    k.trojuholnik(QPolygonF({QPointF(24.5, 7.5), QPointF(24.5, 23.5), QPointF(37, 15.5)}));
    k.hrubyDrot(36, 7, 36, 23);
    k.drot(37, 15, 61, 15);
    if (typ == QLatin1String("Tyr")) {  // gate from the cathode side down to t3
      k.hladko([&] { p.drawLine(QPointF(36.5, 23.5), QPointF(32.5, 27.5)); });
      k.drot(15, 27, 32, 27);
      k.drot(15, 27, 15, 30);
    }
  } else if (typ == QLatin1String("Triak")) {
    k.drot(0, 15, 23, 15);
    k.drot(23, 5, 23, 25);
    k.drot(38, 5, 38, 25);
    k.trojuholnik(QPolygonF({QPointF(24, 5.5), QPointF(24, 14.5), QPointF(37.5, 10)}));
    k.trojuholnik(QPolygonF({QPointF(38, 16.5), QPointF(38, 25.5), QPointF(24.5, 21)}));
    k.drot(38, 15, 61, 15);
    k.hladko([&] { p.drawLine(QPointF(38.5, 25.5), QPointF(35.5, 28.5)); });
    k.drot(15, 28, 35, 28);
    k.drot(15, 28, 15, 30);
  } else if (typ == QLatin1String("Ujs")) {
    k.drot(0, 15, 26, 15);
    k.hrubyDrot(26, 4, 26, 26);   // long plate: +
    k.hrubyDrot(33, 10, 33, 20);  // short plate
    // Lengthens only the left column of the short plate by a pixel at each end: column 33 covers
    // rows 9 to 21, column 34 rows 10 to 20.
    k.drot(33, 9, 33, 21);
    k.drot(34, 15, 61, 15);
    k.plus(10, 8);
  } else if (typ == QLatin1String("Ust")) {
    k.drot(0, 15, 20, 15);
    k.kruh(cx, cy, 10);
    k.drot(41, 15, 61, 15);
    k.plus(10, 8);
  } else if (typ == QLatin1String("Vjs") || typ == QLatin1String("Vst") || typ == QLatin1String("Ajs") ||
             typ == QLatin1String("Ast") || typ == QLatin1String("Watt4")) {
    // The meters share one body and differ only in the marks that nakresli adds after turning.
    // Radius 11 around 31 spans 20 to 42, which sets where the two leads stop.
    k.drot(0, 15, 19, 15);
    k.kruh(cx, cy, 11);
    k.drot(42, 15, 61, 15);
    if (typ == QLatin1String("Watt4")) {  // voltage path out to t4
      k.drot(38, 23, 46, 23);
      k.drot(46, 23, 46, 30);
    }
  } else if (typ == QLatin1String("Watt")) {
    k.drot(0, 15, 20, 15);
    k.obdlznik(20, 5, 21, 21);
    k.drot(41, 15, 61, 15);
    k.drot(41, 23, 46, 23);  // voltage path out to t4
    k.drot(46, 23, 46, 30);
  } else if (typ == QLatin1String("Pot")) {
    k.drot(0, 15, 18, 15);
    k.obdlznik(18, 10, 25, 10);
    k.drot(43, 15, 61, 15);
    k.drot(15, 26, 15, 30);  // wiper from t3 up to the middle of the track
    k.drot(15, 26, 30, 26);
    k.drot(30, 23, 30, 26);
    k.trojuholnik(QPolygonF({QPointF(27.5, 24), QPointF(33.5, 24), QPointF(30.5, 20.5)}));
  } else if (typ == QLatin1String("TranNPN") || typ == QLatin1String("TranPNP")) {
    k.kruh(cx, 17.5, 12);
    k.drot(0, 15, 20, 15);                       // collector
    k.hladko([&] { p.drawLine(QPointF(20.5, 15.5), QPointF(26.5, 21)); });
    k.drot(41, 15, 61, 15);                      // emitter
    k.hladko([&] { p.drawLine(QPointF(40.5, 15.5), QPointF(34.5, 21)); });
    k.hrubyDrot(22, 21, 39, 21);                 // base plate
    k.drot(30, 22, 30, 27);                      // base lead down to t3
    k.drot(15, 27, 30, 27);
    k.drot(15, 27, 15, 30);
    if (typ == QLatin1String("TranNPN"))         // arrow on the emitter, out of the base
      k.trojuholnik(QPolygonF({QPointF(40.5, 15.5), QPointF(35.5, 16.8), QPointF(38.8, 20.2)}));
    else                                         // into the base
      k.trojuholnik(QPolygonF({QPointF(34.5, 21), QPointF(39.6, 19.8), QPointF(36.2, 16.4)}));
  } else if (typ == QLatin1String("Z")) {
    // Three impedances meeting in the star point, which is led out to t4.
    k.drot(0, 15, 5, 15);
    // The outline covers columns 5 to 15, so the leads on both sides share a column with it and
    // leave no gap.
    k.obdlznik(5, 12, 10, 6);
    k.drot(15, 15, 22, 15);
    k.hladko([&] { p.drawLine(QPointF(22.5, 15.5), QPointF(31, 22.5)); });
    k.drot(56, 15, 61, 15);
    k.obdlznik(46, 12, 10, 6);
    k.drot(39, 15, 46, 15);
    k.hladko([&] { p.drawLine(QPointF(39.5, 15.5), QPointF(31, 22.5)); });
    k.drot(15, 28, 15, 30);
    k.obdlznik(12, 21, 6, 7);
    k.hladko([&] { p.drawLine(QPointF(18, 22.5), QPointF(31, 22.5)); });
    k.drot(31, 22, 46, 22);
    k.drot(46, 22, 46, 30);
    k.bod(31, 22.5);
  }
}

// Orientation 1 of a connector (31 x 31), centre pixel (15, 15).
void spojOrientacia1(QPainter& p, const QString& z) {
  Kreslic k{p};
  if (z == QLatin1String("spoji")) {
    k.drot(0, 15, 30, 15);
  } else if (z == QLatin1String("spojl")) {
    k.drot(15, 15, 30, 15);
    k.drot(15, 15, 15, 30);
  } else if (z == QLatin1String("spojt")) {
    k.drot(0, 15, 30, 15);
    k.drot(15, 15, 15, 30);
    k.bod(15.5, 15.5);
  } else if (z == QLatin1String("spojp")) {
    k.drot(0, 15, 30, 15);
    k.drot(15, 0, 15, 30);
    k.bod(15.5, 15.5);
  } else if (z == QLatin1String("spojo")) {
    // A crossing without a joint: the vertical wire hops over the horizontal one.
    k.drot(0, 15, 30, 15);
    k.drot(15, 0, 15, 10);
    k.drot(15, 21, 15, 30);
    // Starts at the top and sweeps 180 degrees clockwise, so the hop bulges to the right, from
    // (15.5, 10.5) through (20.5, 15.5) to (15.5, 20.5). The vertical wire leaves rows 11 to 20
    // free for it.
    k.hladko([&] { p.drawArc(QRectF(10.5, 10.5, 10, 10), 90 * 16, -180 * 16); });
  }
}

// Turns a picture clockwise by (orientacia - 1) quarter turns, pixel for pixel.
QImage otoc(const QImage& src, int orientacia) {
  const int w = src.width(), h = src.height();
  if (orientacia == 1) return src;
  // The swapped size has to go with orientations 2 and 4, whose mappings below give x values under
  // h and y values under w. Otherwise pixels would land outside dst.
  const bool kolmo = siete::jeZvisla(orientacia);
  QImage dst(kolmo ? h : w, kolmo ? w : h, src.format());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      QPoint q;
      // Terminal t1 at (0, 15) of a 62 x 31 picture goes to (15, 0) here, the middle of the top
      // edge, to (61, 15) in orientation 3 and to (15, 61) in orientation 4.
      if (orientacia == 2) q = {h - 1 - y, x};
      else if (orientacia == 3) q = {w - 1 - x, h - 1 - y};
      else q = {y, w - 1 - x};
      dst.setPixel(q, src.pixel(x, y));
    }
  return dst;
}

// Where a point of the orientation-1 picture (w x h, continuous coordinates) goes.
QPointF otocBod(QPointF b, int w, int h, int orientacia) {
  // The same turns as in otoc but without the - 1, because these are positions between edges and
  // not pixel indices. The centre (31, 15.5) becomes (15.5, 31) in orientation 2. Change both
  // functions together.
  switch (orientacia) {
    case 2: return {h - b.y(), b.x()};
    case 3: return {w - b.x(), h - b.y()};
    case 4: return {b.y(), w - b.x()};
    default: return b;
  }
}

}  // namespace

QStringList zakladneNazvy() {
  // Elements come first, then connectors. nakresli accepts exactly these names, and zapisVsetky
  // writes files in this order.
  QStringList z;
  for (const char* t : kTypy) z << QLatin1String(t);
  for (const char* s : kSpoje) z << QLatin1String(s);
  return z;
}

QString nazovSuboru(const QString& zaklad, int orientacia) {
  return zaklad + QLatin1Char('-') + QString::number(orientacia) + QStringLiteral(".bmp");
}

QImage nakresli(const QString& zaklad, int orientacia) {
  // The comparison is exact and case sensitive. Rejecting bad orientations here matters because
  // otoc treats any value other than 1, 2 and 3 as 4.
  if (orientacia < 1 || orientacia > 4 || !zakladneNazvy().contains(zaklad)) return {};
  const bool spoj = jeSpoj(zaklad);
  const int w = spoj ? kBunka : 2 * kBunka, h = kBunka;
  QImage obr(w, h, QImage::Format_RGB888);
  obr.fill(Qt::white);
  {
    // The inner block ends this painter before obr is replaced by the turned image; a painter must
    // not stay active on an image that is being reassigned.
    QPainter p(&obr);
    if (spoj) spojOrientacia1(p, zaklad);
    else prvokOrientacia1(p, zaklad);
  }
  obr = otoc(obr, orientacia);

  // Upright marks of the meters and the AC source.
  QChar pism;
  if (zaklad.startsWith(QLatin1Char('V'))) pism = QLatin1Char('V');
  else if (zaklad.startsWith(QLatin1Char('A'))) pism = QLatin1Char('A');
  else if (zaklad.startsWith(QLatin1String("Watt"))) pism = QLatin1Char('W');
  // w and h are still the sizes before turning, which is what otocBod expects; the size of the
  // turned obr would give a wrong centre.
  const QPointF stred = otocBod(QPointF(31.0, 15.5), w, h, orientacia);
  QPainter p(&obr);
  if (!pism.isNull()) {
    const bool meter = pism != QLatin1Char('W');
    // A meter letter moves up 2 to make room for the mark centred 5 below the middle. With a half
    // height of 3.5 it ends 1.5 below the middle. W has no mark and stays centred.
    pismeno(p, pism, stred.x(), stred.y() - (meter ? 2 : 0));
    if (zaklad.endsWith(QLatin1String("st"))) vlnovka(p, stred.x(), stred.y() + 5, 6);
    else if (zaklad.endsWith(QLatin1String("js"))) rovnaSa(p, stred.x(), stred.y() + 5);
  } else if (zaklad == QLatin1String("Ust")) {
    vlnovka(p, stred.x(), stred.y(), 11);
  }
  return obr;
}

bool zapisBmp(const QImage& obraz, const QString& cesta) {
  const QByteArray b = orb::kodujBmp(obraz);
  QFile f(cesta);
  // WriteOnly truncates, so an existing picture of the same name is replaced.
  if (!f.open(QIODevice::WriteOnly)) return false;
  // A short or failed write returns a different count. The flush pushes buffered bytes out now, so
  // that an error there reaches the result instead of being lost when f closes.
  return f.write(b) == b.size() && f.flush();
}

int zapisVsetky(const QString& priecinok) {
  // The result is not checked: if the folder cannot be created, the files fail to open and are
  // counted below. One failure does not stop the rest, so the count can reach 23 names times 4
  // turns, 92.
  QDir().mkpath(priecinok);
  int chyby = 0;
  for (const QString& z : zakladneNazvy())
    for (int o = 1; o <= 4; ++o)
      if (!zapisBmp(nakresli(z, o), QDir(priecinok).filePath(nazovSuboru(z, o)))) ++chyby;
  return chyby;
}

}  // namespace orbkresba
