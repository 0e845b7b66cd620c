/*
 * Turns requests and replies into message bodies and back, and moves whole bodies over a
 * descriptor with their length in front. A request is text, one line per netlist line or command;
 * a reply is binary, its doubles copied as they lie in memory. Both ends must therefore share byte
 * order and number format. The decoders check sizes as they go and give nullopt for a body that is
 * too short.
 */
#include "protokol.h"

#include <poll.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <sstream>

namespace lab::sim {
namespace {

void pridajU32(std::string& s, uint32_t x) { s.append(reinterpret_cast<const char*>(&x), 4); }

// pos never passes the end, so the subtractions cannot wrap. A short read gives zero and sets zle,
// which stays set, so the caller may check later.
struct Citac {
  const std::string& s;
  size_t pos = 0;
  bool zle = false;
  template <class T>
  T citaj() {
    T x{};
    if (s.size() - pos < sizeof(T)) {
      zle = true;
      return x;
    }
    std::memcpy(&x, s.data() + pos, sizeof(T));
    pos += sizeof(T);
    return x;
  }
  bool dalsich(size_t n) { return !zle && s.size() - pos >= n; }
};

}  // namespace

// Line breaks separate the items, so none may hold one. After the netlist come lines such as "RUN
// op" and "VEC v(n3)".
std::string zakoduj(const Poziadavka& p) {
  std::string s;
  for (const auto& r : p.netlist) s += r + "\n";
  for (const auto& a : p.analyzy) {
    s += "RUN " + a.prikaz + "\n";
    for (const auto& v : a.vektory) s += "VEC " + v + "\n";
  }
  return s;
}

std::optional<Poziadavka> dekodujPoziadavku(const std::string& s) {
  Poziadavka p;
  std::istringstream in(s);
  std::string r;
  bool netlist = true;
  while (std::getline(in, r)) {
    if (netlist) {
      p.netlist.push_back(r);
      // The first line that is exactly ".end" closes the netlist; a VEC then belongs to the RUN
      // before it.
      if (r == ".end") netlist = false;
    } else if (r.rfind("RUN ", 0) == 0) {
      p.analyzy.push_back({r.substr(4), {}});
    } else if (r.rfind("VEC ", 0) == 0 && !p.analyzy.empty()) {
      p.analyzy.back().vektory.push_back(r.substr(4));
    } else {
      return std::nullopt;
    }
  }
  if (netlist || p.netlist.size() < 2) return std::nullopt;
  return p;
}

// Only one length is written per vector, so a complex one needs im as long as re. One run with one
// real vector of 2 values and no output takes 4 + 4 + 5 + 16 + 4 = 33 bytes.
std::string zakoduj(const Odpoved& o) {
  std::string s;
  pridajU32(s, static_cast<uint32_t>(o.vysledky.size()));
  for (const auto& beh : o.vysledky) {
    pridajU32(s, static_cast<uint32_t>(beh.size()));
    for (const auto& v : beh) {
      bool komplexny = !v.im.empty();
      pridajU32(s, static_cast<uint32_t>(v.re.size()));
      s.push_back(komplexny ? 1 : 0);
      s.append(reinterpret_cast<const char*>(v.re.data()), v.re.size() * sizeof(double));
      if (komplexny) s.append(reinterpret_cast<const char*>(v.im.data()), v.im.size() * sizeof(double));
    }
  }
  pridajU32(s, static_cast<uint32_t>(o.vystup.size()));
  s += o.vystup;
  return s;
}

std::optional<Odpoved> dekodujOdpoved(const std::string& s) {
  Odpoved o;
  Citac c{s};
  uint32_t behov = c.citaj<uint32_t>();
  for (uint32_t b = 0; b < behov && !c.zle; ++b) {
    uint32_t vektorov = c.citaj<uint32_t>();
    // A vector takes at least 5 bytes (length and flag), so a count of 1000 with under 5000 bytes
    // left is refused before the loop.
    if (!c.dalsich(size_t{vektorov} * 5)) return std::nullopt;
    auto& beh = o.vysledky.emplace_back();
    for (uint32_t i = 0; i < vektorov && !c.zle; ++i) {
      uint32_t n = c.citaj<uint32_t>();
      bool komplexny = c.citaj<uint8_t>() != 0;
      size_t bajty = size_t{n} * sizeof(double) * (komplexny ? 2 : 1);
      if (!c.dalsich(bajty)) return std::nullopt;
      Vektor v;
      // An empty vector has no storage to copy into (data() may be null).
      if (n > 0) {
        v.re.resize(n);
        std::memcpy(v.re.data(), s.data() + c.pos, n * sizeof(double));
        c.pos += n * sizeof(double);
        if (komplexny) {
          v.im.resize(n);
          std::memcpy(v.im.data(), s.data() + c.pos, n * sizeof(double));
          c.pos += n * sizeof(double);
        }
      }
      beh.push_back(std::move(v));
    }
  }
  uint32_t dlzka = c.citaj<uint32_t>();
  // Also false after a short read above, as zle stays set.
  if (!c.dalsich(dlzka)) return std::nullopt;
  o.vystup = s.substr(c.pos, dlzka);
  return o;
}

int64_t terazMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return int64_t{t.tv_sec} * 1000 + t.tv_nsec / 1000000;
}

bool posliSpravu(int fd, const std::string& telo) {
  std::string s;
  pridajU32(s, static_cast<uint32_t>(telo.size()));
  s += telo;
  size_t poslane = 0;
  while (poslane < s.size()) {
    // A socket, so a dead peer gives EPIPE instead of a SIGPIPE that would end this process.
    ssize_t n = ::send(fd, s.data() + poslane, s.size() - poslane, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    poslane += static_cast<size_t>(n);
  }
  return true;
}

namespace {
Citanie citajPresne(int fd, char* buf, size_t n, int64_t koniecMs) {
  size_t precitane = 0;
  while (precitane < n) {
    if (koniecMs >= 0) {
      // Worked out afresh on each pass, so a peer that sends a few bytes at a time cannot stretch
      // the deadline.
      int64_t zostava = koniecMs - terazMs();
      if (zostava <= 0) return Citanie::cas;
      pollfd p{fd, POLLIN, 0};
      int r = ::poll(&p, 1, static_cast<int>(zostava));
      if (r < 0 && errno == EINTR) continue;
      if (r < 0) return Citanie::koniec;
      if (r == 0) return Citanie::cas;
    }
    ssize_t k = ::read(fd, buf + precitane, n - precitane);
    if (k < 0 && errno == EINTR) continue;
    if (k <= 0) return Citanie::koniec;
    precitane += static_cast<size_t>(k);
  }
  return Citanie::ok;
}
}  // namespace

Citanie citajSpravu(int fd, std::string& telo, int64_t koniecMs) {
  uint32_t dlzka = 0;
  if (auto r = citajPresne(fd, reinterpret_cast<char*>(&dlzka), 4, koniecMs); r != Citanie::ok) return r;
  // Refused before the buffer is allocated.
  if (dlzka > kMaxSprava) return Citanie::koniec;
  telo.assign(dlzka, '\0');
  return citajPresne(fd, telo.data(), dlzka, koniecMs);
}

}  // namespace lab::sim
