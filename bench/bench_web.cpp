#include <benchmark/benchmark.h>

#include "schema/katalog.h"
#include "web/phpcomm.h"

static void BM_OdkodujOdpoved(benchmark::State& state) {
  const QString odpoved = orb::zakodujHodnotu(QString(2000, QChar(u'č')));
  for (auto _ : state) benchmark::DoNotOptimize(orb::odkodujOdpoved(odpoved));
}
BENCHMARK(BM_OdkodujOdpoved);

// The whole start-up parse of a full catalogue: 199 lines with a reference in every note.
static void BM_RozoberKatalog(benchmark::State& state) {
  QString text;
  for (int id = 1; id <= 199; ++id)
    text += QStringLiteral("R;1;%1;R%1;100;Ohm;11;12;0;0;Odpor &#269;. %1 s pozn&#225;mkou\r\n").arg(id);
  for (auto _ : state) benchmark::DoNotOptimize(orb::rozoberKatalog(text));
}
BENCHMARK(BM_RozoberKatalog);

BENCHMARK_MAIN();
