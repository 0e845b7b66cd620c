/*
 * Plays a web service inside the test process: an HTTP server on its own thread answers POST
 * requests as the test has scripted. One callback decodes the request, records it and picks the
 * reply: the dynamic handler first, then the table by command, else status 200 with an empty body.
 * The server's threads and the test share the script and the record, and both reach them under
 * mutex_.
 */
#include "common/testserver.h"

#include <QByteArray>

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <memory>

namespace orbtest {

std::string base64(const std::string& text) {
  return QByteArray::fromStdString(text).toBase64().toStdString();
}

TestServer::TestServer() : server_(std::make_unique<httplib::Server>()) {
  auto obsluz = [this](const httplib::Request& req, httplib::Response& res) {
    Poziadavka p;
    p.cesta = req.path;
    p.telo = req.body;
    for (const auto& [meno, hodnota] : req.params)
      p.polia[meno] = QByteArray::fromBase64(QByteArray::fromStdString(hodnota)).toStdString();
    // The count comes first because operator[] would insert an empty CMD into the recorded fields.
    p.cmd = p.polia.count("CMD") ? p.polia["CMD"] : std::string();
    Odpoved o;
    {
      // The handler runs with this lock held and the mutex is not recursive, so a handler must not
      // call back into nastav, poziadavky or prikazy.
      std::lock_guard<std::mutex> l(mutex_);
      zaznam_.push_back(p);
      bool hotovo = obsluha_ && obsluha_(p, o);
      if (!hotovo) {
        auto it = odpovede_.find(p.cmd);
        if (it != odpovede_.end()) o = it->second;
      }
    }
    // Sleeps after the lock is released, so a late reply does not hold up the test's own calls.
    if (o.oneskorenieMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(o.oneskorenieMs));
    res.status = o.status;
    res.set_content(o.telo, "text/html");
  };
  server_->Post(R"(/.*)", obsluz);
  port_ = server_->bind_to_any_port("127.0.0.1");
  // Set when listening ends, so the wait below also ends if the loop fails to start.
  auto skoncil = std::make_shared<std::atomic<bool>>(false);
  vlakno_ = std::thread([this, skoncil] {
    server_->listen_after_bind();
    *skoncil = true;
  });
  // stop() does nothing until the loop runs: a server destroyed sooner would never be joined.
  while (port_ > 0 && !server_->is_running() && !*skoncil) std::this_thread::yield();
}

TestServer::~TestServer() {
  server_->stop();
  if (vlakno_.joinable()) vlakno_.join();
}

std::string TestServer::adresa() const { return "http://127.0.0.1:" + std::to_string(port_); }

void TestServer::nastavSurovu(const std::string& cmd, const std::string& telo, int status, int oneskorenieMs) {
  std::lock_guard<std::mutex> l(mutex_);
  odpovede_[cmd] = Odpoved{telo, status, oneskorenieMs};
}

void TestServer::nastav(const std::string& cmd, const std::string& text) { nastavSurovu(cmd, base64(text)); }

void TestServer::nastavObsluhu(std::function<bool(const Poziadavka&, Odpoved&)> f) {
  std::lock_guard<std::mutex> l(mutex_);
  obsluha_ = std::move(f);
}

std::vector<Poziadavka> TestServer::poziadavky() const {
  std::lock_guard<std::mutex> l(mutex_);
  return zaznam_;
}

std::vector<std::string> TestServer::prikazy() const {
  std::lock_guard<std::mutex> l(mutex_);
  std::vector<std::string> v;
  for (const auto& p : zaznam_) v.push_back(p.cmd);
  return v;
}

void TestServer::vymazZaznam() {
  std::lock_guard<std::mutex> l(mutex_);
  zaznam_.clear();
}

}  // namespace orbtest
