#pragma once
// A scripted stand-in for the laboratory's web service on 127.0.0.1 (a free port).
// Replies are set per command; every request is recorded with its fields decoded.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace orbtest {

struct Poziadavka {
  std::string cesta;                          // "/orb/app/delphi.php"
  std::string telo;                           // raw body
  std::string cmd;                            // decoded CMD
  std::map<std::string, std::string> polia;   // decoded field values (Base64 undone)
};

struct Odpoved {
  std::string telo;    // raw reply body
  int status = 200;
  int oneskorenieMs = 0;  // answer this late (time-out tests)
};

// Base64 of a text, for scripted replies.
std::string base64(const std::string& text);

class TestServer {
 public:
  TestServer();
  ~TestServer();
  TestServer(const TestServer&) = delete;
  TestServer& operator=(const TestServer&) = delete;

  int port() const { return port_; }
  std::string adresa() const;  // "http://127.0.0.1:<port>"

  // Raw reply for a command (what the server sends, not encoded further).
  void nastavSurovu(const std::string& cmd, const std::string& telo, int status = 200, int oneskorenieMs = 0);
  // Reply whose decoded text is `text` (sent as Base64).
  void nastav(const std::string& cmd, const std::string& text);
  // Dynamic replies: called for every request; return true when it filled the reply.
  void nastavObsluhu(std::function<bool(const Poziadavka&, Odpoved&)> f);

  std::vector<Poziadavka> poziadavky() const;
  std::vector<std::string> prikazy() const;  // CMDs in order
  void vymazZaznam();

 private:
  std::unique_ptr<httplib::Server> server_;
  std::thread vlakno_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::map<std::string, Odpoved> odpovede_;
  std::function<bool(const Poziadavka&, Odpoved&)> obsluha_;
  std::vector<Poziadavka> zaznam_;
};

}  // namespace orbtest
