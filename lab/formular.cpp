/*
 * Splits a URL-encoded body at "&" first and decodes name and value afterwards, so an escaped "&"
 * or "=" never acts as a separator.
 */
#include "formular.h"

#include <algorithm>

namespace lab {

namespace {

int hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string odkodujFormular(std::string_view s) {
  std::string von;
  von.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '+') {
      von += ' ';
    } else if (s[i] == '%' && i + 2 < s.size() && hex(s[i + 1]) >= 0 && hex(s[i + 2]) >= 0) {
      // "%2B" gives 2 * 16 + 11 = 43, a "+" that is not turned into a blank again.
      von += static_cast<char>(hex(s[i + 1]) * 16 + hex(s[i + 2]));
      i += 2;
    } else {
      von += s[i];
    }
  }
  return von;
}

void rozoberFormular(std::string_view telo, std::multimap<std::string, std::string>& polia) {
  std::size_t z = 0;
  while (z <= telo.size()) {
    // After the last piece k is the size, so z becomes size + 1 and the loop ends.
    const std::size_t k = std::min(telo.find('&', z), telo.size());
    const std::string_view kus = telo.substr(z, k - z);
    if (!kus.empty()) {
      const std::size_t rovna = kus.find('=');
      polia.emplace(odkodujFormular(kus.substr(0, rovna)),
                    rovna == std::string_view::npos ? std::string() : odkodujFormular(kus.substr(rovna + 1)));
    }
    z = k + 1;
  }
}

}  // namespace lab
