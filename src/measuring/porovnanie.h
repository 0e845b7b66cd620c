#pragma once
// A reading beside its prediction: what a meter's box on the schema says, whether the two differ
// by more than the tolerance, and the hint line naming the meters that disagree. Window-free: it
// takes the readings, the prediction, the catalogue and the tolerance as parameters.
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

#include "schema/zapojenie.h"
#include "shared/cvars.h"

namespace orb {

class Merania;  // measuring/merania.h

// The tolerance of a reading against its prediction unless set otherwise: this % of the
// prediction, or the reading's last digit when that is larger.
inline constexpr double kToleranciaPredpovede = 5.0;

// A shown value as a number ("5.003", "-0,5"); nullopt for an empty text, "OVL" or other text.
std::optional<double> cisloCitania(const QString& text);
// The weight of a shown value's last digit ("5.003" -> 0.001, "230.0" -> 0.1, "12" -> 1).
double poslednaCislica(const QString& text);

struct PorovnaniePredpovede {
  QString citanie;     // as shown, empty when none
  QString predpoved;   // as predicted, empty when none
  bool mimo = false;   // both numbers and farther apart than the tolerance
  std::optional<double> odchylka;  // (reading - prediction) / |prediction|, when both are numbers and the prediction is not 0
};

// Meter `id`'s reading (a wattmeter's power) against its prediction.
PorovnaniePredpovede porovnaj(int id, const MeraneHodnoty& realne, const MeraneHodnoty& predpoved,
                    double toleranciaPct = kToleranciaPredpovede);

// The deviation as a percentage with its sign ("−16 %", "+2,5 %").
QString textOdchylky(double odchylka);

// A meter's box outside a session: "≈ 5.000 V"; empty without a prediction.
QString textPredpovede(int id, const MeraneHodnoty& predpoved);
// A meter's box in a session: "5.003 V ≈ 5.000", beyond the tolerance "4.200 V ≈ 5.000 (−16 %)";
// the reading alone without a prediction; empty without either.
QString textPorovnania(int id, const PorovnaniePredpovede& p);

// One sentence per placed meter (list order) that disagrees with its prediction: "V1 meria o
// 16 % menej, ako predpovedá schéma".
QStringList nesuhlasiaceMerace(const Katalog& katalog, const Schema& schema, int pocet, const MeraneHodnoty& realne,
                               const MeraneHodnoty& predpoved, double toleranciaPct = kToleranciaPredpovede);

// The report's comparison (tag "porovnanie"): per saved reading of `m` with a prediction a table of
// the meters of `d` (prvkyMerania): measured, predicted, deviation, the ones beyond the tolerance
// marked; empty when no saved reading has a prediction.
QString htmlPorovnania(const DokumentSchemy& d, const Merania& m, double toleranciaPct = kToleranciaPredpovede);

// What the prediction shows before a session, for the circuit check: each placed source whose
// setting (U1 U2 U3 Us1 Us2 Us3, as typed) is above 0 V but predicted switched off by its current
// limit, and each placed meter predicted beyond its range ("OVL"), in list order.
std::vector<Nalez> nalezyPredpovede(const Katalog& katalog, const Schema& schema, int pocet,
                                    const MeraneHodnoty& predpoved, const std::array<QString, siete::kZdrojov>& nastavenia);

// A meter's words for screen readers: its prediction, and in a session its reading and the
// deviation ("predpoveď 5.000 V, nameraná hodnota 4.200 V, o 16 % menej ako predpoveď").
QString popisPorovnania(int id, const PorovnaniePredpovede& p, bool relacia);

}  // namespace orb
