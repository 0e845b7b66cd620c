#include "measuring/vystupy.h"

#include "measuring/merania.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

#include "measuring/report.h"
#include "schema/schema.h"

namespace orb {

namespace {

QString jednotka(Velicina v) {
  switch (v) {
    case Velicina::Napatie: return QStringLiteral("V");
    case Velicina::Prud: return QStringLiteral("A");
    case Velicina::Vykon: return QStringLiteral("W");
    case Velicina::Ucinnik: return {};
  }
  return {};
}

}  // namespace

std::vector<int> prvkyMerania(const DokumentSchemy& d) {
  std::vector<int> r;
  for (const siete::Slot& s : siete::sloty()) {
    if (d.pouzite()[s.id] != 1) continue;
    switch (s.skupina) {
      case siete::Skupina::Zdroj:
      case siete::Skupina::Wattmeter: r.push_back(s.id); break;
      // A voltmeter or ammeter without a designation is left out.
      case siete::Skupina::Voltmeter:
      case siete::Skupina::Ampermeter:
        if (!d.katalog()[s.id].oznacenie.isEmpty()) r.push_back(s.id);
        break;
      case siete::Skupina::AnalogovyWattmeter: break;
    }
  }
  return r;
}

std::vector<StlpecHodnot> stlpceHodnot(const DokumentSchemy& d) {
  std::vector<StlpecHodnot> r;
  for (const int id : prvkyMerania(d)) {
    const QString ozn = d.katalog()[id].oznacenie;
    const siete::Skupina skupina = siete::slot(id)->skupina;
    if (skupina == siete::Skupina::Wattmeter) {
      r.push_back({id, Velicina::Vykon, true, ozn + QStringLiteral(" P [W]")});
      r.push_back({id, Velicina::Ucinnik, false, ozn + QCoreApplication::translate("Vystupy", " cos φ")});
      r.push_back({id, Velicina::Napatie, false, ozn + QStringLiteral(" U [V]")});
      r.push_back({id, Velicina::Prud, false, ozn + QStringLiteral(" I [A]")});
      continue;
    }
    // A source's actual value is shown, not charted.
    const Velicina v = skupina == siete::Skupina::Ampermeter ? Velicina::Prud : Velicina::Napatie;
    r.push_back({id, v, skupina != siete::Skupina::Zdroj, ozn + QStringLiteral(" [") + jednotka(v) + QLatin1Char(']')});
  }
  return r;
}

QString hodnotaStlpca(const StlpecHodnot& s, const MeraneHodnoty& z) {
  // Which of a wattmeter's readings; the others have one.
  switch (s.velicina) {
    case Velicina::Ucinnik: return z.citanie(s.idPrvku, siete::kCitanieCos);
    case Velicina::Vykon: return z.citanie(s.idPrvku, siete::kCitanieVykon);
    case Velicina::Napatie: return z.citanie(s.idPrvku, siete::kCitanieNapatie);
    case Velicina::Prud: return z.citanie(s.idPrvku, siete::kCitaniePrud);
  }
  return {};
}

std::optional<double> cisloHodnoty(const QString& text) {
  static const QRegularExpression cislo(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)([eE][+-]?\\d+)?$"));
  if (!cislo.match(text).hasMatch()) return std::nullopt;
  bool ok = false;
  const double x = text.toDouble(&ok);  // QString::toDouble reads the C locale's "."
  if (!ok || !std::isfinite(x)) return std::nullopt;
  return x;
}

namespace {

// One field: a number with "," as decimal mark; a text quoted when it holds the separator, a
// quote or a line break. A text that a spreadsheet would take for a formula gets a leading
// apostrophe, so that a reading from outside can never run as one.
QString poleCsv(const QString& text) {
  if (cisloHodnoty(text)) return QString(text).replace(QLatin1Char('.'), QLatin1Char(','));
  QString t = text;
  if (!t.isEmpty() && QStringLiteral("=+-@\t\r").contains(t.front())) t.prepend(QLatin1Char('\''));
  if (t.contains(QLatin1Char(';')) || t.contains(QLatin1Char('"')) || t.contains(QLatin1Char('\n')) ||
      t.contains(QLatin1Char('\r')))
    t = QLatin1Char('"') + t.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
  return t;
}

}  // namespace

QByteArray csvHodnot(const DokumentSchemy& d, const Merania& m) {
  const auto stlpce = stlpceHodnot(d);
  const int n = m.pocet();
  // Readings saved with a prediction get it beside each meter's column.
  const bool predpovede = m.maPredpovede();
  QString t = QCoreApplication::translate("Vystupy", "Meranie");
  for (const auto& s : stlpce) {
    t += QLatin1Char(';') + poleCsv(s.hlavicka);
    if (predpovede && s.merac)
      t += QLatin1Char(';') + poleCsv(s.hlavicka + QCoreApplication::translate("Vystupy", " predpoveď"));
  }
  t += QStringLiteral("\r\n");
  for (int k = 1; k <= n; ++k) {
    t += QString::number(k);
    for (const auto& s : stlpce) {
      t += QLatin1Char(';') + poleCsv(hodnotaStlpca(s, m.ulozena(k)));
      if (predpovede && s.merac) t += QLatin1Char(';') + poleCsv(hodnotaStlpca(s, m.predpovedUlozenej(k)));
    }
    t += QStringLiteral("\r\n");
  }
  return QByteArrayLiteral("\xEF\xBB\xBF") + t.toUtf8();
}

void zapisCsv(const QString& cesta, const DokumentSchemy& d, const Merania& m) {
  zapisCelySubor(cesta, csvHodnot(d, m));
}

namespace {

// Layout of the chart (SVG user units; the page shows it at this size, and it prints on A4).
constexpr double kSirka = 760;
constexpr double kVlavo = 70;          // plot area from here ...
constexpr double kVpravo = 560;        // ... to here; the legend to the right of it
constexpr double kLegenda = 580;
constexpr double kVyskaGrafu = 170;    // plot area of one panel
constexpr double kHorePanelu = 44;     // panel top to plot area (panel title above)
constexpr double kVyskaPanelu = kHorePanelu + kVyskaGrafu + 30;  // with the x labels below
constexpr double kNadpis = 28;         // the chart's title above the first panel

const char* const kFarby[] = {"#1f5fa8", "#c0282d", "#2a8c3c", "#7b3fa0", "#d97a00",
                              "#7a5230", "#d4449c", "#138a8a", "#555555", "#8a8a00"};
const char* const kCiarkovanie[] = {"", "8 4", "3 3", "10 3 3 3"};

QString n1(double x) { return QString::number(x, 'f', 1); }

// A round step of about a fifth of the range: 1, 2 or 5 times a power of ten.
double okruhlyKrok(double rozsah) {
  const double hrubo = rozsah / 5;
  const double rad = std::pow(10.0, std::floor(std::log10(hrubo)));
  const double m = hrubo / rad;
  return (m <= 1 ? 1 : m <= 2 ? 2 : m <= 5 ? 5 : 10) * rad;
}

struct Stupnica {
  double od = 0, po = 1, krok = 0.2;
};

Stupnica stupnica(double mn, double mx) {
  if (mn > mx) return {};
  if (mn == mx) {
    const double okraj = mn == 0 ? 1 : std::fabs(mn) * 0.1;
    mn -= okraj;
    mx += okraj;
  }
  Stupnica s;
  s.krok = okruhlyKrok(mx - mn);
  s.od = std::floor(mn / s.krok) * s.krok;
  s.po = std::ceil(mx / s.krok) * s.krok;
  return s;
}

QString popisOsi(double v, double krok) {
  if (std::fabs(v) < krok * 1e-9) v = 0;  // no "-0" or 1e-17 at the zero line
  return QString::number(v, 'g', 6);
}

struct Panel {
  Velicina velicina;
  QString nadpis;
  std::vector<StlpecHodnot> ciary;
};

}  // namespace

QString grafMerani(const DokumentSchemy& d, const Merania& m) {
  const int n = m.pocet();
  if (n < 2) return {};
  std::vector<Panel> panely = {{Velicina::Napatie, QCoreApplication::translate("Vystupy", "Napätie [V]"), {}},
                               {Velicina::Prud, QCoreApplication::translate("Vystupy", "Prúd [A]"), {}},
                               {Velicina::Vykon, QCoreApplication::translate("Vystupy", "Výkon [W]"), {}}};
  for (const auto& s : stlpceHodnot(d))
    if (s.merac)
      for (auto& p : panely)
        if (p.velicina == s.velicina) p.ciary.push_back(s);
  std::erase_if(panely, [](const Panel& p) { return p.ciary.empty(); });
  if (panely.empty()) return {};

  const double vyska = kNadpis + kVyskaPanelu * double(panely.size()) + 24;
  const QString nadpis = escapujHtml(QCoreApplication::translate("Vystupy", "Priebeh nameraných hodnôt"));
  QString svg = QStringLiteral(
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\" "
                    "font-family=\"DejaVu Sans, Arial, sans-serif\" font-size=\"12\">"
                    "<title>%4</title>"
                    "<rect x=\"0\" y=\"0\" width=\"%1\" height=\"%2\" fill=\"#ffffff\"/>"
                    "<text x=\"%3\" y=\"18\" font-size=\"14\" font-weight=\"bold\">%4</text>")
                    .arg(n1(kSirka), n1(vyska), n1(kVlavo), nadpis);
  auto xMerania = [&](int k) { return kVlavo + (kVpravo - kVlavo) * (k - 1) / (n - 1); };
  int poradie = 0;  // colour and dash pattern run on across the panels
  for (size_t i = 0; i < panely.size(); ++i) {
    const Panel& p = panely[i];
    const double hore = kNadpis + kVyskaPanelu * double(i) + kHorePanelu;
    const double dole = hore + kVyskaGrafu;
    double mn = INFINITY, mx = -INFINITY;
    for (const auto& s : p.ciary)
      for (int k = 1; k <= n; ++k)
        if (const auto v = cisloHodnoty(hodnotaStlpca(s, m.ulozena(k)))) {
          mn = std::min(mn, *v);
          mx = std::max(mx, *v);
        }
    const Stupnica st = stupnica(mn, mx);
    auto yHodnoty = [&](double v) { return dole - (v - st.od) / (st.po - st.od) * kVyskaGrafu; };

    svg += QStringLiteral("<g class=\"panel\"><text x=\"%1\" y=\"%2\" font-weight=\"bold\">%3</text>")
               .arg(n1(kVlavo), n1(hore - 12), escapujHtml(p.nadpis));
    // Scale: grid lines and their values.
    const int krokov = int(std::lround((st.po - st.od) / st.krok));
    for (int j = 0; j <= krokov; ++j) {
      const double v = st.od + j * st.krok;
      const double y = yHodnoty(v);
      svg += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%2\" stroke=\"#c8c8c8\" stroke-width=\"1\"/>"
                            "<text x=\"%4\" y=\"%5\" text-anchor=\"end\">%6</text>")
                 .arg(n1(kVlavo), n1(y), n1(kVpravo), n1(kVlavo - 6), n1(y + 4), popisOsi(v, st.krok));
    }
    for (int k = 1; k <= n; ++k)
      svg += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%1\" y2=\"%3\" stroke=\"#000000\" stroke-width=\"1\"/>"
                            "<text x=\"%1\" y=\"%4\" text-anchor=\"middle\">%5</text>")
                 .arg(n1(xMerania(k)), n1(dole), n1(dole + 4), n1(dole + 17), QString::number(k));
    svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"none\" stroke=\"#000000\" "
                          "stroke-width=\"1\"/>")
               .arg(n1(kVlavo), n1(hore), n1(kVpravo - kVlavo), n1(kVyskaGrafu));

    // One line per meter; a reading that is no number ("OVL", empty) breaks the line there.
    for (size_t l = 0; l < p.ciary.size(); ++l, ++poradie) {
      const StlpecHodnot& s = p.ciary[l];
      const QString farba = QLatin1String(kFarby[poradie % std::size(kFarby)]);
      // Ten colours and four dash patterns: lines stay apart also on a black-and-white print.
      const QString ciarky = QLatin1String(kCiarkovanie[poradie % std::size(kCiarkovanie)]);
      const QString styl = QStringLiteral("fill=\"none\" stroke=\"%1\" stroke-width=\"2\"").arg(farba) +
                           (ciarky.isEmpty() ? QString() : QStringLiteral(" stroke-dasharray=\"%1\"").arg(ciarky));
      svg += QStringLiteral("<g id=\"merac-%1\">").arg(s.idPrvku);
      QStringList usek, body;
      auto ukonciUsek = [&] {
        if (usek.size() > 1)
          svg += QStringLiteral("<polyline %1 points=\"%2\"/>").arg(styl, usek.join(QLatin1Char(' ')));
        usek.clear();
      };
      for (int k = 1; k <= n; ++k) {
        const auto v = cisloHodnoty(hodnotaStlpca(s, m.ulozena(k)));
        if (!v) {
          ukonciUsek();
          continue;
        }
        const QString x = n1(xMerania(k)), y = n1(yHodnoty(*v));
        usek.push_back(x + QLatin1Char(',') + y);
        body.push_back(QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"3\" fill=\"%3\"/>").arg(x, y, farba));
      }
      ukonciUsek();
      svg += body.join(QString()) + QStringLiteral("</g>");
      // Legend entry: a sample of the line and the designation with its unit.
      const double yl = hore + 8 + 18 * double(l);
      svg += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%2\" %4/>"
                            "<circle cx=\"%5\" cy=\"%2\" r=\"3\" fill=\"%6\"/>"
                            "<text x=\"%7\" y=\"%8\">%9</text>")
                 .arg(n1(kLegenda), n1(yl), n1(kLegenda + 28), styl, n1(kLegenda + 14), farba, n1(kLegenda + 34),
                      n1(yl + 4), escapujHtml(s.hlavicka));
    }
    svg += QStringLiteral("</g>");
  }
  svg += QStringLiteral("<text x=\"%1\" y=\"%2\" text-anchor=\"middle\">%3</text>")
             .arg(n1((kVlavo + kVpravo) / 2), n1(vyska - 8),
                  escapujHtml(QCoreApplication::translate("Vystupy", "Číslo merania")));
  svg += QStringLiteral("</svg>");
  return QStringLiteral("<div class=\"graf\">") + svg + QStringLiteral("</div>");
}

}  // namespace orb
