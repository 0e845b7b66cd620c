#pragma once
// What a fuzz target checks beyond "no crash": a broken invariant stops the run with a message,
// and libFuzzer keeps the input that broke it.
#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>

#define OVER(podmienka)                                                                   \
  do {                                                                                    \
    if (!(podmienka)) {                                                                   \
      std::fprintf(stderr, "%s:%d: invariant broken: %s\n", __FILE__, __LINE__, #podmienka); \
      std::abort();                                                                       \
    }                                                                                     \
  } while (0)

namespace orbfuzz {

inline QByteArray bajty(const uint8_t* data, size_t size) {
  return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// Number of characters as the short texts count them (a surrogate pair is one).
inline int pocetZnakov(const QString& s) {
  int n = 0;
  for (qsizetype i = 0; i < s.size(); ++i, ++n)
    if (s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) ++i;
  return n;
}

}  // namespace orbfuzz
