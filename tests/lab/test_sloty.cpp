// The laboratory's simulation and the client put each element's reading in the same slot: what
// the laboratory measures for an id is what the client reads as that id's reading.
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>

#include "obvod.h"
#include "shared/cvars.h"
#include "siete/sloty.h"
#include "siete/typy.h"

using siete::Skupina;

namespace {

// Where the laboratory's circuit puts one element of this id and type, named as the client's
// readings below name their places ("v5": voltmeter 5); "" nowhere, "W4..W6" an analogue
// wattmeter (no reading among the values).
QString miestoVLaboratoriu(int id, const std::string& typ) {
  lab::sim::Katalog katalog;
  katalog[id] = {typ, id, "X", "10", "V"};
  std::array<double, 6> napatia;
  napatia.fill(NAN);
  const lab::sim::Obvod o = lab::sim::postavObvod(katalog, {{32, id, 1}}, napatia, {});
  QStringList r;
  for (size_t i = 0; i < o.zdroje.size(); ++i)
    if (o.zdroje[i].umiestneny) r << QStringLiteral("z%1").arg(i + 1);
  for (size_t i = 0; i < o.voltmetre.size(); ++i)
    if (o.voltmetre[i].umiestnene) r << QStringLiteral("v%1").arg(i + 1);
  for (size_t i = 0; i < o.ampermetre.size(); ++i)
    if (o.ampermetre[i].umiestnene) r << QStringLiteral("a%1").arg(i + 1);
  for (size_t i = 0; i < o.watmetre.size(); ++i)
    if (o.watmetre[i].umiestnene) r << QStringLiteral("w%1").arg(i + 1);
  for (size_t i = 0; i < o.analogoveWatmetre.size(); ++i)
    if (o.analogoveWatmetre[i].umiestnene) r << QStringLiteral("W%1").arg(i + 4);
  return r.join(QLatin1Char(' '));
}

// The client's readings, each naming its own place.
orb::MeraneHodnoty oznaceneHodnoty() {
  orb::MeraneHodnoty z;
  for (int i = 1; i <= 6; ++i) z.zdroje[i] = QStringLiteral("z%1").arg(i);
  for (int i = 1; i <= 10; ++i) {
    z.voltmetre[i] = QStringLiteral("v%1").arg(i);
    z.ampermetre[i] = QStringLiteral("a%1").arg(i);
  }
  for (int w = 1; w <= 3; ++w) z.watmetre[w][siete::kCitanieVykon] = QStringLiteral("w%1").arg(w);
  return z;
}

// Does an element of this type fill the slot (a DC source a DC source's, a voltmeter a
// voltmeter's ...)?
bool pasuje(const siete::Typ& t, const siete::Slot& s) {
  switch (s.skupina) {
    case Skupina::Zdroj: return t.druh == siete::Druh::Zdroj && t.striedavy == s.striedavy;
    case Skupina::Voltmeter: return t.meranie == siete::Meranie::Napatie;
    case Skupina::Ampermeter: return t.meranie == siete::Meranie::Prud;
    case Skupina::Wattmeter:
    case Skupina::AnalogovyWattmeter: return t.meranie == siete::Meranie::Vykon;
  }
  return false;
}

}  // namespace

TEST(SlotyLaboratoria, TheLaboratoryAndTheClientMapEveryIdTheSameWay) {
  const orb::MeraneHodnoty z = oznaceneHodnoty();
  int naplnene = 0;
  for (int id = 1; id <= orb::kMaxPrvkov; ++id)
    for (const siete::Typ& t : siete::kTypy) {
      if (t.druh != siete::Druh::Zdroj && t.druh != siete::Druh::Merac) continue;
      const QString vLaboratoriu = miestoVLaboratoriu(id, t.kod);
      const siete::Slot* s = siete::slot(id);
      if (!s || !pasuje(t, *s)) {
        EXPECT_EQ(vLaboratoriu, QString()) << id << " " << t.kod;
        continue;
      }
      ++naplnene;
      const QString klient = s->skupina == Skupina::AnalogovyWattmeter
                                 ? QString::fromStdString(siete::oznacenieSlotu(*s))
                                 : z.citanie(id);
      EXPECT_EQ(vLaboratoriu, klient) << id << " " << t.kod;
    }
  // Every slot filled by each type that fits it: 3 + 3 sources, 10 + 10 voltmeters, 10 + 10
  // ammeters, 6 + 6 wattmeters.
  EXPECT_EQ(naplnene, 58);
}
