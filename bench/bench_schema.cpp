// The raster is rebuilt in full after every edit, and a load reads and installs a whole file:
// both run on the GUI thread between two user actions.
#include <benchmark/benchmark.h>

#include "schema/rastergen.h"
#include "schema/schema.h"
#include "schema/subory.h"
#include "schema/zapojenie.h"
#include "schema/zmeny.h"
#include "shared/cvars.h"
#include "shared/hlasenia.h"

using namespace orb;

namespace {
// The schema the benchmarks edit.
DokumentSchemy& dokument() {
  static DokumentSchemy d({cv().katalogPrvkov, cv().nazvyTypov, cv().pouzitePrvky});
  return d;
}
}  // namespace

namespace {

// 600 placements: catalogue elements on every other cell of the even rows, connectors elsewhere.
Schema plnaSchema() {
  Schema s{};
  for (int i = 1; i <= kPocetBuniek; ++i) s[i] = {i, 201 + i % 5, 1 + i % 4};
  for (int i = 1; i <= 199; ++i) s[i] = {2 * i - 1 + kStlpcov * ((2 * i - 1) / kStlpcov), i, 1};
  return s;
}

}  // namespace

static void BM_PostavRaster(benchmark::State& state) {
  const Schema s = plnaSchema();
  for (auto _ : state) benchmark::DoNotOptimize(postavRaster(s));
}
BENCHMARK(BM_PostavRaster);

static void BM_NacitanieSchemy(benchmark::State& state) {
  const QByteArray subor = zostavSchemu(plnaSchema());
  for (auto _ : state) {
    dokument().nastavSchemu(rozoberSchemu(subor).sloty);
    benchmark::DoNotOptimize(dokument().raster());
  }
}
BENCHMARK(BM_NacitanieSchemy);

// Filling the list one add at a time: 600 adds, each with its full rebuild.
static void BM_PridajAzPlna(benchmark::State& state) {
  for (auto _ : state) {
    dokument().vymazSchemu();
    for (int b = 1; b <= kPocetBuniek; ++b) dokument().pridajPrvok(201, b);
  }
  state.SetItemsProcessed(state.iterations() * kPocetBuniek);
}
BENCHMARK(BM_PridajAzPlna)->Unit(benchmark::kMillisecond);

// The full schema with every catalogue element a resistor, so that all of them take part in the nets.
static void plnaSchemaSOdpormi() {
  for (int id = 1; id <= kMaxPrvkov; ++id) {
    cv().katalogPrvkov[id].typ = QStringLiteral("R");
    cv().katalogPrvkov[id].oznacenie = QStringLiteral("R%1").arg(id);
  }
  dokument().nastavSchemu(plnaSchema());
}

// The nets under the mouse are computed at every move onto another cell.
static void BM_BunkySieti(benchmark::State& state) {
  plnaSchemaSOdpormi();
  for (auto _ : state) benchmark::DoNotOptimize(bunkySieti(dokument(), 1));
}
BENCHMARK(BM_BunkySieti)->Unit(benchmark::kMicrosecond);

static void BM_KontrolaZapojenia(benchmark::State& state) {
  plnaSchemaSOdpormi();
  for (auto _ : state) benchmark::DoNotOptimize(kontrolaZapojenia(dokument(), std::nullopt));
}
BENCHMARK(BM_KontrolaZapojenia)->Unit(benchmark::kMicrosecond);

// One recorded step on a full schema (a connector turned), then undone: what every edit adds.
static void BM_KrokSpatAZnova(benchmark::State& state) {
  plnaSchemaSOdpormi();
  QUndoStack zasobnik;
  zasobnik.setUndoLimit(kKrokovSpat);
  for (auto _ : state) {
    zaznamenaj(zasobnik, dokument(), std::make_unique<OtoceniePrvku>(600));
    zasobnik.undo();
  }
}
BENCHMARK(BM_KrokSpatAZnova)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
