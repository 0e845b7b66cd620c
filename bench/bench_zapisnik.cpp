// The notebook's costs on the GUI thread: recording one reading (each call timed; median and
// maximum as counters), and opening "Záznamy meraní" over a notebook of 10 000 sessions.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <vector>

#include "app/modely.h"
#include "app/zaznamy.h"
#include "measuring/zapisnik.h"
#include "schema/subory.h"

using namespace orb;

namespace {

// Every reading slot of every instrument gets a text, so a recorded reading has no empty field.
MeraneHodnoty plne() {
  MeraneHodnoty h;
  for (auto& v : h.zdroje) v = QStringLiteral("12.345");
  for (auto& v : h.voltmetre) v = QStringLiteral("12.345");
  for (auto& v : h.ampermetre) v = QStringLiteral("0.1234");
  for (auto& w : h.watmetre)
    for (auto& v : w) v = QStringLiteral("36.00");
  return h;
}

// Makes the asynchronous opening synchronous: qWaitFor runs the event loop until the callback sets
// the flag. The callback writes to a local by reference, so after 10 s without it the process
// aborts rather than returns.
void otvor(Zapisnik& z, const QString& cesta) {
  bool hotovo = false;
  QObject kontext;
  z.otvor(cesta, &kontext, [&](const Otvorenie&) { hotovo = true; });
  // A notebook that does not open makes every figure meaningless.
  if (!QTest::qWaitFor([&] { return hotovo; }, 10000)) std::abort();
}

void ZaznamCitania(benchmark::State& st) {
  QTemporaryDir dir;
  Zapisnik z;
  otvor(z, dir.filePath(QStringLiteral("zapisnik.sqlite")));
  z.zacniRelaciu(QDateTime::currentDateTime(), {}, {}, {}, {}, 45);
  const MeraneHodnoty h = plne();
  std::vector<double> us;
  QElapsedTimer t;
  for (auto _ : st) {
    t.start();
    z.citanie(QDateTime::currentDateTime(), h);
    // Nanoseconds to microseconds; the clock is read before push_back, so growth of the vector
    // stays out of the sample.
    us.push_back(t.nsecsElapsed() / 1000.0);
  }
  // Runs after the loop, so its time enters none of the counters.
  z.dopis(60000);
  std::sort(us.begin(), us.end());
  // With 20000 sorted samples these are indexes 10000 and 19800; the fixed iteration count keeps
  // the vector from being empty.
  st.counters["median_us"] = us[us.size() / 2];
  st.counters["p99_us"] = us[us.size() * 99 / 100];
  st.counters["max_us"] = us.back();
}
BENCHMARK(ZaznamCitania)->Iterations(20000)->Unit(benchmark::kMicrosecond);

void OknoZaznamov(benchmark::State& st) {
  QTemporaryDir dir;
  const QString cesta = dir.filePath(QStringLiteral("zapisnik.sqlite"));
  {
    Zapisnik z;
    otvor(z, cesta);
    Schema s{};
    s[1] = {32, 11, 1};
    const QByteArray schema = zostavSchemu(s);
    const MeraneHodnoty h = plne();
    // 10000 sessions 3000 s apart span about 347 days, so starting 400 days back keeps every one
    // in the past.
    const QDateTime t0 = QDateTime::currentDateTime().addDays(-400);
    for (int i = 0; i < st.range(0); ++i) {
      z.zacniRelaciu(t0.addSecs(i * 3000), QStringLiteral("http://127.0.0.1:8080"), QStringLiteral("student"), schema,
                     QStringLiteral("U1 V1 A1 W1 (24 prvkov)"), 45);
      // Readings fall at 0 to 57 s, the save at 60 s and the end at 2700 s, 300 s before the next
      // session begins.
      for (int k = 0; k < 20; ++k) z.citanie(t0.addSecs(i * 3000 + 3 * k), h);
      z.ulozene(t0.addSecs(i * 3000 + 60), 1, h);
      z.ukonciRelaciu(t0.addSecs(i * 3000 + 2700), QStringLiteral("uplynul čas"));
    }
    z.uzavri();
    z.dopis(600000);
  }
  {
    QElapsedTimer t;
    t.start();
    CitacZapisnika c(cesta);
    const auto r = c.relacie();
    st.counters["query_ms"] = t.nsecsElapsed() / 1e6;
  }
  for (auto _ : st) {
    QElapsedTimer t;
    t.start();
    TZaznamy w(modelyProgramu().schema);
    w.nastavCestu(cesta);
    w.obnov();
    w.show();
    QApplication::processEvents();  // laid out and painted once
    // Taken before the window's destructor runs, so closing it is not counted.
    st.SetIterationTime(t.nsecsElapsed() / 1e9);
    benchmark::DoNotOptimize(w.zoznam->model()->rowCount());
  }
}
// The fixed iteration count also spares calibration runs, each of which would fill the notebook
// again.
BENCHMARK(OknoZaznamov)->Arg(10000)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Must precede QApplication, which picks the platform plugin; a non-empty value from the
  // environment is kept.
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
