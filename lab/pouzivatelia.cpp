/*
 * Checks logins against a text file of names and Argon2id hashes, and writes that file. A login
 * rereads the file if it has changed, picks a hash under the mutex, and verifies it after letting
 * the mutex go, with a semaphore limiting how many verifications run together. Setting a password
 * is static and shares only the file with a live object, which sees the change at its next login.
 * Both sides hash the client's digest rather than the password, so they must agree on its letter
 * case.
 */
#include "pouzivatelia.h"

#include <sodium.h>

#include <algorithm>
#include <cctype>
#include <iostream>
#include <sstream>

#include "kodovanie.h"

namespace lab {

namespace fs = std::filesystem;

namespace {

void sodium() {
  // The static local makes the call run once even with several threads. sodium_init returns 1 when
  // the library is already initialised, so only a negative result is a failure.
  static const int ok = sodium_init();
  if (ok < 0) throw ChybaUdajov("libsodium cannot be initialised");
}

std::map<std::string, std::string> rozober(const std::string& obsah, const std::string& meno) {
  std::map<std::string, std::string> von;
  std::istringstream s(obsah);
  std::string r;
  int cislo = 0;
  while (std::getline(s, r)) {
    ++cislo;
    if (!r.empty() && r.back() == '\r') r.pop_back();
    if (r.empty() || r[0] == '#') continue;
    const auto tab = r.find('\t');
    // One malformed line refuses the whole file, so callers never get part of a list.
    if (tab == std::string::npos || tab == 0 || r.compare(tab + 1, 10, "$argon2id$") != 0)
      throw ChybaUdajov(meno + ":" + std::to_string(cislo) + ": expected a name, a tab and an Argon2id hash");
    // When a name occurs twice, the later line wins.
    von[r.substr(0, tab)] = r.substr(tab + 1);
  }
  return von;
}

}  // namespace

Pouzivatelia::Pouzivatelia(fs::path subor) : subor_(std::move(subor)) {
  sodium();
  std::lock_guard<std::mutex> l(mutex_);
  obnov();
}

void Pouzivatelia::obnov() {
  if (!subor_.zmenilSa()) return;
  try {
    // A missing file means no users, not an error. The list is assigned only after parsing has
    // succeeded, so an exception leaves the old one whole.
    hashe_ = fs::exists(subor_.cesta()) ? rozober(citajSubor(subor_.cesta()), subor_.cesta().string())
                                        : std::map<std::string, std::string>{};
  } catch (const ChybaUdajov& e) {
    std::cerr << "orbeta-lab: " << e.what() << " (keeping the previous users)\n";
  }
}

bool Pouzivatelia::over(const std::string& meno, const std::string& digest) {
  std::string hash;
  bool znamy = false;
  {
    std::lock_guard<std::mutex> l(mutex_);
    obnov();
    auto it = hashe_.find(meno);
    znamy = it != hashe_.end();
    // An unknown name costs the same hash as a known one, so the reply time does not tell
    // which names exist: another user's hash (the same cost), or a dummy one.
    if (znamy) hash = it->second;
    else if (!hashe_.empty()) hash = hashe_.begin()->second;
    else hash = atrapa();
  }
  std::string d = digest;
  std::transform(d.begin(), d.end(), d.begin(), [](unsigned char c) { return std::toupper(c); });
  overovanie_.acquire();
  const bool zhoda = crypto_pwhash_str_verify(hash.c_str(), d.data(), d.size()) == 0;
  overovanie_.release();
  // `znamy` is needed here: an unknown name was verified against another user's hash, and that
  // user's digest would match it.
  return znamy && zhoda;
}

const std::string& Pouzivatelia::atrapa() {
  if (atrapa_.empty()) {
    char hash[crypto_pwhash_STRBYTES];
    static const char kNic[] = "00000000000000000000000000000000";
    if (crypto_pwhash_str(hash, kNic, sizeof kNic - 1, crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
      throw ChybaUdajov("out of memory while hashing the password");
    atrapa_ = hash;
  }
  return atrapa_;
}

// The rules follow the file format: a tab or line break in a name would split its line, and a
// leading "#" would make it a comment. The length is counted in bytes, not characters.
std::string Pouzivatelia::chybaMena(const std::string& meno) {
  if (meno.empty()) return "the name is empty";
  if (meno.size() > 64) return "the name is longer than 64 bytes";
  if (!jeUtf8(meno)) return "the name is not UTF-8";
  if (meno[0] == '#') return "a name cannot start with \"#\"";
  for (unsigned char c : meno)
    if (c < 0x20 || c == 0x7F) return "the name holds a control character";
  return {};
}

void Pouzivatelia::nastavHeslo(const fs::path& subor, const std::string& meno, const std::string& heslo, Narocnost n) {
  sodium();
  if (const std::string chyba = chybaMena(meno); !chyba.empty()) throw ChybaUdajov(chyba);
  const std::string digest = md5Klienta(heslo);
  char hash[crypto_pwhash_STRBYTES];
  const bool minimalna = n == Narocnost::Minimalna;
  if (crypto_pwhash_str(hash, digest.data(), digest.size(),
                        minimalna ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        minimalna ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
    throw ChybaUdajov("out of memory while hashing the password");

  // Keep every other line (comments included) as it is; replace or append this user's line.
  std::string obsah = fs::exists(subor) ? citajSubor(subor) : std::string();
  rozober(obsah, subor.string());  // refuse to rewrite a file we do not understand
  std::istringstream s(obsah);
  std::string r, nove;
  bool nahradeny = false;
  while (std::getline(s, r)) {
    if (!r.empty() && r.back() == '\r') r.pop_back();
    // The tab is part of the comparison, so "jan" does not match the line of "jana".
    if (r.rfind(meno + "\t", 0) == 0) {
      // Further lines of the same name are dropped; as the last one counts when reading, it would
      // bring the old password back.
      if (nahradeny) continue;
      r = meno + "\t" + hash;
      nahradeny = true;
    }
    nove += r + "\n";
  }
  if (!nahradeny) nove += meno + "\t" + hash + "\n";
  sodium_memzero(hash, sizeof hash);
  zapisSuborAtomicky(subor, nove);
}

}  // namespace lab
