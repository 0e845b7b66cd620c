#include "session/sprava.h"

namespace orb {

// Placeholders until the session logic lands.
QString spravaSchemy(const Schema&) { return QStringLiteral("0;0;0;schemaKONIEC"); }
void rozdelText(QChar, const QString&, QStringList& zoznam) { zoznam.clear(); }
QString overJednosmerny(const QString&) { return {}; }
QString overStriedavy(const QString&) { return {}; }
QString formatCasu(int) { return {}; }

}  // namespace orb
