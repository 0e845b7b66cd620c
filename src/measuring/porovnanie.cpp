/*
 * Compares instrument readings with the values predicted from the schema and words the result for
 * several outputs. porovnaj is the core: it parses both texts of one meter and yields the relative
 * deviation and the flag mimo for a disagreement. The text, list and HTML functions build on that
 * result, while nalezyPredpovede looks at the prediction alone. Readings stay texts throughout,
 * because their number of decimals sets the smallest tolerance and "OVL" has no number.
 */
#include "measuring/porovnanie.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

#include "measuring/hodnotyschemy.h"
#include "measuring/merania.h"
#include "measuring/report.h"
#include "measuring/vystupy.h"
#include "schema/schema.h"
#include "siete/sloty.h"

namespace orb {

std::optional<double> cisloCitania(const QString& text) {
  QString t = text.trimmed();
  t.replace(QLatin1Char(','), QLatin1Char('.'));
  bool ok = false;
  const double x = t.toDouble(&ok);
  if (!ok || !std::isfinite(x)) return std::nullopt;
  return x;
}

// The weight of the last written digit: "5.003" has three decimals and gives 0.001, "12" has none
// and gives 1.
double poslednaCislica(const QString& text) {
  const QString t = text.trimmed();
  int bodka = t.indexOf(QLatin1Char('.'));
  if (bodka < 0) bodka = t.indexOf(QLatin1Char(','));
  if (bodka < 0) return 1;
  return std::pow(10.0, -(t.size() - bodka - 1));
}

// The tolerance is the larger of the percentage of the prediction and one last digit of the
// reading. At 1 %, a reading of "5.003" against "5.000" may differ by max(0.05, 0.001) = 0.05, so
// the difference of 0.003 agrees. A missing text on either side is no disagreement.
PorovnaniePredpovede porovnaj(int id, const MeraneHodnoty& realne, const MeraneHodnoty& predpoved, double toleranciaPct) {
  PorovnaniePredpovede p;
  p.citanie = realne.citanie(id);
  p.predpoved = predpoved.citanie(id);
  const auto m = cisloCitania(p.citanie), q = cisloCitania(p.predpoved);
  if (!m || !q) {
    // "OVL" against a number (or a number against "OVL") is a disagreement as well.
    p.mimo = !p.citanie.isEmpty() && !p.predpoved.isEmpty() && p.citanie != p.predpoved;
    return p;
  }
  // A prediction of 0 leaves odchylka unset although mimo may still become true; callers therefore
  // test the two separately.
  if (*q != 0) p.odchylka = (*m - *q) / std::fabs(*q);
  const double tolerancia = std::max(toleranciaPct / 100 * std::fabs(*q), poslednaCislica(p.citanie));
  // The small factor absorbs binary rounding: 1.1 - 1.0 comes out slightly above 0.1 and would
  // otherwise fail a tolerance of exactly 0.1.
  p.mimo = std::fabs(*m - *q) > tolerancia * (1 + 1e-9);
  return p;
}

// Takes a fraction, not a percentage: 0.0234 gives "+2,3 %", 0.02 gives "+2 %" and -0.153 gives
// "−15 %". The sign is always exactly one leading character, and callers that say it in words cut
// that one off.
QString textOdchylky(double odchylka) {
  const double pct = odchylka * 100;
  const int desatin = std::fabs(pct) < 10 ? 1 : 0;
  QString cislo = QString::number(std::fabs(pct), 'f', desatin);
  if (desatin && cislo.endsWith(QLatin1String(".0"))) cislo.chop(2);
  cislo.replace(QLatin1Char('.'), QLatin1Char(','));
  return (pct < 0 ? QStringLiteral("−") : QStringLiteral("+")) + cislo + QStringLiteral(" %");
}

QString textPredpovede(int id, const MeraneHodnoty& predpoved) {
  const QString t = textNaScheme(id, predpoved);
  return t.isEmpty() ? t : QStringLiteral("≈ ") + t;
}

// Reading and prediction share one unit, written after the reading, as in "5.003 V ≈ 5.000". The
// deviation follows only when the two disagree and a ratio exists.
QString textPorovnania(int id, const PorovnaniePredpovede& p) {
  const siete::Slot* s = siete::slot(id);
  if (!s) return {};
  QString t = p.citanie.isEmpty() ? QString() : p.citanie + (p.citanie == QLatin1String("OVL") ? QString()
                                                                 : QLatin1Char(' ') + QLatin1String(s->jednotka));
  if (p.predpoved.isEmpty()) return t;
  if (t.isEmpty()) return QStringLiteral("≈ ") + p.predpoved + QLatin1Char(' ') + QLatin1String(s->jednotka);
  t += QStringLiteral(" ≈ ") + p.predpoved;
  if (p.mimo && p.odchylka) t += QStringLiteral(" (") + textOdchylky(*p.odchylka) + QLatin1Char(')');
  return t;
}

// Walks the placed elements from index 1 and gives one sentence per disagreeing meter, in the
// order of placement. A meter without a designation in the catalogue is named after its slot.
QStringList nesuhlasiaceMerace(const Katalog& katalog, const Schema& schema, int pocet, const MeraneHodnoty& realne,
                               const MeraneHodnoty& predpoved, double toleranciaPct) {
  QStringList r;
  for (int i = 1; i <= pocet && i < static_cast<int>(schema.size()); ++i) {
    const int id = schema[i].idPrvku;
    if (!siete::jeMeracSCitanim(id)) continue;
    const PorovnaniePredpovede p = porovnaj(id, realne, predpoved, toleranciaPct);
    if (!p.mimo) continue;
    QString meno = id >= 1 && id < static_cast<int>(katalog.size()) ? katalog[id].oznacenie : QString();
    if (meno.isEmpty()) meno = QString::fromStdString(siete::oznacenieSlotu(*siete::slot(id)));
    // A disagreement without a ratio means "OVL" on one side or a predicted 0, so both texts are
    // quoted instead of a percentage.
    if (!p.odchylka) {
      r << meno + QCoreApplication::translate("Porovnanie", " ukazuje ") + p.citanie +
               QCoreApplication::translate("Porovnanie", ", schéma predpovedá ") + p.predpoved;
      continue;
    }
    QString pct = textOdchylky(*p.odchylka);
    pct.remove(0, 1);  // the sign is said in words
    r << meno + QCoreApplication::translate("Porovnanie", " meria o ") + pct +
             (*p.odchylka < 0 ? QCoreApplication::translate("Porovnanie", " menej")
                              : QCoreApplication::translate("Porovnanie", " viac")) +
             QCoreApplication::translate("Porovnanie", ", ako predpovedá schéma");
  }
  return r;
}

// One table per saved reading that has a prediction, with disagreeing rows coloured and marked ✗.
// The catalogue is indexed directly, so it must hold every meter that prvkyMerania returns.
QString htmlPorovnania(const DokumentSchemy& d, const Merania& m, double toleranciaPct) {
  const int n = m.pocet();
  QString r;
  for (int k = 1; k <= n; ++k) {
    const MeraneHodnoty& p = m.predpovedUlozenej(k);
    if (p == MeraneHodnoty{}) continue;
    QString riadky;
    for (const int id : prvkyMerania(d)) {
      if (!siete::jeMeracSCitanim(id)) continue;
      const PorovnaniePredpovede q = porovnaj(id, m.ulozena(k), p, toleranciaPct);
      const QString jednotka = QLatin1Char(' ') + QLatin1String(siete::slot(id)->jednotka);
      // Only a number gets the unit; "OVL" and an empty text stay as they are.
      auto sJednotkou = [&](const QString& t) { return cisloCitania(t) ? t + jednotka : t; };
      riadky += QStringLiteral("<tr") + (q.mimo ? QStringLiteral(" style=\"background:#ffdcdc\"") : QString()) +
                QStringLiteral("><td>") + escapujHtml(d.katalog()[id].oznacenie) + QStringLiteral("</td><td>") +
                escapujHtml(sJednotkou(q.citanie)) + QStringLiteral("</td><td>") + escapujHtml(sJednotkou(q.predpoved)) +
                QStringLiteral("</td><td>") + (q.odchylka ? textOdchylky(*q.odchylka) : QString()) +
                (q.mimo ? QStringLiteral(" ✗") : QString()) + QStringLiteral("</td></tr>");
    }
    // With no meters among the elements, the heading and the empty table are left out.
    if (riadky.isEmpty()) continue;
    r += QCoreApplication::translate("Porovnanie", "<h3>Meranie %1: namerané a predpovedané</h3>").arg(k) +
         QCoreApplication::translate("Porovnanie",
                                     "<table border=\"1\"><tr><th>Prístroj</th><th>Namerané</th><th>Predpoveď</th>"
                                     "<th>Odchýlka</th></tr>") +
         riadky + QStringLiteral("</table>");
  }
  return r;
}

// nastavenia counts the sources from 0, while predpoved.zdroje and the slot's index count from 1:
// the source with index 2 is set by nastavenia[1] and predicted in zdroje[2].
std::vector<Nalez> nalezyPredpovede(const Katalog& katalog, const Schema& schema, int pocet,
                                    const MeraneHodnoty& predpoved, const std::array<QString, siete::kZdrojov>& nastavenia) {
  std::vector<Nalez> r;
  for (int i = 1; i <= pocet && i < static_cast<int>(schema.size()); ++i) {
    const umiestnenie& u = schema[i];
    const siete::Slot* s = siete::slot(u.idPrvku);
    if (!s) continue;
    QString meno = u.idPrvku < static_cast<int>(katalog.size()) ? katalog[u.idPrvku].oznacenie : QString();
    if (meno.isEmpty()) meno = QString::fromStdString(siete::oznacenieSlotu(*s));
    if (s->skupina == siete::Skupina::Zdroj) {
      const auto nastavene = cisloCitania(nastavenia[s->index - 1]);
      const auto predpovedane = cisloCitania(predpoved.zdroje[s->index]);
      // A source set above 0 V but predicted at exactly 0 is taken as switched off by its current
      // limit. A setting of 0, or one that is no number, raises nothing.
      if (nastavene && *nastavene > 0 && predpovedane && *predpovedane == 0)
        r.push_back({Nalez::ZdrojBySaVypol, u.bunka, u.idPrvku,
                     QCoreApplication::translate(
                         "Porovnanie", "%1: pri nastavení %2 V by prúd prekročil obmedzenie zdroja a zdroj by sa vypol")
                         .arg(meno, nastavenia[s->index - 1].trimmed())});
    } else if (siete::jeMeracSCitanim(u.idPrvku) && predpoved.citanie(u.idPrvku) == QLatin1String("OVL")) {
      r.push_back({Nalez::MimoRozsahu, u.bunka, u.idPrvku,
                   QCoreApplication::translate("Porovnanie", "%1: predpovedaná hodnota je mimo rozsahu prístroja (OVL)")
                       .arg(meno)});
    }
  }
  return r;
}

QString popisPorovnania(int id, const PorovnaniePredpovede& p, bool relacia) {
  const siete::Slot* s = siete::slot(id);
  if (!s) return {};
  const QString jednotka = QLatin1Char(' ') + QLatin1String(s->jednotka);
  QStringList casti;
  if (!p.predpoved.isEmpty())
    casti << QCoreApplication::translate("Porovnanie", "predpoveď ") + p.predpoved +
                 (p.predpoved == QLatin1String("OVL") ? QString() : jednotka);
  if (relacia && !p.citanie.isEmpty()) {
    casti << QCoreApplication::translate("Porovnanie", "nameraná hodnota ") + p.citanie +
                 (p.citanie == QLatin1String("OVL") ? QString() : jednotka);
    if (p.mimo && p.odchylka) {
      QString pct = textOdchylky(*p.odchylka);
      pct.remove(0, 1);
      casti << QCoreApplication::translate("Porovnanie", "o ") + pct +
                   (*p.odchylka < 0 ? QCoreApplication::translate("Porovnanie", " menej")
                                    : QCoreApplication::translate("Porovnanie", " viac")) +
                   QCoreApplication::translate("Porovnanie", " ako predpoveď");
    } else if (p.mimo) {
      casti << QCoreApplication::translate("Porovnanie", "nesúhlasí s predpoveďou");
    }
  }
  return casti.join(QStringLiteral(", "));
}

}  // namespace orb
