#include "measuring/report.h"

namespace orb {

// Placeholders until the report lands.
int32_t dosCas(const QDateTime&) { return 0; }
QString generujZoznamPrvkov() { return {}; }
QString generujTabulkuMerania() { return {}; }

}  // namespace orb
