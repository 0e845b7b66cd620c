// What the REPORT command costs: the JPEG of the canvas, the two tables with every source and
// instrument placed and ten readings, and filling a template.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "measuring/merania.h"
#include "measuring/report.h"
#include "schema/schema.h"
#include "shared/cvars.h"

namespace {

// Ten saved readings of every source and meter.
orb::Merania& desatMerani() {
  static orb::Merania m;
  orb::MeraneHodnoty h;
  for (auto& x : h.zdroje) x = QStringLiteral("12.345");
  for (auto& x : h.voltmetre) x = QStringLiteral("12.345");
  for (auto& x : h.ampermetre) x = QStringLiteral("12.345");
  for (auto& w : h.watmetre)
    for (auto& x : w) x = QStringLiteral("12.345");
  m.nastavSeriu(std::vector<orb::MeraneHodnoty>(orb::kMaxHodnot, h));
  return m;
}

// The document the report reads its placed elements from: the program's catalogue and flags.
const orb::DokumentSchemy& dokument() {
  auto& c = orb::cv();
  static orb::DokumentSchemy d({c.katalogPrvkov, c.nazvyTypov, c.pouzitePrvky});
  return d;
}

void plnaSchema() {
  auto& c = orb::cv();
  c.reset();
  for (int id = 1; id <= orb::kMaxPrvkov; ++id) {
    c.katalogPrvkov[id].oznacenie = QStringLiteral("P%1").arg(id);
    c.katalogPrvkov[id].hodnota = QStringLiteral("100");
    c.katalogPrvkov[id].jednotka = QStringLiteral("Ω");
    c.katalogPrvkov[id].poznamka = QStringLiteral("poznámka <%1> & \"text\"").arg(id);
    c.pouzitePrvky[id] = 1;
  }
}

void BM_JpegPlochy(benchmark::State& state) {
  QImage obraz(orb::kSirkaPlochy, orb::kVyskaPlochy, QImage::Format_RGB32);
  obraz.fill(Qt::white);
  QPainter g(&obraz);
  for (int x = 0; x < obraz.width(); x += 31) g.drawLine(x, 0, x, obraz.height());
  for (int y = 0; y < obraz.height(); y += 31) g.drawLine(0, y, obraz.width(), y);
  g.end();
  for (auto _ : state) benchmark::DoNotOptimize(orb::zakodujJpeg(obraz, 90));
}
BENCHMARK(BM_JpegPlochy)->Unit(benchmark::kMillisecond);

void BM_TabulkyAVyplnenie(benchmark::State& state) {
  plnaSchema();
  const orb::Merania& ulozene = desatMerani();
  orb::VstupyReportu v;
  v.u1 = QStringLiteral("12");
  v.login = QStringLiteral("jano");
  v.cas = QDateTime(QDate(2024, 5, 17), QTime(12, 0));
  const QString sablona = QStringLiteral("<html><body><p><#dateTime> <#login> <#Name></p><#deviceList><#measuredTable>"
                                         "<img src=\"schema.jpg\"></body></html>");
  for (auto _ : state)
    benchmark::DoNotOptimize(
        orb::vyplnSablonu(sablona, [&](const QString& m) { return orb::nahradaZnacky(m, v, dokument(), ulozene, nullptr); }));
}
BENCHMARK(BM_TabulkyAVyplnenie)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
