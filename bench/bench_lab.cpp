// The simulated laboratory on 127.0.0.1 under several concurrent clients. Each request opens its
// own connection, as the client does.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "kodovanie.h"
#include "laboratorium.h"
#include "pouzivatelia.h"
#include "sluzba.h"

namespace {

namespace fs = std::filesystem;

std::string formKoduj(const std::string& s) {
  static const char* hex = "0123456789ABCDEF";
  std::string von;
  // Unsigned, because a negative char would be invalid for isalnum and would index hex out of
  // range.
  for (unsigned char c : s) {
    if (std::isalnum(c)) {
      von += static_cast<char>(c);
    } else {
      // Base64 text can hold +, / and =, which mean something else in a form body. For example +
      // is 0x2B and becomes %2B.
      von += '%';
      von += hex[c >> 4];
      von += hex[c & 15];
    }
  }
  return von;
}

struct Lab {
  fs::path adresar;
  std::unique_ptr<lab::Laboratorium> laboratorium;
  // Declared after laboratorium, which it is built on, so it is destroyed first.
  std::unique_ptr<lab::Sluzba> sluzba;
  std::thread vlakno;
  int port = 0;
  std::string kod;

  Lab() {
    std::string vzor = (fs::temp_directory_path() / "orblab-bench-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so vzor then holds the name of the directory it
    // created.
    if (!mkdtemp(vzor.data())) std::abort();
    adresar = vzor;
    fs::copy_file(fs::path(ORB_LAB_DATA) / lab::kSuborKatalogu, adresar / lab::kSuborKatalogu);
    fs::copy_file(fs::path(ORB_LAB_DATA) / lab::kSuborW4, adresar / lab::kSuborW4);
    std::ofstream(adresar / lab::kSuborNastaveni) << "minuty = 600\npripojene = 11 31 41\n";
    lab::Pouzivatelia::nastavHeslo(adresar / lab::kSuborPouzivatelov, "jano", "heslo", lab::Narocnost::Minimalna);
    // The catalogue, settings and user files are written above because the laboratory is opened on
    // this directory.
    laboratorium = std::make_unique<lab::Laboratorium>(adresar);
    // Every request on a new connection from one address: without a higher cap, connections the
    // client has closed but the server has not yet reaped would count against it.
    lab::NastaveniaSluzby n;
    n.spojeniZAdresy = 256;
    sluzba = std::make_unique<lab::Sluzba>(*laboratorium, adresar, nullptr, n);
    // Port 0 lets the system choose a free port. It is stored before the login below, which
    // already connects to it and needs the serving thread running.
    port = sluzba->naviaz("127.0.0.1", 0);
    vlakno = std::thread([this] { sluzba->obsluhuj(); });
    const std::string odpoved = *lab::odkoduj64(post("/orb/app/delphi.php",
        telo({{"CMD", "Authentication"}, {"l", "jano"}, {"p", lab::md5Klienta("heslo")},
              {"s", "32;11;1;schema34;31;1;schema36;41;1;schema0;0;0;schemaKONIEC"}})));
    // The session code is the last field of the reply, after the final semicolon.
    kod = odpoved.substr(odpoved.rfind(';') + 1);
  }
  ~Lab() {
    // Stopping comes first, as the join waits for obsluhuj to return. The directory is removed
    // once nothing is being served from it.
    sluzba->zastav();
    vlakno.join();
    fs::remove_all(adresar);
  }

  static std::string telo(std::initializer_list<std::pair<std::string, std::string>> polia) {
    std::string t;
    // Only values are encoded, first as Base64 and then for the form: CMD with ServerStatus
    // becomes CMD=U2VydmVyU3RhdHVz.
    for (const auto& [m, h] : polia) t += (t.empty() ? "" : "&") + m + "=" + formKoduj(lab::zakoduj64(h));
    return t;
  }
  std::string post(const std::string& cesta, const std::string& t) const {
    httplib::Client k("127.0.0.1", port);
    auto r = k.Post(cesta, t, "application/x-www-form-urlencoded");
    // A failed connection gives an empty string, which the checks in both benchmarks reject.
    return r ? r->body : std::string();
  }
};

Lab& lab1() {
  // Initialized once even when several benchmark threads arrive together, so they all share one
  // server and one session.
  static Lab l;
  return l;
}

void BM_ServerStatus(benchmark::State& state) {
  Lab& l = lab1();
  const std::string t = Lab::telo({{"CMD", "ServerStatus"}});
  for (auto _ : state) {
    const std::string r = l.post("/orb/app/delphi.php", t);
    if (r != "Mg==") state.SkipWithError("unexpected reply");  // "2": a session runs
  }
  state.SetItemsProcessed(state.iterations());
}
// Wall-clock time, because a client thread mostly waits for the reply and its own CPU time would
// hide that.
BENCHMARK(BM_ServerStatus)->Threads(1)->Threads(4)->Threads(8)->UseRealTime();

void BM_GetReal(benchmark::State& state) {
  Lab& l = lab1();
  const std::string t = Lab::telo({{"CMD", "GetReal"}, {"code", l.kod}});
  for (auto _ : state) {
    const std::string r = l.post("/orb/app/measuring.php", t);
    if (r.size() < 40) state.SkipWithError("unexpected reply");
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetReal)->Threads(1)->Threads(4)->Threads(8)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
