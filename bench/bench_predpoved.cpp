// The prediction's latency: a changed source setting asked for, until its result is announced on
// the GUI thread (the worker already running), for the divider and for a 600-placement schema
// (the divider and a wire on every other free cell: 595 placements fill the grid).
#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <set>

#include "measuring/predpoved.h"
#include "schema/subory.h"
#include "schema/ulozenykatalog.h"

namespace {

orb::VstupPredpovede vstup(bool plna) {
  orb::VstupPredpovede v;
  v.katalog = orb::katalogZoSuboruLaboratoria(QStringLiteral(ORB_SIMULACIA "/katalog.txt"));
  const orb::Schema s = orb::citajSchemu(QStringLiteral(ORB_SCHEMY "/delic.orb")).sloty;
  std::set<int> obsadene;
  for (const auto& u : s)
    if (u.idPrvku > 0) {
      v.schema.push_back(u);
      obsadene.insert(u.bunka);
      if (u.idPrvku < 200) obsadene.insert(u.bunka + (u.orientacia % 2 ? 1 : 30));
    }
  for (int b = 1; plna && b <= orb::kPocetBuniek && v.schema.size() < 600; ++b)
    if (!obsadene.count(b)) v.schema.push_back({b, 201, 1});
  return v;
}

void zmeraj(benchmark::State& st, bool plna) {
  orb::Predpoved p(QStringLiteral(ORB_SIMULACIA), QStringLiteral(ORB_LABSIM_WORKER));
  orb::VstupPredpovede v = vstup(plna);
  QEventLoop slucka;
  int chyb = 0, nameranych = 0;
  QObject::connect(&p, &orb::Predpoved::predpovedane, &slucka,
                   [&](quint64, const orb::MeraneHodnoty& h, const QString& chyba) {
                     chyb += !chyba.isEmpty();
                     nameranych += !h.voltmetre[1].isEmpty();
                     slucka.quit();
                   });
  int napatie = 1;
  auto raz = [&] {
    // A new setting each time: the simulator's own cache never answers.
    v.zdroje[0] = QString::number(napatie++ * 0.01, 'f', 2);
    p.poziadaj(v);
    slucka.exec();
  };
  raz();  // the worker starts with the first
  for (auto _ : st) raz();
  st.counters["placements"] = static_cast<double>(v.schema.size());
  st.counters["failed"] = chyb;
  st.counters["V1_read"] = nameranych;
}

void BM_PredpovedDelic(benchmark::State& st) { zmeraj(st, false); }
void BM_Predpoved600(benchmark::State& st) { zmeraj(st, true); }
BENCHMARK(BM_PredpovedDelic)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_Predpoved600)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly();

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
