// The laboratory's outside input: the schema message, the wish text, Base64 fields and whole
// requests with any fields. An accepted schema holds only cells 1..600, orientations 1..4 and ids
// the laboratory has, each catalogue element once, and reads back the same when written again;
// an accepted wish has six values of at most 15 characters and reads back the same; Base64 round
// trips; every reply is either a plain "Error" text or Base64 of UTF-8.
#include <fuzzer/FuzzedDataProvider.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "invarianty.h"
#include "kodovanie.h"
#include "laboratorium.h"
#include "udaje.h"

namespace {

namespace fs = std::filesystem;

const lab::Katalog& katalog() {
  static const lab::Katalog k = lab::citajKatalog(fs::path(ORB_LAB_DATA) / lab::kSuborKatalogu);
  return k;
}

// One laboratory for the whole run, over a copy of the data folder, measuring with the echo.
lab::Laboratorium& laboratorium() {
  static lab::Laboratorium* l = [] {
    const fs::path kopia = fs::temp_directory_path() / ("orbeta-fuzz-lab-" + std::to_string(::getpid()));
    fs::create_directories(kopia);
    // The copy goes when the run ends.
    static const struct Upratanie {
      fs::path p;
      ~Upratanie() { std::error_code e; fs::remove_all(p, e); }
    } upratanie{kopia};
    for (const auto& f : fs::directory_iterator(ORB_LAB_DATA))
      if (f.is_regular_file()) fs::copy_file(f.path(), kopia / f.path().filename(), fs::copy_options::overwrite_existing);
    return new lab::Laboratorium(kopia, {}, lab::vytvorEchoMerac());
  }();
  return *l;
}

std::string sprava(const std::vector<lab::Umiestnenie>& u) {
  std::string s;
  for (const auto& x : u) s += std::to_string(x.bunka) + ";" + std::to_string(x.id) + ";" + std::to_string(x.orientacia) + ";schema";
  if (u.size() < 600) s += "0;0;0;schema";
  return s + "KONIEC";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider fdp(data, size);
  const int rezim = fdp.ConsumeIntegralInRange(0, 3);

  if (rezim == 0) {
    const std::string text = fdp.ConsumeRemainingBytesAsString();
    const auto r = lab::rozoberSchemu(text, katalog());
    if (!r.chyba.empty()) return 0;
    OVER(!r.umiestnenia.empty() && r.umiestnenia.size() <= 600);
    std::set<int> ids;
    for (const auto& u : r.umiestnenia) {
      OVER(u.bunka >= 1 && u.bunka <= 600 && u.orientacia >= 1 && u.orientacia <= 4);
      OVER((u.id >= 201 && u.id <= 205) || (u.id >= 1 && u.id <= 199 && katalog().obsahuje(u.id)));
      if (u.id < 200) OVER(ids.insert(u.id).second);
    }
    const auto znova = lab::rozoberSchemu(sprava(r.umiestnenia), katalog());
    OVER(znova.chyba.empty() && znova.umiestnenia.size() == r.umiestnenia.size());
    for (size_t i = 0; i < r.umiestnenia.size(); ++i)
      OVER(znova.umiestnenia[i].bunka == r.umiestnenia[i].bunka && znova.umiestnenia[i].id == r.umiestnenia[i].id &&
           znova.umiestnenia[i].orientacia == r.umiestnenia[i].orientacia);
    return 0;
  }

  if (rezim == 1) {
    const std::string text = fdp.ConsumeRemainingBytesAsString();
    const auto r = lab::rozoberZelania(text);
    if (!r.chyba.empty()) return 0;
    std::string spat;
    for (const auto& z : r.zelania) {
      OVER(z.size() <= 15 && z.find(';') == std::string::npos);
      spat += z + ";";
    }
    OVER(spat == text);
    return 0;
  }

  if (rezim == 2) {
    const std::string b = fdp.ConsumeRemainingBytesAsString();
    OVER(lab::odkoduj64(lab::zakoduj64(b)) == b);
    if (const auto d = lab::odkoduj64(b)) {
      std::string plus = b;
      for (char& c : plus)
        if (c == ' ') c = '+';
      // The same text back, but for the unused low bits of the last character before the
      // padding, which the decoder does not look at.
      const std::string znova = lab::zakoduj64(*d);
      OVER(znova.size() == plus.size());
      const size_t posledny = plus.find_last_not_of('=');
      for (size_t i = 0; i < plus.size(); ++i) OVER(i == posledny || znova[i] == plus[i]);
    }
    return 0;
  }

  // A request with any fields; values are sometimes proper Base64 of a command or a text.
  static const char* mena[] = {"CMD", "code", "wishString", "l", "p", "s"};
  static const char* prikazy[] = {"DevicesAll", "DevicesConnected", "ServerStatus", "Authentication",
                                  "Logout",     "GetReal",          "SetWish"};
  std::multimap<std::string, std::string> polia;
  const int pocet = fdp.ConsumeIntegralInRange(0, 5);
  for (int i = 0; i < pocet; ++i) {
    const std::string meno = fdp.ConsumeBool() ? mena[fdp.ConsumeIntegralInRange(0, 5)] : fdp.ConsumeRandomLengthString(8);
    std::string hodnota;
    switch (fdp.ConsumeIntegralInRange(0, 2)) {
      case 0: hodnota = lab::zakoduj64(prikazy[fdp.ConsumeIntegralInRange(0, 6)]); break;
      case 1: hodnota = lab::zakoduj64(fdp.ConsumeRandomLengthString(64)); break;
      default: hodnota = fdp.ConsumeRandomLengthString(64);
    }
    polia.emplace(meno, hodnota);
  }
  const auto skript = fdp.ConsumeBool() ? lab::Skript::Sluzba : lab::Skript::Meranie;
  const lab::Vysledok v = laboratorium().vybav(skript, polia);
  if (v.telo.rfind("Error", 0) != 0) {
    const auto d = lab::odkoduj64(v.telo);
    OVER(d.has_value());
    OVER(lab::jeUtf8(*d));
  }
  return 0;
}
