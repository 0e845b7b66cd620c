/*
 * Runs the simulator as a child process and trades one request for one reply with it over a socket
 * pair. pid_ and fd_ go together: spusti sets both only after the spawn has succeeded, zastav
 * clears both, and a pid_ above 0 means a child still to be reaped. simuluj starts the child on
 * demand, keeps it for later requests and stops it when a reply fails. Nothing here locks, so
 * calls must not overlap.
 */
#include "pracovnik.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

extern char** environ;

namespace lab::sim {

Pracovnik::Pracovnik(std::vector<std::string> prikaz) : prikaz_(std::move(prikaz)) {}

Pracovnik::~Pracovnik() { zastav(); }

bool Pracovnik::spusti(std::string& chyba) {
  if (prikaz_.empty()) {
    chyba = "simulátor nie je nastavený";
    return false;
  }
  int par[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, par) != 0) {
    chyba = std::string("socketpair: ") + std::strerror(errno);
    return false;
  }
  posix_spawn_file_actions_t akcie;
  posix_spawn_file_actions_init(&akcie);
  posix_spawn_file_actions_addopen(&akcie, 0, "/dev/null", O_RDONLY, 0);
  // Anything the worker prints goes to the lab's log (our standard error).
  posix_spawn_file_actions_adddup2(&akcie, 2, 1);
  // The worker finds its end of the pair as descriptor 3; the copy does not inherit close-on-exec.
  posix_spawn_file_actions_adddup2(&akcie, par[1], 3);
  // The lab's own descriptors (listening sockets, clients) stay with the lab.
  posix_spawn_file_actions_addclosefrom_np(&akcie, 4);
  std::vector<char*> argv;
  for (auto& a : prikaz_) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  // No PATH search takes place, so the first word must be a path. The error comes back as the
  // result, not in errno.
  int r = posix_spawn(&pid, argv[0], &akcie, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&akcie);
  ::close(par[1]);
  if (r != 0) {
    ::close(par[0]);
    chyba = "simulátor " + prikaz_[0] + " sa nedá spustiť: " + std::strerror(r);
    return false;
  }
  pid_ = pid;
  fd_ = par[0];
  return true;
}

std::string Pracovnik::zastav() {
  if (pid_ <= 0) return {};
  ::close(fd_);
  fd_ = -1;
  // A worker that has already ended keeps its own status; one still running is killed.
  ::kill(pid_, SIGKILL);
  int status = 0;
  while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  pid_ = -1;
  if (WIFSIGNALED(status)) return std::string("signál ") + std::to_string(WTERMSIG(status));
  if (WIFEXITED(status)) return "kód " + std::to_string(WEXITSTATUS(status));
  return {};
}

Pracovnik::Vysledok Pracovnik::simuluj(const Poziadavka& p, int limitMs, Odpoved& o, std::string& chyba) {
  const std::string telo = zakoduj(p);
  // Fixed before the worker is started, so the start and the sending use up part of the limit.
  const int64_t koniec = terazMs() + limitMs;
  bool odoslane = false;
  // A worker that died since the last request is replaced at once: that costs no reply.
  for (int pokus = 0; pokus < 2 && !odoslane; ++pokus) {
    if (pid_ <= 0 && !spusti(chyba)) return Vysledok::pad;
    odoslane = posliSpravu(fd_, telo);
    if (!odoslane) zastav();
  }
  if (!odoslane) {
    chyba = "simulátor neprijíma požiadavky";
    return Vysledok::pad;
  }
  std::string odpoved;
  switch (citajSpravu(fd_, odpoved, koniec)) {
    case Citanie::ok:
      if (auto d = dekodujOdpoved(odpoved)) {
        o = std::move(*d);
        return Vysledok::ok;
      }
      chyba = "nečitateľná odpoveď simulátora (" + zastav() + ")";
      return Vysledok::pad;
    case Citanie::cas:
      // Without this the late reply would stay in the socket and be taken for the answer to the
      // next request.
      zastav();
      chyba = "simulácia prekročila časový limit " + std::to_string(limitMs) + " ms";
      return Vysledok::cas;
    case Citanie::koniec:
      break;
  }
  chyba = "simulátor skončil počas simulácie (" + zastav() + ")";
  return Vysledok::pad;
}

}  // namespace lab::sim
