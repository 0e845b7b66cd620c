// Reading and rewriting the settings file when it is large: many foreign lines, or one very
// long line. Both should stay linear in the file's size.
#include <benchmark/benchmark.h>

#include "config/ini.h"

using orb::IniSubor;

namespace {

QByteArray mnohoRiadkov(int n) {
  QByteArray s;
  // Each step adds a section of two lines, so the result has 2n + 2 lines: n = 100000 gives
  // 200002. Nothing in them matches what the benchmark asks for.
  for (int i = 0; i < n; ++i) s += "[sekcia" + QByteArray::number(i) + "]\nkluc=hodnota " + QByteArray::number(i) + "\n";
  return s + "[nastavenia]\nmriezka=1\n";
}

// The n bytes of x have no section above them and no equals sign, and the only real section comes
// after them.
QByteArray dlhyRiadok(int n) { return QByteArray(n, 'x') + "\n[komunikacia]\nport1=9999\n"; }

void citajAZapis(benchmark::State& st, const QByteArray& obsah) {
  for (auto _ : st) {
    // Parsed afresh from the unchanged text each time, so the writes of one iteration never reach
    // the next.
    IniSubor ini(obsah);
    benchmark::DoNotOptimize(ini.citajBool(QStringLiteral("nastavenia"), QStringLiteral("oznacenie"), false));
    for (const char* kluc : {"IP", "port1", "port2"})
      ini.zapis(QStringLiteral("komunikacia"), QString::fromLatin1(kluc), QStringLiteral("1"));
    ini.zapis(QStringLiteral("subory"), QStringLiteral("prvky"), QStringLiteral("prvky.csv"));
    for (const char* kluc : {"mriezka", "oznacenie", "URL"})
      ini.zapis(QStringLiteral("nastavenia"), QString::fromLatin1(kluc), QStringLiteral("0"));
    benchmark::DoNotOptimize(ini.obsah());
  }
  // Counts input bytes, so linear cost shows as about the same throughput at every size.
  st.SetBytesProcessed(st.iterations() * obsah.size());
}

void BM_MnohoRiadkov(benchmark::State& st) { citajAZapis(st, mnohoRiadkov(static_cast<int>(st.range(0)))); }
BENCHMARK(BM_MnohoRiadkov)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_DlhyRiadok(benchmark::State& st) { citajAZapis(st, dlhyRiadok(static_cast<int>(st.range(0)))); }
BENCHMARK(BM_DlhyRiadok)->Arg(1 << 20)->Arg(16 << 20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
