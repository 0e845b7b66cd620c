#pragma once
// A few threads of their own for work that waits (password hashes, measurements), so that the
// HTTP event loop never does. Each client address has its own queue and the threads take from
// the queues in turn, so a burst from one address never delays the others by more than one job;
// addresses that `prednost` names go ahead of the rest (asked when a thread takes its next job).
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace lab {

class Pracovnici {
 public:
  explicit Pracovnici(std::size_t vlakna, std::function<bool(const std::string&)> prednost = {});
  ~Pracovnici();
  Pracovnici(const Pracovnici&) = delete;
  Pracovnici& operator=(const Pracovnici&) = delete;

  bool prijima();
  // Queues the job for the address; false once stopping.
  bool pridaj(const std::string& adresa, std::function<void()> f);
  // Finishes what is queued, then the threads end.
  void zastav();

 private:
  void pracuj();

  std::function<bool(const std::string&)> prednost_;
  std::mutex m_;
  std::condition_variable cv_;
  std::map<std::string, std::deque<std::function<void()>>> fronty_;
  std::deque<std::string> poradie_;  // addresses with queued work, in turn
  bool koniec_ = false;
  std::vector<std::thread> vlakna_;
};

}  // namespace lab
