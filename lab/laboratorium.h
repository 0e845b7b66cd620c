#pragma once
// The laboratory behind the two scripts: the seven commands, the one measuring session, and the
// rules that end it. Free of HTTP, so that the wire framing lives in one place (sluzba.h).
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "brzda.h"
#include "meranie.h"
#include "pouzivatelia.h"
#include "udaje.h"

namespace lab {

using Cas = std::chrono::steady_clock::time_point;
// The laboratory's clock; tests pass their own so that sessions expire without waiting.
using Hodiny = std::function<Cas()>;

enum class Skript { Sluzba, Meranie };  // "/orb/app/delphi.php", "/orb/app/measuring.php"


// Names of the files in the data folder.
inline constexpr const char* kSuborKatalogu = "katalog.txt";
inline constexpr const char* kSuborNastaveni = "nastavenia.ini";
inline constexpr const char* kSuborPouzivatelov = "pouzivatelia.txt";
inline constexpr const char* kSuborW4 = "w4.html";

// Replies that the client recognises by their text.
inline constexpr const char* kKodOdmietnuty = "Nespravny pristupovy kod";
inline constexpr const char* kObsadene = "Laboratórium je obsadené, práve v ňom meria iný používateľ. Skúste to neskôr.";
inline constexpr const char* kMimoPrevadzky = "Laboratórium je mimo prevádzky. Skúste to neskôr.";
// Followed by the seconds to wait and " s.".
inline constexpr const char* kSpomalene = "Príliš veľa neúspešných prihlásení. Skúste to znova o ";

// What a request waits for: most commands are answered at once; a login waits for a password
// hash and a measurement for the simulator, each on threads of its own.
enum class Praca { Hned, Heslo, Meranie };

struct Vysledok {
  std::string telo;  // the raw reply body
  std::string log;   // what the request's log line says about it; never a digest or a code
  bool tichy = false;  // no log line (a refused guess inside a burst that the log has noted)
};

// Parses the schema message ("bunka;id;orientacia;schema" … "KONIEC"); the error is a short
// Slovak reason.
struct RozobrataSchema {
  std::vector<Umiestnenie> umiestnenia;
  std::string chyba;
};
RozobrataSchema rozoberSchemu(const std::string& sprava, const Katalog& katalog);

// Parses the wish text (six values, each followed by ";"); the error is a short Slovak reason.
struct RozobrateZelania {
  Zelania zelania{};
  std::string chyba;
};
RozobrateZelania rozoberZelania(const std::string& text);

// The one place where the laboratory chooses its measurer.
std::unique_ptr<Merac> vytvorMerac(const Katalog& katalog, const std::filesystem::path& adresarDat);

class Laboratorium {
 public:
  // Reads the data folder (throws ChybaUdajov). Without a measurer, vytvorMerac chooses one.
  explicit Laboratorium(std::filesystem::path adresarDat, Hodiny hodiny = {},
                        std::unique_ptr<Merac> merac = nullptr);

  // One request: the form fields as they arrived (values still Base64) and the client's address.
  Vysledok vybav(Skript skript, const std::multimap<std::string, std::string>& polia,
                 const std::string& adresaKlienta = {});

  // The threads this request needs (the fields as vybav() takes them).
  static Praca praca(Skript skript, const std::multimap<std::string, std::string>& polia);
  // Logins from an address without failures lately go ahead of those of guessers.
  bool prednostPrihlasenia(const std::string& adresaKlienta) { return brzda_.bezNeuspechov(adresaKlienta, hodiny_()); }

  // How failed logins are slowed down (tests shorten the pauses).
  void nastavBrzdu(const Brzda::Nastavenia& n) { brzda_.nastav(n); }

  // The state the "ServerStatus" command reports: 1 free, 2 busy, 4 offline.
  // A session that ends on the way says so in `log`.
  int stav(std::string& log);
  // For the W4 page: {"stav":N,"w4":"reading"}.
  std::string stavW4(std::string& log);

  const Katalog& katalog() const { return katalog_; }

 private:
  struct Relacia {
    std::string kod;
    std::string pouzivatel;
    Cas koniec;
    Cas poslednyKontakt;
    std::vector<Umiestnenie> schema;
    Zelania zelania{};
  };

  Vysledok prihlas(const std::string& meno, const std::string& digest, const std::string& sprava,
                   const std::string& adresa);
  Vysledok odhlas(const std::string& kod);
  Vysledok zmeraj(const std::string& kod, const std::optional<Zelania>& nove, const char* prikaz);

  // Under mutex_: ends a session whose time is up or whose client went quiet; the reason goes
  // to `log`.
  void skontrolujRelaciu(std::string& log);
  void obnovNastavenia();
  bool platnyKod(const std::string& kod) const;

  std::filesystem::path adresar_;
  Hodiny hodiny_;
  Katalog katalog_;
  std::string pripojeneOdpoved_;
  Pouzivatelia pouzivatelia_;
  Brzda brzda_;

  std::mutex mutex_;  // session and settings
  SledovanySubor suborNastaveni_;
  Nastavenia nastavenia_;
  std::optional<Relacia> relacia_;

  std::mutex meracMutex_;  // one measurement at a time (a simulator is not re-entrant)
  std::unique_ptr<Merac> merac_;
  std::mutex w4Mutex_;
  std::string poslednyW4_;
};

}  // namespace lab
