#pragma once
// The element catalogue and the connected devices, loaded once at start-up.
#include <QString>

#include <functional>
#include <stdexcept>

#include "shared/cvars.h"
#include "web/phpcomm.h"

namespace orb {

class Spojenie;

struct Konektor {
  int id;
  const char* nazov;     // list text: "I", "L", "T", "+", "O"
  char kluc;             // key that picks it
  const char* obrazok;   // picture base name: "spoji" ...
  const char* popis;     // note shown in the info box
};
// The five connectors 201..205.
extern const std::array<Konektor, 5> kKonektory;
// nullptr for ids outside 201..205.
const Konektor* konektor(int id);

// A numeric field that is not a decimal integer ends the load like a failed transport.
class ChybaKonverzie : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One catalogue line (entities decoded here). Throws ChybaKonverzie on a bad numeric field.
prvok rozoberRiadokKatalogu(const QString& riadok);
// All lines of a decoded "DevicesAll" reply into a catalogue (ids outside 1..199 dropped).
Katalog rozoberKatalog(const QString& text);
// Sets flags[id] = 1 for the ids of a decoded "DevicesConnected" text (32 positions).
// Throws ChybaKonverzie on a non-numeric id; the ids before it stay marked.
void rozoberPripojene(const QString& text, PriznakyPrvkov& priznaky);

// The start-up load into `ciel` (the catalogue and the connected flags), on the link, without
// waiting: `hotovo` runs once at its end, with the failure that ended it early (a request that
// could not be carried out, an unreadable number) or nullptr, and whether both replies came
// through; a reply the laboratory marked as failed ends the load and leaves its error pending
// on the link.
void nacitajKatalogAPripojene(Spojenie& spojenie, StavKatalogu& ciel,
                              std::function<void(const std::exception* zlyhanie, bool ok)> hotovo);
// Each reply's handling, whoever sent the request.
Spracovane<Katalog> spracujPrvky(const QString& surova);
Spracovane<QString> spracujPripojene(const QString& surova);

}  // namespace orb
