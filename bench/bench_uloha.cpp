// What a task costs: opening one (read, parse, check against the catalogue, read its schema),
// the whole menu command in the main window (the schema loaded and drawn, the panel shown), and
// checking readings against its steps, the saved ten and a live one every 3 s.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/okna.h"
#include "app/orbeta.h"
#include "common/ovladac.h"
#include "measuring/uUloha.h"
#include "measuring/htmlulohy.h"
#include "measuring/uloha.h"
#include "app/modely.h"
#include "measuring/merania.h"
#include "measuring/vyhodnotenie.h"
#include "shared/cvars.h"
#include "web/spojenie.h"
#include "suciastky.h"

namespace {

// Every catalogue id named; sources and meters by their standard names.
void katalog() {
  auto& c = orb::cv();
  c.reset();
  for (int id = 1; id <= orb::kMaxPrvkov; ++id) c.katalogPrvkov[id].oznacenie = QStringLiteral("P%1").arg(id);
  for (int i = 1; i <= 3; ++i) c.katalogPrvkov[10 + i].oznacenie = QStringLiteral("U%1").arg(i);
  for (int i = 1; i <= 3; ++i) c.katalogPrvkov[20 + i].oznacenie = QStringLiteral("Us%1").arg(i);
  for (int i = 1; i <= 10; ++i) c.katalogPrvkov[30 + i].oznacenie = QStringLiteral("V%1").arg(i);
  for (int i = 1; i <= 10; ++i) c.katalogPrvkov[40 + i].oznacenie = QStringLiteral("A%1").arg(i);
  for (int i = 1; i <= 3; ++i) c.katalogPrvkov[119 + i].oznacenie = QStringLiteral("W%1").arg(i);
  c.katalogPrvkov[3].oznacenie = QStringLiteral("R3");  // the divider's resistors
  c.katalogPrvkov[60].oznacenie = QStringLiteral("R11");
  // Types, so that the canvas draws each element's own picture.
  for (int id = 1; id <= orb::kMaxPrvkov; ++id) {
    const char* typ = id >= 11 && id <= 13 ? "Ujs" : id >= 21 && id <= 23 ? "Ust" : id >= 31 && id <= 40 ? "Vjs"
                    : id >= 41 && id <= 50 ? "Ajs" : id >= 120 && id <= 122 ? "Watt" : "R";
    c.katalogPrvkov[id].typ = QLatin1String(typ);
  }
}

// The largest task the program meets: 600 placements in the file, every element allowed, ten
// steps with all six sources set and all 23 meters expected.
orb::Uloha najvacsia() {
  orb::Uloha u;
  u.nazov = QStringLiteral("Všetko");
  u.pokyny << QStringLiteral("Odsek pokynov.") << QStringLiteral("Druhý odsek.");
  orb::Schema s{};
  for (int i = 1; i <= orb::kPocetBuniek; ++i) s[i] = {i, (i % 199) + 1, 1};
  u.schema = s;
  u.povolene.emplace();
  for (int id = 1; id <= orb::kMaxPrvkov; ++id) u.povolene->push_back(id);
  for (int k = 1; k <= orb::kMaxHodnot; ++k) {
    orb::KrokUlohy krok;
    for (int i = 1; i <= 6; ++i) krok.zdroje[i] = 5.0 * k;
    for (int id : {31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 120, 121, 122})
      krok.ocakavane.push_back({orb::cv().katalogPrvkov[id].oznacenie, id, 0.5 * k, {2, id > 100}});
    u.kroky.push_back(krok);
  }
  return u;
}

// Ten saved readings, each meeting its step's settings, with every meter reading.
const orb::Merania& desatMerani() {
  static orb::Merania ulozene;
  std::vector<orb::MeraneHodnoty> v(orb::kMaxHodnot);
  for (int k = 1; k <= orb::kMaxHodnot; ++k) {
    auto& m = v[k - 1];
    for (int i = 1; i <= 6; ++i) m.zdroje[i] = QString::number(5.0 * k + 0.01);
    for (int r = 1; r <= 10; ++r) m.voltmetre[r] = m.ampermetre[r] = QString::number(0.5 * k + 0.001);
    for (int j = 1; j <= 3; ++j) m.watmetre[j][2] = QString::number(0.5 * k);
  }
  ulozene.nastavSeriu(v);
  return ulozene;
}

void BM_OtvorenieVzorovejUlohy(benchmark::State& state) {
  katalog();
  for (auto _ : state) benchmark::DoNotOptimize(orb::citajUlohu(orb::cv().katalogPrvkov, QStringLiteral(ORB_SCHEMY "/delic.orbu")));
}
BENCHMARK(BM_OtvorenieVzorovejUlohy)->Unit(benchmark::kMicrosecond);

void BM_OtvorenieNajvacsejUlohy(benchmark::State& state) {
  katalog();
  QTemporaryDir d;
  const QString cesta = d.filePath(QStringLiteral("velka.orbu"));
  QFile f(cesta);
  if (!f.open(QIODevice::WriteOnly) || f.write(orb::zostavUlohu(orb::cv().katalogPrvkov, najvacsia())) < 0) state.SkipWithError("no file");
  f.close();
  for (auto _ : state) {
    const orb::CitanieUlohy c = orb::citajUlohu(orb::cv().katalogPrvkov, cesta);
    if (!c.uloha) state.SkipWithError(c.chyba.toUtf8().constData());
    benchmark::DoNotOptimize(c);
  }
}
BENCHMARK(BM_OtvorenieNajvacsejUlohy)->Unit(benchmark::kMicrosecond);

// One 3-s reading checked live: the step its settings meet and every expected meter of it.
void BM_KontrolaZivehoMerania(benchmark::State& state) {
  katalog();
  const orb::Uloha u = najvacsia();
  const orb::MeraneHodnoty zive = desatMerani().ulozena(orb::kMaxHodnot);
  for (auto _ : state) {
    const int k = orb::krokPreNastavenie(u, zive.zdroje);
    bool ok = true;
    for (const auto& o : u.kroky[k].ocakavane) ok = orb::porovnaj(o, zive).ok && ok;
    benchmark::DoNotOptimize(ok);
  }
}
BENCHMARK(BM_KontrolaZivehoMerania)->Unit(benchmark::kMicrosecond);

// All ten saved readings matched to the ten steps and checked (after every save).
void BM_VyhodnotenieDesiatichMerani(benchmark::State& state) {
  katalog();
  const orb::Uloha u = najvacsia();
  const orb::Merania& ulozene = desatMerani();
  for (auto _ : state) benchmark::DoNotOptimize(orb::vyhodnotUlohu(u, ulozene.ulozene()));
}
BENCHMARK(BM_VyhodnotenieDesiatichMerani)->Unit(benchmark::kMicrosecond);

// The panel's page with every step checked and one marked live (every 3 s while measuring).
void BM_StrankaPanelu(benchmark::State& state) {
  katalog();
  const orb::Uloha u = najvacsia();
  const orb::Merania& ulozene = desatMerani();
  const orb::MeraneHodnoty zive = ulozene.ulozena(orb::kMaxHodnot);
  for (auto _ : state) benchmark::DoNotOptimize(orb::htmlPaneluUlohy(u, orb::vyhodnotUlohu(u, ulozene.ulozene()), &zive));
}
BENCHMARK(BM_StrankaPanelu)->Unit(benchmark::kMicrosecond);

// "Otvoriť úlohu…" on the shipped divider task in the main window, from an empty schema: read,
// check, the schema as one step, the canvas redrawn with its pictures read from disk, the panel.
void BM_OtvorenieVOkne(benchmark::State& state) {
  QTemporaryDir adresar;
  orbkresba::zapisVsetky(adresar.filePath(QStringLiteral("suciastky")));
  const QString povodny = QDir::currentPath();
  QDir::setCurrent(adresar.path());  // the working folder the window records at start
  katalog();
  orb::Spojenie::hlavne().nastavAdresu(QStringLiteral("http://127.0.0.1:9"));  // the catalogue request fails at once
  orb::vytvorHlavneOkno();
  orb::TForm1* f = orb::okna().Form1;
  orb::dialogyUlohy().otvor = [](QWidget*, const QString&) { return QStringLiteral(ORB_SCHEMY "/delic.orbu"); };
  QAction* otvorit = orbtest::ovladac<QAction>(*f, QStringLiteral("OtvoritUlohu1"));
  QAction* zavriet = orbtest::ovladac<QAction>(*f, QStringLiteral("ZavrietUlohu1"));
  for (auto _ : state) {
    otvorit->trigger();
    if (!orb::modelyProgramu().uloha.uloha()) {
      state.SkipWithError("not opened");
      break;
    }
    state.PauseTiming();
    zavriet->trigger();
    f->Novschma1Click();
    state.ResumeTiming();
  }
  orb::zrusOkna();
  orb::dialogyUlohy() = {};
  QDir::setCurrent(povodny);
}
BENCHMARK(BM_OtvorenieVOkne)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
