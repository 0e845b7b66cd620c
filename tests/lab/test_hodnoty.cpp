// The 38 values from end to end: what the laboratory writes for a slot is what the client reads
// as that slot's, through the laboratory's reply over HTTP and the client's parser.
#include <QString>

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "labpomocky.h"
#include "shared/cvars.h"
#include "siete/hodnoty.h"
#include "web/prikazy.h"

using siete::Skupina;

namespace {

// A measurer that writes one marker at one slot's place and leaves every other value empty.
struct Znackovac : lab::Merac {
  std::mutex m;
  siete::Hodnota ciel;
  std::string znacka;
  lab::Hodnoty zmeraj(const std::vector<lab::Umiestnenie>&, const lab::Zelania&) override {
    std::lock_guard<std::mutex> l(m);
    lab::Hodnoty h{};
    lab::hodnota(h, ciel.skupina, ciel.index, ciel.citanie) = znacka;
    return h;
  }
};

// Each value the client reads: an element id and, for W1..W3, which reading.
struct Citanie {
  int id;
  int k;
};

std::vector<Citanie> citaniaKlienta() {
  std::vector<Citanie> v;
  for (const siete::Slot& s : siete::sloty()) {
    if (s.skupina == Skupina::AnalogovyWattmeter) continue;  // its reading is a picture, not a value
    if (s.skupina == Skupina::Wattmeter)
      for (int k = siete::kCitanieCos; k <= siete::kCitaniePrud; ++k) v.push_back({s.id, k});
    else
      v.push_back({s.id, siete::kCitanieVykon});
  }
  return v;
}

}  // namespace

TEST(HodnotyNaDrote, EverySlotIsReadBackFromItsOwnPlace) {
  auto merac = std::make_unique<Znackovac>();
  Znackovac& z = *merac;
  labtest::TestLab lab("11 12 21 31 41 120 123 1 3", std::move(merac));
  const std::string prihlasenie = lab.prihlas(labtest::kJano);
  const std::string kod = prihlasenie.substr(prihlasenie.rfind(';') + 1);
  ASSERT_EQ(kod.size(), 32u) << prihlasenie;

  const std::vector<Citanie> citania = citaniaKlienta();
  ASSERT_EQ(citania.size(), 38u) << "the slots' readings are the reply's values";
  for (const Citanie& c : citania) {
    const siete::Slot& s = *siete::slot(c.id);
    const std::string znacka = "m" + std::to_string(c.id) + "." + std::to_string(c.k);
    {
      std::lock_guard<std::mutex> l(z.m);
      z.ciel = {s.skupina, s.index, s.skupina == Skupina::Wattmeter ? c.k : 0};
      z.znacka = znacka;
    }
    const std::string odpoved = lab.meranie("GetReal", kod);
    SCOPED_TRACE(znacka + " in " + odpoved);
    orb::MeraneHodnoty h;
    orb::rozoberRealne(QString::fromStdString(odpoved), h);
    for (const Citanie& d : citania)
      EXPECT_EQ(h.citanie(d.id, d.k).toStdString(), d.id == c.id && d.k == c.k ? znacka : std::string())
          << "id " << d.id << " reading " << d.k;
  }
}

TEST(HodnotyNaDrote, TheLaboratoryHasNoPlaceForAPictureMeter) {
  lab::Hodnoty h{};
  for (int w = 1; w <= siete::kAnalogovychWattmetrov; ++w)
    EXPECT_THROW(lab::hodnota(h, Skupina::AnalogovyWattmeter, w), std::out_of_range);
  EXPECT_THROW(lab::hodnota(h, Skupina::Voltmeter, siete::kVoltmetrov + 1), std::out_of_range);
  EXPECT_THROW(lab::hodnota(h, Skupina::Wattmeter, 1, 0), std::out_of_range);
  EXPECT_EQ(h, lab::Hodnoty{});
}
