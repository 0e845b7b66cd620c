/*
 * Looks through a request's headers in order and returns the first reason to refuse them, or an
 * empty string. Names and values are shortened by bezpecneDoLogu before they enter the reason.
 */
#include "ramec.h"

#include <algorithm>

#include "kodovanie.h"

namespace lab {

namespace {

bool jeToken(std::string_view s) {
  static constexpr std::string_view ine = "!#$%&'*+-.^_`|~";
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || ine.find(c) != ine.npos;
  });
}

bool maRiadiaciZnak(std::string_view s) {
  return std::any_of(s.begin(), s.end(), [](char c) {
    // Without the cast, bytes from 0x80 up could be negative and count as control characters.
    const auto u = static_cast<unsigned char>(c);
    return (u < 0x20 && u != '\t') || u == 0x7F;
  });
}

bool jeCislo(std::string_view s) {
  // Eighteen digits always fit a signed 64-bit integer.
  return !s.empty() && s.size() <= 18 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// libmicrohttpd glues a folded line of an empty header to its name ("Content-Length:", CR LF,
// " 36" arrives as the header "Content-Length36"), which a proxy may read as the length.
bool zlepenyNazov(std::string_view meno) {
  // The name must be longer than the prefix: "Content-Length36" is caught, "Content-Length" itself
  // passes.
  for (std::string_view ramcovy : {"Content-Length", "Transfer-Encoding"})
    if (meno.size() > ramcovy.size() && rovnakeBezVelkosti(meno.substr(0, ramcovy.size()), ramcovy)) return true;
  return false;
}

}  // namespace

std::string chybaHlaviciek(const std::vector<Hlavicka>& hlavicky) {
  int hostov = 0;
  std::string_view dlzka;
  for (const Hlavicka& h : hlavicky) {
    if (!jeToken(h.meno) || zlepenyNazov(h.meno))
      return "header name " + bezpecneDoLogu(h.meno, 40) + " is not a token";
    if (maRiadiaciZnak(h.hodnota)) return "control character in header " + bezpecneDoLogu(h.meno, 40);
    if (rovnakeBezVelkosti(h.meno, "Host") && ++hostov > 1) return "more than one Host";
    if (rovnakeBezVelkosti(h.meno, "Transfer-Encoding")) return "Transfer-Encoding (no chunked bodies)";
    if (rovnakeBezVelkosti(h.meno, "Content-Length")) {
      if (!jeCislo(h.hodnota)) return "Content-Length " + bezpecneDoLogu(h.hodnota, 40) + " is not a number";
      // The text is compared, so "36" and "036" differ. An empty `dlzka` means none seen yet, as
      // jeCislo refuses an empty value.
      if (!dlzka.empty() && dlzka != h.hodnota) return "Content-Lengths differ";
      dlzka = h.hodnota;
    }
  }
  return {};
}

}  // namespace lab
