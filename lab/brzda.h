#pragma once
// Slows down password guessing: after a few failed logins for one name or from one address,
// further attempts for that name or from that address are refused without a password check
// for a pause that doubles with every further failure. A success clears both. Refused attempts
// cost no hash and do not lengthen the pause, so a guesser cannot make the laboratory slow for
// others, nor lock a name for longer than its own failures earned.
#include <chrono>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>

namespace lab {

class Brzda {
 public:
  using Cas = std::chrono::steady_clock::time_point;
  using ms = std::chrono::milliseconds;

  struct Nastavenia {
    int volnePokusy = 3;              // failures answered at once before the pauses begin
    ms prvaPauza{1000};               // the first pause; each further failure doubles it
    ms najdlhsiaPauza{10 * 60 * 1000};
    ms zabudnutie{15 * 60 * 1000};    // a name or address quiet this long after its pause starts afresh
    std::size_t najviacZaznamov = 10000;
  };

  Brzda() = default;
  explicit Brzda(Nastavenia n) : n_(n) {}
  void nastav(Nastavenia n);

  // How long an attempt for this name from this address must still wait (zero: it may try).
  ms cakanie(const std::string& meno, const std::string& adresa, Cas teraz);
  // A failed attempt. Returns a note for the log when it starts a burst of pauses for the name
  // or the address (once per burst), else an empty text.
  std::string neuspech(const std::string& meno, const std::string& adresa, Cas teraz);
  // A successful login: the name and the address start afresh.
  void uspech(const std::string& meno, const std::string& adresa);

 private:
  struct Zaznam {
    int neuspechy = 0;
    Cas volnoOd{};       // attempts before this moment are refused
    Cas poslednyNeuspech{};
  };
  // Under mutex_.
  Zaznam* najdi(const std::string& kluc, Cas teraz);
  std::string zapocitaj(const std::string& kluc, const std::string& popis, Cas teraz);
  void uprac(Cas teraz);

  Nastavenia n_;
  std::mutex mutex_;
  std::map<std::string, Zaznam> zaznamy_;  // "u:" + name, "a:" + address
};

}  // namespace lab
