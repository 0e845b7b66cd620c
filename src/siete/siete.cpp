/*
 * Turns a list of placements into nets. Each cell side gets a point number that neighbouring cells
 * share; connectors join points in a union-find, while elements only record the points their
 * terminals sit on. Two terminals are therefore connected when Siete::uzol gives the same root for
 * both. Element placements that cannot take part are listed with a reason.
 */
#include "siete.h"

#include "typy.h"

#include <numeric>

namespace siete {

namespace {

// Connectors' joined sides in orientation 1; the other orientations turn them clockwise.
const std::vector<std::vector<int>>& skupinyVZakladnej(int id) {
  static const std::vector<std::vector<int>> I{{W, E}}, L{{E, S}}, T{{W, E, S}}, P{{N, E, S, W}},
      O{{W, E}, {N, S}}, ziadne;
  switch (id) {
    case kSpojkaI: return I;
    case kSpojkaL: return L;
    case kSpojkaT: return T;
    case kSpojkaP: return P;
    case kSpojkaO: return O;
    default: return ziadne;
  }
}

}  // namespace

Zjednotenie::Zjednotenie(int n) : rodic(n) { std::iota(rodic.begin(), rodic.end(), 0); }

// Hooks x to its grandparent on the way up, which shortens later searches, so even a lookup writes
// to rodic.
int Zjednotenie::najdi(int x) {
  while (rodic[x] != x) x = rodic[x] = rodic[rodic[x]];
  return x;
}

// Links root to root, so both whole sets merge; points already joined stay as they are.
void Zjednotenie::spoj(int a, int b) { rodic[najdi(a)] = najdi(b); }

int bodHrany(int bunka, int strana) {
  if (!jeNaMriezke(bunka)) return -1;
  const int r = riadokBunky(bunka), k = stlpecBunky(bunka);
  switch (strana) {
    case N: return r * kStlpce + k;
    case S: return (r + 1) * kStlpce + k;
    // W/E points follow the 630 N/S ones, 31 to a row. Cell 1's E and cell 2's W both give 631, as
    // cell 1's S and cell 31's N both give 30.
    case W: return kVodorovneHrany + r * (kStlpce + 1) + k;
    case E: return kVodorovneHrany + r * (kStlpce + 1) + k + 1;
  }
  return -1;
}

bool svorkyPrvku(int a, int o, std::array<int, 4>& t) {
  if (!zmestiSa(a, o)) return false;
  // a is always the left or upper cell, so in orientations 3 and 4 terminal t1 lies on b.
  const int b = druhaBunka(a, o);
  switch (o) {
    case 1: t = {bodHrany(a, W), bodHrany(b, E), bodHrany(a, S), bodHrany(b, S)}; return true;
    case 2: t = {bodHrany(a, N), bodHrany(b, S), bodHrany(a, W), bodHrany(b, W)}; return true;
    case 3: t = {bodHrany(b, E), bodHrany(a, W), bodHrany(b, N), bodHrany(a, N)}; return true;
    case 4: t = {bodHrany(b, S), bodHrany(a, N), bodHrany(b, E), bodHrany(a, E)}; return true;
  }
  return false;
}

int bunkaSvorky(int a, int o, int t) {
  // t1 and t3 sit on the first cell, t2 and t4 on the second.
  const int druha = druhaBunka(a, o);
  const bool prva = t == 0 || t == 2;
  const bool otocena = o == 3 || o == 4;  // the first cell is the right or the lower one
  // Terminal 0 in orientation 3 is on the first cell, but that is the right one, so the answer is
  // druha.
  return prva != otocena ? a : druha;
}

int pouziteSvorky(std::string_view typ, std::array<int, 4>& p) {
  const Typ* t = siete::typ(typ);
  if (!t) return 0;
  p = t->svorky;
  return t->pocetSvoriek;
}

std::vector<std::vector<int>> skupinySpojky(int id, int orientacia) {
  std::vector<std::vector<int>> s = skupinyVZakladnej(id);
  // Sides are numbered clockwise, so turning is addition modulo 4: "L" joins E and S (1, 2), and
  // in orientation 3 W and N (3, 0).
  for (auto& skupina : s)
    for (int& strana : skupina) strana = (strana + orientacia - 1) % 4;
  return s;
}

Siete postavSiete(const std::vector<Umiestnenie>& schema, const std::function<std::string(int id)>& typ) {
  Siete s;
  std::vector<bool> pouzite(200, false);
  for (int index = 0; index < static_cast<int>(schema.size()); ++index) {
    const Umiestnenie& u = schema[index];
    if (jeSpojka(u.id)) {
      if (!jeNaMriezke(u.bunka) || u.orientacia < 1 || u.orientacia > 4) continue;
      SpojkaSiete k{index, u.id, u.bunka, u.orientacia, {}};
      for (const auto& skupina : skupinySpojky(u.id, u.orientacia)) {
        std::vector<int> body;
        for (int strana : skupina) body.push_back(bodHrany(u.bunka, strana));
        // Joins within one group only, which keeps the two lines of "O" apart.
        for (size_t i = 1; i < body.size(); ++i) s.uzly.spoj(body[0], body[i]);
        k.skupiny.push_back(std::move(body));
      }
      s.spojky.push_back(std::move(k));
      continue;
    }
    if (u.id == 0) continue;
    PrvokSiete p;
    p.index = index;
    p.id = u.id;
    p.bunka = u.bunka;
    p.orientacia = u.orientacia;
    // Any other id keeps an empty type and is left out just below, so pouzite is never indexed out
    // of range.
    if (u.id >= 1 && u.id <= 199) p.typ = typ(u.id);
    if (p.typ.empty()) {
      s.vynechane.emplace_back(index, Vynechanie::NeznamyPrvok);
      continue;
    }
    if (!svorkyPrvku(u.bunka, u.orientacia, p.svorky)) {
      s.vynechane.emplace_back(index, Vynechanie::MimoMriezky);
      continue;
    }
    p.pocet = pouziteSvorky(p.typ, p.pouzite);
    if (p.pocet == 0) {
      s.vynechane.emplace_back(index, Vynechanie::NeznamyTyp);
      continue;
    }
    // Checked last, so a placement rejected above does not use up the id and a later valid one
    // still counts.
    if (pouzite[u.id]) {
      s.vynechane.emplace_back(index, Vynechanie::Dvakrat);
      continue;
    }
    pouzite[u.id] = true;
    s.prvky.push_back(std::move(p));
  }
  return s;
}

}  // namespace siete
