#pragma once
// What the schema connects, as the laboratory will connect it (the shared net builder), and the
// circuit check a teacher would do before a measurement.
#include <QString>

#include <optional>
#include <vector>

#include "siete/siete.h"

namespace orb {

class DokumentSchemy;  // schema/schema.h

// The nets of the document's placements (slots 1..pocet()), with the catalogue's type codes.
siete::Siete sieteSchemy(const DokumentSchemy& d);

// The cells of the nets that the placement covering `bunka` takes part in (its terminals, or
// its connector's edges), in ascending order; empty when the cell is free.
std::vector<int> bunkySieti(const DokumentSchemy& d, int bunka);

struct Nalez {
  enum Druh {
    NepripojenaSvorka,    // an element terminal that touches nothing
    VolnyKoniec,          // a connector end that leads nowhere
    SkratPrvku,           // every terminal of an element on one net
    SkratZdroja,          // both terminals of a source on one net
    AmpermeterNaZdroji,   // an ammeter straight across a source
    VoltmeterVSerii,      // a voltmeter that the current of another element must pass through
    NepovolenyPrvok,      // an element the open task does not allow
    ZdrojBySaVypol,       // the prediction: a source over its current limit at its setting
    MimoRozsahu,          // the prediction: a meter reading beyond its range
  };
  Druh druh;
  int bunka;    // anchor cell of the placement the finding is about (selects it)
  int idPrvku;
  QString text;  // designation, cell and what is wrong
};

// The findings for the document's schema, in list order of the placements; none for an empty one.
// `povolene`: the catalogue ids the open task allows, given by the caller; every other placed
// element is a finding. None: every element is allowed.
std::vector<Nalez> kontrolaZapojenia(const DokumentSchemy& d, const std::optional<std::vector<int>>& povolene);

// The schema in words, for whoever cannot see the canvas: one line per placement in list order
// (element, designation, row and column, orientation, and for each terminal what else meets its
// net, or for a connector what its nodes join).
std::vector<QString> popisUmiestneni(const DokumentSchemy& d);
// The same lines as one text, or a sentence saying that the schema is empty.
QString popisZapojenia(const DokumentSchemy& d);
// Row and column of a cell, and the line of the placement covering it (or that it is free).
QString popisBunky(const DokumentSchemy& d, int bunka);

}  // namespace orb
