#pragma once
// Slows down password guessing. Two kinds of record: a name tried from one address, and an
// address that has failed for several names. After a few failures either pauses its attempts,
// for a pause that doubles with every further failure; a success clears the name's record.
// An attempt is counted before its password is checked, so parallel guesses cannot slip through
// together. A name is never paused for everybody: a classmate guessing from another machine
// cannot lock a student out. Refused attempts cost no hash and do not lengthen the pause.
// A crowd guessing one name from many addresses is slowed as one: once the name has failed a few
// times from more than one address, it waits from every address it has not logged in from before
// (at most a minute, so its user on a new machine gets in), while its user's own machines go ahead.
#include <chrono>
#include <cstddef>
#include <map>
#include <mutex>
#include <set>
#include <string>

namespace lab {

class Brzda {
 public:
  using Cas = std::chrono::steady_clock::time_point;
  using ms = std::chrono::milliseconds;

  struct Nastavenia {
    int volnePokusy = 3;              // failures of a name from an address answered at once
    ms prvaPauza{1000};               // the first pause; each further failure doubles it
    ms najdlhsiaPauza{10 * 60 * 1000};
    ms zabudnutie{15 * 60 * 1000};    // a record quiet this long after its pause is forgotten
    std::size_t najviacZaznamov = 10000;  // when full, the record quiet longest goes
    int volneMena = 5;                // names that may fail from one address before it pauses
    int volneAdresy = 3;              // failures of a name from several addresses before it pauses
    ms najdlhsiaPauzaMena{60 * 1000};  // the longest pause of a name for its user on a new machine
  };

  struct Pokus {
    ms cakanie{0};            // zero: the password may be checked now
    bool zapisat = true;      // false: a refusal inside a burst whose first refusal is logged
  };

  Brzda() = default;
  explicit Brzda(Nastavenia n) : n_(n) {}
  void nastav(Nastavenia n);

  // An attempt for this name from this address. When it may go on, it is counted as a failure
  // already (uspech() takes that back).
  Pokus pokus(const std::string& meno, const std::string& adresa, Cas teraz);
  // The password was wrong. Returns a note for the log when this starts a burst of pauses (once
  // per burst), else an empty text.
  std::string neuspech(const std::string& meno, const std::string& adresa, Cas teraz);
  // The password was right: the name from this address starts afresh, and the address no longer
  // counts the name.
  void uspech(const std::string& meno, const std::string& adresa);

  // How long this attempt would wait, without counting it.
  ms cakanie(const std::string& meno, const std::string& adresa, Cas teraz);
  // No failed login from this address lately: its logins go ahead of those of guessers.
  bool bezNeuspechov(const std::string& adresa, Cas teraz);
  std::size_t pocetZaznamov();

 private:
  struct Zaznam {
    int neuspechy = 0;
    Cas volnoOd{};            // attempts before this moment are refused
    Cas poslednyPokus{};
    bool ohlasene = false;    // the burst is noted in the log
    bool odmietnutieOhlasene = false;
    std::set<std::string> mena;  // for an address: the names that failed from it; for a name: the addresses
    std::set<std::string> domace;  // for a name: addresses it logged in from
    int potvrdene = 0;             // for an address: failures whose password was checked
  };
  // Under mutex_.
  // The record, made when missing (the table full: the one quiet longest goes, never `chranit`).
  Zaznam& ziskaj(const std::string& kluc, Cas teraz, const std::string& chranit, const std::string& ajTento);
  bool zabudnutelny(const Zaznam& z, Cas teraz) const;
  void zapocitaj(Zaznam& z, int volne, Cas teraz, ms najdlhsia);
  // The record that holds this attempt back longest (under mutex_), or none.
  Zaznam* brzdi(const std::string& meno, const std::string& adresa, Cas teraz);
  std::string poznamka(Zaznam& z, const std::string& popis, Cas teraz);

  Nastavenia n_;
  std::mutex mutex_;
  std::map<std::string, Zaznam> zaznamy_;  // "p:" + address + " " + name, "a:" + address, "m:" + name
};

}  // namespace lab
