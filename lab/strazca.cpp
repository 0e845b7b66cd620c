/*
 * Open connections sit in one table under one mutex: pridaj, cakaj and odober change it, and the
 * thread that spusti starts and zastav joins scans it at short intervals. The scan compares
 * deadlines with the steady clock, so an expiry is noticed up to about one step late. The same
 * loop follows the table's size to decide when to trim the heap.
 */
#include "strazca.h"

#include <malloc.h>
#include <sys/socket.h>

#include <algorithm>

namespace lab {

namespace {
constexpr std::size_t kVelaSpojeni = 256;  // a flood worth giving memory back after
// Giving back walks the allocator's arenas and holds up allocations meanwhile: not more often.
constexpr std::chrono::seconds kNajskorZnova{5};
}  // namespace

StrazcaTerminov::StrazcaTerminov(std::chrono::milliseconds limit) : limit_(limit) {}

StrazcaTerminov::~StrazcaTerminov() {
  zastav();
  for (Spojenie* s : spojenia_) delete s;
}

void StrazcaTerminov::spusti() {
  std::lock_guard<std::mutex> l(m_);
  if (vlakno_.joinable()) return;
  koniec_ = false;
  vlakno_ = std::thread([this] { strazenie(); });
}

void StrazcaTerminov::zastav() {
  {
    std::lock_guard<std::mutex> l(m_);
    koniec_ = true;
    cv_.notify_all();
  }
  // Joined with the mutex released, because the thread must take it again to leave its wait.
  if (vlakno_.joinable()) vlakno_.join();
}

StrazcaTerminov::Spojenie* StrazcaTerminov::pridaj(int fd) {
  auto* s = new Spojenie{fd, Ustalene::now() + limit_};
  std::lock_guard<std::mutex> l(m_);
  spojenia_.insert(s);
  return s;
}

void StrazcaTerminov::odober(Spojenie* s) {
  {
    std::lock_guard<std::mutex> l(m_);
    spojenia_.erase(s);
  }
  delete s;
}

void StrazcaTerminov::cakaj(Spojenie* s, bool caka) {
  std::lock_guard<std::mutex> l(m_);
  s->caka = caka;
  if (caka) s->termin = Ustalene::now() + limit_;
}

void StrazcaTerminov::strazenie() {
  // A limit of 5000 ms gives 250, cut to a step of 100 ms.
  const auto krok = std::clamp<std::chrono::milliseconds>(limit_ / 20, std::chrono::milliseconds(10),
                                                          std::chrono::milliseconds(100));
  std::unique_lock<std::mutex> l(m_);
  while (!koniec_) {
    cv_.wait_for(l, krok);
    const auto teraz = Ustalene::now();
    for (Spojenie* s : spojenia_) {
      if (s->caka && s->termin <= teraz && s->fd >= 0) {
        ::shutdown(s->fd, SHUT_RDWR);
        // One shutdown is enough; cakaj() with true arms the entry again.
        s->caka = false;
      }
    }
    // Freed buffers stay with the allocator's arenas; once a flood has passed they go back.
    spicka_ = std::max(spicka_, spojenia_.size());
    // After a peak of 2000 connections the memory goes back once 500 or fewer remain.
    if (spicka_ >= kVelaSpojeni && spojenia_.size() <= spicka_ / 4 && teraz - vratene_ >= kNajskorZnova) {
      spicka_ = spojenia_.size();
      vratene_ = teraz;
      // Trimming can be slow, so connections may come and go meanwhile.
      l.unlock();
      ::malloc_trim(0);
      l.lock();
    }
  }
}

}  // namespace lab
