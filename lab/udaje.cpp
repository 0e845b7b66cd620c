/*
 * Turns the text of the data files into checked values and writes files back whole. Both parsers
 * split the text into lines, skip blanks and comments, and throw ChybaUdajov at the first flaw, so
 * a caller gets a complete result or none. They take the text and a name used only in messages,
 * and the citaj functions merely add the reading. A catalogue comes out in two forms: items
 * decoded to UTF-8, and the accepted lines joined unchanged as the reply. Apart from these,
 * SledovanySubor compares a file's state between calls to tell when to read it again.
 */
#include "udaje.h"

#include <charconv>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "kodovanie.h"

namespace lab {

namespace fs = std::filesystem;

bool Katalog::obsahuje(int id) const {
  for (const auto& p : polozky)
    if (p.id == id) return true;
  return false;
}

std::string citajSubor(const fs::path& subor) {
  std::error_code e;
  // On Linux a folder can be opened for reading and fails only at the first read, so it is refused
  // beforehand.
  if (fs::is_directory(subor, e)) throw ChybaUdajov(subor.string() + ": is a folder, not a file");
  std::ifstream f(subor, std::ios::binary);
  if (!f) throw ChybaUdajov(subor.string() + ": cannot be read (" + std::strerror(errno) + ")");
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// Until the rename the old file is untouched, so a failure on the way costs only the temporary
// one.
void zapisSuborAtomicky(const fs::path& subor, const std::string& obsah) {
  // It lies in the same folder because a rename is atomic only within one filesystem.
  const fs::path docasny = subor.string() + ".tmp";
  const int fd = ::open(docasny.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0) throw ChybaUdajov(docasny.string() + ": cannot be written");
  // The replacement keeps the owner of the file it replaces, so that root editing a service's
  // data (a user added with --add-user) leaves a file the service can still read.
  struct stat povodny {};
  if (::stat(subor.c_str(), &povodny) == 0 && (povodny.st_uid != ::geteuid() || povodny.st_gid != ::getegid()))
    (void)!::fchown(fd, povodny.st_uid, povodny.st_gid);  // not root: the file becomes the writer's
  std::size_t zapisane = 0;
  while (zapisane < obsah.size()) {
    // A write may take only part of the data; the loop goes on from where it stopped.
    const ssize_t n = ::write(fd, obsah.data() + zapisane, obsah.size() - zapisane);
    if (n <= 0) {
      ::close(fd);
      ::unlink(docasny.c_str());
      throw ChybaUdajov(docasny.string() + ": cannot be written");
    }
    zapisane += static_cast<std::size_t>(n);
  }
  // The data must reach the disk before the rename, or a crash could leave the new name on an
  // incomplete file.
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  if (!ok || ::rename(docasny.c_str(), subor.c_str()) != 0) {
    ::unlink(docasny.c_str());
    throw ChybaUdajov(subor.string() + ": cannot be replaced");
  }
}

namespace {

// Ends a line at CR, LF or CR LF. Empty lines are kept so that the callers' line numbers match the
// file: "a", CR LF, LF, "b" gives "a", "" and "b". Text after the last break counts as a line only
// when there is some.
std::vector<std::string> riadky(const std::string& obsah) {
  std::vector<std::string> von;
  std::string r;
  for (std::size_t i = 0; i < obsah.size(); ++i) {
    const char c = obsah[i];
    if (c == '\r' || c == '\n') {
      von.push_back(r);
      r.clear();
      if (c == '\r' && i + 1 < obsah.size() && obsah[i + 1] == '\n') ++i;
    } else {
      r += c;
    }
  }
  if (!r.empty()) von.push_back(r);
  return von;
}

std::string orez(const std::string& s) {
  const auto a = s.find_first_not_of(" \t");
  if (a == std::string::npos) return {};
  const auto b = s.find_last_not_of(" \t");
  return s.substr(a, b - a + 1);
}

// The whole string must be the number: "12a", "12 ", an empty string and a value too large for
// long all give nullopt.
std::optional<long> celeCislo(const std::string& s) {
  long v = 0;
  const char* z = s.data();
  const char* k = s.data() + s.size();
  // std::from_chars accepts a minus but no plus, so a leading plus is stepped over.
  if (!s.empty() && s[0] == '+') ++z;
  auto [p, ec] = std::from_chars(z, k, v);
  if (ec != std::errc() || p != k || z == k) return std::nullopt;
  return v;
}

// Decodes decimal character references for checking widths; nullopt when one is malformed or
// would stand for a field separator.
std::optional<std::u32string> znakyPola(const std::string& pole) {
  std::u32string von;
  for (std::size_t i = 0; i < pole.size();) {
    if (pole.compare(i, 2, "&#") == 0) {
      const auto bodkociarka = pole.find(';', i);
      if (bodkociarka == std::string::npos) return std::nullopt;
      const auto cislo = celeCislo(pole.substr(i + 2, bodkociarka - i - 2));
      // The plus is refused here because celeCislo() would let it through. Without surrogates and
      // numbers above 0xFFFF, naUtf8() needs three bytes at most.
      if (!cislo || *cislo <= 0 || *cislo > 0xFFFF || *cislo == ';' ||
          (*cislo >= 0xD800 && *cislo <= 0xDFFF) || pole[i + 2] == '+')
        return std::nullopt;
      von += static_cast<char32_t>(*cislo);
      i = bodkociarka + 1;
    } else {
      const auto c = static_cast<unsigned char>(pole[i]);
      if (c >= 0x80) return std::nullopt;  // the wire carries only ASCII here
      von += static_cast<char32_t>(c);
      ++i;
    }
  }
  return von;
}

// Expects code points up to 0xFFFF, as znakyPola() yields them. For example 269 (0x10D) takes the
// two-byte branch and becomes C4 8D.
std::string naUtf8(const std::u32string& s) {
  std::string von;
  for (char32_t c : s) {
    if (c < 0x80) {
      von += static_cast<char>(c);
    } else if (c < 0x800) {
      von += static_cast<char>(0xC0 | (c >> 6));
      von += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      von += static_cast<char>(0xE0 | (c >> 12));
      von += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      von += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return von;
}

// The reply text with line ends chosen so that its Base64 form never holds the letters of
// "error" in any case: the client takes such a reply for a server failure.
std::optional<std::string> odpovedBezSlovaError(const std::vector<std::string>& lines) {
  // Base64 encodes three bytes at a time, so a break of one byte instead of two shifts the lines
  // after it and changes their letters. The preferred form, CR LF after every line, is tried
  // first; leaving out the last break alters only the end of the encoding.
  for (const char* koniec : {"\r\n", "\n", "\r"}) {
    for (bool naKonci : {true, false}) {
      std::string text;
      for (std::size_t i = 0; i < lines.size(); ++i) {
        text += lines[i];
        if (naKonci || i + 1 < lines.size()) text += koniec;
      }
      if (!obsahujeBezOhladuNaVelkost(zakoduj64(text), "error")) return text;
    }
  }
  return std::nullopt;
}

}  // namespace

Katalog rozoberKatalog(const std::string& obsah, const std::string& meno) {
  struct Pole {
    const char* nazov;
    std::size_t sirka;  // 0: a number
  };
  static constexpr Pole polia[11] = {{"typ", 10},      {"cislo", 0},     {"id", 0},       {"oznacenie", 5},
                                     {"hodnota", 8},   {"jednotka", 5},  {"svorka1", 0},  {"svorka2", 0},
                                     {"svorka3", 0},   {"svorka4", 0},   {"poznamka", 120}};
  Katalog k;
  std::vector<std::string> platne;
  std::set<int> ids;
  int cisloRiadku = 0;
  for (const std::string& r : riadky(obsah)) {
    ++cisloRiadku;
    // Only a "#" in the first column starts a comment here, while the settings also allow blanks
    // before it.
    if (orez(r).empty() || r[0] == '#') continue;
    const std::string kde = meno + ":" + std::to_string(cisloRiadku) + ": ";
    std::vector<std::string> f;
    std::size_t z = 0;
    for (int i = 0; i < 10; ++i) {
      const auto p = r.find(';', z);
      if (p == std::string::npos) throw ChybaUdajov(kde + "a line needs eleven fields separated by \";\"");
      f.push_back(r.substr(z, p - z));
      z = p + 1;
    }
    // The note is the rest of the line, so it may hold semicolons, among them those that end its
    // references.
    f.push_back(r.substr(z));
    std::vector<std::string> utf8(11);
    for (int i = 0; i < 11; ++i) {
      const auto znaky = znakyPola(f[i]);
      if (!znaky) throw ChybaUdajov(kde + "field " + polia[i].nazov + ": only ASCII and well-formed &#NNN; references");
      if (polia[i].sirka == 0) {
        // The raw field is checked, so a digit written as a reference is refused.
        if (!celeCislo(f[i])) throw ChybaUdajov(kde + "field " + polia[i].nazov + " must be a whole number");
      } else if (znaky->size() > polia[i].sirka) {
        throw ChybaUdajov(kde + "field " + polia[i].nazov + " is longer than " + std::to_string(polia[i].sirka));
      }
      utf8[i] = naUtf8(*znaky);
    }
    // This catches the word in the plain line; the Base64 form can only be checked once all lines
    // are joined.
    if (obsahujeBezOhladuNaVelkost(r, "error"))
      throw ChybaUdajov(kde + "the word \"error\" marks a failed reply for the client");
    // The loop above has already proved that field 2 is a number, so the optional holds a value.
    const long id = *celeCislo(f[2]);
    if (id < 1 || id > 199) throw ChybaUdajov(kde + "id must be from 1 to 199");
    if (!ids.insert(static_cast<int>(id)).second) throw ChybaUdajov(kde + "id " + f[2] + " is given twice");
    if (f[0].empty()) throw ChybaUdajov(kde + "the type code is empty");
    // The number in field 1 and the four terminals are checked but not kept in the item; they
    // remain in the reply text.
    k.polozky.push_back(PolozkaKatalogu{utf8[0], static_cast<int>(id), utf8[3], utf8[4], utf8[5], utf8[10]});
    // The reply gets the line as written, with its references undecoded.
    platne.push_back(r);
  }
  auto odpoved = odpovedBezSlovaError(platne);
  if (!odpoved) throw ChybaUdajov(meno + ": its Base64 form spells \"error\"; reword a note");
  k.odpoved = *odpoved;
  return k;
}

Katalog citajKatalog(const fs::path& subor) { return rozoberKatalog(citajSubor(subor), subor.string()); }

// A key that is absent keeps its default from Nastavenia, and one given twice takes the later
// value.
Nastavenia rozoberNastavenia(const std::string& obsah, const std::string& meno) {
  Nastavenia n;
  int cisloRiadku = 0;
  for (const std::string& r : riadky(obsah)) {
    ++cisloRiadku;
    const std::string t = orez(r);
    if (t.empty() || t[0] == '#') continue;
    const std::string kde = meno + ":" + std::to_string(cisloRiadku) + ": ";
    const auto rovnasa = t.find('=');
    if (rovnasa == std::string::npos) throw ChybaUdajov(kde + "expected key = value");
    const std::string kluc = orez(t.substr(0, rovnasa));
    const std::string hodnota = orez(t.substr(rovnasa + 1));
    if (kluc == "offline") {
      if (hodnota != "0" && hodnota != "1") throw ChybaUdajov(kde + "offline is 0 or 1");
      n.offline = hodnota == "1";
    } else if (kluc == "minuty") {
      const auto v = celeCislo(hodnota);
      // The range is checked while the value is still a long, so the cast to int cannot cut it.
      if (!v || *v < 1 || *v > 24 * 60) throw ChybaUdajov(kde + "minuty is a whole number from 1 to 1440");
      n.minuty = static_cast<int>(*v);
    } else if (kluc == "necinnost") {
      const auto v = celeCislo(hodnota);
      if (!v || *v < 10 || *v > 3600) throw ChybaUdajov(kde + "necinnost is a whole number of seconds from 10 to 3600");
      n.necinnost = static_cast<int>(*v);
    } else if (kluc == "pripojene") {
      // A repeated key replaces the earlier list instead of adding to it; an empty value leaves no
      // connected devices.
      n.pripojene.clear();
      std::string polozka;
      std::istringstream s(hodnota);
      while (s >> polozka) {
        const auto v = celeCislo(polozka);
        if (!v || *v < 1 || *v > 199) throw ChybaUdajov(kde + "pripojene lists ids from 1 to 199, separated by blanks");
        n.pripojene.push_back(static_cast<int>(*v));
      }
      if (n.pripojene.size() > kMaxPripojenych)
        throw ChybaUdajov(kde + "at most " + std::to_string(kMaxPripojenych) + " connected devices");
    } else {
      throw ChybaUdajov(kde + "unknown key \"" + kluc + "\"");
    }
  }
  return n;
}

Nastavenia citajNastavenia(const fs::path& subor) { return rozoberNastavenia(citajSubor(subor), subor.string()); }

// Each call stores what it saw, so a change is reported once, to whoever asks first. A file that
// vanishes and one that comes back both count as changes; one that stays missing does not after
// the first call.
bool SledovanySubor::zmenilSa() {
  std::error_code ec;
  const auto cas = fs::last_write_time(cesta_, ec);
  const bool existuje = !ec;
  const auto velkost = existuje ? fs::file_size(cesta_, ec) : 0;
  struct stat st {};
  const std::uintmax_t inode = existuje && ::stat(cesta_.c_str(), &st) == 0 ? st.st_ino : 0;
  // Time, size and inode matter only while the file exists.
  const bool zmena = prvy_ || existuje != existoval_ ||
                     (existuje && (cas != cas_ || velkost != velkost_ || inode != inode_));
  inode_ = inode;
  prvy_ = false;
  existoval_ = existuje;
  if (existuje) cas_ = cas;
  velkost_ = velkost;
  return zmena;
}

}  // namespace lab
