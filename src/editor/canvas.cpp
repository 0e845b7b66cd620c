#include "editor/canvas.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "config/jazyk.h"
#include "editor/editor.h"
#include "editor/panel.h"
#include "editor/plocha.h"
#include "schema/katalog.h"
#include "schema/schema.h"
#include "shared/cvars.h"
#include "shared/obrazkodek.h"

namespace orb {

namespace {

constexpr QRgb kFarbaMriezky = 0xFFD3D3D3;  // RGB(211, 211, 211)

// A dotted line is every other pixel, starting at the line's first pixel.
void mriezka(QImage& p) {
  const int w = p.width(), h = p.height();
  for (int x = 0; x <= kSirkaPlochy; x += kBunkaPx) {
    if (x >= w) break;
    for (int y = 0; y < h && y <= kVyskaPlochy; y += 2) reinterpret_cast<QRgb*>(p.scanLine(y))[x] = kFarbaMriezky;
  }
  for (int y = 0; y <= kVyskaPlochy; y += kBunkaPx) {
    if (y >= h) break;
    auto* r = reinterpret_cast<QRgb*>(p.scanLine(y));
    for (int x = 0; x < w && x <= kSirkaPlochy; x += 2) r[x] = kFarbaMriezky;
  }
}

bool jePrvokKatalogu(int id) { return id >= 1 && id <= kMaxPrvkov; }

}  // namespace

QImage dekodujLogo() {
  // The logo carries words: the interface's language has a picture of its own where there is one.
  QFile f(QStringLiteral(":/logo_") + jazykRozhrania());
  if (jazykRozhrania() == kSlovencina || !f.exists()) f.setFileName(QStringLiteral(":/logo"));
  if (!f.open(QIODevice::ReadOnly))
    throw ChybaObrazka(QCoreApplication::translate("Canvas", "Logo sa nepodarilo načítať").toStdString());
  DekodovanyObrazok d = dekodujJpeg(f.readAll());
  if (d.obraz.isNull())
    throw ChybaObrazka(
        (QCoreApplication::translate("Canvas", "Logo sa nepodarilo dekódovať: ") + d.chyba).toStdString());
  return std::move(d.obraz);
}

QString cestaObrazka(const Katalog& katalog, const QString& pracovnyAdresar, int idPrvku, int orientacia) {
  QString zaklad;
  if (jePrvokKatalogu(idPrvku)) {
    zaklad = katalog[idPrvku].typ;
    // The type code comes from the laboratory: it names a file in the folder, never a path.
    if (zaklad.isEmpty() || zaklad.contains(QLatin1Char('/')) || zaklad.contains(QLatin1Char('\\')) ||
        zaklad.contains(QChar(0)))
      return {};
  } else if (const Konektor* k = konektor(idPrvku)) {
    zaklad = QLatin1String(k->obrazok);
  } else {
    return {};
  }
  return pracovnyAdresar + QStringLiteral("/suciastky/") + zaklad + QLatin1Char('-') +
         QString::number(orientacia) + QStringLiteral(".bmp");
}

namespace {

QByteArray citajSubor(const QString& cesta) {
  const QByteArray meno = QFile::encodeName(cesta);
  const int fd = ::open(meno.constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    const int chyba = errno;
    throw ChybaObrazka(QCoreApplication::translate("Canvas", "Obrázok %1 sa nepodarilo otvoriť: %2")
                           .arg(cesta, QString::fromLocal8Bit(std::strerror(chyba)))
                           .toStdString());
  }
  struct Zavri {
    int fd;
    ~Zavri() { ::close(fd); }
  } zavri{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > (64 << 20))
    throw ChybaObrazka(
        QCoreApplication::translate("Canvas", "Obrázok %1 nie je čitateľný súbor").arg(cesta).toStdString());
  QByteArray b(qsizetype(st.st_size), Qt::Uninitialized);
  qsizetype precitane = 0;
  while (precitane < b.size()) {
    const ssize_t r = ::read(fd, b.data() + precitane, size_t(b.size() - precitane));
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) break;
    precitane += r;
  }
  b.truncate(precitane);
  return b;
}

}  // namespace

QImage nacitajObrazok(const QString& cesta) {
  const QImage o = dekodujBmp(citajSubor(cesta));
  if (o.isNull())
    throw ChybaObrazka(
        QCoreApplication::translate("Canvas", "Obrázok %1 nie je čitateľný obrázok BMP").arg(cesta).toStdString());
  return o;
}

QImage nahradnyObrazok(int idPrvku, int orientacia) {
  int w = kBunkaPx, h = kBunkaPx;
  if (jePrvokKatalogu(idPrvku)) {  // two cells, as the element occupies them
    if (siete::jeVodorovna(orientacia)) w = 2 * kBunkaPx;
    else if (siete::jeZvisla(orientacia)) h = 2 * kBunkaPx;
  }
  QImage o(w, h, QImage::Format_RGB32);
  o.fill(QColor(255, 240, 200));
  QPainter p(&o);
  p.setPen(QPen(QColor(220, 0, 0), 1));
  p.drawRect(0, 0, w - 1, h - 1);
  p.drawRect(1, 1, w - 3, h - 3);
  p.drawLine(0, 0, w - 1, h - 1);
  p.drawLine(w - 1, 0, 0, h - 1);
  return o;
}

void prekresliPlochu(const DokumentSchemy& d, const NastaveniaProgramu& nastavenia, QImage& platno, const QFont& pismo, QImage* logoVon,
                     CitacObrazka citac) {
  // 1. Fresh drawing tools; 2. white.
  platno.fill(Qt::white);

  // 3. The logo, widened to 494 with white and cut to 179 rows, under everything else.
  QImage logo = dekodujLogo();
  {
    QImage bitmapa(kLogoSirka, kLogoVyska, QImage::Format_RGB32);
    bitmapa.fill(Qt::white);
    QPainter p(&bitmapa);
    p.drawImage(0, 0, logo);
    p.end();
    QPainter q(&platno);
    q.drawImage(kLogoX, kLogoY, bitmapa);
  }
  if (logoVon) *logoVon = std::move(logo);

  // 4. The grid.
  if (nastavenia.zobrazMriezku) mriezka(platno);

  // 5. The placements in list order, each with its designation.
  QPainter p(&platno);
  p.setFont(pismo);
  p.setPen(Qt::black);
  const QFontMetrics fm(pismo);
  // Each distinct file is read once per redraw (a few dozen files serve 600 placements); the map
  // lives only for this redraw, so a file changed on disk shows at the next one.
  QHash<QString, QImage> precitane;
  for (int i = 1; i <= d.pocet() && i <= kPocetBuniek; ++i) {
    const umiestnenie& u = d.sloty()[i];
    if (u.idPrvku <= 0) continue;
    const QString cesta = cestaObrazka(d.katalog(), nastavenia.pracovnyAdresar, u.idPrvku, u.orientacia);
    QImage obr;
    if (cesta.isEmpty()) {
      obr = nahradnyObrazok(u.idPrvku, u.orientacia);
    } else if (const auto uz = precitane.constFind(cesta); uz != precitane.cend()) {
      obr = *uz;
    } else {
      obr = citac(cesta);
      precitane.insert(cesta, obr);
    }
    const std::optional<QPoint> bod = bodBunky(u.bunka);
    if (!bod) continue;  // a cell from a file, so far off the canvas that nothing of it shows
    const int x = bod->x(), y = bod->y();
    p.drawImage(x, y, obr);
    if (nastavenia.zobrazOznacenie && u.idPrvku < 200 && jePrvokKatalogu(u.idPrvku)) {
      const QString t = d.katalog()[u.idPrvku].oznacenie;
      const QRect r = obdlznikOznacenia(*bod, u.orientacia, t, fm);
      p.fillRect(r, Qt::white);
      p.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, t);
    }
  }
}

void EditorSchemy::prekresliCanvas() {
  // The canvas and the header show whatever was drawn, also when a picture stopped the drawing.
  QImage logo;
  struct Ukaz {
    EditorSchemy* e;
    QImage& logo;
    ~Ukaz() {
      if (!logo.isNull()) e->panel_.nastavHlavicku(QPixmap::fromImage(logo));
      e->Plocha->update();
      e->Plocha->ohlasZmenu();
    }
  } ukaz{this, logo};
  QFont pismo = Plocha->font();
  pismo.setPointSize(8);
  prekresliPlochu(schema_, nastavenia_, Plocha->obraz(), pismo, &logo);
  tonujSiete();
  if (napojenie_.kresliNavrch) napojenie_.kresliNavrch(Plocha->obraz(), pismo);
}

void EditorSchemy::zastav() { PrekresliTimer->stop(); }

void EditorSchemy::PrekresliTimerTimer() {
  PrekresliTimer->stop();
  prekresliCanvas();
}

}  // namespace orb
