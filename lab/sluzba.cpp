#include "sluzba.h"

#include <gnutls/gnutls.h>
#include <microhttpd.h>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netdb.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <map>
#include <mutex>
#include <vector>

#include "formular.h"
#include "kodovanie.h"
#include "pracovnici.h"
#include "ramec.h"
#include "strazca.h"
#include "zaznam.h"

namespace lab {

namespace {


constexpr const char* kCestaSluzby = "/orb/app/delphi.php";
constexpr const char* kCestaMerania = "/orb/app/measuring.php";
constexpr const char* kCestaW4 = "/orb/soft/watta/uploaded/w4.html";
constexpr const char* kCestaW4Data = "/orb/soft/watta/uploaded/w4.json";
constexpr const char* kTyp = "text/plain; charset=utf-8";

// GnuTLS: TLS 1.2 and 1.3, ephemeral key exchange and AEAD ciphers only, the server's order.
// GnuTLS has no TLS compression, and the laboratory compresses no reply.
constexpr const char* kPriorityTls =
    "SECURE:-VERS-ALL:+VERS-TLS1.3:+VERS-TLS1.2:-CIPHER-ALL:+AES-256-GCM:+CHACHA20-POLY1305:+AES-128-GCM:"
    "-MAC-ALL:+AEAD:-KX-ALL:+ECDHE-ECDSA:+ECDHE-RSA:%SERVER_PRECEDENCE";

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

std::string adresaKlienta(MHD_Connection* c) {
  const MHD_ConnectionInfo* i = MHD_get_connection_info(c, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
  if (!i || !i->client_addr) return "?";
  const sockaddr* a = i->client_addr;
  const socklen_t dlzka = a->sa_family == AF_INET6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
  char host[NI_MAXHOST];
  if (::getnameinfo(a, dlzka, host, sizeof host, nullptr, 0, NI_NUMERICHOST) != 0) return "?";
  return host;
}

// A browser shows the W4 page: it takes no reply for another type than the stated one, and
// tells no other site where it came from.
void pridajBezpecnostneHlavicky(MHD_Response* r) {
  MHD_add_response_header(r, "X-Content-Type-Options", "nosniff");
  MHD_add_response_header(r, "Referrer-Policy", "no-referrer");
}

// One request, from its headers to its log line.
struct Poziadavka {
  std::string metoda, cesta, adresa;
  enum class Trasa { Ziadna, Sluzba, Meranie, W4, W4Data } trasa = Trasa::Ziadna;
  std::string telo;
  bool odpovedane = false;  // a reply is queued (or the request refused): it gets a log line
  int status = 0;
  std::string poznamka;
  std::atomic<bool> hotove{false};  // a worker has filled `vysledok`
  Vysledok vysledok;
  bool vynimka = false;
  // The share of the bodies' memory this request holds until its body is decoded.
  std::atomic<std::size_t>* rozpocet = nullptr;
  std::size_t rezervovane = 0;

  ~Poziadavka() { uvolni(); }
  void uvolni() {
    if (rozpocet && rezervovane) rozpocet->fetch_sub(rezervovane);
    rezervovane = 0;
  }
};

// The request's headers as received (a value may hold a NUL), for the checks of ramec.h.
std::vector<Hlavicka> hlavicky(MHD_Connection* c) {
  std::vector<Hlavicka> von;
  MHD_get_connection_values_n(
      c, MHD_HEADER_KIND,
      [](void* cls, MHD_ValueKind, const char* k, size_t kd, const char* h, size_t hd) -> MHD_Result {
        static_cast<std::vector<Hlavicka>*>(cls)->push_back(
            {std::string_view(k ? k : "", k ? kd : 0), std::string_view(h ? h : "", h ? hd : 0)});
        return MHD_YES;
      },
      &von);
  return von;
}

}  // namespace

void zapisNaStderr(const std::string& riadok) {
  static ZapisovacLogu z(STDERR_FILENO);
  z(riadok);
}

struct Sluzba::Vnutro {
  Laboratorium& lab;
  Zapisovac log;
  NastaveniaSluzby n;
  std::string certifikat, kluc;  // PEM texts, for libmicrohttpd
  std::string stranaW4;
  MHD_Response* odpovedW4 = nullptr;

  MHD_Daemon* daemon = nullptr;
  std::mutex stavMutex;
  std::condition_variable zastavene;
  bool bezi = false;

  // Password checks and measurements wait for a hash or the simulator; each has threads of its own,
  // so a burst of guesses never holds up a measurement nor the other way round.
  std::unique_ptr<Pracovnici> prihlasenia, merania;

  StrazcaTerminov strazca;
  std::atomic<std::size_t> otvorene{0};  // connections open now
  std::size_t spojeni = 0;               // the connection limit in force
  std::atomic<std::size_t> tela{0};      // bytes reserved for bodies being received
  std::string dovod;                     // why it cannot serve

  Vnutro(Laboratorium& l, Zapisovac z, NastaveniaSluzby ns)
      : lab(l), log(std::move(z)), n(std::move(ns)), strazca(n.limitPoziadavky) {}

  void zapis(const std::string& riadok) {
    if (log) log(riadokLogu(riadok));
  }

  static constexpr std::size_t kMaleTelo = 4 * 1024;  // a poll's body is a few dozen bytes

  // A share of the bodies' memory, or false when it is spent.
  bool vezmi(Poziadavka* p, std::size_t bajty) {
    std::size_t teraz = tela.load();
    do {
      if (teraz + bajty > n.pamat / 4) return false;
    } while (!tela.compare_exchange_weak(teraz, teraz + bajty));
    p->rozpocet = &tela;
    p->rezervovane = bajty;
    return true;
  }

  ~Vnutro() {
    if (odpovedW4) MHD_destroy_response(odpovedW4);
  }

  // --- connections and their deadlines ---------------------------------------------------------

  static void oSpojeni(void* cls, MHD_Connection* c, void** kontext, MHD_ConnectionNotificationCode kod) {
    auto* v = static_cast<Vnutro*>(cls);
    if (kod == MHD_CONNECTION_NOTIFY_STARTED) {
      const MHD_ConnectionInfo* i = MHD_get_connection_info(c, MHD_CONNECTION_INFO_CONNECTION_FD);
      *kontext = v->strazca.pridaj(i ? i->connect_fd : -1);
      ++v->otvorene;
    } else if (auto* s = static_cast<StrazcaTerminov::Spojenie*>(*kontext)) {
      // libmicrohttpd closes the socket only after this, so the guard never touches a reused one.
      v->strazca.odober(s);
      *kontext = nullptr;
      --v->otvorene;
    }
  }

  void nastavCakanie(MHD_Connection* c, bool caka) {
    const MHD_ConnectionInfo* i = MHD_get_connection_info(c, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
    if (!i || !i->socket_context) return;
    strazca.cakaj(static_cast<StrazcaTerminov::Spojenie*>(i->socket_context), caka);
  }

  // --- requests --------------------------------------------------------------------------------

  static void poDokonceni(void* cls, MHD_Connection* c, void** kontext, MHD_RequestTerminationCode) {
    auto* v = static_cast<Vnutro*>(cls);
    auto* p = static_cast<Poziadavka*>(*kontext);
    if (!p) return;
    *kontext = nullptr;
    if (p->odpovedane) {
      std::string riadok = casUtc() + " " + p->adresa + " " + bezpecneDoLogu(p->metoda, 16) + " " +
                           bezpecneDoLogu(p->cesta, 80) + " " + std::to_string(p->status);
      if (!p->poznamka.empty()) riadok += " " + p->poznamka;
      v->zapis(riadok);
    }
    delete p;
    // The connection now waits for its next request, under a fresh deadline.
    v->nastavCakanie(c, true);
  }

  MHD_Result odpovedz(MHD_Connection* c, Poziadavka* p, int status, const std::string& telo, const char* typ,
                      bool zatvor = false, const char* cache = nullptr) {
    MHD_Response* r = MHD_create_response_from_buffer(telo.size(), const_cast<char*>(telo.data()),
                                                      MHD_RESPMEM_MUST_COPY);
    if (!r) return MHD_NO;
    MHD_add_response_header(r, MHD_HTTP_HEADER_CONTENT_TYPE, typ);
    pridajBezpecnostneHlavicky(r);
    if (cache) MHD_add_response_header(r, MHD_HTTP_HEADER_CACHE_CONTROL, cache);
    if (zatvor) MHD_add_response_header(r, MHD_HTTP_HEADER_CONNECTION, "close");
    p->odpovedane = true;
    p->status = status;
    const MHD_Result ok = MHD_queue_response(c, static_cast<unsigned>(status), r);
    MHD_destroy_response(r);
    return ok;
  }

  MHD_Result chyba(MHD_Connection* c, Poziadavka* p, int status, const std::string& dovod, bool zatvor) {
    p->poznamka = "Error: " + dovod;
    return odpovedz(c, p, status, "Error: " + dovod, kTyp, zatvor);
  }

  // The headers passed the checks of ramec.h, so a Content-Length is a number.
  static std::optional<unsigned long long> dlzkaTela(MHD_Connection* c) {
    const char* h = MHD_lookup_connection_value(c, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH);
    if (!h) return std::nullopt;
    char* koniec = nullptr;
    const unsigned long long v = std::strtoull(h, &koniec, 10);
    return *koniec == '\0' ? std::optional(v) : std::nullopt;
  }

  std::string priliVelka() const {
    return "príliš veľká požiadavka (najviac " + std::to_string(kMaxTelo) + " bajtov)";
  }

  static MHD_Result obsluz(void* cls, MHD_Connection* c, const char* url, const char* metoda, const char*,
                           const char* data, size_t* dlzka, void** kontext) {
    auto* v = static_cast<Vnutro*>(cls);
    auto* p = static_cast<Poziadavka*>(*kontext);
    if (!p) return v->zaciatok(c, url, metoda, kontext);
    if (p->odpovedane) {  // refused on its headers; the rest of its body is not wanted
      *dlzka = 0;
      return MHD_YES;
    }
    if (*dlzka > 0) {
      if (p->telo.size() + *dlzka > p->rezervovane) {
        // More than its Content-Length said (which libmicrohttpd does not let through): the
        // connection closes before another byte is kept.
        p->odpovedane = true;
        p->status = 413;
        p->poznamka = "Error: " + v->priliVelka();
        return MHD_NO;
      }
      p->telo.append(data, *dlzka);
      *dlzka = 0;
      return MHD_YES;
    }
    return v->dokonci(c, p);
  }

  // The request's headers have arrived.
  MHD_Result zaciatok(MHD_Connection* c, const char* url, const char* metoda, void** kontext) {
    auto* p = new Poziadavka;
    *kontext = p;
    p->metoda = metoda;
    p->cesta = url;
    p->adresa = adresaKlienta(c);
    const std::string_view m = metoda, u = url;
    const bool post = m == MHD_HTTP_METHOD_POST, get = m == MHD_HTTP_METHOD_GET || m == MHD_HTTP_METHOD_HEAD;
    using T = Poziadavka::Trasa;
    if (post && u == kCestaSluzby) p->trasa = T::Sluzba;
    else if (post && u == kCestaMerania) p->trasa = T::Meranie;
    else if (get && u == kCestaW4) p->trasa = T::W4;
    else if (get && u == kCestaW4Data) p->trasa = T::W4Data;

    // Anything a proxy in front could read otherwise: refused, and the connection closes, so no
    // byte after it is taken for another request.
    if (const std::string dovod = chybaHlaviciek(hlavicky(c)); !dovod.empty()) {
      const MHD_Result r = chyba(c, p, 400, "požiadavka sa nedá spracovať (HTTP 400)", true);
      p->poznamka += " (" + dovod + ")";
      return r;
    }
    const auto d = dlzkaTela(c).value_or(0);
    if (d > kMaxTelo) return chyba(c, p, 413, priliVelka(), true);
    // Memory runs short: refused at once, before the body or another connection takes more. A
    // poll's small body is within what its connection holds anyway, so polls go on meanwhile.
    if (otvorene.load() > spojeni - spojeni / 8 || (d > kMaleTelo && !vezmi(p, d)))
      return chyba(c, p, 503, "laboratórium je preťažené, skúste to o chvíľu znova", true);
    if (d <= kMaleTelo) p->rezervovane = d;
    p->telo.reserve(d);
    return MHD_YES;
  }

  // The whole request has arrived (or a worker has finished it).
  MHD_Result dokonci(MHD_Connection* c, Poziadavka* p) {
    using T = Poziadavka::Trasa;
    if (p->hotove.load(std::memory_order_acquire)) return odpovedzVysledok(c, p);
    nastavCakanie(c, false);
    switch (p->trasa) {
      case T::Ziadna: return chyba(c, p, 404, "neznáma adresa " + bezpecneDoLogu(p->cesta, 80), false);
      case T::W4:
        p->odpovedane = true;
        p->status = 200;
        return MHD_queue_response(c, MHD_HTTP_OK, odpovedW4);
      case T::W4Data: {
        std::string l;
        const std::string json = lab.stavW4(l);
        p->poznamka = l.empty() ? l : l.substr(2);
        return odpovedz(c, p, 200, json, "application/json", false, "no-store");
      }
      case T::Sluzba:
      case T::Meranie: break;
    }
    std::multimap<std::string, std::string> polia;
    MHD_get_connection_values(
        c, MHD_GET_ARGUMENT_KIND,
        [](void* cls, MHD_ValueKind, const char* k, const char* h) -> MHD_Result {
          static_cast<std::multimap<std::string, std::string>*>(cls)->emplace(k ? k : "", h ? h : "");
          return MHD_YES;
        },
        &polia);
    const char* typ = MHD_lookup_connection_value(c, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_TYPE);
    static const std::string_view formular = "application/x-www-form-urlencoded";
    if (typ && rovnakeBezVelkosti(std::string_view(typ).substr(0, formular.size()), formular))
      rozoberFormular(p->telo, polia);
    std::string().swap(p->telo);
    p->uvolni();

    const Skript skript = p->trasa == T::Sluzba ? Skript::Sluzba : Skript::Meranie;
    // Commands that wait for a hash or the simulator go to their threads; the rest are quick.
    const Praca praca = Laboratorium::praca(skript, polia);
    Pracovnici* kto = praca == Praca::Heslo ? prihlasenia.get() : praca == Praca::Meranie ? merania.get() : nullptr;
    auto uloha = [this, c, p, skript, polia = std::move(polia)](bool inde) {
      try {
        p->vysledok = lab.vybav(skript, polia, p->adresa);
      } catch (const std::exception& e) {
        p->vynimka = true;
        p->vysledok.log = "Error: internal (" + bezpecneDoLogu(e.what(), 120) + ")";
      } catch (...) {
        p->vynimka = true;
        p->vysledok.log = "Error: internal (unknown)";
      }
      p->hotove.store(true, std::memory_order_release);
      if (inde) MHD_resume_connection(c);
    };
    if (kto && kto->prijima()) {
      MHD_suspend_connection(c);
      if (kto->pridaj(p->adresa, [uloha]() mutable { uloha(true); })) return MHD_YES;
      MHD_resume_connection(c);  // stopped in between: the connection closes unanswered
      return MHD_NO;
    }
    uloha(false);
    return odpovedzVysledok(c, p);
  }

  MHD_Result odpovedzVysledok(MHD_Connection* c, Poziadavka* p) {
    if (p->vynimka) {
      p->poznamka = p->vysledok.log;
      return odpovedz(c, p, 500, "Error: vnútorná chyba laboratória", kTyp);
    }
    p->poznamka = p->vysledok.tichy ? std::string() : p->vysledok.log;
    const MHD_Result r = odpovedz(c, p, 200, p->vysledok.telo, kTyp);
    if (p->vysledok.tichy) p->odpovedane = false;  // answered, but not logged
    return r;
  }

  // libmicrohttpd's own messages: kept while it starts, for the reason of a failure; later ones
  // (its own refusals of requests it cannot read: 400, 414, 431, 505; connections over a limit)
  // get a line each, at most kMhdZaSekundu a second so that an attack cannot flood the log.
  static constexpr int kMhdZaSekundu = 20;
  static void zaznamMhd(void* cls, const char* format, va_list ap) {
    auto* v = static_cast<Vnutro*>(cls);
    char buf[512];
    std::vsnprintf(buf, sizeof buf, format, ap);
    std::string s = buf;
    while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
    std::lock_guard<std::mutex> l(v->chybyMutex);
    if (v->zachytavat) {
      if (v->chybyMhd.size() < 2000) v->chybyMhd += (v->chybyMhd.empty() ? "" : "; ") + s;
      return;
    }
    const auto teraz = std::chrono::steady_clock::now();
    if (teraz - v->oknoMhd >= std::chrono::seconds(1)) {
      if (v->potlaceneMhd > 0)
        v->zapis(casUtc() + " - HTTP library: " + std::to_string(v->potlaceneMhd) + " more messages not logged");
      v->oknoMhd = teraz;
      v->vOkneMhd = v->potlaceneMhd = 0;
    }
    if (v->vOkneMhd++ < kMhdZaSekundu) v->zapis(casUtc() + " - HTTP library: " + s);
    else ++v->potlaceneMhd;
  }
  std::mutex chybyMutex;
  bool zachytavat = true;
  std::string chybyMhd;
  std::chrono::steady_clock::time_point oknoMhd{};
  int vOkneMhd = 0, potlaceneMhd = 0;
};

namespace {

// Checks the certificate and the key as the TLS library will use them, for a clear message at start.
void overTls(const std::string& certifikat, const std::string& kluc, const NastaveniaSluzby& n) {
  gnutls_certificate_credentials_t cred = nullptr;
  if (gnutls_certificate_allocate_credentials(&cred) < 0) throw ChybaUdajov("TLS cannot be initialised");
  gnutls_datum_t c{reinterpret_cast<unsigned char*>(const_cast<char*>(certifikat.data())),
                   static_cast<unsigned>(certifikat.size())};
  gnutls_datum_t k{reinterpret_cast<unsigned char*>(const_cast<char*>(kluc.data())), static_cast<unsigned>(kluc.size())};
  const int r = gnutls_certificate_set_x509_key_mem2(cred, &c, &k, GNUTLS_X509_FMT_PEM, nullptr, 0);
  gnutls_certificate_free_credentials(cred);
  if (r == GNUTLS_E_CERTIFICATE_KEY_MISMATCH) throw ChybaUdajov("the key does not belong to the certificate");
  if (r < 0)
    throw ChybaUdajov("certificate " + n.certifikat.string() + " or key " + n.kluc.string() + ": " +
                      gnutls_strerror(r));
  gnutls_priority_t p = nullptr;
  const char* chyba = nullptr;
  if (gnutls_priority_init(&p, kPriorityTls, &chyba) < 0)
    throw ChybaUdajov(std::string("TLS settings refused at: ") + (chyba ? chyba : "?"));
  gnutls_priority_deinit(p);
}

// The listening socket: bound, with a long backlog, so a burst of clients is queued, not refused.
// On failure `dovod` says what the system refused.
int otvorSocket(const std::string& adresa, int port, int& skutocny, std::string& dovod) {
  addrinfo rada{};
  rada.ai_flags = AI_NUMERICHOST | AI_PASSIVE | AI_NUMERICSERV;
  rada.ai_socktype = SOCK_STREAM;
  addrinfo* a = nullptr;
  if (const int e = ::getaddrinfo(adresa.empty() ? nullptr : adresa.c_str(), std::to_string(port).c_str(), &rada, &a);
      e != 0 || !a) {
    dovod = std::string("not a numeric address (") + ::gai_strerror(e) + ")";
    return -1;
  }
  const int s = ::socket(a->ai_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
  int ano = 1;
  const char* krok = "socket";
  bool ok = s >= 0 && (krok = "setsockopt", ::setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &ano, sizeof ano) == 0) &&
            (krok = "bind", ::bind(s, a->ai_addr, a->ai_addrlen) == 0) &&
            (krok = "listen", ::listen(s, kFrontaSpojeni) == 0);
  if (!ok) dovod = std::string(krok) + ": " + std::strerror(errno);
  ::freeaddrinfo(a);
  sockaddr_storage kde{};
  socklen_t dlzka = sizeof kde;
  if (ok && ::getsockname(s, reinterpret_cast<sockaddr*>(&kde), &dlzka) == 0) {
    skutocny = ntohs(kde.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&kde)->sin6_port
                                               : reinterpret_cast<sockaddr_in*>(&kde)->sin_port);
  } else if (ok) {
    dovod = std::string("getsockname: ") + std::strerror(errno);
    ok = false;
  }
  if (!ok && s >= 0) ::close(s);
  return ok ? s : -1;
}

}  // namespace

Sluzba::Sluzba(Laboratorium& lab, const std::filesystem::path& adresarDat, Zapisovac log,
               const NastaveniaSluzby& nastavenia)
    : v_(std::make_unique<Vnutro>(lab, std::move(log), nastavenia)) {
  v_->stranaW4 = citajSubor(adresarDat / kSuborW4);
  // Created once and queued for every request: the page is never copied per connection, and a
  // reply of libmicrohttpd honours no Range.
  v_->odpovedW4 = MHD_create_response_from_buffer(v_->stranaW4.size(), v_->stranaW4.data(), MHD_RESPMEM_PERSISTENT);
  if (!v_->odpovedW4) throw ChybaUdajov("out of memory");
  MHD_add_response_header(v_->odpovedW4, MHD_HTTP_HEADER_CONTENT_TYPE, "text/html; charset=utf-8");
  pridajBezpecnostneHlavicky(v_->odpovedW4);
  const auto& n = v_->n;
  if (n.certifikat.empty() && n.kluc.empty()) return;
  if (n.certifikat.empty() || n.kluc.empty()) throw ChybaUdajov("TLS needs both a certificate and a key");
  v_->certifikat = citajSubor(n.certifikat);
  v_->kluc = citajSubor(n.kluc);
  overTls(v_->certifikat, v_->kluc, n);
}

Sluzba::~Sluzba() { zastav(); }

bool Sluzba::tls() const { return !v_->certifikat.empty(); }

const std::string& Sluzba::dovod() const { return v_->dovod; }

int Sluzba::naviaz(const std::string& adresa, int port) {
  std::lock_guard<std::mutex> l(v_->stavMutex);
  if (v_->daemon) return -1;
  int skutocny = -1;
  v_->dovod.clear();
  const int s = otvorSocket(adresa, port, skutocny, v_->dovod);
  if (s < 0) return -1;

  const auto& n = v_->n;
  std::size_t spojeni = n.spojeni;
  if (spojeni == 0) {
    // Sized to memory, not to the file limit: what the connections hold stays within `pamat`.
    spojeni = std::max<std::size_t>(64, (n.pamat - n.pamat / 4) / kPametSpojenia);
    rlimit r{};
    ::getrlimit(RLIMIT_NOFILE, &r);
    // Leave room for the data files, the simulator's pipes and the epoll descriptors.
    spojeni = std::min<std::size_t>(spojeni, r.rlim_cur > 128 ? r.rlim_cur - 96 : 32);
  }
  v_->spojeni = spojeni;
  const auto sekundy = static_cast<unsigned>(std::max<long long>(
      1, std::chrono::ceil<std::chrono::seconds>(n.limitPoziadavky).count()));
  // As many password checks as run at once; logins from addresses without failures go first.
  v_->prihlasenia = std::make_unique<Pracovnici>(
      Pouzivatelia::kNaraz, [&lab = v_->lab](const std::string& adresa) { return lab.prednostPrihlasenia(adresa); });
  v_->merania = std::make_unique<Pracovnici>(2);

  unsigned flags = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_ALLOW_SUSPEND_RESUME | MHD_USE_ERROR_LOG;
  std::vector<MHD_OptionItem> volby = {
      {MHD_OPTION_LISTEN_SOCKET, s, nullptr},
      {MHD_OPTION_THREAD_POOL_SIZE, 2, nullptr},
      {MHD_OPTION_CONNECTION_LIMIT, static_cast<intptr_t>(spojeni), nullptr},
      {MHD_OPTION_PER_IP_CONNECTION_LIMIT, static_cast<intptr_t>(n.spojeniZAdresy), nullptr},
      // Request line, headers and the read buffer share this; a request beyond it is refused.
      {MHD_OPTION_CONNECTION_MEMORY_LIMIT, static_cast<intptr_t>(kMaxHlavicky), nullptr},
      // Idle while a reply is being sent; the arrival of requests is watched by strazenie().
      {MHD_OPTION_CONNECTION_TIMEOUT, sekundy, nullptr},
      {MHD_OPTION_STRICT_FOR_CLIENT, 1, nullptr},
      {MHD_OPTION_NOTIFY_CONNECTION, reinterpret_cast<intptr_t>(&Vnutro::oSpojeni), v_.get()},
      {MHD_OPTION_NOTIFY_COMPLETED, reinterpret_cast<intptr_t>(&Vnutro::poDokonceni), v_.get()},
      {MHD_OPTION_EXTERNAL_LOGGER, reinterpret_cast<intptr_t>(&Vnutro::zaznamMhd), v_.get()},
  };
  if (tls()) {
    flags |= MHD_USE_TLS;
    volby.push_back({MHD_OPTION_HTTPS_MEM_CERT, 0, v_->certifikat.data()});
    volby.push_back({MHD_OPTION_HTTPS_MEM_KEY, 0, v_->kluc.data()});
    volby.push_back({MHD_OPTION_HTTPS_PRIORITIES, 0, const_cast<char*>(kPriorityTls)});
  }
  volby.push_back({MHD_OPTION_END, 0, nullptr});
  v_->daemon = MHD_start_daemon(flags, 0, nullptr, nullptr, &Vnutro::obsluz, v_.get(), MHD_OPTION_ARRAY,
                                volby.data(), MHD_OPTION_END);
  {
    std::lock_guard<std::mutex> z(v_->chybyMutex);
    v_->zachytavat = false;
    if (!v_->daemon) v_->dovod = v_->chybyMhd.empty() ? "?" : v_->chybyMhd;
  }
  if (!v_->daemon) {
    ::close(s);
    v_->prihlasenia.reset();
    v_->merania.reset();
    return -1;
  }
  v_->strazca.spusti();
  v_->bezi = true;
  return skutocny;
}

bool Sluzba::obsluhuj() {
  std::unique_lock<std::mutex> l(v_->stavMutex);
  if (!v_->bezi) return false;
  v_->zastavene.wait(l, [&] { return !v_->bezi; });
  return true;
}

void Sluzba::zastav() {
  std::lock_guard<std::mutex> l(v_->stavMutex);
  if (!v_->daemon) return;
  // Workers first: each resumes its connection, which must still belong to a running daemon.
  v_->prihlasenia->zastav();
  v_->merania->zastav();
  v_->strazca.zastav();
  MHD_stop_daemon(v_->daemon);
  v_->daemon = nullptr;
  v_->bezi = false;
  v_->zastavene.notify_all();
}

}  // namespace lab
