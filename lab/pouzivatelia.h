#pragma once
// The laboratory's users. The client sends an unsalted MD5 digest of the password, which opens
// the laboratory as well as the password does, so the file keeps only an Argon2id hash of that
// digest. Lines: name, a tab, the hash; "#" starts a comment.
#include <filesystem>
#include <map>
#include <mutex>
#include <semaphore>
#include <string>

#include "udaje.h"

namespace lab {

// Cost of a new hash: the interactive level of libsodium; the minimal one keeps tests quick.
enum class Narocnost { Interaktivna, Minimalna };

class Pouzivatelia {
 public:
  static constexpr std::ptrdiff_t kNaraz = 2;  // password checks at once

  explicit Pouzivatelia(std::filesystem::path subor);

  // True when `meno` exists and `digest` (the client's 32 hex digits) matches its hash. The file
  // is read again when it has changed; a file that cannot be read keeps the last good list.
  bool over(const std::string& meno, const std::string& digest);

  // Adds the user or changes the password (the digest the client would send is what is hashed).
  // Throws ChybaUdajov for a bad name or a file that cannot be written.
  static void nastavHeslo(const std::filesystem::path& subor, const std::string& meno,
                          const std::string& hesloUtf8, Narocnost n = Narocnost::Interaktivna);
  // Why a name cannot be used, or empty.
  static std::string chybaMena(const std::string& meno);

 private:
  void obnov();  // under mutex_
  const std::string& atrapa();  // under mutex_: a hash for no user, made once

  std::mutex mutex_;
  SledovanySubor subor_;
  std::map<std::string, std::string> hashe_;
  std::string atrapa_;
  // Argon2id verifications at once: each takes 64 MiB; two keep both cores of a small server busy.
  std::counting_semaphore<kNaraz> overovanie_{kNaraz};
};

}  // namespace lab
