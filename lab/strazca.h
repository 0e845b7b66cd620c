#pragma once
// The deadline guard: a connection that awaits a request must have it whole by its deadline,
// however steadily its bytes trickle in. A thread of its own shuts down the socket of every
// connection past its deadline; the HTTP library then closes it as one the client ended.
// After a flood it also gives the freed memory back to the system.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_set>

namespace lab {

class StrazcaTerminov {
 public:
  using Ustalene = std::chrono::steady_clock;
  struct Spojenie {
    int fd;
    Ustalene::time_point termin;
    bool caka = true;  // a request is awaited or arriving (not while it is handled or answered)
  };

  explicit StrazcaTerminov(std::chrono::milliseconds limit);
  ~StrazcaTerminov();
  StrazcaTerminov(const StrazcaTerminov&) = delete;
  StrazcaTerminov& operator=(const StrazcaTerminov&) = delete;

  void spusti();
  void zastav();

  // A new connection on socket `fd`, awaiting its first request. Removed with odober() before
  // its socket closes, so the guard never touches a reused descriptor.
  Spojenie* pridaj(int fd);
  void odober(Spojenie* s);
  // Awaiting a request (under a fresh deadline) or not (handled or being answered).
  void cakaj(Spojenie* s, bool caka);

 private:
  void strazenie();

  const std::chrono::milliseconds limit_;
  std::mutex m_;
  std::condition_variable cv_;
  std::unordered_set<Spojenie*> spojenia_;
  std::size_t spicka_ = 0;  // connections at most since memory was last given back
  Ustalene::time_point vratene_{};
  std::thread vlakno_;
  bool koniec_ = false;
};

}  // namespace lab
