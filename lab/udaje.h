#pragma once
// The laboratory's data folder: the catalogue of its elements, its settings and its users.
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "meranie.h"

namespace lab {

// A data file that cannot be used; the text names the file, the line and the reason.
class ChybaUdajov : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr int kMaxPripojenych = 32;  // the client reads no more than 32 connected ids

struct Katalog {
  std::vector<PolozkaKatalogu> polozky;  // in file order
  std::string odpoved;                   // the "DevicesAll" reply text (lines, CR LF)
  bool obsahuje(int id) const;
};

// Reads a catalogue in the "DevicesAll" line format: typ;cislo;id;oznacenie;hodnota;jednotka;
// svorka1..4;poznamka, non-ASCII letters as decimal character references. Blank lines and lines
// starting with "#" are comments. Throws ChybaUdajov.
Katalog citajKatalog(const std::filesystem::path& subor);
Katalog rozoberKatalog(const std::string& obsah, const std::string& menoSuboru);

struct Nastavenia {
  bool offline = false;
  int minuty = 45;                 // length of a granted session
  int necinnost = 120;             // seconds a session survives without a poll of its client
  std::vector<int> pripojene;      // connected devices, at most kMaxPripojenych
};

// "key = value" lines, "#" comments; keys offline, minuty, necinnost, pripojene. Throws ChybaUdajov.
Nastavenia rozoberNastavenia(const std::string& obsah, const std::string& menoSuboru);
Nastavenia citajNastavenia(const std::filesystem::path& subor);

// A file that is read again when it changes (time, size or the file itself) — the laboratory's operator edits
// settings and adds users while it runs.
class SledovanySubor {
 public:
  explicit SledovanySubor(std::filesystem::path cesta) : cesta_(std::move(cesta)) {}
  // True when the file differs from the last call (or this is the first call).
  bool zmenilSa();
  const std::filesystem::path& cesta() const { return cesta_; }

 private:
  std::filesystem::path cesta_;
  std::optional<std::filesystem::file_time_type> cas_;
  std::uintmax_t velkost_ = 0;
  std::uintmax_t inode_ = 0;  // a file replaced by a rename is a new one even within one clock tick
  bool existoval_ = false;
  bool prvy_ = true;
};

std::string citajSubor(const std::filesystem::path& subor);  // throws ChybaUdajov
// Writes through a temporary file and a rename, so a reader never sees half a file.
void zapisSuborAtomicky(const std::filesystem::path& subor, const std::string& obsah);

}  // namespace lab
