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
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "laboratorium.h"
#include "pouzivatelia.h"
#include "shared/cvars.h"
#include "web/phpcomm.h"

using namespace std::chrono_literals;

namespace {

using Hodiny = std::chrono::steady_clock;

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
  orb::cv().adresaServera = QStringLiteral("http://127.0.0.1:%1").arg(port);
  orb::posliPoziadavku(orb::Skript::Meranie, {{QStringLiteral("CMD"), QStringLiteral("Logout")},
                                              {QStringLiteral("code"), kod}});
}

QString stavServera() {
  return orb::odkodujOdpoved(orb::posliPoziadavku(orb::Skript::Sluzba, {{QStringLiteral("CMD"), QStringLiteral("ServerStatus")}}));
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
  orb::cv().adresaServera = QStringLiteral("https://127.0.0.1:%1").arg(lab.port());

  orb::doveryhodneCertifikaty() = cert;
  EXPECT_EQ(stavServera(), QStringLiteral("1"));

  // Not trusted: the system's authorities only, or another certificate of the same name.
  for (const QString& dovera : {QString(), iny}) {
    orb::doveryhodneCertifikaty() = dovera;
    EXPECT_THROW(stavServera(), orb::ChybaSpojenia) << dovera.toStdString();
  }
  // Plain HTTP to the HTTPS port gets no reply that reads as one.
  orb::doveryhodneCertifikaty() = cert;
  orb::cv().adresaServera = QStringLiteral("http://127.0.0.1:%1").arg(lab.port());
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
  };
  for (const Pripad& p : {Pripad{{QStringLiteral("--cert"), cert}, 2},
                          Pripad{{QStringLiteral("--cert"), cert, QStringLiteral("--key"), inyKluc}, 1},
                          Pripad{{QStringLiteral("--cert"), kluc, QStringLiteral("--key"), kluc}, 1}}) {
    QTemporaryDir data;
    for (const QString& f : QDir(QStringLiteral(ORB_LAB_DATA)).entryList(QDir::Files))
      QFile::copy(QStringLiteral(ORB_LAB_DATA "/") + f, data.filePath(f));
    QProcess lab;
    lab.start(QStringLiteral(ORB_LAB_PROGRAM),
              QStringList{QStringLiteral("--data"), data.path(), QStringLiteral("--port"), QStringLiteral("0")} + p.volby);
    ASSERT_TRUE(lab.waitForFinished(20000)) << p.volby.join(u' ').toStdString();
    EXPECT_EQ(lab.exitCode(), p.kod) << p.volby.join(u' ').toStdString();
    EXPECT_FALSE(lab.readAllStandardOutput().contains("listening"));
  }
}

// ---------------------------------------------------------------------------------------------
// Slow connections

// Connections that send a request's start and then one more byte now and then, as a stalling
// client does; each byte comes well within any per-read time-out.
class Kvapkanie {
 public:
  Kvapkanie(int port, int pocet) {
    for (int i = 0; i < pocet; ++i) {
      spojenia_.push_back(std::make_unique<Spojenie>(port));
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
  LabProces lab({QStringLiteral("--request-timeout"), QStringLiteral("120")});
  ASSERT_GT(lab.port(), 0) << lab.vystup().toStdString();
  Kvapkanie pomale(lab.port(), 24);
  orb::cv().adresaServera = QStringLiteral("http://127.0.0.1:%1").arg(lab.port());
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
  EXPECT_EQ(odpoved.find("200 OK"), std::string::npos) << odpoved;
  // A request that comes whole is still served.
  orb::cv().adresaServera = QStringLiteral("http://127.0.0.1:%1").arg(lab.port());
  EXPECT_EQ(stavServera(), QStringLiteral("1"));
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

TEST(Hadanie, GuessedNameWaitsOthersGetInAtOnce) {
  LabProces lab({QStringLiteral("--login-delay"), QStringLiteral("0.5")});
  ASSERT_GT(lab.port(), 0) << lab.vystup().toStdString();
  const int port = lab.port();
  // Three wrong passwords for "student", each from another address.
  for (const char* zdroj : {"127.0.0.2", "127.0.0.3", "127.0.0.4"})
    ASSERT_EQ(prihlas(port, zdroj, QStringLiteral("student"), QStringLiteral("zle")), QStringLiteral("FAILED"));
  // Now even the right password for that name waits, from anywhere, and the wait does not grow.
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(prihlas(port, "127.0.0.5", QStringLiteral("student"), QStringLiteral("orbeta")).startsWith(kSpomalene));
  // Another user from the same address gets in at once.
  const QString fero = prihlas(port, "127.0.0.5", QStringLiteral("fero"), QStringLiteral("tajne"));
  ASSERT_TRUE(fero.startsWith(QStringLiteral("SUCCESED;"))) << fero.toStdString();
  odhlas(port, fero);
  // After the pause the name gets in again.
  EXPECT_TRUE(prihlasKedPustia(port, "127.0.0.5", QStringLiteral("student"), QStringLiteral("orbeta"), 20s)
                  .startsWith(QStringLiteral("SUCCESED;")));
  const QString log = lab.log();
  EXPECT_EQ(log.count(QStringLiteral("logins for user=student slowed down")), 1) << log.toStdString();
  EXPECT_EQ(log.count(QStringLiteral("-> slowed down")), log.count(QStringLiteral("Authentication user=student -> slowed down")));
  EXPECT_FALSE(log.contains(QStringLiteral("user=fero -> slowed")));
}

TEST(Hadanie, GuessingAddressWaitsOtherAddressesGetInAtOnce) {
  LabProces lab({QStringLiteral("--login-delay"), QStringLiteral("60")});
  ASSERT_GT(lab.port(), 0) << lab.vystup().toStdString();
  const int port = lab.port();
  for (const char* meno : {"a", "b", "c"})
    ASSERT_EQ(prihlas(port, "127.0.0.2", QString::fromLatin1(meno), QStringLiteral("zle")), QStringLiteral("FAILED"));
  // That address waits a minute, whatever name it tries…
  const QString spomalene = prihlas(port, "127.0.0.2", QStringLiteral("fero"), QStringLiteral("tajne"));
  EXPECT_EQ(spomalene, kSpomalene + QStringLiteral("60 s.")) << spomalene.toStdString();
  // …while the same name from another address gets in at once.
  EXPECT_TRUE(prihlas(port, "127.0.0.3", QStringLiteral("fero"), QStringLiteral("tajne")).startsWith(QStringLiteral("SUCCESED;")));
  EXPECT_EQ(lab.log().count(QStringLiteral("logins for address 127.0.0.2 slowed down")), 1);
}

}  // namespace
