/*
 * Writes the meters' values into small boxes beside their elements on a picture of the schema.
 * kresliBoxyNaScheme gathers the designations to keep clear and the size of each text,
 * rozmiestniHodnoty picks a rectangle for each box from the candidates of miesta, and then the
 * boxes are painted. Placement is greedy in slot order: a box once placed stays, and later ones
 * are steered around it. Where the text comes from is left to a callback; kresliHodnotyNaScheme
 * supplies the measured readings.
 */
#include "measuring/hodnotyschemy.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <limits>

#include "schema/schema.h"

namespace orb {

namespace {

using siete::jeMeracSCitanim;

// The id must be one that jeMeracSCitanim accepts, because the result of slot() is used without a
// null test.
QColor farbaMeraca(int id) {
  switch (siete::slot(id)->skupina) {
    case siete::Skupina::Voltmeter: return QColor(20, 60, 150);
    case siete::Skupina::Ampermeter: return QColor(160, 30, 30);
    default: return QColor(20, 110, 40);  // wattmeters
  }
}

constexpr int kMedzera = 2;  // between a box and what it stands beside

// Pixels of r that lie on occupied cells of the raster.
long long naObsadenych(const Raster& raster, const QRect& r) {
  long long plocha = 0;
  // QRect's right() and bottom() are the last pixels inside, so the division gives the last cell
  // touched, not the one after it.
  const int s0 = std::max(0, r.left() / kBunkaPx), s1 = std::min(kStlpcov - 1, r.right() / kBunkaPx);
  const int r0 = std::max(0, r.top() / kBunkaPx), r1 = std::min(kRiadkov - 1, r.bottom() / kBunkaPx);
  for (int riadok = r0; riadok <= r1; ++riadok)
    for (int stlpec = s0; stlpec <= s1; ++stlpec) {
      if (raster[siete::bunkaNa(riadok, stlpec)] == 0) continue;
      const QRect prienik = r & QRect(stlpec * kBunkaPx, riadok * kBunkaPx, kBunkaPx, kBunkaPx);
      plocha += static_cast<long long>(prienik.width()) * prienik.height();
    }
  return plocha;
}

long long prekrytie(const QRect& a, const QRect& b) {
  const QRect p = a & b;
  return p.isEmpty() ? 0 : static_cast<long long>(p.width()) * p.height();
}

// Places beside, below and above the picture, in the order they are preferred. A place that
// would meet the meter's own designation moves out past it.
std::vector<QRect> miesta(const MeracNaScheme& m) {
  const QRect& e = m.prvok;
  const QRect& o = m.oznacenie;
  const int w = m.rozmer.width(), h = m.rozmer.height();
  const QRect plocha(0, 0, kSirkaPlochy, kVyskaPlochy);
  auto vpravo = [&](int y) {
    // With the element's last pixel at x = 99 the box starts at 102, leaving pixels 100 and 101
    // free.
    QRect b(e.right() + 1 + kMedzera, y, w, h);
    if (!o.isEmpty() && b.intersects(o)) b.moveLeft(o.right() + 1 + kMedzera);
    return b;
  };
  auto vlavo = [&](int y) {
    QRect b(e.left() - kMedzera - w, y, w, h);
    if (!o.isEmpty() && b.intersects(o)) b.moveLeft(o.left() - kMedzera - w);
    return b;
  };
  auto dole = [&](int x) {
    QRect b(x, e.bottom() + 1 + kMedzera, w, h);
    if (!o.isEmpty() && b.intersects(o)) b.moveTop(o.bottom() + 1 + kMedzera);
    return b;
  };
  auto hore = [&](int x) {
    QRect b(x, e.top() - kMedzera - h, w, h);
    if (!o.isEmpty() && b.intersects(o)) b.moveTop(o.top() - kMedzera - h);
    return b;
  };
  // For an element at top 100 with height 40 and a box 16 high, the centred top is 112, the upper
  // one 100 and the lower one 124, where both end at pixel 139.
  const int yStred = e.top() + (e.height() - h) / 2, yHore = e.top(), yDole = e.bottom() + 1 - h;
  const int xStred = e.left() + (e.width() - w) / 2, xVlavo = e.left(), xVpravo = e.right() + 1 - w;
  std::vector<QRect> r = {vpravo(yStred), vlavo(yStred), dole(xStred),  hore(xStred),
                          vpravo(yHore),  vpravo(yDole), vlavo(yHore),  vlavo(yDole),
                          dole(xVlavo),   dole(xVpravo), hore(xVlavo),  hore(xVpravo)};
  // Along the side it stands on, a box slides back onto the canvas (a meter at the edge).
  for (size_t i = 0; i < r.size(); ++i) {
    QRect& b = r[i];
    // These indices follow the order of the list above: 0, 1 and 4 to 7 stand left or right of the
    // element. Reordering the list means changing them too.
    const bool boku = i == 0 || i == 1 || (i >= 4 && i <= 7);
    // Only the coordinate along the side is corrected; a box that sticks out the other way is left
    // for rozmiestniHodnoty to reject. The inner max keeps the upper bound at 0 or more, as
    // std::clamp requires.
    if (boku)
      b.moveTop(std::clamp(b.top(), 0, std::max(0, plocha.height() - h)));
    else
      b.moveLeft(std::clamp(b.left(), 0, std::max(0, plocha.width() - w)));
  }
  return r;
}

}  // namespace

// No reading and "OVL" are returned without a unit; a reading "12.5" with the unit "V" becomes
// "12.5 V".
QString textNaScheme(int idPrvku, const MeraneHodnoty& z) {
  if (!jeMeracSCitanim(idPrvku)) return {};
  const QString hodnota = z.citanie(idPrvku);  // a wattmeter's power
  if (hodnota.isEmpty() || hodnota == QLatin1String("OVL")) return hodnota;
  return hodnota + QLatin1Char(' ') + QLatin1String(siete::slot(idPrvku)->jednotka);
}

// An element covers two cells, its own and the next one to the right or below. The result is empty
// if the cell has no point on the canvas.
QRect obdlznikPrvku(const umiestnenie& u) {
  const std::optional<QPoint> bod = bodBunky(u.bunka);
  if (!bod) return {};
  const bool vodorovny = siete::jeVodorovna(u.orientacia);
  return QRect(*bod, QSize(vodorovny ? 2 * kBunkaPx : kBunkaPx, vodorovny ? kBunkaPx : 2 * kBunkaPx));
}

// Returns one rectangle per meter in the order of merace, which the caller relies on to match
// boxes with texts.
std::vector<QRect> rozmiestniHodnoty(const Raster& raster, const std::vector<QRect>& oznacenia,
                                     const std::vector<MeracNaScheme>& merace) {
  const QRect plocha(0, 0, kSirkaPlochy, kVyskaPlochy);
  std::vector<QRect> r;
  r.reserve(merace.size());
  for (const MeracNaScheme& m : merace) {
    QRect najlepsie;
    long long najmenej = std::numeric_limits<long long>::max();
    for (const QRect& b : miesta(m)) {
      if (!plocha.contains(b) || b.intersects(m.prvok) || (!m.oznacenie.isEmpty() && b.intersects(m.oznacenie)))
        continue;
      // Covering another box hides a value, a designation names an element, a cell may only
      // hold a wire: weighed in that order.
      long long cena = naObsadenych(raster, b);
      for (const QRect& o : oznacenia) cena += 4 * prekrytie(b, o);
      for (const QRect& o : r) cena += 100 * prekrytie(b, o);
      // The strict comparison keeps the earlier, preferred place on a tie, and a cost of 0 cannot
      // be beaten, so the search ends there.
      if (cena < najmenej) {
        najmenej = cena;
        najlepsie = b;
        if (cena == 0) break;
      }
    }
    // Not even the canvas has room beside the picture (a box wider than the canvas): keep it
    // on the canvas at the first place.
    if (najlepsie.isNull()) {
      najlepsie = miesta(m).front();
      najlepsie.moveLeft(std::clamp(najlepsie.left(), 0, std::max(0, plocha.width() - najlepsie.width())));
    }
    r.push_back(najlepsie);
  }
  return r;
}

// A meter without a reading adds an empty string here, whereas the drawing leaves its box out.
QStringList textyNaScheme(const DokumentSchemy& d, const MeraneHodnoty& z) {
  QStringList r;
  for (int i = 1; i <= d.pocet() && i <= kPocetBuniek; ++i)
    if (jeMeracSCitanim(d.sloty()[i].idPrvku)) r.push_back(textNaScheme(d.sloty()[i].idPrvku, z));
  return r;
}

void kresliHodnotyNaScheme(const DokumentSchemy& d, QImage& platno, const QFont& pismo, const MeraneHodnoty& z,
                           bool sOznaceniami) {
  kresliBoxyNaScheme(d, platno, pismo, sOznaceniami, [&z](int id) { return BoxNaScheme{textNaScheme(id, z), false}; });
}

void kresliBoxyNaScheme(const DokumentSchemy& d, QImage& platno, const QFont& pismo, bool sOznaceniami,
                        const std::function<BoxNaScheme(int)>& box) {
  const QFontMetrics fm(pismo);
  std::vector<QRect> oznacenia;
  std::vector<MeracNaScheme> merace;
  std::vector<std::pair<int, BoxNaScheme>> texty;
  for (int i = 1; i <= d.pocet() && i <= kPocetBuniek; ++i) {
    const umiestnenie& u = d.sloty()[i];
    // Checked before the id is used as an index into the catalogue.
    if (u.idPrvku < 1 || u.idPrvku > kMaxPrvkov) continue;
    const std::optional<QPoint> bod = bodBunky(u.bunka);
    if (!bod) continue;  // as on the canvas: so far off it that nothing of it shows
    const QString& text = d.katalog()[u.idPrvku].oznacenie;
    const QRect o = sOznaceniami && !text.isEmpty() ? obdlznikOznacenia(*bod, u.orientacia, text, fm) : QRect();
    // Designations of all drawn elements are collected, not just those of meters, so a box also
    // avoids its neighbours' names.
    if (!o.isEmpty()) oznacenia.push_back(o);
    if (!jeMeracSCitanim(u.idPrvku)) continue;
    BoxNaScheme b = box(u.idPrvku);
    if (b.text.isEmpty()) continue;
    // The margins add 3 pixels left and right and 1 above and below. merace and texty grow
    // together, so index i means the same meter in both; the text is measured here before the next
    // line moves it away.
    merace.push_back({obdlznikPrvku(u), o, QSize(fm.horizontalAdvance(b.text) + 6, fm.height() + 2)});
    texty.emplace_back(u.idPrvku, std::move(b));
  }
  if (merace.empty()) return;
  const std::vector<QRect> boxy = rozmiestniHodnoty(d.raster(), oznacenia, merace);
  QPainter p(&platno);
  p.setFont(pismo);
  for (size_t i = 0; i < boxy.size(); ++i) {
    const QRect& b = boxy[i];
    const QColor farba = farbaMeraca(texty[i].first);
    const bool oznaceny = texty[i].second.oznaceny;
    p.fillRect(b, oznaceny ? QColor(255, 220, 220) : QColor(Qt::white));
    p.setPen(QPen(oznaceny ? QColor(210, 0, 0) : farba, oznaceny ? 2 : 1));
    // A one-pixel outline reaches one pixel past the given width and height, hence the shorter
    // rectangle. The two-pixel pen is centred on its line, so an inset of 1 keeps it inside the
    // box.
    p.drawRect(oznaceny ? b.adjusted(1, 1, -1, -1) : b.adjusted(0, 0, -1, -1));
    // The text keeps the colour of its meter group even in a marked box, whose frame is red.
    p.setPen(farba);
    p.drawText(b, Qt::AlignCenter, texty[i].second.text);
  }
}

}  // namespace orb
