/*
 * Runs queued jobs on a fixed set of threads, one job per address in turn. A thread takes the
 * first job of the chosen address, moves that address to the end if it has more, and runs the job
 * with the mutex released. An address stands in `poradie_` exactly once while its queue in
 * `fronty_` holds jobs, and both change under the same lock.
 */
#include "pracovnici.h"

#include <algorithm>

namespace lab {

Pracovnici::Pracovnici(std::size_t vlakna, std::function<bool(const std::string&)> prednost)
    : prednost_(std::move(prednost)) {
  for (std::size_t i = 0; i < vlakna; ++i) vlakna_.emplace_back([this] { pracuj(); });
}

Pracovnici::~Pracovnici() { zastav(); }

bool Pracovnici::prijima() {
  std::lock_guard<std::mutex> l(m_);
  return !koniec_;
}

bool Pracovnici::pridaj(const std::string& adresa, std::function<void()> f) {
  std::lock_guard<std::mutex> l(m_);
  if (koniec_) return false;
  auto& fronta = fronty_[adresa];
  if (fronta.empty()) poradie_.push_back(adresa);
  fronta.push_back(std::move(f));
  cv_.notify_one();
  return true;
}

void Pracovnici::zastav() {
  {
    std::lock_guard<std::mutex> l(m_);
    koniec_ = true;
    cv_.notify_all();
  }
  for (auto& v : vlakna_)
    if (v.joinable()) v.join();
}

void Pracovnici::pracuj() {
  for (;;) {
    std::function<void()> f;
    {
      std::unique_lock<std::mutex> l(m_);
      cv_.wait(l, [&] { return koniec_ || !poradie_.empty(); });
      // Nothing is queued here only when stopping, so jobs accepted before the stop still run.
      if (poradie_.empty()) return;
      auto kto = poradie_.begin();
      if (prednost_) {
        const auto prva = std::find_if(poradie_.begin(), poradie_.end(), prednost_);
        if (prva != poradie_.end()) kto = prva;
      }
      const std::string adresa = std::move(*kto);
      poradie_.erase(kto);
      auto it = fronty_.find(adresa);
      f = std::move(it->second.front());
      it->second.pop_front();
      if (it->second.empty()) fronty_.erase(it);
      else poradie_.push_back(adresa);
    }
    f();
  }
}

}  // namespace lab
