// Start-up to the first shown main window with the catalogue from a local server, resident memory
// after start-up and after a 30-minute session whose timers are driven by hand, the schema
// message for 600 placements and the measured-values parser.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <httplib.h>

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "common/ovladac.h"
#include "common/pomocky.h"
#include "session/relaciamodel.h"
#include "app/okna.h"
#include "app/orbeta.h"
#include "session/sprava.h"
#include "session/uLogin.h"
#include "shared/cvars.h"
#include "web/spojenie.h"
#include "web/phpcomm.h"
#include "web/prikazy.h"

namespace {

std::string b64(const std::string& s) { return QByteArray::fromStdString(s).toBase64().toStdString(); }

// 38 measured values, each followed by ";".
std::string nameraneHodnoty() {
  std::string r;
  for (int i = 1; i <= 38; ++i) r += std::to_string(i * 1.25).substr(0, 6) + ";";
  return r;
}

// A catalogue like the laboratory's: sources, meters and passive elements with notes.
std::string katalog() {
  std::string r;
  auto riadok = [&r](const char* typ, int id, const std::string& oznacenie, const char* jednotka) {
    r += std::string(typ) + ";" + std::to_string(id) + ";" + std::to_string(id) + ";" + oznacenie + ";100;" +
         jednotka + ";11;12;0;0;poznámka k prvku &#269;." + std::to_string(id) + "\r\n";
  };
  for (int i = 1; i <= 3; ++i) riadok("Ujs", 10 + i, "U" + std::to_string(i), "V");
  for (int i = 1; i <= 3; ++i) riadok("Ust", 20 + i, "Us" + std::to_string(i), "V");
  for (int i = 1; i <= 10; ++i) riadok("Vjs", 30 + i, "V" + std::to_string(i), "V");
  for (int i = 1; i <= 10; ++i) riadok("Ajs", 40 + i, "A" + std::to_string(i), "A");
  for (int i = 1; i <= 60; ++i) riadok("R", 60 + i, "R" + std::to_string(i), "Ohm");
  for (int i = 1; i <= 6; ++i) riadok("Watt", 119 + i, "W" + std::to_string(i), "W");
  return r;
}

// The laboratory's web service as far as the client's start-up and a session need it.
class Laboratorium {
 public:
  Laboratorium() {
    server_.Post(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
      const std::string cmd = QByteArray::fromBase64(QByteArray::fromStdString(req.get_param_value("CMD"))).toStdString();
      std::string text;
      if (cmd == "GetReal") ++citania;
      if (cmd == "DevicesAll") text = katalog_;
      else if (cmd == "DevicesConnected") text = "11;12;13;21;22;23;31;32;41;42;61;62;63;120;";
      else if (cmd == "ServerStatus") text = "1";
      else if (cmd == "Authentication") text = "SUCCESED;45;kod-1234";
      else if (cmd == "GetReal" || cmd == "SetWish") text = hodnoty_;
      else text = "OK";
      res.set_content(b64(text), "text/html");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    vlakno_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() does nothing until the loop runs.
    while (!server_.is_running()) std::this_thread::yield();
  }
  ~Laboratorium() {
    server_.stop();
    vlakno_.join();
  }
  std::atomic<int> citania{0};  // GetReal requests served
  QString adresa() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }

 private:
  std::string katalog_ = katalog();
  std::string hodnoty_ = nameraneHodnoty();
  httplib::Server server_;
  int port_ = 0;
  std::thread vlakno_;
};

Laboratorium& laboratorium() {
  static Laboratorium l;
  return l;
}

double rezidentnaMB() {
  std::ifstream statm("/proc/self/statm");
  long celkom = 0, rezidentna = 0;
  statm >> celkom >> rezidentna;
  return rezidentna * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void spusti() {
  orb::cv().reset();
  orb::Spojenie::hlavne().nastavAdresu(laboratorium().adresa());
  orb::vytvorOkna();
  orb::okna().Form1->show();
  if (!QTest::qWaitForWindowExposed(orb::okna().Form1)) std::abort();
  // The figure means nothing unless the catalogue and the connected list really came in.
  const auto& c = orb::cv();
  if (c.katalogPrvkov[11].oznacenie != QStringLiteral("U1") || c.pripojenePrvky[11] != 1) std::abort();
}

void BM_StartDoHlavnehoOkna(benchmark::State& state) {
  for (auto _ : state) {
    spusti();
    state.PauseTiming();
    orb::zrusOkna();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartDoHlavnehoOkna)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// One run: memory after the start-up, then 30 minutes of a session with every timer tick of that
// time handled (the 3 s poll reads the values, the 1 s timers count down and refresh).
void BM_PamatRelacie(benchmark::State& state) {
  for (auto _ : state) {
    spusti();
    auto* f1 = orb::okna().Form1;
    orbtest::relacia().zastav();  // the session's timers are ticked by hand below
    for (QTimer* t : {orbtest::ovladac<QTimer>(*f1, "Timer4"), orbtest::ovladac<QTimer>(*f1, "phpTimer")}) t->stop();
    QCoreApplication::processEvents();
    const double poStarte = rezidentnaMB();

    orb::Schema s{};
    s[1] = {32, 11, 1};
    s[2] = {40, 31, 1};
    orbtest::schema().nastavSchemu(s);  // the used flags of U1 and V1 with it
    orbtest::nastavStav(1);
    f1->updateGUI();
    f1->connectionClick();
    auto* f3 = orb::okna().Form3;
    f3->Edit1->setText(QStringLiteral("student"));
    f3->Edit2->setText(QStringLiteral("heslo"));
    f3->Label2Click();
    for (int i = 0; i < 2000 && orbtest::relacia().stav() != 3; ++i)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (orbtest::relacia().stav() != 3) std::abort();
    orbtest::relacia().zastav();
    orbtest::ovladac<QTimer>(*f1, "Timer4")->stop();

    const int citaniePred = laboratorium().citania;
    for (int s = 1; s <= 30 * 60; ++s) {
      if (s % 3 == 0) f1->Timer3stavServeraTimer();
      f1->Timer1Timer();
      f1->Timer4Timer();
      f1->phpTimerTimer();
      if (s % 60 == 0) QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    if (orbtest::relacia().stav() != 3) std::abort();
    state.counters["GetReal"] = laboratorium().citania - citaniePred;
    state.counters["rss_po_starte_MB"] = poStarte;
    state.counters["rss_po_relacii_MB"] = rezidentnaMB();
    state.counters["prirastok_MB"] = rezidentnaMB() - poStarte;
    state.PauseTiming();
    f1->OdpojKlienta();
    orb::zrusOkna();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PamatRelacie)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

void BM_SpravaSchemy600(benchmark::State& state) {
  orb::Schema s{};
  for (int i = 1; i <= orb::kPocetBuniek; ++i) s[i] = {i, i % 2 ? 201 + i % 5 : 1 + i % 199, 1 + i % 4};
  for (auto _ : state) benchmark::DoNotOptimize(orb::spravaSchemy(s));
}
BENCHMARK(BM_SpravaSchemy600)->Unit(benchmark::kMicrosecond);

void BM_RozoberRealne(benchmark::State& state) {
  const QString odpoved = QString::fromStdString(nameraneHodnoty());
  orb::MeraneHodnoty h;
  for (auto _ : state) {
    orb::rozoberRealne(odpoved, h);
    benchmark::DoNotOptimize(h);
  }
}
BENCHMARK(BM_RozoberRealne)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("ORBETA_BEZ_WEBVIEW", "1");
  QDir::setCurrent(QStringLiteral(ORB_RUN_DIR));
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
