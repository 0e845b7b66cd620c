/*
 * Sets up a throwaway laboratory for a test: a temporary data folder, the laboratory over it, and
 * its HTTP service on a thread of its own. Requests go over a real socket: prikaz frames the
 * fields, post sends them, and the reply comes back decoded. The service appends log lines under a
 * mutex while the test's thread waits for them on a condition variable. The order of construction
 * matters: files, laboratory, service, port, and the serving thread last.
 */
#include "labpomocky.h"

#include <httplib.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "kodovanie.h"
#include "pouzivatelia.h"

namespace labtest {

namespace fs = std::filesystem;

std::string formKoduj(const std::string& s) {
  static const char* hex = "0123456789ABCDEF";
  std::string von;
  for (unsigned char c : s) {
    if (std::isalnum(c) || c == '*' || c == '-' || c == '.' || c == '_') {
      von += static_cast<char>(c);
    } else {
      von += '%';
      // High four bits first, then the low four: byte 0xC4 becomes %C4. The unsigned loop variable
      // keeps the index within 0 to 15.
      von += hex[c >> 4];
      von += hex[c & 15];
    }
  }
  return von;
}

TestLab::TestLab(const std::string& pripojene, std::unique_ptr<lab::Merac> merac)
    : hodiny_(std::make_shared<PosunutelneHodiny>()) {
  std::string vzor = (fs::temp_directory_path() / "orblab-XXXXXX").string();
  // mkdtemp fills in the X's in place, so vzor names the real folder only after this call.
  if (!mkdtemp(vzor.data())) throw std::runtime_error("no temporary folder");
  adresar_ = vzor;
  fs::copy_file(fs::path(ORB_LAB_DATA) / lab::kSuborKatalogu, adresar_ / lab::kSuborKatalogu);
  fs::copy_file(fs::path(ORB_LAB_DATA) / lab::kSuborW4, adresar_ / lab::kSuborW4);
  std::ofstream(adresar_ / lab::kSuborNastaveni) << "offline = 0\nminuty = 45\npripojene = " << pripojene << "\n";
  for (const auto& [meno, heslo] : {kJano, kFero})
    lab::Pouzivatelia::nastavHeslo(adresar_ / lab::kSuborPouzivatelov, meno, heslo, lab::Narocnost::Minimalna);

  // The lambda shares ownership of the clock, so later posun calls reach the laboratory through
  // the same object.
  auto hodiny = hodiny_;
  lab_ = std::make_unique<lab::Laboratorium>(adresar_, [hodiny] { return (*hodiny)(); }, std::move(merac));
  sluzba_ = std::make_unique<lab::Sluzba>(*lab_, adresar_, [this](const std::string& r) {
    std::lock_guard<std::mutex> l(logMutex_);
    log_.push_back(r);
    logPribudol_.notify_all();
  });
  // Port 0 lets the system pick a free one. Binding before the thread starts means port_ is known
  // when the constructor returns.
  port_ = sluzba_->naviaz("127.0.0.1", 0);
  if (port_ <= 0) throw std::runtime_error("no port");
  vlakno_ = std::thread([this] { sluzba_->obsluhuj(); });
}

TestLab::~TestLab() {
  // Stop comes before join, which would otherwise wait for a server still running; the folder goes
  // last.
  sluzba_->zastav();
  vlakno_.join();
  std::error_code ec;
  fs::remove_all(adresar_, ec);
}

void TestLab::zapisNastavenia(const std::string& obsah) {
  const fs::path p = adresar_ / lab::kSuborNastaveni;
  const auto predtym = fs::last_write_time(p);
  std::ofstream(p) << obsah;
  // Two writes in quick succession could carry the same time stamp; one second past the previous
  // one always differs.
  fs::last_write_time(p, predtym + std::chrono::seconds(1));
}

std::vector<std::string> TestLab::log(std::size_t n) const {
  std::unique_lock<std::mutex> l(logMutex_);
  logPribudol_.wait_for(l, std::chrono::seconds(5), [&] { return log_.size() >= n; });
  return log_;
}

std::pair<int, std::string> TestLab::post(const std::string& cesta, const std::string& telo, const std::string& typ) {
  httplib::Client k("127.0.0.1", port_);
  auto r = k.Post(cesta, telo, typ);
  if (!r) return {-1, httplib::to_string(r.error())};
  return {r->status, r->body};
}

std::string TestLab::prikaz(lab::Skript s, const std::vector<std::pair<std::string, std::string>>& polia) {
  std::string telo;
  for (const auto& [meno, hodnota] : polia)
    telo += (telo.empty() ? "" : "&") + meno + "=" + formKoduj(lab::zakoduj64(hodnota));
  const auto [status, odpoved] =
      post(s == lab::Skript::Sluzba ? "/orb/app/delphi.php" : "/orb/app/measuring.php", telo);
  if (status != 200) return "HTTP " + std::to_string(status) + ": " + odpoved;
  const auto text = lab::odkoduj64(odpoved);
  return text ? *text : "not Base64: " + odpoved;
}

std::string TestLab::prihlas(const std::pair<std::string, std::string>& kto, const std::string& schema) {
  return prikaz(lab::Skript::Sluzba,
                {{"CMD", "Authentication"}, {"l", kto.first}, {"p", lab::md5Klienta(kto.second)}, {"s", schema}});
}

}  // namespace labtest
