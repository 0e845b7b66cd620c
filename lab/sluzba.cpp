#include "sluzba.h"

#include <httplib.h>
#include <openssl/err.h>
#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <chrono>
#include <ctime>
#include <memory>
#include <mutex>

#include "kodovanie.h"

namespace lab {

namespace {

using Ustalene = std::chrono::steady_clock;

// Waits until the socket is ready for `udalost` or the moment `do_` passes.
bool cakaj(int sock, short udalost, Ustalene::time_point do_) {
  for (;;) {
    const auto zostava = std::chrono::ceil<std::chrono::milliseconds>(do_ - Ustalene::now()).count();
    if (zostava <= 0) return false;
    pollfd p{sock, udalost, 0};
    const int n = ::poll(&p, 1, static_cast<int>(std::min<long long>(zostava, 1000 * 60)));
    if (n > 0) return true;
    if (n < 0 && errno != EINTR) return false;
  }
}

std::string chybaTls() {
  std::string von;
  while (const unsigned long e = ERR_get_error()) {
    char buf[256];
    ERR_error_string_n(e, buf, sizeof buf);
    if (!von.empty()) von += "; ";
    von += buf;
  }
  return von.empty() ? "unknown TLS error" : von;
}

// One connection as cpp-httplib's request parser reads it: plain or TLS on a non-blocking
// socket, every read bounded by the deadline of the request that is being read.
class Spojenie : public httplib::Stream {
 public:
  Spojenie(int sock, SSL_CTX* ctx, std::chrono::milliseconds zapisLimit) : sock_(sock), zapisLimit_(zapisLimit) {
    ::fcntl(sock_, F_SETFL, ::fcntl(sock_, F_GETFL) | O_NONBLOCK);
    if (ctx) {
      ssl_ = SSL_new(ctx);
      if (ssl_) SSL_set_fd(ssl_, sock_);
    }
  }
  ~Spojenie() override {
    if (ssl_) SSL_free(ssl_);
  }
  Spojenie(const Spojenie&) = delete;
  Spojenie& operator=(const Spojenie&) = delete;

  void zacniPoziadavku(Ustalene::time_point dokedy) { termin_ = dokedy; }

  // The TLS handshake, within the first request's deadline; true at once for plain HTTP.
  bool nadviaz(SSL_CTX* ctx) {
    if (!ctx) return true;
    if (!ssl_) return false;
    for (;;) {
      const int r = SSL_accept(ssl_);
      if (r == 1) return true;
      if (!pockajNaTls(r, termin_)) {
        ERR_clear_error();
        return false;
      }
    }
  }

  // Whether another request starts on the connection within `limit`; gives up early when the
  // server's listening socket is closed (the server stops).
  bool dalsia(std::chrono::seconds limit, const std::atomic<int>& server) {
    const auto koniec = Ustalene::now() + limit;
    while (server != INVALID_SOCKET) {
      if (ssl_ && SSL_pending(ssl_) > 0) return true;
      const auto krok = std::min(koniec, Ustalene::now() + std::chrono::milliseconds(200));
      if (cakaj(sock_, POLLIN, krok)) return true;
      if (Ustalene::now() >= koniec) return false;
    }
    return false;
  }

  void ukonci() {
    if (ssl_) {
      SSL_shutdown(ssl_);
      ERR_clear_error();
    }
  }

  bool is_readable() const override {
    return (ssl_ && SSL_pending(ssl_) > 0) || cakaj(sock_, POLLIN, termin_);
  }
  bool is_writable() const override { return cakaj(sock_, POLLOUT, Ustalene::now() + zapisLimit_); }

  ssize_t read(char* ptr, size_t size) override {
    if (ssl_) {
      for (;;) {
        const int n = SSL_read(ssl_, ptr, static_cast<int>(std::min<size_t>(size, 1 << 30)));
        if (n > 0) return n;
        if (SSL_get_error(ssl_, n) == SSL_ERROR_ZERO_RETURN) return 0;
        if (!pockajNaTls(n, termin_)) {
          ERR_clear_error();
          return -1;
        }
      }
    }
    for (;;) {
      const ssize_t n = ::recv(sock_, ptr, size, 0);
      if (n >= 0) return n;
      if (errno == EINTR) continue;
      if ((errno != EAGAIN && errno != EWOULDBLOCK) || !cakaj(sock_, POLLIN, termin_)) return -1;
    }
  }

  ssize_t write(const char* ptr, size_t size) override {
    const auto dokedy = Ustalene::now() + zapisLimit_;
    if (ssl_) {
      for (;;) {
        const int n = SSL_write(ssl_, ptr, static_cast<int>(std::min<size_t>(size, 1 << 30)));
        if (n > 0) return n;
        if (!pockajNaTls(n, dokedy)) {
          ERR_clear_error();
          return -1;
        }
      }
    }
    for (;;) {
      const ssize_t n = ::send(sock_, ptr, size, MSG_NOSIGNAL);
      if (n >= 0) return n;
      if (errno == EINTR) continue;
      if ((errno != EAGAIN && errno != EWOULDBLOCK) || !cakaj(sock_, POLLOUT, dokedy)) return -1;
    }
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override { adresa(true, ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { adresa(false, ip, port); }
  socket_t socket() const override { return sock_; }

 private:
  // After a TLS call that returned `r`: waits for what it wants; false on a real failure.
  bool pockajNaTls(int r, Ustalene::time_point dokedy) const {
    switch (SSL_get_error(ssl_, r)) {
      case SSL_ERROR_WANT_READ: return cakaj(sock_, POLLIN, dokedy);
      case SSL_ERROR_WANT_WRITE: return cakaj(sock_, POLLOUT, dokedy);
      default: return false;
    }
  }

  void adresa(bool vzdialena, std::string& ip, int& port) const {
    sockaddr_storage a{};
    socklen_t dlzka = sizeof a;
    auto* p = reinterpret_cast<sockaddr*>(&a);
    if ((vzdialena ? ::getpeername(sock_, p, &dlzka) : ::getsockname(sock_, p, &dlzka)) != 0) return;
    char host[NI_MAXHOST], sluzba[NI_MAXSERV];
    if (::getnameinfo(p, dlzka, host, sizeof host, sluzba, sizeof sluzba, NI_NUMERICHOST | NI_NUMERICSERV) != 0) return;
    ip = host;
    port = std::atoi(sluzba);
  }

  int sock_;
  SSL* ssl_ = nullptr;
  std::chrono::milliseconds zapisLimit_;
  Ustalene::time_point termin_ = Ustalene::now();
};

}  // namespace

// cpp-httplib's server with connections of our own: a deadline per request instead of per
// read, and TLS through the same path.
class ChranenyServer : public httplib::Server {
 public:
  explicit ChranenyServer(const NastaveniaSluzby& n) : limit_(n.limitPoziadavky) {
    const std::size_t vlakna = n.vlakna;
    new_task_queue = [vlakna] { return new httplib::ThreadPool(vlakna); };
    if (n.certifikat.empty() && n.kluc.empty()) return;
    if (n.certifikat.empty() || n.kluc.empty()) throw ChybaUdajov("TLS needs both a certificate and a key");
    // Owned from the start, so a refused certificate or key below does not leak the context.
    ctx_.reset(SSL_CTX_new(TLS_server_method()));
    if (!ctx_) throw ChybaUdajov(chybaTls());
    SSL_CTX_set_min_proto_version(ctx_.get(), TLS1_2_VERSION);
    SSL_CTX_set_options(ctx_.get(), SSL_OP_NO_COMPRESSION | SSL_OP_NO_RENEGOTIATION);
    if (SSL_CTX_use_certificate_chain_file(ctx_.get(), n.certifikat.c_str()) != 1)
      throw ChybaUdajov("certificate " + n.certifikat.string() + ": " + chybaTls());
    if (SSL_CTX_use_PrivateKey_file(ctx_.get(), n.kluc.c_str(), SSL_FILETYPE_PEM) != 1)
      throw ChybaUdajov("key " + n.kluc.string() + ": " + chybaTls());
    if (SSL_CTX_check_private_key(ctx_.get()) != 1) throw ChybaUdajov("the key does not belong to the certificate");
  }
  bool tls() const { return ctx_ != nullptr; }

 private:
  bool process_and_close_socket(socket_t sock) override {
    bool ok = false;
    {
      Spojenie s(sock, ctx_.get(), std::chrono::milliseconds(write_timeout_sec_ * 1000 + write_timeout_usec_ / 1000));
      s.zacniPoziadavku(Ustalene::now() + limit_);
      if (s.nadviaz(ctx_.get())) {
        for (std::size_t zostava = keep_alive_max_count_; zostava > 0; --zostava) {
          if (!s.dalsia(std::chrono::seconds(keep_alive_timeout_sec_), svr_sock_)) break;
          s.zacniPoziadavku(Ustalene::now() + limit_);
          bool zatvorene = false;
          ok = process_request(s, zostava == 1, zatvorene, nullptr);
          if (!ok || zatvorene) break;
        }
        s.ukonci();
      }
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return ok;
  }

  std::chrono::milliseconds limit_;
  std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> ctx_{nullptr, &SSL_CTX_free};
};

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

Sluzba::Sluzba(Laboratorium& lab, const std::filesystem::path& adresarDat, Zapisovac log,
               const NastaveniaSluzby& nastavenia)
    : lab_(lab), log_(std::move(log)) {
  stranaW4_ = citajSubor(adresarDat / kSuborW4);
  auto server = std::make_unique<ChranenyServer>(nastavenia);
  tls_ = server->tls();
  server_ = std::move(server);

  auto skript = [this](Skript s) {
    return [this, s](const httplib::Request& req, httplib::Response& res) {
      const Vysledok v = lab_.vybav(s, req.params, req.remote_addr);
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
