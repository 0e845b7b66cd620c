// The readings model: a reading from the session is shown, ten saves fill a series, a new series
// starts from none.
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "ovladace/ovladace.h"
#include "common/pomocky.h"
#include "measuring/merania.h"
#include "measuring/uMeasuring.h"
#include "measuring/vystupy.h"
#include "session/relaciamodel.h"
#include "shared/cvars.h"

using namespace orb;

namespace {

MeraneHodnoty citanie(int k) {
  MeraneHodnoty h;
  h.zdroje[1] = QStringLiteral("%1.00").arg(k);
  h.voltmetre[1] = QStringLiteral("%1.500").arg(k);
  h.watmetre[2][3] = QStringLiteral("w%1").arg(k);
  return h;
}

class MeraniaTest : public ::testing::Test {
 protected:
  void SetUp() override { orbtest::resetStavu(); }
  void TearDown() override { orbtest::resetStavu(); }
};

// The session's signal reaches the program's model and, from its signal, the instruments
// window's fields: the reading as a value, with no copy of it anywhere else to read.
TEST_F(MeraniaTest, AReadingFromTheSessionIsShownInTheInstrumentsWindow) {
  TForm2 okno(orbtest::merania(), orbtest::schema(), orbtest::relacia(), cv());
  QSignalSpy zobrazene(&orbtest::merania(), &Merania::zobrazeneZmenene);
  emit orbtest::relacia().hodnotyPrisli(citanie(3));
  EXPECT_EQ(zobrazene.count(), 1);
  EXPECT_EQ(orbtest::merania().zobrazene(), citanie(3));
  EXPECT_EQ(okno.voltmetreE[1]->text(), QStringLiteral("3.500"));
  EXPECT_EQ(okno.watmetreE[2][3]->text(), QStringLiteral("w3"));
  // The end of a session empties what is shown and tells no one (the windows empty themselves).
  orbtest::merania().vymazZobrazene();
  EXPECT_EQ(orbtest::merania().zobrazene(), MeraneHodnoty{});
  EXPECT_EQ(zobrazene.count(), 1);
}

// Each save takes the shown reading and the prediction beside it; the tenth fills the series and
// an eleventh saves nothing and tells nothing.
TEST_F(MeraniaTest, TenSavesFillTheSeriesWithTheirPredictions) {
  Merania m;
  QSignalSpy pribudla(&m, &Merania::pribudlaUlozena);
  QSignalSpy pocet(&m, &Merania::ulozeneZmenene);
  for (int k = 1; k <= kMaxHodnot; ++k) {
    m.zobraz(citanie(k));
    m.nastavPredpoved(k % 2 ? citanie(100 + k) : MeraneHodnoty{});
    EXPECT_FALSE(m.plne()) << k;
    EXPECT_EQ(m.uloz(), k);
  }
  EXPECT_TRUE(m.plne());
  m.zobraz(citanie(11));
  EXPECT_EQ(m.uloz(), kMaxHodnot);
  ASSERT_EQ(pribudla.count(), kMaxHodnot);
  ASSERT_EQ(pocet.count(), kMaxHodnot);
  for (int k = 1; k <= kMaxHodnot; ++k) {
    EXPECT_EQ(pribudla[k - 1][0].toInt(), k);
    EXPECT_EQ(pocet[k - 1][0].toInt(), k);
    EXPECT_EQ(m.ulozena(k), citanie(k)) << k;
    EXPECT_EQ(m.predpovedUlozenej(k), k % 2 ? citanie(100 + k) : MeraneHodnoty{}) << k;
  }
  ASSERT_EQ(m.ulozene().size(), size_t(kMaxHodnot));
  EXPECT_EQ(m.ulozene().front(), citanie(1));
  EXPECT_EQ(m.tabulka()[31][10], QStringLiteral("10.500"));
  EXPECT_TRUE(m.maPredpovede());
}

// "Nová séria": none saved, no prediction kept, the panel's count told; a series read back into
// a model of its own (as a stored session's report does) stays readable meanwhile, and a
// restored series counts on from its readings.
TEST_F(MeraniaTest, NewSeriesStartsFromNoneWhileAnEarlierOneStaysReadable) {
  TForm2 okno(orbtest::merania(), orbtest::schema(), orbtest::relacia(), cv());
  Merania& m = orbtest::merania();
  for (int k = 1; k <= kMaxHodnot; ++k) {
    m.zobraz(citanie(k));
    m.nastavPredpoved(citanie(50));
    m.uloz();
  }
  EXPECT_FALSE(okno.SaveValueL->isEnabled());
  Merania skorsia;
  skorsia.nastavSeriu({m.ulozene().begin(), m.ulozene().end()});

  QSignalSpy pocet(&m, &Merania::ulozeneZmenene);
  m.novaSeria();
  ASSERT_EQ(pocet.count(), 1);
  EXPECT_EQ(pocet[0][0].toInt(), 0);
  EXPECT_EQ(m.pocet(), 0);
  EXPECT_TRUE(m.ulozene().empty());
  EXPECT_FALSE(m.maPredpovede());
  EXPECT_EQ(okno.pocetHodnotL->text(), QStringLiteral("0"));
  EXPECT_TRUE(okno.SaveValueL->isEnabled());

  EXPECT_EQ(skorsia.pocet(), kMaxHodnot);
  EXPECT_EQ(skorsia.ulozena(7), citanie(7));
  EXPECT_FALSE(skorsia.maPredpovede());  // a series read back has none
  cv().pouzitePrvky[31] = 1;
  cv().katalogPrvkov[31].oznacenie = QStringLiteral("V1");
  EXPECT_EQ(csvHodnot(orbtest::schema(), skorsia).count("\r\n"), 1 + kMaxHodnot);
  EXPECT_EQ(csvHodnot(orbtest::schema(), m).count("\r\n"), 1);

  m.nastavSeriu({citanie(1), citanie(2)});
  EXPECT_EQ(okno.pocetHodnotL->text(), QStringLiteral("2"));
  m.zobraz(citanie(3));
  EXPECT_EQ(m.uloz(), 3);
  EXPECT_EQ(m.ulozena(3), citanie(3));
}

// Back at the program's start: nothing shown, wished, predicted or saved.
TEST_F(MeraniaTest, ResetEmptiesEverything) {
  Merania m;
  m.zobraz(citanie(1));
  m.nastavZelane({QString(), QStringLiteral("10")});
  m.nastavPredpoved(citanie(2));
  m.uloz();
  m.obnov();
  EXPECT_EQ(m.zobrazene(), MeraneHodnoty{});
  EXPECT_EQ(m.zelane(), Merania::Zelane{});
  EXPECT_EQ(m.predpoved(), MeraneHodnoty{});
  EXPECT_EQ(m.pocet(), 0);
  EXPECT_TRUE(m.tabulka()[31][1].isEmpty());
}

}  // namespace
