#pragma once
// A laboratory on 127.0.0.1 (a free port) over a temporary copy of the data folder, with a clock
// the test moves by hand and the log lines kept.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "laboratorium.h"
#include "sluzba.h"

namespace labtest {

struct PosunutelneHodiny {
  std::atomic<long long> ms{1'000'000};
  void posun(std::chrono::milliseconds o) { ms += o.count(); }
  lab::Cas operator()() const { return lab::Cas(std::chrono::milliseconds(ms.load())); }
};

// The users every test laboratory has (name, password).
inline const std::pair<std::string, std::string> kJano{"jano", "heslo"};
inline const std::pair<std::string, std::string> kFero{"fero", "tajné"};

class TestLab {
 public:
  // Connected devices as in the settings file.
  explicit TestLab(const std::string& pripojene = "11 12 21 31 41 120 123 1 3",
                   std::unique_ptr<lab::Merac> merac = nullptr);
  ~TestLab();

  int port() const { return port_; }
  std::string adresa() const { return "http://127.0.0.1:" + std::to_string(port_); }
  const std::filesystem::path& adresar() const { return adresar_; }
  void posun(std::chrono::milliseconds o) { hodiny_->posun(o); }
  // Rewrites the settings; the time stamp moves on so that the change is seen at once.
  void zapisNastavenia(const std::string& obsah);
  // The log lines once there are at least `n` (a line is written after its reply is sent), or
  // what there is after a few seconds.
  std::vector<std::string> log(std::size_t n) const;

  // Raw POST; returns (HTTP status, body).
  std::pair<int, std::string> post(const std::string& cesta, const std::string& telo,
                                   const std::string& typ = "application/x-www-form-urlencoded");
  // Frames the fields as the client does and returns the decoded reply.
  std::string prikaz(lab::Skript s, const std::vector<std::pair<std::string, std::string>>& polia);
  std::string sluzba(const std::string& cmd) { return prikaz(lab::Skript::Sluzba, {{"CMD", cmd}}); }
  std::string meranie(const std::string& cmd, const std::string& kod) {
    return prikaz(lab::Skript::Meranie, {{"CMD", cmd}, {"code", kod}});
  }
  std::string prihlas(const std::pair<std::string, std::string>& kto,
                      const std::string& schema = "32;11;1;schema34;31;1;schema0;0;0;schemaKONIEC");

 private:
  std::filesystem::path adresar_;
  std::shared_ptr<PosunutelneHodiny> hodiny_;
  std::unique_ptr<lab::Laboratorium> lab_;
  std::unique_ptr<lab::Sluzba> sluzba_;
  std::thread vlakno_;
  int port_ = 0;
  mutable std::mutex logMutex_;
  mutable std::condition_variable logPribudol_;
  std::vector<std::string> log_;
};

// Form encoding of one value (letters, digits, "*-._" kept).
std::string formKoduj(const std::string& s);

}  // namespace labtest
