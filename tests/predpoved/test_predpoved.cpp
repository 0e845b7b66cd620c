// The client's prediction against the simulated laboratory's reading (ideal bench): every value
// alike to the shown digit, over random circuits drawn from a table of seeds.
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <random>

#include "kresba.h"
#include "lavica.h"
#include "measuring/uloha.h"
#include "measuring/vyhodnotenie.h"
#include "measuring/predpoved.h"
#include "schema/katalog.h"
#include "schema/schema.h"
#include "schema/subory.h"
#include "siete/hodnoty.h"
#include "sim_merac.h"
#include "udaje.h"

using labtest::Kresba;

namespace {

// The laboratory's catalogue file, and the catalogue the client makes of its "DevicesAll" reply.
const lab::Katalog& katalogLaboratoria() {
  static const lab::Katalog k = lab::citajKatalog(std::string(ORB_LAB_DATA) + "/katalog.txt");
  return k;
}

struct Obvod {
  Kresba k;
  lab::Zelania zelania;
  std::string popis;
};

template <class T>
T vyber(std::mt19937& g, std::initializer_list<T> z) {
  return *(z.begin() + std::uniform_int_distribution<size_t>(0, z.size() - 1)(g));
}

std::string napatie(std::mt19937& g, double max) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3g", std::uniform_real_distribution<double>(0, max)(g));
  return buf;
}

// A loop as the divider draws it: the source at column 2, two series places on row 1, one
// shunt place down column 7 and a meter across it in column 8; each place gets a random part
// (or meter) of the laboratory's, turned either way.
Obvod slucka(std::mt19937& g, bool striedavy, bool diody) {
  Obvod o;
  const int zdroj = striedavy ? vyber(g, {21, 22, 23}) : vyber(g, {11, 12, 13});
  const int ampermeter = striedavy ? 46 : vyber(g, {41, 42});
  const int voltmeter = striedavy ? vyber(g, {36, 37}) : vyber(g, {31, 32});
  std::vector<int> pasivne = {1, 3, 4, 6, 60, 14, 15, 24, 26, 27};
  if (diody) pasivne = {29, 29, 1, 3, 60, 15, 26};
  std::shuffle(pasivne.begin(), pasivne.end(), g);
  const int seria = std::uniform_int_distribution<int>(0, 2)(g) == 0 ? 201 : pasivne[0];
  const int prvy = vyber(g, {ampermeter, pasivne[1]});
  auto smer = [&](int vodorovne) { return vyber(g, {vodorovne, vodorovne + 2}); };
  Kresba& k = o.k;
  k.prvok(zdroj, 2, 2, smer(2)).spoj('L', 1, 2, 1).prvok(prvy, 1, 3, smer(1));
  if (seria == 201)
    k.spoj('I', 1, 5, 1).spoj('I', 1, 6, 1);
  else
    k.prvok(seria, 1, 5, smer(1));
  k.spoj('T', 1, 7, 1).prvok(pasivne[2], 2, 7, smer(2)).spoj('L', 1, 8, 2).prvok(voltmeter, 2, 8, smer(2));
  k.spoj('L', 4, 8, 3).spoj('T', 4, 7, 3);
  k.spoj('I', 4, 6, 1).spoj('I', 4, 5, 1).spoj('I', 4, 4, 1).spoj('I', 4, 3, 1).spoj('L', 4, 2, 4);
  o.zelania = {"", "", "", "", "", ""};
  o.zelania[zdroj < 20 ? zdroj - 11 : zdroj - 21 + 3] = napatie(g, striedavy ? 250 : 60);
  o.popis = "zdroj " + std::to_string(zdroj) + ", prvky " + std::to_string(prvy) + " " + std::to_string(seria) +
            " " + std::to_string(pasivne[2]);
  return o;
}

// The star load on three phases, lines with or without wattmeters and resistors.
Obvod trojfaza(std::mt19937& g) {
  labtest::Trojfaza t;
  t.zataz = 59;
  t.sdruzene = vyber(g, {0, 36});
  for (int f = 0; f < 3; ++f) t.watt[f] = vyber(g, {0, 120 + f});
  t.aron = t.watt[0] && t.watt[1] && vyber(g, {false, true});
  if (t.aron) t.watt[2] = 0;
  t.odpory[0] = vyber(g, {0, 1, 3});
  t.odpory[1] = vyber(g, {0, 4, 6});
  t.odpory[2] = t.watt[2] ? 0 : vyber(g, {0, 60});
  t.nulovy = vyber(g, {0, 46});
  t.uzol = vyber(g, {0, 37});
  Obvod o;
  o.k = labtest::trojfaza(t);
  o.zelania = {"", "", "", napatie(g, 250), napatie(g, 250), vyber<std::string>(g, {"0", "60", "230"})};
  o.popis = "trojfáza";
  return o;
}

Obvod nahodnyObvod(uint32_t semienko) {
  std::mt19937 g(semienko);
  switch (semienko % 4) {
    case 0: return slucka(g, false, false);
    case 1: return slucka(g, true, false);
    case 2: return slucka(g, vyber(g, {false, true}), true);
    default: return trojfaza(g);
  }
}

// A table of seed ranges: each case checks its range of random circuits.
class Rozdiel : public ::testing::TestWithParam<std::pair<uint32_t, uint32_t>> {};

TEST_P(Rozdiel, PredpovedKlientaJeCitanieLaboratoria) {
  const auto& kl = katalogLaboratoria();
  auto nastavenia = lab::nacitajNastaveniaSimulacie(ORB_LAB_DATA, [](const std::string&) {});
  auto laboratorium = lab::vytvorSimMerac(kl.polozky, nastavenia, [](const std::string&) {}, {ORB_LABSIM_WORKER});

  // The client: the catalogue from the reply, the models installed with it, its own worker.
  orb::Predpoved predpoved(QStringLiteral(ORB_SIMULACIA), QStringLiteral(ORB_LABSIM_WORKER));
  QSignalSpy spy(&predpoved, &orb::Predpoved::predpovedane);
  orb::VstupPredpovede vstup;
  vstup.katalog = orb::rozoberKatalog(QString::fromStdString(kl.odpoved));

  // Circuits where some meter reads a value other than zero (a capacitor in a DC loop reads 0):
  // the draw makes real circuits.
  int zivych = 0, obvodov = 0;
  for (uint32_t s = GetParam().first; s < GetParam().second; ++s) {
    Obvod o = nahodnyObvod(s);
    SCOPED_TRACE("semienko " + std::to_string(s) + ": " + o.popis);
    lab::Hodnoty citanie = laboratorium->zmeraj(o.k.u, o.zelania);

    vstup.schema.clear();
    for (const auto& u : o.k.u) vstup.schema.push_back({u.bunka, u.id, u.orientacia});
    for (int i = 0; i < 6; ++i) vstup.zdroje[i] = QString::fromStdString(o.zelania[i]);
    spy.clear();
    const uint64_t poradie = predpoved.poziadaj(vstup);
    ASSERT_TRUE(spy.wait(20000));
    ASSERT_EQ(spy.at(0).at(0).toULongLong(), poradie);
    const auto m = spy.at(0).at(1).value<orb::MeraneHodnoty>();
    EXPECT_EQ(spy.at(0).at(2).toString(), QString());
    auto poradieHodnot = siete::poradieHodnot();
    bool zivy = false;
    for (size_t i = 0; i < poradieHodnot.size(); ++i) {
      EXPECT_EQ(m[poradieHodnot[i]].toStdString(), citanie[i]) << "hodnota " << i;
      if (i >= siete::kZdrojov && !citanie[i].empty() && citanie[i] != "0.000" && citanie[i] != "-0.000") zivy = true;
    }
    ++obvodov;
    zivych += zivy;
  }
  EXPECT_GE(zivych * 2, obvodov) << zivych << " of " << obvodov << " circuits read something";
}

// 240 circuits: DC and AC loops, loops with diodes (DC and AC, the transient), three phases.
INSTANTIATE_TEST_SUITE_P(Semienka, Rozdiel,
                         ::testing::Values(std::pair{0u, 30u}, std::pair{30u, 60u}, std::pair{60u, 90u},
                                           std::pair{90u, 120u}, std::pair{120u, 150u}, std::pair{150u, 180u},
                                           std::pair{180u, 210u}, std::pair{210u, 240u}));

TEST(Predpoved, NovsiaPoziadavkaPrebijeStarsiu) {
  const auto& kl = katalogLaboratoria();
  orb::Predpoved predpoved(QStringLiteral(ORB_SIMULACIA), QStringLiteral(ORB_LABSIM_WORKER));
  QSignalSpy spy(&predpoved, &orb::Predpoved::predpovedane);
  orb::VstupPredpovede vstup;
  vstup.katalog = orb::rozoberKatalog(QString::fromStdString(kl.odpoved));
  std::mt19937 g(7);
  Obvod o = slucka(g, false, false);
  for (const auto& u : o.k.u) vstup.schema.push_back({u.bunka, u.id, u.orientacia});
  // Ten settings in a row, faster than any simulation: only the last is announced.
  uint64_t posledna = 0;
  for (int v = 1; v <= 10; ++v) {
    for (auto& z : vstup.zdroje) z = QString::number(v);
    posledna = predpoved.poziadaj(vstup);
  }
  ASSERT_TRUE(spy.wait(20000));
  // One more after it: whatever older result there were would have come before this one.
  const uint64_t dalsia = predpoved.poziadaj(vstup);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !spy.isEmpty() && spy.last().at(0).toULongLong() == dalsia; }, 20000));
  ASSERT_EQ(spy.count(), 2);
  EXPECT_EQ(spy.at(0).at(0).toULongLong(), posledna);
}

// The teacher makes the divider's task from the simulation; a student measures it on the real
// bench, whose divider is off by a few per cent: the task with ±1 % fails, the one with ±10 %
// passes.
TEST(Predpoved, UlohaZoSimulacieNaSkutocnejLavici) {
  const auto& kl = katalogLaboratoria();
  // The divider as shipped: U1 at 10 V over two resistors, V1 across one of them.
  const orb::Schema sloty = orb::citajSchemu(QStringLiteral(ORB_SCHEMY "/delic.orb")).sloty;
  std::vector<lab::Umiestnenie> delic;
  std::vector<const lab::PolozkaKatalogu*> odpory;
  for (const auto& u : sloty) {
    if (u.idPrvku <= 0) continue;
    delic.push_back({u.bunka, u.idPrvku, u.orientacia});
    for (const auto& p : kl.polozky)
      if (p.id == u.idPrvku && p.typ == "R") odpory.push_back(&p);
  }
  ASSERT_EQ(odpory.size(), 2u);
  // A draw whose resistors put the divider 2 % to 4.5 % off its half, whichever one V1 is across.
  lab::Lavica l = labtest::DatovyAdresarLavice().nastavenia().lavica;
  double odchylka = 0;
  for (uint64_t s = 1; s < 1000 && !(odchylka > 0.02 && odchylka < 0.045); ++s) {
    l.semienko = s;
    const double f1 = lab::faktorSuciastky(l, *odpory[0]), f2 = lab::faktorSuciastky(l, *odpory[1]);
    odchylka = std::abs(f1 - f2) / (f1 + f2);
  }
  ASSERT_TRUE(odchylka > 0.02 && odchylka < 0.045);
  labtest::DatovyAdresarLavice adresar(l.semienko);
  const auto nastavenia = adresar.nastavenia();
  ASSERT_TRUE(nastavenia.lavica.skutocna);
  ASSERT_EQ(nastavenia.lavica.semienko, l.semienko);
  auto lavica = lab::vytvorSimMerac(kl.polozky, nastavenia, [](const std::string&) {}, {ORB_LABSIM_WORKER});
  const lab::Hodnoty citanie = lavica->zmeraj(delic, {"10", "", "", "", "", ""});
  orb::MeraneHodnoty namerane;
  const auto poradieHodnot = siete::poradieHodnot();
  for (size_t i = 0; i < poradieHodnot.size(); ++i) namerane[poradieHodnot[i]] = QString::fromStdString(citanie[i]);

  // The prediction, as "Vytvoriť úlohu zo simulácie…" asks for it.
  orb::Predpoved predpoved(QStringLiteral(ORB_SIMULACIA), QStringLiteral(ORB_LABSIM_WORKER));
  QSignalSpy spy(&predpoved, &orb::Predpoved::predpovedane);
  orb::VstupPredpovede vstup;
  vstup.katalog = orb::rozoberKatalog(QString::fromStdString(kl.odpoved));
  for (const auto& u : delic) vstup.schema.push_back({u.bunka, u.id, u.orientacia});
  vstup.zdroje[0] = QStringLiteral("10");
  predpoved.poziadaj(vstup);
  ASSERT_TRUE(spy.wait(20000));
  const auto predpovedane = spy.at(0).at(1).value<orb::MeraneHodnoty>();
  EXPECT_EQ(predpovedane.voltmetre[1], QStringLiteral("5.000"));
  EXPECT_NE(namerane.voltmetre[1], QStringLiteral("5.000"));

  // The task names the schema's placed parts from the catalogue.
  orb::cv().katalogPrvkov = vstup.katalog;
  orb::DokumentSchemy dokument({orb::cv().katalogPrvkov, orb::cv().nazvyTypov, orb::cv().pouzitePrvky});
  dokument.nastavSchemu(sloty);
  const auto prisna = orb::ulohaZoSimulacie(dokument, {predpovedane}, 1);
  const auto volna = orb::ulohaZoSimulacie(dokument, {predpovedane}, 10);
  orb::cv().reset();
  ASSERT_TRUE(prisna.uloha) << prisna.chyba.toStdString();
  ASSERT_TRUE(volna.uloha) << volna.chyba.toStdString();
  const std::vector<orb::MeraneHodnoty> ulozene{namerane};
  const auto s1 = orb::vyhodnotUlohu(*prisna.uloha, ulozene);
  const auto s10 = orb::vyhodnotUlohu(*volna.uloha, ulozene);
  ASSERT_EQ(s1.size(), 1u);
  ASSERT_EQ(s10.size(), 1u);
  EXPECT_EQ(s1[0].meranie, 1) << "the reading belongs to the step: its source is as set";
  EXPECT_FALSE(s1[0].splneny) << "V1 " << citanie[siete::kZdrojov].c_str();
  EXPECT_TRUE(s10[0].splneny) << "V1 " << citanie[siete::kZdrojov].c_str();
}

}  // namespace

