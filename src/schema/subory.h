#pragma once
// ".orb" schema files: 600 triples of little-endian int32 (cell, id, orientation), 7200 bytes.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <stdexcept>

#include "shared/cvars.h"

namespace orb {

class ChybaSuboru : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  explicit ChybaSuboru(const QString& text) : std::runtime_error(text.toStdString()) {}
};

inline constexpr int kBajtovTrojice = 12;
inline constexpr int kBajtovSchemy = kPocetBuniek * kBajtovTrojice;  // 7200

struct NacitanaSchema {
  Schema sloty{};       // the placements (id 1 or more) in file order, then free slots
  int vynechanych = 0;  // placements beyond the 600 slots, left out
};

// Reads the content of a schema file: triples whose id is 0 or negative are dropped, the others
// fill the slots in order; one to three bytes after the last whole integer are ignored. Throws
// ChybaSuboru when the content ends inside a triple.
NacitanaSchema rozoberSchemu(QByteArrayView obsah);
// The 7200 bytes of a schema file for the slots.
QByteArray zostavSchemu(const Schema& s);

// The message after a load that left placements out: the first 600 were loaded, the rest (the
// number in its Slovak form for 1, 2 to 4, and 5 or more) left out.
QString textVynechanych(int vynechanych);

// Reads the whole file before anything is handed out; throws ChybaSuboru on any failure.
NacitanaSchema citajSchemu(const QString& cesta);
// Writes through a temporary file renamed over the target, so a failure leaves the old file;
// where no file can be created beside it, the file is rewritten in place. Throws ChybaSuboru.
void zapisSchemu(const QString& cesta, const Schema& s);

}  // namespace orb
