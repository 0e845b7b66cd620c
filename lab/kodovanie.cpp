/*
 * Turns bytes into the text forms that the wire, the log and the login need, and checks text that
 * comes in. dlzkaUtf8() is the shared base: jeUtf8() walks a text with it, md5Klienta() counts
 * characters instead of bytes with it, and bezpecneDoLogu() decides with it what to escape. The
 * Base64 pair wraps OpenSSL's block functions and adds the buffer sizes and the strict checks. No
 * state is kept between calls.
 */
#include "kodovanie.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <vector>

namespace lab {

std::string zakoduj64(std::string_view bajty) {
  if (bajty.empty()) return {};
  // Four characters for every three bytes begun, plus one for the zero byte that EVP_EncodeBlock
  // appends: 4 bytes need 4 * 2 + 1 = 9, and the resize below leaves 8.
  std::string von(4 * ((bajty.size() + 2) / 3) + 1, '\0');
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(von.data()),
                                reinterpret_cast<const unsigned char*>(bajty.data()),
                                static_cast<int>(bajty.size()));
  von.resize(static_cast<std::size_t>(n));
  return von;
}

namespace {
bool jeZnak64(unsigned char c) { return std::isalnum(c) || c == '+' || c == '/'; }
}  // namespace

std::optional<std::string> odkoduj64(std::string_view text) {
  if (text.empty()) return std::string();
  std::string vstup(text);
  std::replace(vstup.begin(), vstup.end(), ' ', '+');
  // Past this check the text has at least four characters, so looking at the last two is within
  // bounds.
  if (vstup.size() % 4 != 0) return std::nullopt;
  // EVP_DecodeBlock forgives blanks around the text and "=" in the middle; the wire does not.
  std::size_t vypln = 0;
  if (vstup.back() == '=') vypln = vstup[vstup.size() - 2] == '=' ? 2 : 1;
  for (std::size_t i = 0; i < vstup.size() - vypln; ++i)
    if (!jeZnak64(static_cast<unsigned char>(vstup[i]))) return std::nullopt;
  // "QQ==" has vypln 2: the buffer takes 3 bytes, the decoder reports 3, and the resize keeps 1.
  std::string von(vstup.size() / 4 * 3, '\0');
  const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(von.data()),
                                reinterpret_cast<const unsigned char*>(vstup.data()),
                                static_cast<int>(vstup.size()));
  if (n < 0) return std::nullopt;
  // EVP_DecodeBlock counts the padding as zero bytes.
  von.resize(static_cast<std::size_t>(n) - vypln);
  return von;
}

namespace {
// Length of the UTF-8 sequence at `i`, 0 when it is not a valid one.
std::size_t dlzkaUtf8(std::string_view t, std::size_t i) {
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(t[k]); };
  const unsigned char c = b(i);
  if (c < 0x80) return 1;
  std::size_t n;
  char32_t kod;
  if ((c & 0xE0) == 0xC0) { n = 2; kod = c & 0x1F; }
  else if ((c & 0xF0) == 0xE0) { n = 3; kod = c & 0x0F; }
  else if ((c & 0xF8) == 0xF0) { n = 4; kod = c & 0x07; }
  else return 0;
  if (i + n > t.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return 0;
    kod = (kod << 6) | (b(i + k) & 0x3F);
  }
  // Smallest code point for each length, indexed by n. The bytes C0 80 decode to 0, below 0x80,
  // and are refused as an overlong form; surrogates are refused too.
  static constexpr char32_t najmensi[] = {0, 0, 0x80, 0x800, 0x10000};
  if (kod < najmensi[n] || kod > 0x10FFFF || (kod >= 0xD800 && kod <= 0xDFFF)) return 0;
  return n;
}
}  // namespace

bool jeUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = dlzkaUtf8(text, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

std::string md5Klienta(std::string_view hesloUtf8) {
  std::string ascii;
  for (std::size_t i = 0; i < hesloUtf8.size();) {
    const std::size_t n = dlzkaUtf8(hesloUtf8, i);
    if (n == 1) {
      ascii += hesloUtf8[i];
      ++i;
    } else {
      // One "?" for a whole valid character, so "é" with its two bytes gives a single "?"; a byte
      // that starts no valid sequence gives one of its own.
      ascii += '?';
      i += n == 0 ? 1 : n;
    }
  }
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned int dlzka = 0;
  EVP_Digest(ascii.data(), ascii.size(), md, &dlzka, EVP_md5(), nullptr);
  static const char* hex = "0123456789ABCDEF";
  std::string von;
  for (unsigned int i = 0; i < dlzka; ++i) {
    von += hex[md[i] >> 4];
    von += hex[md[i] & 0x0F];
  }
  return von;
}

namespace {

// A character that shows nothing or turns what follows around: C1 controls, zero-width and
// direction marks, the byte order mark. A log line with one could read otherwise than it is.
bool neviditelny(char32_t z) {
  return (z >= 0x80 && z <= 0x9F) || (z >= 0x200B && z <= 0x200F) || (z >= 0x2028 && z <= 0x202E) ||
         (z >= 0x2060 && z <= 0x2069) || z == 0xFEFF;
}

// Expects one sequence already checked by dlzkaUtf8(). Lengths other than 2 and 3 give 0, which
// neviditelny() does not match.
char32_t znak(std::string_view s) {
  const auto b = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(s[i])); };
  if (s.size() == 2) return (b(0) & 0x1F) << 6 | (b(1) & 0x3F);
  if (s.size() == 3) return (b(0) & 0x0F) << 12 | (b(1) & 0x3F) << 6 | (b(2) & 0x3F);
  return 0;
}

}  // namespace

std::string bezpecneDoLogu(std::string_view text, std::size_t max) {
  std::string von;
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t n = dlzkaUtf8(text, i);
    const auto c = static_cast<unsigned char>(text[i]);
    char buf[12];
    std::string_view kus;
    if (n == 0 || (n == 1 && (c < 0x20 || c == 0x7F))) {
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      kus = buf;
    } else if (n > 1 && n < 4 && neviditelny(znak(text.substr(i, n)))) {
      std::snprintf(buf, sizeof buf, "\\u%04X", static_cast<unsigned>(znak(text.substr(i, n))));
      kus = buf;
    } else {
      kus = text.substr(i, n);
    }
    // A piece goes in whole or not at all, so neither an escape nor a UTF-8 character is cut in
    // half. The "..." comes on top of `max`.
    if (von.size() + kus.size() > max) break;
    von += kus;
    i += n == 0 ? 1 : n;
  }
  if (i < text.size()) von += "...";
  return von;
}

bool rovnakeBezVelkosti(std::string_view a, std::string_view b) {
  // The sizes are compared first because std::equal reads as many characters from `b` as `a` has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

bool obsahujeBezOhladuNaVelkost(std::string_view text, std::string_view slovo) {
  auto it = std::search(text.begin(), text.end(), slovo.begin(), slovo.end(), [](char a, char b) {
    // std::tolower is undefined for negative values, which a plain char above 0x7F can be; hence
    // the casts.
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
  return it != text.end();
}

}  // namespace lab
