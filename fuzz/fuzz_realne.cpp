// Measured values on any reply: every one of the 38 values is assigned on every parse (nothing
// of the previous reply survives), each is the text before its ";" cut to 15 characters, and the
// values after the last ";" are empty.
#include <QStringList>

#include <cstdint>

#include "invarianty.h"
#include "shared/cvars.h"
#include "web/prikazy.h"

namespace {

// The 38 values in wire order.
std::vector<QString*> poradie(orb::MeraneHodnoty& h) {
  std::vector<QString*> v;
  for (int i = 1; i <= 6; ++i) v.push_back(&h.zdroje[i]);
  for (int i = 1; i <= 10; ++i) v.push_back(&h.voltmetre[i]);
  for (int i = 1; i <= 10; ++i) v.push_back(&h.ampermetre[i]);
  for (int w = 1; w <= 3; ++w)
    for (int k = 1; k <= 4; ++k) v.push_back(&h.watmetre[w][k]);
  return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString odpoved = QString::fromUtf8(orbfuzz::bajty(data, size));

  orb::MeraneHodnoty h;
  const auto hodnoty = poradie(h);
  OVER(hodnoty.size() == 38);
  // Leftovers of an earlier reply, which must all be overwritten; the unused index 0 stays.
  for (QString* s : hodnoty) *s = QStringLiteral("stara hodnota");
  h.zdroje[0] = h.voltmetre[0] = h.ampermetre[0] = h.watmetre[0][0] = h.watmetre[1][0] = QStringLiteral("0");

  orb::rozoberRealne(odpoved, h);

  const QStringList kusy = odpoved.split(u';');
  for (size_t k = 0; k < hodnoty.size(); ++k) {
    const QString& s = *hodnoty[k];
    OVER(orbfuzz::pocetZnakov(s) <= orb::kSirkaHodnoty);
    const bool ukonceny = static_cast<qsizetype>(k) + 1 < kusy.size();
    OVER(s == (ukonceny ? orb::skratText(kusy[k], orb::kSirkaHodnoty) : QString()));
  }
  OVER(h.zdroje[0] == u'0' && h.voltmetre[0] == u'0' && h.ampermetre[0] == u'0');
  OVER(h.watmetre[0][0] == u'0' && h.watmetre[1][0] == u'0');
  return 0;
}
