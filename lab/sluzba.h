#pragma once
// The laboratory on HTTP: the two scripts, the W4 page and its data, one log line per request.
#include <functional>
#include <memory>
#include <string>

#include "laboratorium.h"

namespace httplib {
class Server;
}

namespace lab {

inline constexpr std::size_t kMaxTelo = 64 * 1024;  // the largest schema message is about 13 KiB

// Receives each finished log line (without the line break).
using Zapisovac = std::function<void(const std::string&)>;
void zapisNaStderr(const std::string& riadok);

class Sluzba {
 public:
  Sluzba(Laboratorium& lab, const std::filesystem::path& adresarDat, Zapisovac log = zapisNaStderr);
  ~Sluzba();
  Sluzba(const Sluzba&) = delete;
  Sluzba& operator=(const Sluzba&) = delete;

  // Binds to the address; port 0 takes a free one. Returns the port, or -1.
  int naviaz(const std::string& adresa, int port);
  // Serves until zastav(); false when it could not.
  bool obsluhuj();
  void zastav();

 private:
  Laboratorium& lab_;
  std::unique_ptr<httplib::Server> server_;
  std::string stranaW4_;
  Zapisovac log_;
};

}  // namespace lab
