/*
 * Turns the document's placement list into nets and answers questions from them: which cells share
 * a net, how the schema reads in words, and what is wired suspiciously. Each of these builds the
 * nets afresh through sieteSchemy, so no result is kept between calls and none can lag behind the
 * document. Placements are tied together by list position, which counts from 0 while the
 * document's slots count from 1. Descriptions and findings are both put into list order by that
 * position.
 */
#include "schema/zapojenie.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <map>
#include <set>

#include "schema/katalog.h"
#include "schema/rastergen.h"
#include "schema/schema.h"
#include "shared/cvars.h"
#include "siete/typy.h"

namespace orb {

namespace {

using siete::jeAmpermeter;
using siete::jeVoltmeter;
using siete::jeZdroj;

QString riadokStlpec(int bunka) {
  return QCoreApplication::translate("Zapojenie", "riadok %1, stĺpec %2")
      .arg(siete::riadokBunky(bunka) + 1)
      .arg(siete::stlpecBunky(bunka) + 1);
}

QString opisBunky(int bunka) {
  return QCoreApplication::translate("Zapojenie", "bunka %1, ").arg(bunka) + riadokStlpec(bunka);
}

QString nazovStrany(int strana) {
  switch (strana) {
    case siete::N: return QCoreApplication::translate("Zapojenie", "hore");
    case siete::E: return QCoreApplication::translate("Zapojenie", "vpravo");
    case siete::S: return QCoreApplication::translate("Zapojenie", "dole");
    default: return QCoreApplication::translate("Zapojenie", "vľavo");
  }
}

QString oznacenie(const DokumentSchemy& d, int id) {
  // Connectors are tried first, and the catalogue is indexed only with an id that jeKatalogovy
  // accepts. An element without a designation is shown by its number.
  if (const Konektor* k = konektor(id))
    return QCoreApplication::translate("Zapojenie", "Spoj %1").arg(QLatin1String(k->nazov));
  const QString o = jeKatalogovy(id) ? d.katalog()[id].oznacenie : QString();
  return o.isEmpty() ? QCoreApplication::translate("Zapojenie", "Prvok %1").arg(id) : o;
}

// The type's name as the panel shows it, or its code before the names are known.
QString druhPrvku(const DokumentSchemy& d, const std::string& typ) {
  const QString kod = QString::fromStdString(typ);
  const int t = indexTypu(kod);
  if (t >= 0 && !d.nazvyTypov()[t].isEmpty()) return d.nazvyTypov()[t];
  return kod;
}

// The side of `bunka` on which the edge midpoint `bod` lies.
int stranaVBunke(int bunka, int bod) {
  // The loop relies on the sides being consecutive values from N to W. The midpoint must belong to
  // the given cell: one that does not match any side is reported as N.
  for (int s = siete::N; s <= siete::W; ++s)
    if (siete::bodHrany(bunka, s) == bod) return s;
  return siete::N;
}

}  // namespace

siete::Siete sieteSchemy(const DokumentSchemy& d) {
  const Katalog& k = d.katalog();
  std::vector<siete::Umiestnenie> miesta;
  // The clamp keeps the loop inside the slot array whatever count the document reports.
  const int n = std::clamp(d.pocet(), 0, kPocetBuniek);
  miesta.reserve(n);
  const Schema& sloty = d.sloty();
  // Slot i lands at position i - 1, so a position coming back from the nets needs 1 added before
  // it is used as a slot number.
  for (int i = 1; i <= n; ++i) miesta.push_back({sloty[i].bunka, sloty[i].idPrvku, sloty[i].orientacia});
  return siete::postavSiete(miesta, [&k](int id) { return k[id].typ.toStdString(); });
}

std::vector<int> bunkySieti(const DokumentSchemy& d, int bunka) {
  if (!siete::jeNaMriezke(bunka)) return {};
  const int o = d.raster()[bunka];
  if (o == 0) return {};
  siete::Siete s = sieteSchemy(d);
  // The first pass collects the nets of the chosen placement, the second the cells that touch any
  // of them. One point stands for a whole group, since the points of a group are joined.
  std::set<int> hladane;
  if (siete::jeSpojka(o)) {
    for (const auto& k : s.spojky)
      if (k.bunka == bunka)
        for (const auto& skupina : k.skupiny) hladane.insert(s.uzol(skupina[0]));
  } else {
    for (const auto& p : s.prvky)
      if (p.id == o)
        for (int i = 0; i < p.pocet; ++i) hladane.insert(s.uzol(p.svorky[p.pouzite[i]]));
  }
  // The set removes cells met more than once and yields the ascending order.
  std::set<int> bunky;
  for (const auto& k : s.spojky)
    for (const auto& skupina : k.skupiny)
      if (hladane.count(s.uzol(skupina[0]))) bunky.insert(k.bunka);
  for (const auto& p : s.prvky)
    for (int i = 0; i < p.pocet; ++i)
      if (hladane.count(s.uzol(p.svorky[p.pouzite[i]]))) bunky.insert(siete::bunkaSvorky(p.bunka, p.orientacia, p.pouzite[i]));
  return {bunky.begin(), bunky.end()};
}

namespace {

// The lines by list position (a connector off the grid has none).
std::map<int, QString> riadkyPopisu(const DokumentSchemy& d) {
  siete::Siete s = sieteSchemy(d);
  // Every element terminal by its net, so that each terminal can name the others on its net.
  struct Svorka {
    int uzol;
    int index;  // the element's list position
    QString text;
  };
  std::vector<Svorka> svorky;
  for (const auto& p : s.prvky)
    for (int i = 0; i < p.pocet; ++i)
      svorky.push_back(
          {s.uzol(p.svorky[p.pouzite[i]]), p.index,
           QCoreApplication::translate("Zapojenie", "%1 svorka %2").arg(oznacenie(d, p.id)).arg(p.pouzite[i] + 1)});
  auto naUzle = [&](int uzol, int okrem) {
    QStringList kto;
    // Terminals are left out by list position, which drops all those of the asking element.
    // Connectors pass -1, which no position equals, so nothing is left out for them.
    for (const Svorka& v : svorky)
      if (v.uzol == uzol && v.index != okrem) kto << v.text;
    return kto;
  };

  // Elements, connectors and left-out placements are handled in three separate loops; keying by
  // position merges their lines back into list order.
  std::map<int, QString> riadky;  // list position, line
  for (const auto& p : s.prvky) {
    QString r = QCoreApplication::translate("Zapojenie", "%1 (%2), %3, orientácia %4 (%5)")
                    .arg(oznacenie(d, p.id), druhPrvku(d, p.typ), riadokStlpec(p.bunka))
                    .arg(p.orientacia)
                    .arg(siete::jeVodorovna(p.orientacia) ? QCoreApplication::translate("Zapojenie", "vodorovne")
                                                          : QCoreApplication::translate("Zapojenie", "zvislo"));
    for (int i = 0; i < p.pocet; ++i) {
      const int t = p.pouzite[i];
      const int bod = p.svorky[t];
      // The side is named relative to the terminal's own cell. Taken against the anchor cell, a
      // terminal in another cell could match no side and be called the top one.
      const int b = siete::bunkaSvorky(p.bunka, p.orientacia, t);
      const QStringList kto = naUzle(s.uzol(bod), p.index);
      r += QCoreApplication::translate("Zapojenie", "; svorka %1 (%2): %3")
               .arg(t + 1)
               .arg(nazovStrany(stranaVBunke(b, bod)), kto.isEmpty()
                                                           ? QCoreApplication::translate("Zapojenie", "nepripojená")
                                                           : kto.join(QStringLiteral(", ")));
    }
    riadky[p.index] = r;
  }
  for (const auto& k : s.spojky) {
    QString r = QCoreApplication::translate("Zapojenie", "%1, %2, orientácia %3")
                    .arg(oznacenie(d, k.id), riadokStlpec(k.bunka))
                    .arg(k.orientacia);
    QStringList uzly;
    for (const auto& skupina : k.skupiny) {
      const QStringList kto = naUzle(s.uzol(skupina[0]), -1);
      uzly << (kto.isEmpty() ? QCoreApplication::translate("Zapojenie", "nevedie k prvku")
                             : kto.join(QStringLiteral(", ")));
    }
    // More than one group means wires that cross without touching, so their nodes are listed
    // apart, separated by " | ". A single group has one entry, which is why the empty joiner is
    // enough.
    r += k.skupiny.size() > 1 ? QCoreApplication::translate("Zapojenie", "; kríži navzájom neprepojené vodiče: ") +
                                    uzly.join(QStringLiteral(" | "))
                              : QCoreApplication::translate("Zapojenie", "; spája: ") + uzly.join(QString());
    riadky[k.index] = r;
  }
  // What the nets leave out still stands in the list: say where it is.
  for (const auto& vynechane : s.vynechane) {
    const int index = vynechane.first;
    // The position counts from 0 and the slots from 1: position 0 is slot 1.
    const umiestnenie& u = d.sloty()[index + 1];
    const QString kde = siete::jeNaMriezke(u.bunka) ? riadokStlpec(u.bunka) : QCoreApplication::translate("Zapojenie", "mimo mriežky");
    riadky[index] = QCoreApplication::translate("Zapojenie", "%1, %2, orientácia %3; nie je súčasťou zapojenia")
                        .arg(oznacenie(d, u.idPrvku), kde)
                        .arg(u.orientacia);
  }
  return riadky;
}

}  // namespace

std::vector<QString> popisUmiestneni(const DokumentSchemy& d) {
  std::vector<QString> v;
  // Positions without a line are passed over, so an index into the result is not necessarily a
  // list position. The strings can be moved out because the map is a temporary that lasts for the
  // loop.
  for (auto& [index, r] : riadkyPopisu(d)) v.push_back(std::move(r));
  return v;
}

QString popisZapojenia(const DokumentSchemy& d) {
  const std::vector<QString> r = popisUmiestneni(d);
  if (r.empty()) return QCoreApplication::translate("Zapojenie", "Schéma je prázdna.");
  QString t = QCoreApplication::translate("Zapojenie", "Prvkov a spojov v schéme: %1\n").arg(r.size());
  for (const QString& x : r) t += x + QLatin1Char('\n');
  return t;
}

QString popisBunky(const DokumentSchemy& d, int bunka) {
  if (!siete::jeNaMriezke(bunka)) return {};
  const int o = d.raster()[bunka];
  const QString kde = riadokStlpec(bunka);
  if (o == 0) return kde + QCoreApplication::translate("Zapojenie", ": voľná");
  // The covering placement: the element itself, or the last connector anchored here.
  int index = -1;
  const int n = std::clamp(d.pocet(), 0, kPocetBuniek);
  for (int i = 1; i <= n; ++i) {
    const umiestnenie& u = d.sloty()[i];
    // An element is found by its id alone, because the cell asked about may be one it covers and
    // not its anchor. The same connector id can stand in many cells, so there the anchor must
    // match as well. The loop runs to the end so that the last match wins.
    if (u.idPrvku == o && (siete::jeSpojka(o) ? u.bunka == bunka : true)) index = i - 1;
  }
  const std::map<int, QString> r = riadkyPopisu(d);
  const auto riadok = r.find(index);
  // When the position has no line, at least the designation is shown.
  return kde + QStringLiteral(": ") + (riadok != r.end() ? riadok->second : oznacenie(d, o));
}

std::vector<Nalez> kontrolaZapojenia(const DokumentSchemy& d, const std::optional<std::vector<int>>& povolene) {
  siete::Siete s = sieteSchemy(d);
  // How many terminals and connector ends touch each edge midpoint: one alone leads nowhere.
  std::vector<int> dotyky(siete::kBodyHran, 0);
  for (const auto& p : s.prvky)
    for (int i = 0; i < p.pocet; ++i) ++dotyky[p.svorky[p.pouzite[i]]];
  for (const auto& k : s.spojky)
    for (const auto& skupina : k.skupiny)
      for (int bod : skupina) ++dotyky[bod];

  // The checks run by kind and not by placement, so each finding carries its list position for the
  // sort at the end.
  std::vector<std::pair<int, Nalez>> nalezy;  // list position, finding
  auto pridaj = [&](int index, Nalez::Druh druh, int bunka, int id, const QString& text) {
    nalezy.push_back({index, Nalez{druh, bunka, id, text}});
  };
  auto uzol = [&](const siete::PrvokSiete& p, int i) { return s.uzol(p.svorky[p.pouzite[i]]); };

  for (const auto& k : s.spojky)
    for (const auto& skupina : k.skupiny)
      for (int bod : skupina)
        if (dotyky[bod] == 1)
          pridaj(k.index, Nalez::VolnyKoniec, k.bunka, k.id,
                 QCoreApplication::translate("Zapojenie", "%1 (%2): koniec %3 nevedie nikam")
                     .arg(oznacenie(d, k.id), opisBunky(k.bunka), nazovStrany(stranaVBunke(k.bunka, bod))));

  for (const auto& p : s.prvky) {
    const QString meno = oznacenie(d, p.id);
    for (int i = 0; i < p.pocet; ++i) {
      const int bod = p.svorky[p.pouzite[i]];
      // This looks at direct contact, not at nets: a terminal wired to a connector that ends in
      // the open is not reported here, but the connector's loose end is.
      if (dotyky[bod] != 1) continue;
      const int b = siete::bunkaSvorky(p.bunka, p.orientacia, p.pouzite[i]);
      pridaj(p.index, Nalez::NepripojenaSvorka, p.bunka, p.id,
             QCoreApplication::translate("Zapojenie", "%1 (%2): svorka %3 nie je nikam pripojená")
                 .arg(meno, opisBunky(b), nazovStrany(stranaVBunke(b, bod))));
    }
    // Starts false for an element with fewer than two terminals, which could otherwise count as
    // shorted with nothing to compare.
    bool jedenUzol = p.pocet >= 2;
    for (int i = 1; i < p.pocet; ++i) jedenUzol = jedenUzol && uzol(p, i) == uzol(p, 0);
    if (jedenUzol) {
      if (jeZdroj(p.typ))
        pridaj(p.index, Nalez::SkratZdroja, p.bunka, p.id,
               QCoreApplication::translate("Zapojenie", "%1 (%2): svorky zdroja sú spojené nakrátko")
                   .arg(meno, opisBunky(p.bunka)));
      else
        pridaj(p.index, Nalez::SkratPrvku, p.bunka, p.id,
               QCoreApplication::translate("Zapojenie", "%1 (%2): všetky svorky sú spojené do jedného uzla")
                   .arg(meno, opisBunky(p.bunka)));
      // A shorted element gets no meter findings on top. For an element with two terminals this
      // also means that a and b differ below.
      continue;
    }
    const int a = uzol(p, 0), b = uzol(p, 1);
    if (jeAmpermeter(p.typ)) {
      for (const auto& z : s.prvky) {
        if (!jeZdroj(z.typ)) continue;
        const int c = uzol(z, 0), e = uzol(z, 1);
        // Polarity does not matter: an ammeter on nets 3 and 7 matches a source on 3 and 7 or on 7
        // and 3. A shorted source is passed over, and each source matched gives its own finding.
        if (c != e && ((a == c && b == e) || (a == e && b == c)))
          pridaj(p.index, Nalez::AmpermeterNaZdroji, p.bunka, p.id,
                 QCoreApplication::translate("Zapojenie", "%1 (%2): ampérmeter je zapojený priamo na svorky zdroja %3")
                     .arg(meno, opisBunky(p.bunka), oznacenie(d, z.id)));
      }
    }
    if (jeVoltmeter(p.typ)) {
      // In series: on one of its nets the voltmeter meets a single terminal of one other
      // element, and that element does not also reach the voltmeter's other net (then the
      // voltmeter would be across it). That element's current has no other path.
      for (int strana = 0; strana < 2; ++strana) {
        // Both ends of the voltmeter are tried in turn. With a resistor on nets 1 and 2 and the
        // voltmeter on 2 and 3, net 2 holds one foreign terminal and the resistor does not reach
        // net 3, so the voltmeter is in series. With the voltmeter on 1 and 2 the resistor reaches
        // both nets, and that is the normal way to measure.
        const int tu = strana == 0 ? a : b, tam = strana == 0 ? b : a;
        const siete::PrvokSiete* jediny = nullptr;
        int pocet = 0;
        for (const auto& q : s.prvky) {
          if (&q == &p) continue;
          for (int i = 0; i < q.pocet; ++i)
            if (uzol(q, i) == tu) {
              // Terminals are counted, not elements, so two terminals of the same element on this
              // net already rule the case out. The pointer is used only when the count is exactly
              // 1.
              ++pocet;
              jediny = &q;
            }
        }
        if (pocet != 1) continue;
        bool naprieci = false;
        for (int i = 0; i < jediny->pocet; ++i) naprieci = naprieci || uzol(*jediny, i) == tam;
        if (naprieci) continue;
        pridaj(p.index, Nalez::VoltmeterVSerii, p.bunka, p.id,
               QCoreApplication::translate("Zapojenie", "%1 (%2): voltmeter je zapojený do série s prvkom %3")
                   .arg(meno, opisBunky(p.bunka), oznacenie(d, jediny->id)));
        // One finding per voltmeter, even when both of its ends qualify.
        break;
      }
    }
  }
  // An empty list is not the same as none: it makes every placed catalogue element a finding.
  if (povolene) {
    const int n = std::clamp(d.pocet(), 0, kPocetBuniek);
    // Goes through the slots and not the nets, so elements that the net builder left out are
    // checked too. Connectors are skipped by the catalogue test.
    for (int i = 1; i <= n; ++i) {
      const umiestnenie& p = d.sloty()[i];
      if (!jeKatalogovy(p.idPrvku) || std::ranges::find(*povolene, p.idPrvku) != povolene->end()) continue;
      pridaj(i - 1, Nalez::NepovolenyPrvok, p.bunka, p.idPrvku,
             QCoreApplication::translate("Zapojenie", "%1 (%2): úloha tento prvok nepovoľuje")
                 .arg(oznacenie(d, p.idPrvku), opisBunky(p.bunka)));
    }
  }
  // The sort must be stable: findings of one placement keep the order of the checks, such as a
  // loose terminal before a disallowed element.
  std::stable_sort(nalezy.begin(), nalezy.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  std::vector<Nalez> vysledok;
  vysledok.reserve(nalezy.size());
  for (auto& [index, n] : nalezy) vysledok.push_back(std::move(n));
  return vysledok;
}

}  // namespace orb
