// A full canvas redraw of a crowded schema: 600 placements, grid and designations on, every
// picture read from disk (as the program does), against the same redraw with the pictures
// already in memory and against drawing only the 600 pictures from memory.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QTemporaryDir>

#include "editor/canvas.h"
#include "schema/schema.h"
#include "shared/cvars.h"
#include "suciastky.h"

using namespace orb;

namespace {

// The schema the benchmarks draw.
DokumentSchemy& dokument() {
  static DokumentSchemy d({cv().katalogPrvkov, cv().nazvyTypov, cv().pouzitePrvky});
  return d;
}

// Pictures keyed by file path. pripravSchemu fills it and zPamate reads it.
QHash<QString, QImage>& pamat() {
  static QHash<QString, QImage> p;
  return p;
}
// A path that was not stored gives a null QImage. A hit shares its pixels with the stored picture
// instead of copying them.
QImage zPamate(const QString& cesta) { return pamat().value(cesta); }

// 199 catalogue elements of every type in all orientations, then 401 connectors: one
// placement anchored in each of the 600 cells.
void pripravSchemu(const QString& adresar) {
  auto& c = cv();
  c.reset();
  c.pracovnyAdresar = adresar;
  c.zobrazMriezku = true;
  c.zobrazOznacenie = true;
  for (int id = 1; id <= kMaxPrvkov; ++id) {
    // The remainder runs through entries 0 to 17 of the type table, so id 18 wraps to entry 0 and
    // id 19 takes entry 1.
    c.katalogPrvkov[id].typ = QString::fromLatin1(siete::kTypy[size_t(id % 18)].kod);
    c.katalogPrvkov[id].id = id;
    c.katalogPrvkov[id].oznacenie = QStringLiteral("X%1").arg(id);
  }
  Schema sloty{};
  for (int b = 1; b <= kPocetBuniek; ++b) {
    // Up to kMaxPrvkov the cell number doubles as the element id. Later cells cycle through five
    // consecutive connector ids: cell 200 gets kIdKonektorPrvy, cell 204 the one four above it.
    const int id = b <= kMaxPrvkov ? b : kIdKonektorPrvy + b % 5;
    // The orientation stays within 1 to 4: cell 4 gets 1, cell 7 gets 4. Slots are counted from 1,
    // and slot 0 stays zeroed.
    sloty[b] = {b, id, 1 + b % 4};
  }
  dokument().nastavSchemu(sloty);
  pamat().clear();
  for (int b = 1; b <= kPocetBuniek; ++b) {
    const QString cesta = cestaObrazka(cv().katalogPrvkov, cv().pracovnyAdresar, sloty[b].idPrvku, sloty[b].orientacia);
    // Placements that share a picture share its path, so each distinct file is read once here. The
    // catalogue must be filled by now, because the path is derived from it.
    if (!pamat().contains(cesta)) pamat().insert(cesta, nacitajObrazok(cesta));
  }
}

struct Prostredie {
  QTemporaryDir adresar;
  Prostredie() {
    // The picture files must exist before pripravSchemu runs, since it loads them into memory from
    // this same directory.
    orbkresba::zapisVsetky(adresar.path() + QStringLiteral("/suciastky"));
    pripravSchemu(adresar.path());
  }
};
Prostredie& prostredie() {
  // Built by whichever benchmark asks first and kept until the program exits, so the temporary
  // directory outlives every benchmark that reads from it.
  static Prostredie p;
  return p;
}

QFont pismo() {
  QFont f;
  f.setPointSize(8);
  return f;
}

void BM_PrekresliZDisku(benchmark::State& state) {
  // Called ahead of the timed loop, so that writing and loading the pictures is never counted.
  prostredie();
  QImage platno(kSirkaPlochy, kVyskaPlochy, QImage::Format_RGB32);
  const QFont f = pismo();
  for (auto _ : state) prekresliPlochu(dokument(), cv(), platno, f);
}
BENCHMARK(BM_PrekresliZDisku)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_PrekresliZPamate(benchmark::State& state) {
  prostredie();
  QImage platno(kSirkaPlochy, kVyskaPlochy, QImage::Format_RGB32);
  const QFont f = pismo();
  // The same call as in BM_PrekresliZDisku except for the picture source, so the difference
  // between the two results is the cost of getting the pictures from disk.
  for (auto _ : state) prekresliPlochu(dokument(), cv(), platno, f, nullptr, zPamate);
}
BENCHMARK(BM_PrekresliZPamate)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_ObrazkyZPamate(benchmark::State& state) {
  prostredie();
  QImage platno(kSirkaPlochy, kVyskaPlochy, QImage::Format_RGB32);
  std::vector<std::pair<QPoint, QImage>> obrazky;
  for (int i = 1; i <= dokument().pocet(); ++i) {
    const auto& u = dokument().sloty()[i];
    // Cells, paths and pictures are all resolved here, which leaves only the drawing inside the
    // timed loop.
    obrazky.emplace_back(QPoint(xBunky(u.bunka), yBunky(u.bunka)), zPamate(cestaObrazka(cv().katalogPrvkov, cv().pracovnyAdresar, u.idPrvku, u.orientacia)));
  }
  for (auto _ : state) {
    // The painter is opened and closed in every iteration, so its set-up is part of the measured
    // time.
    QPainter p(&platno);
    for (const auto& [kde, obr] : obrazky) p.drawImage(kde, obr);
  }
}
BENCHMARK(BM_ObrazkyZPamate)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// Where the time goes: the 600 reads alone, without drawing.
void BM_Citanie600(benchmark::State& state) {
  prostredie();
  std::vector<QString> cesty;
  for (int i = 1; i <= dokument().pocet(); ++i)
    cesty.push_back(cestaObrazka(cv().katalogPrvkov, cv().pracovnyAdresar, dokument().sloty()[i].idPrvku, dokument().sloty()[i].orientacia));
  for (auto _ : state)
    for (const auto& c : cesty) benchmark::DoNotOptimize(nacitajObrazok(c));
}
BENCHMARK(BM_Citanie600)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// Where the time of one picture from disk goes.
void BM_JedenObrazokZDisku(benchmark::State& state) {
  prostredie();
  // Element 5 in orientation 1 is also the file of the next two benchmarks. Their results can be
  // subtracted: this one decodes the picture, the next only reads its bytes through QFile, and the
  // last uses bare system calls.
  const QString cesta = cestaObrazka(cv().katalogPrvkov, cv().pracovnyAdresar, 5, 1);
  for (auto _ : state) benchmark::DoNotOptimize(nacitajObrazok(cesta));
}
BENCHMARK(BM_JedenObrazokZDisku)->Unit(benchmark::kMicrosecond);

void BM_JedenSuborBezDekodovania(benchmark::State& state) {
  prostredie();
  const QString cesta = cestaObrazka(cv().katalogPrvkov, cv().pracovnyAdresar, 5, 1);
  for (auto _ : state) {
    QFile f(cesta);
    f.open(QIODevice::ReadOnly);
    benchmark::DoNotOptimize(f.readAll());
  }
}
BENCHMARK(BM_JedenSuborBezDekodovania)->Unit(benchmark::kMicrosecond);

void BM_JedenSuborPosix(benchmark::State& state) {
  prostredie();
  // The path is converted to the file system's encoding once, outside the loop, so that only the
  // system calls and the buffer are timed.
  const QByteArray cesta = QFile::encodeName(cestaObrazka(cv().katalogPrvkov, cv().pracovnyAdresar, 5, 1));
  for (auto _ : state) {
    const int fd = ::open(cesta.constData(), O_RDONLY | O_CLOEXEC);
    struct stat st;
    ::fstat(fd, &st);
    // Left uninitialized because read overwrites it; zeroing the buffer first would add to the
    // measured time.
    QByteArray b(st.st_size, Qt::Uninitialized);
    benchmark::DoNotOptimize(::read(fd, b.data(), size_t(b.size())));
    ::close(fd);
  }
}
BENCHMARK(BM_JedenSuborPosix)->Unit(benchmark::kMicrosecond);

void BM_LogoDekodovanie(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(dekodujLogo());
}
BENCHMARK(BM_LogoDekodovanie)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // Qt picks its platform plugin while the application object is constructed, so this has to come
  // before it. With the offscreen plugin no display is needed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
