#include "sluzba.h"

#include <httplib.h>

#include <unistd.h>

#include <chrono>
#include <ctime>
#include <mutex>

#include "kodovanie.h"

namespace lab {

namespace {

// The handler's note for the request's log line; the logger runs on the same thread right after.
thread_local std::string poznamka;

std::string casUtc() {
  const auto teraz = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(teraz);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(teraz.time_since_epoch()).count() % 1000;
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[40];
  const std::size_t n = std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &tm);
  std::snprintf(buf + n, sizeof buf - n, ".%03dZ", static_cast<int>(ms));
  return buf;
}

constexpr const char* kCestaW4 = "/orb/soft/watta/uploaded/w4.html";
constexpr const char* kCestaW4Data = "/orb/soft/watta/uploaded/w4.json";

}  // namespace

void zapisNaStderr(const std::string& riadok) {
  static std::mutex m;
  const std::string s = riadok + "\n";
  std::lock_guard<std::mutex> l(m);
  [[maybe_unused]] auto n = ::write(STDERR_FILENO, s.data(), s.size());
}

Sluzba::Sluzba(Laboratorium& lab, const std::filesystem::path& adresarDat, Zapisovac log)
    : lab_(lab), server_(std::make_unique<httplib::Server>()), log_(std::move(log)) {
  stranaW4_ = citajSubor(adresarDat / kSuborW4);

  auto skript = [this](Skript s) {
    return [this, s](const httplib::Request& req, httplib::Response& res) {
      const Vysledok v = lab_.vybav(s, req.params);
      poznamka = v.log;
      res.set_content(v.telo, "text/plain; charset=utf-8");
    };
  };
  server_->Post("/orb/app/delphi.php", skript(Skript::Sluzba));
  server_->Post("/orb/app/measuring.php", skript(Skript::Meranie));
  server_->Get(kCestaW4, [this](const httplib::Request&, httplib::Response& res) {
    res.set_content(stranaW4_, "text/html; charset=utf-8");
  });
  server_->Get(kCestaW4Data, [this](const httplib::Request&, httplib::Response& res) {
    std::string log;
    res.set_content(lab_.stavW4(log), "application/json");
    res.set_header("Cache-Control", "no-store");
    poznamka = log.empty() ? log : log.substr(2);
  });

  server_->set_payload_max_length(kMaxTelo);
  server_->set_error_handler([](const httplib::Request& req, httplib::Response& res) {
    std::string dovod;
    if (res.status == 413) dovod = "príliš veľká požiadavka (najviac " + std::to_string(kMaxTelo) + " bajtov)";
    else if (res.status == 404) dovod = "neznáma adresa " + bezpecneDoLogu(req.path, 80);
    else dovod = "požiadavka sa nedá spracovať (HTTP " + std::to_string(res.status) + ")";
    poznamka = "Error: " + dovod;
    res.set_content("Error: " + dovod, "text/plain; charset=utf-8");
  });
  server_->set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr ep) {
    std::string co = "unknown";
    try {
      std::rethrow_exception(ep);
    } catch (const std::exception& e) {
      co = e.what();
    } catch (...) {
    }
    poznamka = "Error: internal (" + bezpecneDoLogu(co, 120) + ")";
    res.status = 500;
    res.set_content("Error: vnútorná chyba laboratória", "text/plain; charset=utf-8");
  });
  server_->set_logger([this](const httplib::Request& req, const httplib::Response& res) {
    std::string riadok = casUtc() + " " + req.remote_addr + " " + req.method + " " + bezpecneDoLogu(req.path, 80) +
                         " " + std::to_string(res.status);
    if (!poznamka.empty()) riadok += " " + poznamka;
    poznamka.clear();
    if (log_) log_(riadok);
  });
}

Sluzba::~Sluzba() { zastav(); }

int Sluzba::naviaz(const std::string& adresa, int port) {
  if (port == 0) return server_->bind_to_any_port(adresa);
  return server_->bind_to_port(adresa, port) ? port : -1;
}

bool Sluzba::obsluhuj() { return server_->listen_after_bind(); }

void Sluzba::zastav() { server_->stop(); }

}  // namespace lab
