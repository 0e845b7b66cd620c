#pragma once
// Encodings the laboratory needs on the wire and in its files: Base64 (OpenSSL), UTF-8 checks,
// hexadecimal and the client's password digest.
#include <optional>
#include <string>
#include <string_view>

namespace lab {

// Standard Base64 with padding and no line breaks.
std::string zakoduj64(std::string_view bajty);
// Strict Base64: a length that is a multiple of four, the standard alphabet, padding only at the
// end. A blank stands for "+" (an unescaped "+" in a form body arrives as a blank). Empty → empty.
std::optional<std::string> odkoduj64(std::string_view text);

bool jeUtf8(std::string_view text);

// The digest the client sends instead of the password: MD5 of the password's characters as
// 7-bit bytes (every character at or above U+0080 becomes "?"), 32 uppercase hex digits.
std::string md5Klienta(std::string_view hesloUtf8);

// For log lines: control characters and bytes that are not UTF-8 written as \xNN, invisible
// characters (C1 controls, zero-width and direction marks) as \uNNNN; at most `max` bytes kept,
// and "..." when something was cut off.
std::string bezpecneDoLogu(std::string_view text, std::size_t max = 64);

// Equal in any letter case (ASCII).
bool rovnakeBezVelkosti(std::string_view a, std::string_view b);

// Contains `slovo` in any letter case (ASCII).
bool obsahujeBezOhladuNaVelkost(std::string_view text, std::string_view slovo);

}  // namespace lab
