// The laboratory program itself against strangers: HTTPS with a certificate of its own, slow
// connections, guessed passwords.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <fstream>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "common/pomocky.h"
#include "laboratorium.h"
#include "pouzivatelia.h"
#include "shared/cvars.h"
#include "web/spojenie.h"
#include "web/phpcomm.h"

using namespace std::chrono_literals;

namespace {

using Hodiny = std::chrono::steady_clock;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitizer = true;
#else
constexpr bool kSanitizer = false;
#endif

// The laboratory program on a free port of 127.0.0.1 over a copy of the shipped data, with a
// second user "fero" (password "tajne").
class LabProces {
 public:
  explicit LabProces(QStringList volby = {}) {
    for (const QString& f : QDir(QStringLiteral(ORB_LAB_DATA)).entryList(QDir::Files))
      QFile::copy(QStringLiteral(ORB_LAB_DATA "/") + f, data_.filePath(f));
    lab::Pouzivatelia::nastavHeslo((data_.path() + QStringLiteral("/pouzivatelia.txt")).toStdString(), "fero",
                                   "tajne", lab::Narocnost::Minimalna);
    proces_.start(QStringLiteral(ORB_LAB_PROGRAM),
                  QStringList{QStringLiteral("--data"), data_.path(), QStringLiteral("--port"), QStringLiteral("0")} +
                      volby);
    while (!vystup_.contains('\n') && proces_.waitForReadyRead(10000)) vystup_ += proces_.readAllStandardOutput();
    const qsizetype dvojbodka = vystup_.lastIndexOf(':');
    if (vystup_.contains("listening on") && dvojbodka > 0) port_ = vystup_.mid(dvojbodka + 1).trimmed().toInt();
  }
  ~LabProces() {
    proces_.kill();
    proces_.waitForFinished();
  }
  int port() const { return port_; }
  QString adresar() const { return data_.path(); }
  const QByteArray& vystup() const { return vystup_; }
  // The process's peak resident memory in KiB (VmHWM), or -1.
  long spickaPamate() const {
    std::ifstream f("/proc/" + std::to_string(proces_.processId()) + "/status");
    std::string riadok;
    while (std::getline(f, riadok))
      if (riadok.rfind("VmHWM:", 0) == 0) return std::stol(riadok.substr(6));
    return -1;
  }
  // The log so far (standard error).
  QString log() {
    proces_.waitForReadyRead(100);
    log_ += proces_.readAllStandardError();
    return QString::fromUtf8(log_);
  }

 private:
  QTemporaryDir data_;
  QProcess proces_;
  QByteArray vystup_, log_;
  int port_ = 0;
};

// A TCP connection to 127.0.0.1:port from the loopback address `zdroj`, with a bound on every wait.
class Spojenie {
 public:
  Spojenie(int port, const char* zdroj = "127.0.0.1") : s_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    ::inet_pton(AF_INET, zdroj, &a.sin_addr);
    ::bind(s_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    a.sin_port = htons(static_cast<uint16_t>(port));
    ::inet_pton(AF_INET, "127.0.0.1", &a.sin_addr);
    ok_ = ::connect(s_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  }
  ~Spojenie() { ::close(s_); }
  bool ok() const { return ok_; }
  bool posli(const std::string& data) { return ::send(s_, data.data(), data.size(), MSG_NOSIGNAL) == ssize_t(data.size()); }
  // Sends `kus` again and again until the server stops taking it (closed, or nothing taken for
  // `limit`) or `najviac` bytes have gone; returns the bytes sent.
  std::size_t zaplavuj(const std::string& kus, std::size_t najviac, std::chrono::milliseconds limit) {
    std::size_t poslane = 0;
    while (poslane < najviac) {
      pollfd p{s_, POLLOUT, 0};
      if (::poll(&p, 1, static_cast<int>(limit.count())) <= 0 || (p.revents & (POLLERR | POLLHUP))) break;
      const ssize_t n = ::send(s_, kus.data(), kus.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
      if (n < 0 && errno != EAGAIN) break;
      if (n > 0) poslane += static_cast<std::size_t>(n);
    }
    return poslane;
  }
  // Everything until the server closes, or what came before `limit` ran out.
  std::string citajDoKonca(std::chrono::milliseconds limit, bool* zatvorene = nullptr) {
    std::string von;
    const auto koniec = Hodiny::now() + limit;
    for (;;) {
      const auto zostava = std::chrono::duration_cast<std::chrono::milliseconds>(koniec - Hodiny::now()).count();
      pollfd p{s_, POLLIN, 0};
      if (zostava <= 0 || ::poll(&p, 1, static_cast<int>(zostava)) <= 0) break;
      char buf[4096];
      const ssize_t n = ::recv(s_, buf, sizeof buf, 0);
      if (n <= 0) {
        if (zatvorene) *zatvorene = true;
        break;
      }
      von.append(buf, static_cast<size_t>(n));
    }
    return von;
  }

 private:
  int s_;
  bool ok_ = false;
};

std::string poziadavka(const QByteArray& telo) {
  return "POST /orb/app/delphi.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
         "Content-Type: application/x-www-form-urlencoded\r\nConnection: close\r\nContent-Length: " +
         std::to_string(telo.size()) + "\r\n\r\n" + telo.toStdString();
}

// The decoded reply of one login from the address `zdroj`.
QString prihlas(int port, const char* zdroj, const QString& meno, const QString& heslo) {
  const QByteArray telo = orb::vytvorTelo({{QStringLiteral("CMD"), QStringLiteral("Authentication")},
                                           {QStringLiteral("l"), meno},
                                           {QStringLiteral("p"), orb::md5Hex(heslo)},
                                           {QStringLiteral("s"), QStringLiteral("32;11;1;schema0;0;0;schemaKONIEC")}});
  Spojenie s(port, zdroj);
  if (!s.ok() || !s.posli(poziadavka(telo))) return QStringLiteral("(no connection)");
  const std::string odpoved = s.citajDoKonca(20s);
  const auto hlavicka = odpoved.find("\r\n\r\n");
  if (hlavicka == std::string::npos) return QStringLiteral("(no reply)");
  return orb::odkodujOdpoved(QString::fromLatin1(odpoved.substr(hlavicka + 4)));
}

void odhlas(int port, const QString& odpovedPrihlasenia) {
  const QString kod = odpovedPrihlasenia.section(u';', 2);
  orb::Spojenie::hlavne().nastavAdresu(QStringLiteral("http://127.0.0.1:%1").arg(port));
  orbtest::poziadavka(orb::Skript::Meranie, {{QStringLiteral("CMD"), QStringLiteral("Logout")},
                                             {QStringLiteral("code"), kod}});
}

QString stavServera() {
  return orb::odkodujOdpoved(orbtest::poziadavka(orb::Skript::Sluzba, {{QStringLiteral("CMD"), QStringLiteral("ServerStatus")}}));
}

// ---------------------------------------------------------------------------------------------
// HTTPS

// A self-signed certificate for 127.0.0.1 and its key, written as PEM files.
bool vytvorCertifikat(const QString& certifikat, const QString& kluc) {
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> k(EVP_EC_gen("P-256"), EVP_PKEY_free);
  std::unique_ptr<X509, decltype(&X509_free)> x(X509_new(), X509_free);
  if (!k || !x) return false;
  X509_set_version(x.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(x.get()), 1);
  X509_gmtime_adj(X509_getm_notBefore(x.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(x.get()), 3600);
  X509_set_pubkey(x.get(), k.get());
  X509_NAME* meno = X509_get_subject_name(x.get());
  X509_NAME_add_entry_by_txt(meno, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("orbeta-lab test"), -1, -1, 0);
  X509_set_issuer_name(x.get(), meno);
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, x.get(), x.get(), nullptr, nullptr, 0);
  for (auto [nid, hodnota] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                              std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
    X509_EXTENSION* e = X509V3_EXT_conf_nid(nullptr, &ctx, nid, hodnota);
    if (!e) return false;
    X509_add_ext(x.get(), e, -1);
    X509_EXTENSION_free(e);
  }
  if (!X509_sign(x.get(), k.get(), EVP_sha256())) return false;
  FILE* f = std::fopen(QFile::encodeName(certifikat).constData(), "w");
  if (!f) return false;
  const bool c = PEM_write_X509(f, x.get()) == 1;
  std::fclose(f);
  f = std::fopen(QFile::encodeName(kluc).constData(), "w");
  if (!f) return false;
  const bool p = PEM_write_PrivateKey(f, k.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1;
  std::fclose(f);
  return c && p;
}

class Https : public ::testing::Test {
 protected:
  void TearDown() override {
    orb::doveryhodneCertifikaty().clear();
    orb::casoveLimity() = orb::CasoveLimity{};
  }
  QTemporaryDir tls;
};

TEST_F(Https, TrustedCertificateAnswersUntrustedOrPlainDoesNot) {
  const QString cert = tls.filePath(QStringLiteral("cert.pem")), kluc = tls.filePath(QStringLiteral("key.pem"));
  const QString iny = tls.filePath(QStringLiteral("iny.pem")), inyKluc = tls.filePath(QStringLiteral("iny-key.pem"));
  ASSERT_TRUE(vytvorCertifikat(cert, kluc));
  ASSERT_TRUE(vytvorCertifikat(iny, inyKluc));
  LabProces lab({QStringLiteral("--cert"), cert, QStringLiteral("--key"), kluc});
  ASSERT_GT(lab.port(), 0) << lab.vystup().toStdString();
  EXPECT_TRUE(lab.vystup().startsWith("orbeta-lab: listening on https://127.0.0.1:")) << lab.vystup().toStdString();
  orb::Spojenie::hlavne().nastavAdresu(QStringLiteral("https://127.0.0.1:%1").arg(lab.port()));

  orb::doveryhodneCertifikaty() = cert;
  EXPECT_EQ(stavServera(), QStringLiteral("1"));

  // Not trusted: the system's authorities only, or another certificate of the same name.
  for (const QString& dovera : {QString(), iny}) {
    orb::doveryhodneCertifikaty() = dovera;
    EXPECT_THROW(stavServera(), orb::ChybaSpojenia) << dovera.toStdString();
  }
  // Plain HTTP to the HTTPS port gets no reply that reads as one.
  orb::doveryhodneCertifikaty() = cert;
  orb::Spojenie::hlavne().nastavAdresu(QStringLiteral("http://127.0.0.1:%1").arg(lab.port()));
  orb::casoveLimity().celkomMs = 5000;
  EXPECT_THROW(stavServera(), orb::ChybaSpojenia);
}

TEST_F(Https, CertificateWithoutItsKeyIsRefusedAtStart) {
  const QString cert = tls.filePath(QStringLiteral("cert.pem")), kluc = tls.filePath(QStringLiteral("key.pem"));
  const QString iny = tls.filePath(QStringLiteral("iny.pem")), inyKluc = tls.filePath(QStringLiteral("iny-key.pem"));
  ASSERT_TRUE(vytvorCertifikat(cert, kluc));
  ASSERT_TRUE(vytvorCertifikat(iny, inyKluc));
  struct Pripad {
    QStringList volby;
    int kod;
    const char* dovod = "";
  };
  for (const Pripad& p : {Pripad{{QStringLiteral("--cert"), cert}, 2},
                          Pripad{{QStringLiteral("--cert"), cert, QStringLiteral("--key"), inyKluc}, 1},
                          Pripad{{QStringLiteral("--cert"), kluc, QStringLiteral("--key"), kluc}, 1},
                          Pripad{{QStringLiteral("--cert"), tls.path(), QStringLiteral("--key"), kluc}, 1, "is a folder"}}) {
    QTemporaryDir data;
    for (const QString& f : QDir(QStringLiteral(ORB_LAB_DATA)).entryList(QDir::Files))
      QFile::copy(QStringLiteral(ORB_LAB_DATA "/") + f, data.filePath(f));
    QProcess lab;
    lab.start(QStringLiteral(ORB_LAB_PROGRAM),
              QStringList{QStringLiteral("--data"), data.path(), QStringLiteral("--port"), QStringLiteral("0")} + p.volby);
    ASSERT_TRUE(lab.waitForFinished(20000)) << p.volby.join(u' ').toStdString();
    EXPECT_EQ(lab.exitCode(), p.kod) << p.volby.join(u' ').toStdString();
    EXPECT_FALSE(lab.readAllStandardOutput().contains("listening"));
    EXPECT_TRUE(lab.readAllStandardError().contains(p.dovod)) << p.dovod;
  }
}

// It cannot serve on a port that is taken: a non-zero exit, so that systemd restarts it.
TEST(Spustenie, TakenPortEndsWithNonZeroStatus) {
  LabProces prvy;
  ASSERT_GT(prvy.port(), 0) << prvy.vystup().toStdString();
  QTemporaryDir data;
  for (const QString& f : QDir(QStringLiteral(ORB_LAB_DATA)).entryList(QDir::Files))
    QFile::copy(QStringLiteral(ORB_LAB_DATA "/") + f, data.filePath(f));
  QProcess druhy;
  druhy.start(QStringLiteral(ORB_LAB_PROGRAM), {QStringLiteral("--data"), data.path(), QStringLiteral("--port"),
                                                 QString::number(prvy.port())});
  ASSERT_TRUE(druhy.waitForFinished(20000));
  EXPECT_EQ(druhy.exitStatus(), QProcess::NormalExit);
  EXPECT_NE(druhy.exitCode(), 0);
  EXPECT_FALSE(druhy.readAllStandardOutput().contains("listening"));
  EXPECT_TRUE(druhy.readAllStandardError().contains("Address already in use")) << "the system's reason";
}

// ---------------------------------------------------------------------------------------------
// Slow connections

// Connections that send a request's start and then one more byte now and then, as a stalling
// client does; each byte comes well within any per-read time-out.
class Kvapkanie {
 public:
  Kvapkanie(int port, int pocet, const char* zdroj = "127.0.0.2") {
    for (int i = 0; i < pocet; ++i) {
      spojenia_.push_back(std::make_unique<Spojenie>(port, zdroj));
      spojenia_.back()->posli("POST /orb/app/delphi.php HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Pomaly: ");
    }
    vlakno_ = std::thread([this] {
      while (!koniec_) {
        for (auto& s : spojenia_) s->posli("a");
        std::this_thread::sleep_for(200ms);  // the stalling client's pace, not a wait for a result
      }
    });
  }
  ~Kvapkanie() {
    koniec_ = true;
    vlakno_.join();
  }
  Spojenie& operator[](std::size_t i) { return *spojenia_[i]; }

 private:
  std::vector<std::unique_ptr<Spojenie>> spojenia_;
  std::atomic<bool> koniec_{false};
  std::thread vlakno_;
};

TEST(PomalePripojenia, ManyStallingConnectionsDoNotHoldUpOthers) {
  LabProces lab({QStringLiteral("--request-timeout"), QStringLiteral("120"),
                 QStringLiteral("--max-connections-per-address"), QStringLiteral("64")});
  ASSERT_GT(lab.port(), 0) << lab.vystup().toStdString();
  Kvapkanie pomale(lab.port(), 24);
  orb::Spojenie::hlavne().nastavAdresu(QStringLiteral("http://127.0.0.1:%1").arg(lab.port()));
  orb::casoveLimity().celkomMs = 4000;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(stavServera(), QStringLiteral("1"));
  orb::casoveLimity() = orb::CasoveLimity{};
}

TEST(PomalePripojenia, RequestThatDoesNotArriveInTimeIsDropped) {
  LabProces lab({QStringLiteral("--request-timeout"), QStringLiteral("1")});
  ASSERT_GT(lab.port(), 0) << lab.vystup().toStdString();
  const auto zaciatok = Hodiny::now();
  Kvapkanie pomale(lab.port(), 2);
  bool zatvorene = false;
  const std::string odpoved = pomale[0].citajDoKonca(15s, &zatvorene);
  EXPECT_TRUE(zatvorene);
  EXPECT_GE(Hodiny::now() - zaciatok, 900ms);  // not before its time
  // The trickle never lengthens the deadline (each byte would reset a per-read time-out).
  EXPECT_LT(Hodiny::now() - zaciatok, 4s);
  EXPECT_EQ(odpoved.find("200 OK"), std::string::npos) << odpoved;
  // A request that comes whole is still served.
  orb::Spojenie::hlavne().nastavAdresu(QStringLiteral("http://127.0.0.1:%1").arg(lab.port()));
  EXPECT_EQ(stavServera(), QStringLiteral("1"));
}

// On a kept-alive connection the next request's time counts from the previous reply, so it
// cannot be stretched by sending its first byte late and the rest slowly.
TEST(PomalePripojenia, NextRequestOnAConnectionHasItsOwnDeadline) {
  LabProces lab({QStringLiteral("--request-timeout"), QStringLiteral("1")});
  ASSERT_GT(lab.port(), 0) << lab.vystup().toStdString();
  Spojenie s(lab.port());
  const std::string telo = "CMD=U2VydmVyU3RhdHVz";
  ASSERT_TRUE(s.posli("POST /orb/app/delphi.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                      "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                      std::to_string(telo.size()) + "\r\n\r\n" + telo));
  const std::string prva = s.citajDoKonca(300ms);
  ASSERT_NE(prva.find("200 OK"), std::string::npos) << prva;
  const auto poOdpovedi = Hodiny::now();
  s.posli("POST /orb/app/delphi.php HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Pomaly: ");
  std::atomic<bool> koniec{false};
  std::thread kvapkaj([&] {
    while (!koniec && s.posli("a")) std::this_thread::sleep_for(100ms);  // the stalling client's pace
  });
  bool zatvorene = false;
  s.citajDoKonca(10s, &zatvorene);
  koniec = true;
  kvapkaj.join();
  EXPECT_TRUE(zatvorene);
  EXPECT_LT(Hodiny::now() - poOdpovedi, 3s);
}

TEST(PomalePripojenia, ConnectionsPerAddressAreCappedOthersAreServed) {
  LabProces lab({QStringLiteral("--max-connections-per-address"), QStringLiteral("4")});
  ASSERT_GT(lab.port(), 0) << lab.vystup().toStdString();
  std::vector<std::unique_ptr<Spojenie>> drzane;
  for (int i = 0; i < 4; ++i) drzane.push_back(std::make_unique<Spojenie>(lab.port(), "127.0.0.2"));
  // The first four stay open (nothing comes back yet); the fifth is closed at once.
  bool zatvorene = false;
  drzane[0]->citajDoKonca(200ms, &zatvorene);
  EXPECT_FALSE(zatvorene);
  Spojenie piate(lab.port(), "127.0.0.2");
  piate.citajDoKonca(3s, &zatvorene);
  EXPECT_TRUE(zatvorene);
  EXPECT_EQ(prihlas(lab.port(), "127.0.0.3", QStringLiteral("fero"), QStringLiteral("tajne")).left(9),
            QStringLiteral("SUCCESED;"));
}

// ---------------------------------------------------------------------------------------------
// Bounded input: refused as soon as it is too much, and the laboratory's memory does not grow

TEST(Ohranicenie, EndlessBodyOrHeadersAndAmbiguousFramingAreRefused) {
  LabProces lab;
  ASSERT_GT(lab.port(), 0) << lab.vystup().toStdString();
  orb::Spojenie::hlavne().nastavAdresu(QStringLiteral("http://127.0.0.1:%1").arg(lab.port()));
  ASSERT_EQ(stavServera(), QStringLiteral("1"));
  const long predtym = lab.spickaPamate();
  ASSERT_GT(predtym, 0);

  const std::string hlava = "POST /orb/app/delphi.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                            "Content-Type: application/x-www-form-urlencoded\r\n";
  const std::string kus(16 * 1024, 'A');
  struct Zaplava {
    const char* nazov;
    std::string zaciatok, opakovane;
    const char* odpoved;  // the reply's start, or empty when it closes without one
  } zaplavy[] = {
      {"chunked body", hlava + "Transfer-Encoding: chunked\r\n\r\n", "4000\r\n" + kus + "\r\n", ""},
      {"endless headers", hlava, "X-Dlha: " + kus + "\r\n", "HTTP/1.1 431"},
  };
  for (const Zaplava& z : zaplavy) {
    SCOPED_TRACE(z.nazov);
    Spojenie s(lab.port());
    ASSERT_TRUE(s.posli(z.zaciatok));
    // 256 MiB offered; the laboratory stops taking it after its limit and what sockets buffer.
    EXPECT_LT(s.zaplavuj(z.opakovane, 256u << 20, 5s), 32u << 20);
    bool zatvorene = false;
    const std::string odpoved = s.citajDoKonca(5s, &zatvorene);
    EXPECT_TRUE(zatvorene || odpoved.empty());
    EXPECT_EQ(odpoved.rfind(z.odpoved, 0), 0u) << odpoved.substr(0, 80);
  }

  // Headers that a proxy in front could read otherwise than we do; behind each a second request,
  // which must never be served.
  const std::string skryta = "GET /orb/soft/watta/uploaded/w4.json HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
  const std::string dlzka = std::to_string(skryta.size());
  struct Ramec {
    const char* nazov;
    std::string hlavicky, telo;
  } ramce[] = {
      {"Content-Length with chunked", "Content-Length: 4\r\nTransfer-Encoding: chunked\r\n", "0\r\n\r\n"},
      {"two Content-Lengths", "Content-Length: 4\r\nContent-Length: 5\r\n", "0\r\n\r\n"},
      {"another coding", "Transfer-Encoding: gzip, chunked\r\n", "0\r\n\r\n"},
      {"blank before the colon", "Content-Length : " + dlzka + "\r\n", ""},
      {"tab before the colon", "Content-Length\t: " + dlzka + "\r\n", ""},
      {"folded Content-Length", "Content-Length:\r\n " + dlzka + "\r\n", ""},
      {"blank before the colon of Transfer-Encoding", "Transfer-Encoding : chunked\r\n", "0\r\n\r\n"},
      {"two Hosts", "Host: 127.0.0.2\r\n", ""},
      {"bare CR in a value", "X-Meno: a\rb\r\n", ""},
      {"bare LF in chunk lines", "Transfer-Encoding: chunked\r\n", "0\n\n"},
  };
  for (const Ramec& r : ramce) {
    SCOPED_TRACE(r.nazov);
    Spojenie s(lab.port());
    ASSERT_TRUE(s.posli(hlava + r.hlavicky + "\r\n" + r.telo + skryta));
    bool zatvorene = false;
    const std::string odpoved = s.citajDoKonca(5s, &zatvorene);
    EXPECT_EQ(odpoved.rfind("HTTP/1.1 400", 0), 0u) << odpoved;
    EXPECT_EQ(odpoved.find("HTTP/1.1 200"), std::string::npos) << "the smuggled request is not served";
    EXPECT_TRUE(zatvorene);
  }

  EXPECT_EQ(stavServera(), QStringLiteral("1"));
  EXPECT_LT(lab.spickaPamate() - predtym, 16 * 1024) << "KiB more at the peak";
}

// Stalled bodies from many addresses: the bodies stay within their share of the memory, the rest
// are refused with 503 at once, and everybody else is served meanwhile.
TEST(Ohranicenie, StalledBodiesFromManyAddressesStayWithinTheBudget) {
  LabProces lab({QStringLiteral("--memory"), QStringLiteral("16")});  // 4 MiB for bodies: 64 of them
  ASSERT_GT(lab.port(), 0) << lab.vystup().toStdString();
  orb::Spojenie::hlavne().nastavAdresu(QStringLiteral("http://127.0.0.1:%1").arg(lab.port()));
  ASSERT_EQ(stavServera(), QStringLiteral("1"));
  const long predtym = lab.spickaPamate();
  const std::string hlava = "POST /orb/app/delphi.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                            "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 65536\r\n\r\n";
  const std::string telo(65535, 'A');  // one byte short: each waits for it
  std::vector<std::unique_ptr<Spojenie>> spojenia;
  for (int i = 0; i < 500; ++i) {
    const std::string zdroj = "127.0.5." + std::to_string(i % 50 + 1);
    auto s = std::make_unique<Spojenie>(lab.port(), zdroj.c_str());
    ASSERT_TRUE(s->ok()) << i;
    s->posli(hlava);
    s->zaplavuj(telo, telo.size(), 2s);
    spojenia.push_back(std::move(s));
  }
  EXPECT_EQ(stavServera(), QStringLiteral("1")) << "another address is served during the flood";
  int odmietnute = 0;
  for (auto& s : spojenia)
    if (s->citajDoKonca(50ms).rfind("HTTP/1.1 503", 0) == 0) ++odmietnute;
  EXPECT_GE(odmietnute, 500 - 64 - 8) << "beyond the bodies' budget";
  // Under AddressSanitizer the laboratory's peak holds the sanitizer's shadow and quarantine,
  // which say nothing of the budget.
  if (!kSanitizer) {
    EXPECT_LT(lab.spickaPamate() - predtym, 28 * 1024) << "KiB more at the peak";
  }
  spojenia.clear();
  EXPECT_EQ(stavServera(), QStringLiteral("1"));
}

// Every line the log gets is printable UTF-8 and bounded, whatever a request's method holds.
TEST(Log, HostileMethodGetsAnEscapedBoundedLine) {
  LabProces lab;
  ASSERT_GT(lab.port(), 0) << lab.vystup().toStdString();
  for (const std::string& metoda : {std::string("\x1b[2J\xff\xfe\x7f"), std::string(15000, 'G')}) {
    Spojenie s(lab.port());
    ASSERT_TRUE(s.posli(metoda + " /orb/app/delphi.php HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n"));
    s.citajDoKonca(5s);
  }
  orb::Spojenie::hlavne().nastavAdresu(QStringLiteral("http://127.0.0.1:%1").arg(lab.port()));
  ASSERT_EQ(stavServera(), QStringLiteral("1"));
  QString log;
  const auto koniec = Hodiny::now() + 10s;
  while (!(log = lab.log()).contains(QStringLiteral("ServerStatus")) && Hodiny::now() < koniec) {
  }
  const QStringList riadky = log.split(u'\n', Qt::SkipEmptyParts);
  EXPECT_TRUE(log.contains(QStringLiteral(" \\x1B[2J\\xFF\\xFE... /orb/app/delphi.php 404"))) << log.toStdString();
  for (const QString& r : riadky) {
    EXPECT_LE(r.size(), 1000) << r.left(80).toStdString();
    EXPECT_FALSE(r.contains(QChar::ReplacementCharacter)) << "not UTF-8: " << r.left(80).toStdString();
    for (const QChar c : r) EXPECT_FALSE(c.category() == QChar::Other_Control) << r.left(80).toStdString();
  }
}

// ---------------------------------------------------------------------------------------------
// Guessed passwords

const QString kSpomalene = QString::fromUtf8(lab::kSpomalene);

// Polls a login until it succeeds or `limit` runs out; returns the last reply.
QString prihlasKedPustia(int port, const char* zdroj, const QString& meno, const QString& heslo,
                         std::chrono::seconds limit) {
  const auto koniec = Hodiny::now() + limit;
  QString odpoved;
  do {
    odpoved = prihlas(port, zdroj, meno, heslo);
    if (!odpoved.startsWith(kSpomalene)) break;
    std::this_thread::sleep_for(50ms);
  } while (Hodiny::now() < koniec);
  return odpoved;
}

TEST(Hadanie, GuessedNameWaitsFromThatAddressOnly) {
  // A pause long enough that the attempts below fall into it also on a busy machine.
  LabProces lab({QStringLiteral("--login-delay"), QStringLiteral("2")});
  ASSERT_GT(lab.port(), 0) << lab.vystup().toStdString();
  const int port = lab.port();
  for (int i = 0; i < 3; ++i)
    ASSERT_EQ(prihlas(port, "127.0.0.2", QStringLiteral("student"), QStringLiteral("zle")), QStringLiteral("FAILED"));
  // Now even the right password for that name waits from that address, and the wait does not grow.
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(prihlas(port, "127.0.0.2", QStringLiteral("student"), QStringLiteral("orbeta")).startsWith(kSpomalene));
  // A guesser cannot lock the student out: from another machine the name gets in at once.
  const QString student = prihlas(port, "127.0.0.3", QStringLiteral("student"), QStringLiteral("orbeta"));
  ASSERT_TRUE(student.startsWith(QStringLiteral("SUCCESED;"))) << student.toStdString();
  odhlas(port, student);
  // Another user from the guessing address gets in at once as well.
  const QString fero = prihlas(port, "127.0.0.2", QStringLiteral("fero"), QStringLiteral("tajne"));
  ASSERT_TRUE(fero.startsWith(QStringLiteral("SUCCESED;"))) << fero.toStdString();
  odhlas(port, fero);
  // After the pause the name gets in from there too.
  EXPECT_TRUE(prihlasKedPustia(port, "127.0.0.2", QStringLiteral("student"), QStringLiteral("orbeta"), 20s)
                  .startsWith(QStringLiteral("SUCCESED;")));
  const QString log = lab.log();
  EXPECT_EQ(log.count(QStringLiteral("logins for user=student from 127.0.0.2 slowed down")), 1) << log.toStdString();
  EXPECT_EQ(log.count(QStringLiteral("-> slowed down")), 1) << "one refusal per burst is logged";
}

TEST(Hadanie, GuessingAddressWaitsOtherAddressesGetInAtOnce) {
  LabProces lab({QStringLiteral("--login-delay"), QStringLiteral("60")});
  ASSERT_GT(lab.port(), 0) << lab.vystup().toStdString();
  const int port = lab.port();
  for (const char* meno : {"a", "b", "c", "d", "e"})
    ASSERT_EQ(prihlas(port, "127.0.0.2", QString::fromLatin1(meno), QStringLiteral("zle")), QStringLiteral("FAILED"));
  // That address waits a minute, whatever name it tries…
  const QString spomalene = prihlas(port, "127.0.0.2", QStringLiteral("fero"), QStringLiteral("tajne"));
  EXPECT_EQ(spomalene, kSpomalene + QStringLiteral("60 s.")) << spomalene.toStdString();
  // …while the same name from another address gets in at once.
  EXPECT_TRUE(prihlas(port, "127.0.0.3", QStringLiteral("fero"), QStringLiteral("tajne")).startsWith(QStringLiteral("SUCCESED;")));
  EXPECT_EQ(lab.log().count(QStringLiteral("logins from address 127.0.0.2 slowed down")), 1);
}

// A crowd guessing one name from 20 addresses, each within its own limit: the name gets three
// checks in all, and a login from a clean address goes ahead of the guessers' queue.
TEST(Hadanie, CrowdFromManyAddressesGetsThreeChecksCleanLoginGoesFirst) {
  LabProces lab({QStringLiteral("--login-delay"), QStringLiteral("60")});
  ASSERT_GT(lab.port(), 0) << lab.vystup().toStdString();
  const int port = lab.port();
  std::vector<std::thread> hadaci;
  std::atomic<int> spomalene{0};
  for (int a = 1; a <= 20; ++a)
    for (int i = 0; i < 3; ++i)
      hadaci.emplace_back([&, a] {
        const std::string zdroj = "127.0.6." + std::to_string(a);
        if (prihlas(port, zdroj.c_str(), QStringLiteral("student"), QStringLiteral("zle")).startsWith(kSpomalene))
          ++spomalene;
      });
  const QString fero = prihlas(port, "127.0.0.3", QStringLiteral("fero"), QStringLiteral("tajne"));
  for (auto& h : hadaci) h.join();
  EXPECT_TRUE(fero.startsWith(QStringLiteral("SUCCESED;"))) << fero.toStdString();
  const QString log = lab.log();
  EXPECT_EQ(log.count(QStringLiteral("user=student -> FAILED")), 3) << log.toStdString();
  EXPECT_EQ(spomalene, 57);
  EXPECT_EQ(log.count(QStringLiteral("logins for user=student from new addresses slowed down")), 1);
}

// Guesses sent together are counted before any of them is checked: three checks, the rest wait.
TEST(Hadanie, ParallelGuessesGetThreeChecksOthersLogInMeanwhile) {
  LabProces lab({QStringLiteral("--login-delay"), QStringLiteral("60"), QStringLiteral("--max-connections-per-address"),
                 QStringLiteral("100")});
  ASSERT_GT(lab.port(), 0) << lab.vystup().toStdString();
  const int port = lab.port();
  std::vector<std::thread> hadaci;
  std::atomic<int> zlyhane{0}, spomalene{0};
  for (int i = 0; i < 64; ++i)
    hadaci.emplace_back([&] {
      const QString o = prihlas(port, "127.0.0.2", QStringLiteral("student"), QStringLiteral("zle"));
      if (o == QStringLiteral("FAILED")) ++zlyhane;
      else if (o.startsWith(kSpomalene)) ++spomalene;
    });
  const QString fero = prihlas(port, "127.0.0.3", QStringLiteral("fero"), QStringLiteral("tajne"));
  for (auto& h : hadaci) h.join();
  EXPECT_TRUE(fero.startsWith(QStringLiteral("SUCCESED;"))) << fero.toStdString();
  EXPECT_EQ(zlyhane, 3);
  EXPECT_EQ(spomalene, 61);
  EXPECT_EQ(lab.log().count(QStringLiteral("user=student -> FAILED")), 3);
}

}  // namespace
