/*
 * Turns the placed parts into the lines of a SPICE circuit and records where each source's and
 * meter's reading will be found in the results. The placements first become nodes and elements;
 * every separate circuit then gets a ground node, and only after that are the other nodes named,
 * on first use. One pass over the elements writes their lines and fills the sources and meters by
 * slot. Parts that cannot be simulated are left out with a note for the user.
 */
#include "obvod.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "siete/siete.h"
#include "siete/sloty.h"
#include "siete/typy.h"
#include "velicina.h"

namespace lab::sim {
namespace {

// A voltmeter's input resistance and a wattmeter's voltage path: a digital meter's 10 MOhm.
constexpr double kVstupnyOdpor = 10e6;

std::string cislo(double x) {
  char buf[40];
  // Nine significant digits, with an exponent where that is shorter; the longest such text is far
  // below 40 characters.
  std::snprintf(buf, sizeof buf, "%.9g", x);
  return buf;
}

using Prvok = siete::PrvokSiete;

}  // namespace

Obvod postavObvod(const Katalog& katalog, const std::vector<Umiestnenie>& schema,
                  const std::array<double, 6>& napatia, const std::array<bool, 6>& vypnute,
                  const Modely& modely) {
  Obvod o;
  std::vector<siete::Umiestnenie> miesta;
  miesta.reserve(schema.size());
  for (const Umiestnenie& u : schema) miesta.push_back({u.bunka, u.id, u.orientacia});
  siete::Siete s = siete::postavSiete(miesta, [&](int id) {
    auto it = katalog.find(id);
    return it == katalog.end() ? std::string() : it->second.typ;
  });
  for (const auto& [index, dovod] : s.vynechane) {
    const int id = schema[index].id;
    // Handled before the switch, since katalog.at would throw for an id the catalogue does not
    // have.
    if (dovod == siete::Vynechanie::NeznamyPrvok) {
      o.poznamky.push_back("neznámy prvok " + std::to_string(id) + " vynechaný");
      continue;
    }
    const PolozkaKatalogu& k = katalog.at(id);
    switch (dovod) {
      case siete::Vynechanie::MimoMriezky: o.poznamky.push_back("prvok " + k.oznacenie + " mimo mriežky vynechaný"); break;
      case siete::Vynechanie::NeznamyTyp:
        o.poznamky.push_back("prvok " + k.oznacenie + " typu " + k.typ + " sa nesimuluje");
        break;
      default: o.poznamky.push_back("prvok " + k.oznacenie + " umiestnený dvakrát, druhý vynechaný"); break;
    }
  }
  siete::Zjednotenie& uzly = s.uzly;
  const std::vector<Prvok>& prvky = s.prvky;
  if (prvky.empty()) return o;
  o.prazdny = false;

  // Parts that touch each other form one circuit; each gets its own reference node, the
  // minus terminal of its first source (else any of its nodes). Tying every part to ground at
  // a single node changes no current.
  siete::Zjednotenie casti = uzly;
  // `casti` is a copy of `uzly`, so joining the terminals of each element merges whole circuits
  // there while `uzly` still tells the nodes apart.
  for (const Prvok& p : prvky)
    for (int i = 1; i < p.pocet; ++i) casti.spoj(p.svorky[p.pouzite[0]], p.svorky[p.pouzite[i]]);
  std::map<int, int> referencia;  // part -> node root
  // try_emplace keeps the first entry, so the first source of a circuit decides its ground, and
  // the second loop adds only circuits without a source.
  for (const Prvok& p : prvky)
    if (siete::jeZdroj(p.typ))
      referencia.try_emplace(casti.najdi(p.svorky[1]), uzly.najdi(p.svorky[1]));
  for (const Prvok& p : prvky)
    referencia.try_emplace(casti.najdi(p.svorky[0]), uzly.najdi(p.svorky[0]));

  std::map<int, std::string> mena;
  // Ground names are entered before uzol() is first called, otherwise a reference node could get
  // an ordinary name.
  for (const auto& [cast, uzol] : referencia) mena[uzol] = "0";
  auto uzol = [&](int hrana) -> std::string {
    int r = uzly.najdi(hrana);
    auto [it, nove] = mena.try_emplace(r, "");
    // The map already counts the new node and never shrinks, so names are unique. With one ground
    // node the first other node is n2.
    if (nove) it->second = "n" + std::to_string(mena.size());
    return it->second;
  };
  // Ground has no voltage vector of its own; an empty string stands for it.
  auto vektor = [&](const std::string& meno) { return meno == "0" ? std::string() : "v(" + meno + ")"; };
  auto napatie = [&](int h1, int h2) {
    Velicina v;
    std::string a = uzol(h1), b = uzol(h2);
    v.plus = vektor(a);
    v.minus = vektor(b);
    v.nula = a == b;
    return v;
  };

  for (const Prvok& p : prvky) {
    const PolozkaKatalogu& k = katalog.at(p.id);
    const std::string& typ = k.typ;
    const std::string id = std::to_string(k.id);
    std::string t1 = uzol(p.svorky[0]), t2 = uzol(p.svorky[1]);
    std::string t3 = uzol(p.svorky[2]), t4 = uzol(p.svorky[3]);
    auto rozsah = [&](Meradlo& m) {
      m.umiestnene = true;
      // A meter without a positive value in the catalogue still counts as placed and keeps its
      // default range.
      if (auto r = hodnotaSJednotkou(k.hodnota, k.jednotka); r && *r > 0) {
        m.rozsah = *r;
        m.jednotkaRozsahu = zakladnaJednotka(k.jednotka);
      }
    };
    // A zero-volt source carrying a meter's current; a meter shorted by a wire reads zero.
    auto prudovaCesta = [&](Velicina& i) {
      if (t1 == t2) {
        i.nula = true;
        return;
      }
      o.riadky.push_back("v" + id + " " + t1 + " " + t2 + " dc 0");
      // The simulator's name for the current through a voltage source, positive when it flows from
      // the first node through the source to the second.
      i.vetva = "v" + id + "#branch";
    };
    auto model = [&](const char* vseobecny) {
      std::string meno;
      // Model names are looked up in lower case: "1N4007" is sought as "1n4007", and the general
      // model serves when it is not known.
      for (char c : k.hodnota) meno += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      return modely.mena.count(meno) ? meno : std::string(vseobecny);
    };
    auto hodnota = [&]() -> double {
      auto h = hodnotaSJednotkou(k.hodnota, k.jednotka);
      // Zero tells the caller to write no line for the part, hence the h > 0 tests below.
      if (!h || *h <= 0) {
        o.poznamky.push_back("prvok " + k.oznacenie + " bez platnej hodnoty vynechaný");
        return 0;
      }
      return *h;
    };

    const siete::Typ* typPrvku = siete::typ(typ);
    if (typPrvku && typPrvku->druh == siete::Druh::Polovodic) o.nelinearny = true;
    // The slot the element fills, if it is the group's.
    const siete::Slot* slot = siete::slot(k.id);
    // Slots count from 1 and the arrays from 0; -1 means the element fills no slot of this group.
    auto vSkupine = [&](siete::Skupina g) { return slot && slot->skupina == g ? slot->index - 1 : -1; };

    if (siete::jeZdroj(typ)) {
      bool ac = typPrvku->striedavy;
      // An AC source fills only an AC source's slot, a DC source only a DC source's.
      int index = slot && slot->striedavy == ac ? vSkupine(siete::Skupina::Zdroj) : -1;
      // A source without a matching slot stays at 0 V but its line is still written, so it joins
      // its two nodes like a wire.
      double u = 0;
      if (index >= 0) {
        Zdroj& z = o.zdroje[index];
        z.umiestneny = true;
        z.striedavy = ac;
        z.vypnuty = vypnute[index];
        z.hodnota = std::isnan(napatia[index]) ? 0 : napatia[index];
        // A switched-off source keeps its wished value in `z` while the circuit gets 0 V, and its
        // current can still be read.
        u = z.vypnuty ? 0 : z.hodnota;
        z.prud.vetva = "v" + id + "#branch";
      }
      std::string riadok = "v" + id + " " + t1 + " " + t2;
      if (ac) {
        // The wished value is effective (RMS), SPICE takes the peak: 230 V becomes about 325.27 V.
        double amplituda = u * std::sqrt(2.0);
        // The phase in degrees: L1 leads L2 by 120° and L3 by 240° (sequence L1 L2 L3).
        const double fazy[3] = {0, -120, 120};
        double faza = modely.trojfazovo && index >= 3 ? fazy[index - 3] : 0;
        // The line serves both an AC analysis and a transient one. For 10 V in slot index 4 of a
        // three-phase circuit it reads "dc 0 ac 14.1421356 -120 sin(0 14.1421356 50 0 0 -120)";
        // the two zeros before the phase are delay and damping.
        riadok += " dc 0 ac " + cislo(amplituda);
        if (faza != 0) riadok += " " + cislo(faza);
        riadok += " sin(0 " + cislo(amplituda) + " 50";
        if (faza != 0) riadok += " 0 0 " + cislo(faza);
        riadok += ")";
        // A circuit whose AC sources are all off or at zero is not marked as alternating.
        if (u != 0) o.striedavy = true;
      } else {
        riadok += " dc " + cislo(u);
      }
      o.riadky.push_back(riadok);
    } else if (siete::jeVoltmeter(typ)) {
      Meradlo m;
      rozsah(m);
      m.striedave = typPrvku->striedavy;
      m.u = napatie(p.svorky[0], p.svorky[1]);
      if (!m.u.nula) o.riadky.push_back("r" + id + " " + t1 + " " + t2 + " " + cislo(kVstupnyOdpor));
      if (int i = vSkupine(siete::Skupina::Voltmeter); i >= 0) o.voltmetre[i] = m;
    } else if (siete::jeAmpermeter(typ)) {
      Meradlo m;
      rozsah(m);
      m.striedave = typPrvku->striedavy;
      prudovaCesta(m.i);
      if (int i = vSkupine(siete::Skupina::Ampermeter); i >= 0) o.ampermetre[i] = m;
    } else if (siete::jeWattmeter(typ)) {
      Meradlo m;
      rozsah(m);
      prudovaCesta(m.i);
      // The current path runs between the first two terminals and the voltage is taken from the
      // second to the fourth; the third is not used.
      m.u = napatie(p.svorky[1], p.svorky[3]);
      if (!m.u.nula) o.riadky.push_back("r" + id + " " + t2 + " " + t4 + " " + cislo(kVstupnyOdpor));
      if (int i = vSkupine(siete::Skupina::Wattmeter); i >= 0) o.watmetre[i] = m;
      if (int i = vSkupine(siete::Skupina::AnalogovyWattmeter); i >= 0) o.analogoveWatmetre[i] = m;
    } else if (typ == "L" && modely.odporVinutia.count(k.oznacenie)) {
      // A real coil: its inductance in series with the resistance of its winding.
      if (double h = hodnota(); h > 0) {
        // The inner node, "l7w" for id 7, starts with a letter that uzol() does not use, so it
        // cannot meet another node's name.
        o.riadky.push_back("l" + id + " " + t1 + " l" + id + "w " + cislo(h));
        o.riadky.push_back("r" + id + "w l" + id + "w " + t2 + " " + cislo(modely.odporVinutia.at(k.oznacenie)));
      }
    } else if (typ == "R" || typ == "L" || typ == "C") {
      if (double h = hodnota(); h > 0)
        o.riadky.push_back(std::string(1, static_cast<char>(std::tolower(typ[0]))) + id + " " + t1 + " " +
                           t2 + " " + cislo(h));
    } else if (typ == "Pot") {
      // Wiper at the middle: two halves of the track.
      if (double h = hodnota(); h > 0) {
        // A track of 1000 Ohm gives two resistors of 500 Ohm that meet at the third terminal.
        o.riadky.push_back("r" + id + "a " + t1 + " " + t3 + " " + cislo(h / 2));
        o.riadky.push_back("r" + id + "b " + t3 + " " + t2 + " " + cislo(h / 2));
      }
    } else if (typ == "Z") {
      // Three equal impedances from the phases to the star point; the unit says what they are.
      std::string z = zakladnaJednotka(k.jednotka);
      // SPICE reads the kind of an element from the first letter of its line. A unit other than H
      // or F counts as resistance.
      char druh = z == "H" ? 'l' : z == "F" ? 'c' : 'r';
      if (double h = hodnota(); h > 0) {
        const std::string faza[3] = {t1, t2, t3};
        for (int f = 0; f < 3; ++f)
          o.riadky.push_back(std::string(1, druh) + id + "f" + std::to_string(f + 1) + " " + faza[f] + " " +
                             t4 + " " + cislo(h));
      }
    } else if (typ == "D") {
      o.riadky.push_back("d" + id + " " + t1 + " " + t2 + " " + model("orb_dioda"));
    } else if (typ == "TranNPN" || typ == "TranPNP") {
      // SPICE expects collector, base, emitter, so the base is the third terminal and the emitter
      // the second.
      o.riadky.push_back("q" + id + " " + t1 + " " + t3 + " " + t2 + " " + model(typ == "TranNPN" ? "orb_npn" : "orb_pnp"));
    } else if (typ == "Tyr" || typ == "Triak") {
      // An "x" line calls a subcircuit, matched by position: its definition must list its pins in
      // this order.
      o.riadky.push_back("x" + id + " " + t1 + " " + t2 + " " + t3 + " " + model(typ == "Tyr" ? "orb_tyristor" : "orb_triak"));
    }
  }
  return o;
}

}  // namespace lab::sim
