#pragma once
// The lab's side of the simulation worker: starts the worker program, hands it one request at a
// time with a time limit, and stops it when it overruns or dies (the next request starts a new
// one).
#include <sys/types.h>

#include <string>
#include <vector>

#include "protokol.h"

namespace lab::sim {

class Pracovnik {
 public:
  // `prikaz`: the worker program and its arguments.
  explicit Pracovnik(std::vector<std::string> prikaz);
  ~Pracovnik();
  Pracovnik(const Pracovnik&) = delete;
  Pracovnik& operator=(const Pracovnik&) = delete;

  enum class Vysledok { ok, cas, pad };
  // Runs the request; on `cas` (over `limitMs`) or `pad` (the worker died or could not start)
  // `chyba` says what happened.
  Vysledok simuluj(const Poziadavka& p, int limitMs, Odpoved& o, std::string& chyba);

  pid_t pid() const { return pid_; }

 private:
  bool spusti(std::string& chyba);
  std::string zastav();  // how the worker ended

  std::vector<std::string> prikaz_;
  pid_t pid_ = -1;
  int fd_ = -1;
};

}  // namespace lab::sim
