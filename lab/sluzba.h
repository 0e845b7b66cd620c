#pragma once
// The laboratory on HTTP or HTTPS: the two scripts, the W4 page and its data, one log line per
// request. Every connection must deliver each request whole within a time limit, and the pool of
// workers is large enough that a few slow or idle connections cannot hold up the others.
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "laboratorium.h"

namespace httplib {
class Server;
}

namespace lab {

inline constexpr std::size_t kMaxTelo = 64 * 1024;  // the largest schema message is about 13 KiB

struct NastaveniaSluzby {
  // PEM files of the certificate (chain) and its private key; both empty: plain HTTP.
  std::filesystem::path certifikat, kluc;
  // A request (and a TLS handshake) that has not fully arrived this long after it began is
  // dropped, however steadily its bytes trickle in.
  std::chrono::milliseconds limitPoziadavky{5000};
  std::size_t vlakna = 64;  // connections served at the same time
};

// Receives each finished log line (without the line break).
using Zapisovac = std::function<void(const std::string&)>;
void zapisNaStderr(const std::string& riadok);

class Sluzba {
 public:
  // Throws ChybaUdajov when the certificate or the key cannot be used.
  Sluzba(Laboratorium& lab, const std::filesystem::path& adresarDat, Zapisovac log = zapisNaStderr,
         const NastaveniaSluzby& nastavenia = {});
  ~Sluzba();
  Sluzba(const Sluzba&) = delete;
  Sluzba& operator=(const Sluzba&) = delete;

  // Binds to the address; port 0 takes a free one. Returns the port, or -1.
  int naviaz(const std::string& adresa, int port);
  // Serves until zastav(); false when it could not.
  bool obsluhuj();
  void zastav();
  bool tls() const { return tls_; }

 private:
  Laboratorium& lab_;
  std::unique_ptr<httplib::Server> server_;
  std::string stranaW4_;
  Zapisovac log_;
  bool tls_ = false;
};

}  // namespace lab
