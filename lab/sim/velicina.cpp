/*
 * Turns catalogue and client text into plain doubles and formats doubles back into display text.
 * Catalogue values and units pass through the same trimming, unit splitting and prefix table, so a
 * prefix may stand in the value, in the unit or in both. Text that cannot be read gives an empty
 * result instead of an exception. Nothing here keeps state between calls.
 */
#include "velicina.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace lab::sim {
namespace {

// Case matters: "m" is 1e-3 but "M" is 1e6. No prefix counts as a factor of 1, while an unknown
// one gives nullopt so that callers can refuse it.
std::optional<double> nasobokPredpony(const std::string& p) {
  if (p.empty()) return 1.0;
  if (p == "p") return 1e-12;
  if (p == "n") return 1e-9;
  if (p == "u" || p == "\xC2\xB5" || p == "\xCE\xBC") return 1e-6;  // u, micro sign, Greek mu
  if (p == "m") return 1e-3;
  if (p == "k" || p == "K") return 1e3;
  if (p == "M" || p == "meg" || p == "Meg") return 1e6;
  if (p == "G") return 1e9;
  return std::nullopt;
}

std::string orez(const std::string& s) {
  size_t a = 0, b = s.size();
  while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
  while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
  return s.substr(a, b - a);
}

// Splits a unit into prefix and base unit; the longest known base unit at the end wins.
bool rozdelJednotku(const std::string& j, std::string& predpona, std::string& zaklad) {
  // "VA" must stay ahead of "V" and "A", because the first match wins: otherwise "VA" would split
  // into prefix "V" and unit "A".
  static const char* const zaklady[] = {"Ohm", "ohm", "OHM", "\xCE\xA9", "VA", "H", "F", "V", "A", "W"};
  for (const char* z : zaklady) {
    std::string zs = z;
    if (j.size() >= zs.size() && j.compare(j.size() - zs.size(), zs.size(), zs) == 0) {
      predpona = j.substr(0, j.size() - zs.size());
      zaklad = zs == "ohm" || zs == "OHM" || zs == "\xCE\xA9" ? "Ohm" : zs;
      return true;
    }
  }
  // Without a known base unit the whole text counts as the prefix, so a unit of just "k" still
  // scales by 1000.
  predpona = j;
  zaklad.clear();
  return false;
}

}  // namespace

std::optional<double> hodnotaSJednotkou(const std::string& hodnota, const std::string& jednotka) {
  std::string h = orez(hodnota);
  for (char& c : h)
    if (c == ',') c = '.';
  if (h.empty()) return std::nullopt;
  const char* zac = h.c_str();
  char* kon = nullptr;
  double x = std::strtod(zac, &kon);
  if (kon == zac) return std::nullopt;
  std::string zvysok = kon;
  // "4k7": a prefix letter standing for the decimal point.
  if (!zvysok.empty() && std::isalpha(static_cast<unsigned char>(zvysok[0])) && zvysok.size() > 1 &&
      std::isdigit(static_cast<unsigned char>(zvysok[1])) && h.find('.') == std::string::npos) {
    auto n = nasobokPredpony(zvysok.substr(0, 1));
    std::string desatinne = zvysok.substr(1);
    if (!n || desatinne.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    // For "4k7", strtod stopped after "4"; the text is rebuilt as "4.7" and multiplied by 1000,
    // giving 4700.
    x = std::strtod((std::string(zac, static_cast<size_t>(kon - zac)) + "." + desatinne).c_str(), nullptr) * *n;
    zvysok.clear();
  }
  std::string predpona, zaklad;
  rozdelJednotku(orez(jednotka), predpona, zaklad);
  auto n1 = nasobokPredpony(orez(zvysok));
  auto n2 = nasobokPredpony(predpona);
  if (!n1 || !n2 || !std::isfinite(x)) return std::nullopt;
  // Both prefixes apply: "1k" with "kOhm" gives 1e6.
  return x * *n1 * *n2;
}

std::string zakladnaJednotka(const std::string& jednotka) {
  std::string predpona, zaklad;
  if (!rozdelJednotku(orez(jednotka), predpona, zaklad) || !nasobokPredpony(predpona)) return {};
  return zaklad;
}

std::optional<double> zelanaHodnota(const std::string& text) {
  std::string t = orez(text);
  if (t.empty()) return std::nullopt;
  char* kon = nullptr;
  double x = std::strtod(t.c_str(), &kon);
  // The number must use up the whole trimmed text, so "12,5" or "5V" is refused, as are infinity
  // and NaN.
  if (*kon != '\0' || !std::isfinite(x)) return std::nullopt;
  return x;
}

std::string formatuj(double x) {
  if (!std::isfinite(x)) return {};
  // Below what any meter of the laboratory resolves: numerical noise, shown as zero.
  if (std::fabs(x) < 1e-9) return "0.000";
  char buf[64];
  // The exponent after rounding to four digits, so 9.9996 counts as 10.00.
  std::snprintf(buf, sizeof buf, "%.3e", x);
  int exponent = std::atoi(std::strchr(buf, 'e') + 1);
  int desatinne = exponent >= 3 ? 0 : 3 - exponent;
  double zaokruhlene = x;
  if (exponent > 3) {
    // Digits past the fourth are rounded away: 123456 has exponent 5, so the step is 100 and the
    // result 123500.
    double krok = std::pow(10.0, exponent - 3);
    zaokruhlene = std::round(x / krok) * krok;
  }
  std::snprintf(buf, sizeof buf, "%.*f", desatinne, zaokruhlene);
  std::string s = buf;
  // Only large values get this long: 1e15 needs 16 characters, while -1e-9 still fits in 15.
  if (s.size() > 15) return "OVL";
  return s;
}

}  // namespace lab::sim
