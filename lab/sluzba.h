#pragma once
// The laboratory on HTTP or HTTPS: the two scripts, the W4 page and its data, one log line per
// request. Connections are served by libmicrohttpd's event loop, so idle or slow ones cost a
// little memory each and no thread; every limit below bounds what one stranger can hold.
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "laboratorium.h"

namespace lab {

inline constexpr std::size_t kMaxTelo = 64 * 1024;  // the largest schema message is about 13 KiB
// The request line and headers together; a browser's request needs well under 2 KiB.
inline constexpr std::size_t kMaxHlavicky = 16 * 1024;
inline constexpr int kFrontaSpojeni = 1024;  // listen backlog (the kernel caps it at somaxconn)
// What one open connection holds at most: libmicrohttpd's buffer for the request line and headers
// (an idle one touches little of it: 2000 idle connections take 26 MB).
inline constexpr std::size_t kPametSpojenia = kMaxHlavicky;

struct NastaveniaSluzby {
  // PEM files of the certificate (chain) and its private key; both empty: plain HTTP.
  std::filesystem::path certifikat, kluc;
  // A request (and a TLS handshake) that has not fully arrived this long after the connection
  // could send it (accepted, or the previous reply sent) is dropped, however steadily its bytes
  // trickle in; an idle connection is closed after the same time.
  std::chrono::milliseconds limitPoziadavky{5000};
  // Connections open at once from one address: a classroom of 30 behind one NAT polls within it.
  std::size_t spojeniZAdresy = 64;
  // Memory for requests in all: bodies being received take at most a quarter of it; a request
  // whose body does not fit gets 503 at once.
  std::size_t pamat = 64u << 20;
  // Connections open at once in all; 0: as many as the rest of `pamat` holds at kPametSpojenia
  // each (and the process's file limit allows). Past seven eighths of it new requests get 503.
  std::size_t spojeni = 0;
};

// Receives each finished log line (without the line break), escaped and bounded (zaznam.h).
using Zapisovac = std::function<void(const std::string&)>;
void zapisNaStderr(const std::string& riadok);  // whole lines; a full disk is said once it passes

class Sluzba {
 public:
  // Throws ChybaUdajov when the certificate or the key cannot be used.
  Sluzba(Laboratorium& lab, const std::filesystem::path& adresarDat, Zapisovac log = zapisNaStderr,
         const NastaveniaSluzby& nastavenia = {});
  ~Sluzba();
  Sluzba(const Sluzba&) = delete;
  Sluzba& operator=(const Sluzba&) = delete;

  // Binds to the address and starts serving; port 0 takes a free one. Returns the port, or -1
  // (dovod() says why).
  int naviaz(const std::string& adresa, int port);
  const std::string& dovod() const;
  // Waits until zastav(); false at once when it is not serving.
  bool obsluhuj();
  void zastav();
  bool tls() const;

  struct Vnutro;

 private:
  std::unique_ptr<Vnutro> v_;
};

}  // namespace lab
