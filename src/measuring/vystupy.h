#pragma once
// Saved readings for use outside the program: a CSV file that a spreadsheet in a Slovak locale
// opens as numbers, and an SVG chart for the report page. Both read the saved readings of the
// readings model they are given, and the placed elements and their designations of the schema
// document they are given.
#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

#include "shared/cvars.h"

namespace orb {

class DokumentSchemy;  // schema/schema.h
class Merania;        // measuring/merania.h

enum class Velicina { Napatie, Prud, Vykon, Ucinnik };

// One column of the export: a quantity of one placed element.
struct StlpecHodnot {
  int idPrvku = 0;
  Velicina velicina = Velicina::Napatie;
  bool merac = false;  // a meter's reading (charted); the sources' actual values are not
  QString hlavicka;    // designation and unit, "V1 [V]"
};

// The placed elements whose readings the report's table and the export show, in their order:
// sources, voltmeters and ammeters (those with a designation), then W1..W3.
std::vector<int> prvkyMerania(const DokumentSchemy& d);
// The export's columns: one per element of prvkyMerania(), four for W1..W3 (power, power
// factor, voltage and current).
std::vector<StlpecHodnot> stlpceHodnot(const DokumentSchemy& d);
// The column's value in one set of readings, as the laboratory sent it.
QString hodnotaStlpca(const StlpecHodnot& s, const MeraneHodnoty& z);

// A reading as the laboratory writes numbers ("-12.5", "0.003", "1e-3"); nothing for "OVL",
// an empty text or anything else.
std::optional<double> cisloHodnoty(const QString& text);

// The saved readings as CSV: UTF-8 with a byte-order mark, ";" between fields, CR LF after
// every row; a header row ("Meranie", then the columns' headings) and one row per saved
// reading. Numbers get "," as decimal mark, digits as sent; other texts stay text.
QByteArray csvHodnot(const DokumentSchemy& d, const Merania& m);
// Writes csvHodnot(m) to a file. Throws ChybaReportu.
void zapisCsv(const QString& cesta, const DokumentSchemy& d, const Merania& m);

// The readings chart for the report: reading number on the x-axis, one line per placed meter,
// one panel with its own scale per kind (V, A, W), a legend. Plain SVG, no script. Empty with
// fewer than two saved readings or no placed meter.
QString grafMerani(const DokumentSchemy& d, const Merania& m);

}  // namespace orb
