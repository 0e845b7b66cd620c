// What the REPORT command costs: the JPEG of the canvas, the two tables with every source and
// instrument placed and ten readings, and filling a template.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "measuring/report.h"
#include "shared/cvars.h"

namespace {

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
  for (int k = 1; k <= orb::kMaxHodnot; ++k) {
    orb::MeraneHodnoty& m = c.ulozeneMerania[k];
    for (auto& h : m.zdroje) h = QStringLiteral("12.345");
    for (auto& h : m.voltmetre) h = QStringLiteral("12.345");
    for (auto& h : m.ampermetre) h = QStringLiteral("12.345");
    for (auto& w : m.watmetre)
      for (auto& h : w) h = QStringLiteral("12.345");
  }
  c.pocetHodnot = orb::kMaxHodnot;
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
  orb::VstupyReportu v;
  v.u1 = QStringLiteral("12");
  v.login = QStringLiteral("jano");
  v.cas = QDateTime(QDate(2024, 5, 17), QTime(12, 0));
  const QString sablona = QStringLiteral("<html><body><p><#dateTime> <#login> <#Name></p><#deviceList><#measuredTable>"
                                         "<img src=\"schema.jpg\"></body></html>");
  for (auto _ : state)
    benchmark::DoNotOptimize(orb::vyplnSablonu(sablona, [&](const QString& m) { return orb::nahradaZnacky(m, v); }));
}
BENCHMARK(BM_TabulkyAVyplnenie)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
