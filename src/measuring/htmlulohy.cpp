/*
 * Renders a task and the state of its steps as HTML, once as the report's table and once as the
 * task panel's page. Both walk the task's steps in order and look up the state at the same index,
 * so the two lists must run in parallel. Measured values are already compared when they arrive in
 * the states. Only the panel page calls porovnaj itself, for live and simulated readings. Task
 * texts and formatted values pass through escapujHtml before they enter the markup.
 */
#include "measuring/htmlulohy.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>

#include "measuring/report.h"
#include "measuring/velicina.h"

namespace orb {

namespace {

QString znacka(bool ok) { return ok ? QStringLiteral("✓") : QStringLiteral("✗"); }

}  // namespace

// Relative to the magnitude of the expected value, so the sign still says above or below: -0.02 on
// an expected -5 gives "-0.40 %". An expected 0 cannot be divided by, so even a percent tolerance
// then gets the deviation in the instrument's unit.
QString textOdchylky(const OcakavanaHodnota& o, const Porovnanie& p) {
  if (!p.namerane) return {};
  if (o.tolerancia.percenta && o.hodnota != 0) {
    const double pct = p.odchylka / std::abs(o.hodnota) * 100.0;
    return (pct >= 0 ? QStringLiteral("+") : QString()) + QString::number(pct, 'f', 2) + QStringLiteral(" %");
  }
  return textVeliciny(p.odchylka, o.idPrvku, true, o.hodnota);
}

// Needs a state in st for every step, and in a measured step one entry of hodnoty for every
// expected value; neither index is checked here.
QString htmlUlohy(const Uloha& u, const std::vector<StavKroku>& st) {
  QString t = QCoreApplication::translate("HtmlUlohy", "<h2>Úloha: %1</h2>").arg(escapujHtml(u.nazov));
  t += QCoreApplication::translate(
      "HtmlUlohy",
      "<table border=\"1\"><tr><th>Krok</th><th>Prístroj</th><th>Očakávané</th><th>Namerané</th>"
      "<th>Odchýlka</th><th>Splnené</th></tr>");
  int splnene = 0;
  for (size_t i = 0; i < u.kroky.size(); ++i) {
    const KrokUlohy& k = u.kroky[i];
    const StavKroku& s = st[i];
    splnene += s.splneny ? 1 : 0;
    const QString krok = QStringLiteral("<tr><td align=\"center\">%1</td>").arg(i + 1);
    // A step that expects no values still gets one row, with the number of its reading if it has
    // one; the loop below then adds nothing.
    if (k.ocakavane.empty())
      t +=
          krok + QStringLiteral("<td></td><td></td><td>%1</td><td></td><td align=\"center\">%2</td></tr>")
                     .arg(s.meranie ? QCoreApplication::translate("HtmlUlohy", "meranie %1").arg(s.meranie) : QString(),
                          znacka(s.splneny));
    for (size_t j = 0; j < k.ocakavane.size(); ++j) {
      const OcakavanaHodnota& o = k.ocakavane[j];
      // hodnoty is read only when the step has a reading; otherwise a default Porovnanie stands
      // in.
      const Porovnanie p = s.meranie ? s.hodnoty[j] : Porovnanie{};
      // One arg call with all five texts fills the places in a single pass, so a "%1" inside an
      // instrument's name is not taken for a place to fill.
      t += krok + QStringLiteral("<td align=\"center\">%1</td><td>%2</td><td>%3</td><td>%4</td><td align=\"center\">%5</td></tr>")
                      .arg(escapujHtml(o.pristroj), escapujHtml(textOcakavanej(o)),
                           p.namerane ? escapujHtml(textVeliciny(*p.namerane, o.idPrvku)) : QString(),
                           escapujHtml(textOdchylky(o, p)), znacka(p.ok));
    }
  }
  t += QCoreApplication::translate("HtmlUlohy", "</table><p>Splnené: %1 z %2 krokov</p>")
           .arg(splnene)
           .arg(u.kroky.size());
  return t;
}

// Unlike htmlUlohy, this accepts fewer states than steps; a step without a state is shown as
// unmeasured.
QString htmlPaneluUlohy(const Uloha& u, const std::vector<StavKroku>& stavy, const MeraneHodnoty* zive,
                        const std::vector<MeraneHodnoty>* predpovede) {
  QString t = QStringLiteral("<h3>%1</h3>").arg(escapujHtml(u.nazov));
  for (const QString& p : u.pokyny) t += QStringLiteral("<p>%1</p>").arg(escapujHtml(p));
  // Without live readings the index is -1, which matches no step, so nothing is marked and zive is
  // not dereferenced below.
  const int aktivny = zive ? krokPreNastavenie(u, zive->zdroje) : -1;
  for (size_t i = 0; i < u.kroky.size(); ++i) {
    const KrokUlohy& k = u.kroky[i];
    const StavKroku* s = i < stavy.size() ? &stavy[i] : nullptr;
    const bool merany = s && s->meranie > 0;
    // Three marks: an empty box before any reading, then ✓ or ✗ by whether the step is met.
    const QString stav = !merany ? QStringLiteral("☐") : znacka(s->splneny);
    QStringList nastavenie;
    for (int j = 1; j <= siete::kZdrojov; ++j)
      if (k.zdroje[j]) nastavenie << QStringLiteral("%1 = %2 V").arg(nazovZdroja(j), cisloText(*k.zdroje[j]));
    QString b = QCoreApplication::translate("HtmlUlohy", "<b>%1 Krok %2</b>").arg(stav).arg(i + 1);
    if (merany) b += QCoreApplication::translate("HtmlUlohy", " (meranie %1)").arg(s->meranie);
    if (static_cast<int>(i) == aktivny) b += QCoreApplication::translate("HtmlUlohy", " — nastavené teraz");
    b += QStringLiteral("<br>") + nastavenie.join(QStringLiteral(", "));
    for (size_t j = 0; j < k.ocakavane.size(); ++j) {
      const OcakavanaHodnota& o = k.ocakavane[j];
      b += QStringLiteral("<br>%1 = %2").arg(escapujHtml(o.pristroj), escapujHtml(textOcakavanej(o)));
      // The simulation is passed to porovnaj in place of a reading, so sim.namerane is the
      // simulated value.
      if (predpovede && i < predpovede->size()) {
        // Shown as precisely as the expected value: a difference below its digits is none.
        const Porovnanie sim = porovnaj(o, (*predpovede)[i]);
        if (sim.namerane && textVeliciny(*sim.namerane, o.idPrvku) != textVeliciny(o.hodnota, o.idPrvku))
          b += QCoreApplication::translate("HtmlUlohy", " (simulácia: %1)").arg(escapujHtml(textVeliciny(*sim.namerane, o.idPrvku)));
      }
      if (merany && j < s->hodnoty.size()) {
        const Porovnanie& p = s->hodnoty[j];
        b += p.namerane ? QStringLiteral(": %1 %2 (%3)").arg(escapujHtml(textVeliciny(*p.namerane, o.idPrvku)), znacka(p.ok),
                                                              escapujHtml(textOdchylky(o, p)))
                        : QCoreApplication::translate("HtmlUlohy", ": — ✗");
      }
      // Reaching the active step implies that zive is set, see aktivny above.
      if (static_cast<int>(i) == aktivny) {
        const Porovnanie p = porovnaj(o, *zive);
        b += p.namerane ? QCoreApplication::translate("HtmlUlohy", "; teraz %1 %2")
                              .arg(escapujHtml(textVeliciny(*p.namerane, o.idPrvku)), znacka(p.ok))
                        : QCoreApplication::translate("HtmlUlohy", "; teraz —");
      }
    }
    const QString pozadie = static_cast<int>(i) == aktivny ? QStringLiteral(" bgcolor=\"#fff3b0\"") : QString();
    t += QStringLiteral("<table width=\"100%\" cellpadding=\"3\"><tr><td%1>%2</td></tr></table>").arg(pozadie, b);
  }
  return t;
}

}  // namespace orb
