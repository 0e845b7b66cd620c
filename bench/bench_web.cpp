#include <benchmark/benchmark.h>

#include "web/phpcomm.h"

static void BM_OdkodujOdpoved(benchmark::State& state) {
  const QString odpoved = orb::zakodujHodnotu(QString(2000, QChar(u'č')));
  for (auto _ : state) benchmark::DoNotOptimize(orb::odkodujOdpoved(odpoved));
}
BENCHMARK(BM_OdkodujOdpoved);

BENCHMARK_MAIN();
