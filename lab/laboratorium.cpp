/*
 * Answers the client's commands around a single measuring session. vybav() decodes the Base64
 * fields and picks the command; prihlas() opens the session with its placements and a random code,
 * and zmeraj() and odhlas() accept only that code. No timer runs: an expired session is dropped
 * when the next status query, login, logout or measurement looks at it. mutex_ guards the session
 * and settings, meracMutex_ the measurer and w4Mutex_ the last W4 reading; w4Mutex_ is taken
 * innermost.
 */
#include "laboratorium.h"

#include <sodium.h>

#include <cctype>
#include <cstdlib>
#include <iostream>
#include <set>

#include "kodovanie.h"
#include "siete/mriezka.h"
#include "siete/typy.h"

namespace lab {

namespace fs = std::filesystem;

namespace {

std::string chyba(const std::string& dovod) { return "Error: " + dovod; }

// A failure of the command's content: Base64 like any reply, so that the client shows the reason.
Vysledok chybaPrikazu(const std::string& dovod, const std::string& log) {
  return {zakoduj64(chyba(dovod)), log + " -> " + chyba(dovod)};
}

// A request the laboratory cannot even read: plain text, which the client takes for a server failure.
Vysledok chybaPoziadavky(const std::string& dovod, const std::string& log) {
  return {chyba(dovod), (log.empty() ? "" : log + " -> ") + chyba(dovod)};
}

std::optional<long> cislo(std::string_view s) {
  // Six digits at most keep the value below a million, so neither the sum here nor a later cast to
  // int can overflow. Signs, blanks and an empty text are refused.
  if (s.empty() || s.size() > 6) return std::nullopt;
  long v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}

// The client's real-number form: leading blanks, a sign, digits with a decimal point, an exponent.
bool jeRealneCislo(const std::string& t) {
  // Checked by hand because strtod() alone would also take "inf", "nan", hexadecimal numbers and
  // trailing text. Digits on either side of the point count together, so "5." and ".5" pass and
  // "." does not.
  std::size_t i = 0;
  while (i < t.size() && t[i] == ' ') ++i;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  std::size_t cislice = 0;
  while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++cislice;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++cislice;
  }
  if (cislice == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t exp = 0;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++exp;
    if (exp == 0) return false;
  }
  return i == t.size();
}

Cas systemovyCas() { return std::chrono::steady_clock::now(); }

// 128 random bits from the operating system's generator, as hexadecimal.
std::string novyKod() {
  unsigned char b[16];
  randombytes_buf(b, sizeof b);
  // Two digits per byte and the closing zero byte that sodium_bin2hex writes: 16 * 2 + 1 = 33.
  char hex[sizeof b * 2 + 1];
  sodium_bin2hex(hex, sizeof hex, b, sizeof b);
  return hex;
}

std::string jsonRetazec(const std::string& s) {
  std::string von = "\"";
  for (char c : s) {
    // Quotes and backslashes are escaped and control characters dropped, as JSON allows neither
    // raw in a string. Bytes from 0x80 up pass unchanged, which keeps UTF-8 intact.
    if (c == '"' || c == '\\') von += '\\';
    if (static_cast<unsigned char>(c) < 0x20) continue;
    von += c;
  }
  return von + "\"";
}

}  // namespace

// Cuts the message at each word "schema" and reads three numbers from every piece.
// "3;12;1;schema0;0;0;schemaKONIEC" gives one placement, cell 3, device 12, orientation 1,
// provided the catalogue has device 12; the second item closes the list. The first error stops the
// parsing, and placements read before it stay in the result, so callers must look at `chyba`
// first.
RozobrataSchema rozoberSchemu(const std::string& sprava, const Katalog& katalog) {
  RozobrataSchema r;
  static const std::string koniec = "KONIEC", slovo = "schema";
  if (sprava.size() < koniec.size() || sprava.compare(sprava.size() - koniec.size(), koniec.size(), koniec) != 0) {
    r.chyba = "správa nekončí slovom KONIEC";
    return r;
  }
  const std::string telo = sprava.substr(0, sprava.size() - koniec.size());
  std::set<int> pouzite;
  std::size_t z = 0;
  bool ukoncena = false;
  int poradie = 0;
  while (z < telo.size()) {
    ++poradie;
    const std::string kde = "položka " + std::to_string(poradie) + ": ";
    if (ukoncena) {
      r.chyba = kde + "nasleduje po položke 0;0;0";
      return r;
    }
    if (poradie > siete::kBunky) {  // the client's list has a slot per cell
      r.chyba = "viac ako " + std::to_string(siete::kBunky) + " položiek";
      return r;
    }
    const auto k = telo.find(slovo, z);
    if (k == std::string::npos) {
      r.chyba = kde + "chýba slovo schema";
      return r;
    }
    const std::string polozka = telo.substr(z, k - z);
    z = k + slovo.size();
    long v[3];
    std::size_t p = 0;
    for (int i = 0; i < 3; ++i) {
      const auto bc = polozka.find(';', p);
      // The missing ";" is tested before the substr, and an empty or non-numeric field fails the
      // same way.
      const auto c = bc == std::string::npos ? std::nullopt : cislo(std::string_view(polozka).substr(p, bc - p));
      if (!c) {
        r.chyba = kde + "očakávajú sa tri celé čísla, každé s \";\"";
        return r;
      }
      v[i] = *c;
      p = bc + 1;
    }
    // The third ";" must be the last character of the item: "3;12;1;7;" leaves p at 7 of 9 and is
    // refused.
    if (p != polozka.size()) {
      r.chyba = kde + "očakávajú sa tri celé čísla, každé s \";\"";
      return r;
    }
    if (v[0] == 0 && v[1] == 0 && v[2] == 0) {
      ukoncena = true;
      continue;
    }
    const long id = v[1];
    // The order of these tests matters: a device is entered in `pouzite` only after its cell,
    // orientation and id have passed. Ids from 200 up are not entered, so the same connector id
    // may appear many times.
    if (v[0] < 1 || v[0] > siete::kBunky) r.chyba = kde + "bunka mimo 1 až " + std::to_string(siete::kBunky);
    else if (v[2] < 1 || v[2] > 4) r.chyba = kde + "orientácia mimo 1 až 4";
    else if (!siete::jeSpojka(id) && !(id >= 1 && id <= 199 && katalog.obsahuje(static_cast<int>(id))))
      r.chyba = kde + "laboratórium nemá prvok " + std::to_string(id);
    else if (id < 200 && !pouzite.insert(static_cast<int>(id)).second)
      r.chyba = kde + "prvok " + std::to_string(id) + " je v schéme dvakrát";
    if (!r.chyba.empty()) return r;
    r.umiestnenia.push_back({static_cast<int>(v[0]), static_cast<int>(id), static_cast<int>(v[2])});
  }
  // With kBunky placements there is no slot left for 0;0;0, so the closing item is demanded only
  // of shorter lists.
  if (!ukoncena && poradie < siete::kBunky) r.chyba = "chýba záverečná položka 0;0;0";
  else if (r.umiestnenia.empty()) r.chyba = "schéma je prázdna";
  return r;
}

// Reads six fields by position, three real numbers and then three integers. "5;;12.5;0;250;;" is
// accepted; an empty field is kept as an empty text and skips the range check.
RozobrateZelania rozoberZelania(const std::string& text) {
  RozobrateZelania r;
  static const char* nazvy[6] = {"U1", "U2", "U3", "Us1", "Us2", "Us3"};
  std::size_t z = 0;
  for (int i = 0; i < 6; ++i) {
    const auto bc = text.find(';', z);
    if (bc == std::string::npos) {
      r.chyba = "očakáva sa šesť hodnôt, každá s \";\"";
      return r;
    }
    const std::string h = text.substr(z, bc - z);
    z = bc + 1;
    const std::string kde = std::string(nazvy[i]) + ": ";
    if (h.size() > 15) {
      r.chyba = kde + "hodnota je dlhšia ako 15 znakov";
      return r;
    }
    if (!h.empty()) {
      if (i < 3) {
        // A text that is not a number becomes -1 and so fails the same range test as a number out
        // of range; "1e999" overflows to infinity and fails it too.
        const double d = jeRealneCislo(h) ? std::strtod(h.c_str(), nullptr) : -1;
        if (!(d >= 0 && d <= 60)) {
          r.chyba = kde + "očakáva sa reálne číslo od 0 do 60";
          return r;
        }
      } else {
        const auto c = cislo(h);
        if (!c || *c > 250) {
          r.chyba = kde + "očakáva sa celé číslo od 0 do 250";
          return r;
        }
      }
    }
    // The text is kept as the client wrote it, not the parsed number: "1e1" stays "1e1".
    r.zelania[static_cast<std::size_t>(i)] = h;
  }
  // z stands just behind the sixth ";", so anything after it is an error.
  if (z != text.size()) r.chyba = "za šiestou hodnotou nasleduje ďalší text";
  return r;
}

// Members are initialised in the order the class declares them, not the order of this list:
// adresar_ must come before the paths built from it, and katalog_ before vytvorMerac() uses it.
// Keep that order when moving declarations.
Laboratorium::Laboratorium(fs::path adresar, Hodiny hodiny, std::unique_ptr<Merac> merac)
    : adresar_(std::move(adresar)),
      hodiny_(hodiny ? std::move(hodiny) : Hodiny(systemovyCas)),
      katalog_(citajKatalog(adresar_ / kSuborKatalogu)),
      pouzivatelia_(adresar_ / kSuborPouzivatelov),
      suborNastaveni_(adresar_ / kSuborNastaveni),
      merac_(merac ? std::move(merac) : vytvorMerac(katalog_, adresar_)) {
  // The answer is ignored here because the file is read next in either case.
  suborNastaveni_.zmenilSa();
  nastavenia_ = citajNastavenia(suborNastaveni_.cesta());
  for (int id : nastavenia_.pripojene) {
    if (!katalog_.obsahuje(id))
      throw ChybaUdajov(suborNastaveni_.cesta().string() + ": connected device " + std::to_string(id) +
                        " is not in the catalogue");
    // The reply is built once, as "3;7;" for devices 3 and 7, and later read without a lock.
    pripojeneOdpoved_ += std::to_string(id) + ";";
  }
}

// The caller holds mutex_. The file is parsed into a local copy first, so an error leaves the
// settings in force untouched.
void Laboratorium::obnovNastavenia() {
  if (!suborNastaveni_.zmenilSa()) return;
  try {
    const Nastavenia n = citajNastavenia(suborNastaveni_.cesta());
    // The connected devices are read once: the client reads them once at its start.
    nastavenia_.offline = n.offline;
    // A new length applies from the next login, since a running session has its end fixed; the
    // quiet limit below applies to the running session as well.
    nastavenia_.minuty = n.minuty;
    nastavenia_.necinnost = n.necinnost;
  } catch (const ChybaUdajov& e) {
    std::cerr << "orbeta-lab: " << e.what() << " (keeping the previous settings)\n";
  }
}

void Laboratorium::skontrolujRelaciu(std::string& log) {
  if (!relacia_) return;
  // Both limits are inclusive: with necinnost at 30, a session last heard from exactly 30 s ago
  // ends. Only zmeraj() renews the contact; status queries do not.
  const Cas teraz = hodiny_();
  if (teraz >= relacia_->koniec)
    log += "; session of " + bezpecneDoLogu(relacia_->pouzivatel) + " ended: time is up";
  else if (teraz - relacia_->poslednyKontakt >= std::chrono::seconds(nastavenia_.necinnost))
    log += "; session of " + bezpecneDoLogu(relacia_->pouzivatel) + " ended: no poll for " +
           std::to_string(nastavenia_.necinnost) + " s";
  else
    return;
  relacia_.reset();
}

// Call it under mutex_ and after skontrolujRelaciu(), otherwise the code of an expired session
// would still match. The lengths must agree first because sodium_memcmp reads the same number of
// bytes from both sides; it compares in constant time.
bool Laboratorium::platnyKod(const std::string& kod) const {
  return relacia_ && kod.size() == relacia_->kod.size() &&
         sodium_memcmp(kod.data(), relacia_->kod.data(), kod.size()) == 0;
}

int Laboratorium::stav(std::string& log) {
  std::lock_guard<std::mutex> l(mutex_);
  obnovNastavenia();
  skontrolujRelaciu(log);
  // Offline wins over busy: a running session is then reported as 4, though it is not ended by it.
  return nastavenia_.offline ? 4 : relacia_ ? 2 : 1;
}

Vysledok Laboratorium::vybav(Skript skript, const std::multimap<std::string, std::string>& polia,
                             const std::string& adresaKlienta) {
  // A field is decoded when the command needs it; other fields are ignored.
  std::string chybaPola;
  // Gives nothing both for an absent field and for a broken one; chybaPola is filled only for the
  // broken one, which is how the callers choose their message.
  auto pole = [&](const char* meno) -> std::optional<std::string> {
    const auto it = polia.find(meno);
    if (it == polia.end()) return std::nullopt;
    auto h = odkoduj64(it->second);
    if (!h) chybaPola = std::string("pole ") + meno + " nie je platný Base64";
    else if (!jeUtf8(*h)) chybaPola = std::string("pole ") + meno + " nie je text v UTF-8";
    else return h;
    return std::nullopt;
  };

  const auto cmd = pole("CMD");
  if (!cmd) return chybaPoziadavky(chybaPola.empty() ? "chýba pole CMD" : chybaPola, "");
  const std::string prikaz = *cmd;
  const std::string log = bezpecneDoLogu(prikaz, 24);
  // Every field of the command, or the reason why one is missing.
  auto potrebne = [&](std::initializer_list<const char*> mena) -> std::optional<Vysledok> {
    for (const char* m : mena)
      if (!pole(m)) return chybaPrikazu(chybaPola.empty() ? std::string("chýba pole ") + m : chybaPola, log);
    return std::nullopt;
  };

  if (skript == Skript::Sluzba) {
    if (prikaz == "DevicesAll") return {zakoduj64(katalog_.odpoved), log};
    if (prikaz == "DevicesConnected") return {zakoduj64(pripojeneOdpoved_), log};
    if (prikaz == "ServerStatus") {
      std::string poznamka;
      const int s = stav(poznamka);
      return {zakoduj64(std::to_string(s)), log + " -> " + std::to_string(s) + poznamka};
    }
    if (prikaz == "Authentication") {
      // This check must come before the dereferences below: pole() decodes again and gives a value
      // only for fields that pass here.
      if (auto chyba = potrebne({"l", "p", "s"})) return *chyba;
      return prihlas(*pole("l"), *pole("p"), *pole("s"), adresaKlienta);
    }
  } else if (prikaz == "Logout" || prikaz == "GetReal" || prikaz == "SetWish") {
    if (auto chyba = potrebne({"code"})) return *chyba;
    const std::string kod = *pole("code");
    if (prikaz == "Logout") return odhlas(kod);
    // Measures with the wishes the session already holds, those of the last SetWish or the initial
    // empty ones.
    if (prikaz == "GetReal") return zmeraj(kod, std::nullopt, "GetReal");
    if (auto chyba = potrebne({"wishString"})) return *chyba;
    const RozobrateZelania z = rozoberZelania(*pole("wishString"));
    // Refused wishes never reach the session, so the earlier ones stay in force.
    if (!z.chyba.empty()) return chybaPrikazu("zadané hodnoty sa nedajú spracovať: " + z.chyba, log);
    return zmeraj(kod, z.zelania, "SetWish");
  }
  // A command that belongs to the other script ends here too, such as GetReal sent to
  // Skript::Sluzba.
  return chybaPoziadavky("neznámy príkaz \"" + log + "\" pre tento skript", "");
}

Praca Laboratorium::praca(Skript, const std::multimap<std::string, std::string>& polia) {
  const auto cmd = polia.find("CMD");
  if (cmd == polia.end()) return Praca::Hned;
  const auto prikaz = odkoduj64(cmd->second);
  // An undecodable CMD leaves the optional empty, which equals no text, so the request counts as
  // quick and vybav() answers it with the error.
  if (prikaz == "Authentication") return Praca::Heslo;
  if (prikaz == "GetReal" || prikaz == "SetWish") return Praca::Meranie;
  return Praca::Hned;
}

// The cheap refusals come first: the schema, then the brake, then the password. Only a correct
// password gets as far as the lock and learns whether the laboratory is offline or busy.
Vysledok Laboratorium::prihlas(const std::string& meno, const std::string& digest, const std::string& sprava,
                               const std::string& adresa) {
  std::string log = "Authentication user=" + bezpecneDoLogu(meno);
  const RozobrataSchema schema = rozoberSchemu(sprava, katalog_);
  if (!schema.chyba.empty()) return chybaPrikazu("schéma sa nedá spracovať: " + schema.chyba, log);
  // A name or address that failed too often waits; its attempt costs no password hash. Only the
  // first refusal of a burst gets a log line, so a guesser cannot flood the log.
  if (const auto pokus = brzda_.pokus(meno, adresa, hodiny_()); pokus.cakanie.count() > 0) {
    // Rounded up so that the client is not told to come back too early: 1500 gives 2, 1000 gives
    // 1.
    const auto sekundy = std::to_string((pokus.cakanie.count() + 999) / 1000);
    Vysledok v{zakoduj64(std::string(kSpomalene) + sekundy + " s."),
               log + " -> slowed down (" + sekundy + " s); further refusals of this burst are not logged"};
    v.tichy = !pokus.zapisat;
    return v;
  }
  // Checked before mutex_ is taken, so a slow password hash does not hold up the session's polls
  // or status queries.
  if (!pouzivatelia_.over(meno, digest))
    return {zakoduj64("FAILED"), log + " -> FAILED" + brzda_.neuspech(meno, adresa, hodiny_())};
  brzda_.uspech(meno, adresa);

  // Held from the test for a free laboratory until the new session is stored; otherwise two logins
  // could both find it free.
  std::lock_guard<std::mutex> l(mutex_);
  obnovNastavenia();
  skontrolujRelaciu(log);
  if (nastavenia_.offline) return {zakoduj64(kMimoPrevadzky), log + " -> offline"};
  if (relacia_) return {zakoduj64(kObsadene), log + " -> busy"};

  const Cas teraz = hodiny_();
  Relacia r;
  r.pouzivatel = meno;
  r.koniec = teraz + std::chrono::minutes(nastavenia_.minuty);
  r.poslednyKontakt = teraz;
  r.schema = schema.umiestnenia;
  // The client takes a raw reply that spells "error" in any case for a server failure.
  std::string odpoved;
  // Only the code changes from round to round, and a new one is drawn until the encoded reply is
  // free of the word.
  do {
    r.kod = novyKod();
    odpoved = zakoduj64("SUCCESED;" + std::to_string(nastavenia_.minuty) + ";" + r.kod);
  } while (obsahujeBezOhladuNaVelkost(odpoved, "error"));
  relacia_ = std::move(r);
  {
    // The last reading belongs to an earlier session and must not show up in stavW4() under the
    // new one.
    std::lock_guard<std::mutex> w(w4Mutex_);
    poslednyW4_.clear();
  }
  return {odpoved, log + " -> SUCCESED, " + std::to_string(nastavenia_.minuty) + " min, " +
                       std::to_string(schema.umiestnenia.size()) + " placements"};
}

Vysledok Laboratorium::odhlas(const std::string& kod) {
  std::lock_guard<std::mutex> l(mutex_);
  std::string log = "Logout";
  skontrolujRelaciu(log);
  if (!platnyKod(kod)) return {zakoduj64(kKodOdmietnuty), log + " -> code refused"};
  // The name has to be read before the reset destroys the session.
  log += " -> session of " + bezpecneDoLogu(relacia_->pouzivatel) + " ended";
  relacia_.reset();
  return {zakoduj64("OK"), log};
}

// Works in two steps: under mutex_ it checks the code and copies the placements and wishes, then
// it measures on the copies under meracMutex_ alone. Status queries, logins and logouts therefore
// go on during a long measurement, and the session may end before the readings are ready.
Vysledok Laboratorium::zmeraj(const std::string& kod, const std::optional<Zelania>& nove, const char* prikaz) {
  std::string log = prikaz;
  std::vector<Umiestnenie> schema;
  Zelania zelania;
  {
    std::lock_guard<std::mutex> l(mutex_);
    skontrolujRelaciu(log);
    if (!platnyKod(kod)) return {zakoduj64(kKodOdmietnuty), log + " -> code refused"};
    // The contact is noted when the request gets in, before any wait for the measurer, so time
    // spent queuing and measuring counts towards the quiet limit.
    relacia_->poslednyKontakt = hodiny_();
    if (nove) relacia_->zelania = *nove;
    schema = relacia_->schema;
    zelania = relacia_->zelania;
  }
  Hodnoty h;
  std::string poznamky;
  try {
    std::lock_guard<std::mutex> l(meracMutex_);
    // The measurer's notes join this request's line: one line per measurement.
    struct Poznamky {
      Merac& m;
      std::string& kam;
      // Runs on success and on an exception alike. As `zber` is declared after the lock, it is
      // destroyed first, so the notes are fetched while meracMutex_ is still held. Exceptions are
      // swallowed because one that leaves a destructor ends the program.
      ~Poznamky() {
        try {
          if (std::string p = m.poznamky(); !p.empty()) kam = "; " + p;
        } catch (...) {
        }
      }
    } zber{*merac_, poznamky};
    std::string w4;
    try {
      h = merac_->zmeraj(schema, zelania);
      // Taken under the same lock as the measurement, so another request's measurement cannot slip
      // in between. A measurer without MeracW4 leaves w4 empty, and that empty text replaces the
      // last reading.
      if (auto* m = dynamic_cast<MeracW4*>(merac_.get())) w4 = m->vykonW4();
    } catch (const MeranieNedokoncene&) {
      std::lock_guard<std::mutex> w(w4Mutex_);
      // An unfinished measurement clears the last reading, whereas other exceptions leave it as it
      // was.
      poslednyW4_.clear();
      throw;
    }
    std::lock_guard<std::mutex> w(w4Mutex_);
    poslednyW4_ = std::move(w4);
  } catch (const MeranieNedokoncene& e) {
    // No readings this time: said so, rather than empty meters shown as readings.
    Vysledok v = chybaPrikazu(e.what(), log);
    v.log += poznamky;
    return v;
  } catch (const std::exception& e) {
    // The client gets a general message; the cause goes only to the log, escaped and cut to 120
    // bytes.
    Vysledok v = chybaPrikazu("meranie zlyhalo", log + " (" + bezpecneDoLogu(e.what(), 120) + ")");
    v.log += poznamky;
    return v;
  }
  std::string text;
  for (const std::string& v : h) text += v + ";";
  return {zakoduj64(text), log + " -> " + std::to_string(h.size()) + " values" + poznamky};
}

std::string Laboratorium::stavW4(std::string& log) {
  // stav() takes mutex_ itself and std::mutex is not recursive, so this call must stay outside the
  // lock below. The session can end between the two steps; w4 is then empty although the state
  // still says busy.
  const int s = stav(log);
  std::string w4;
  {
    std::lock_guard<std::mutex> l(mutex_);
    if (relacia_) {
      std::lock_guard<std::mutex> w(w4Mutex_);
      w4 = poslednyW4_;
    }
  }
  return "{\"stav\":" + std::to_string(s) + ",\"w4\":" + jsonRetazec(w4) + "}";
}

}  // namespace lab
