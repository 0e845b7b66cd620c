// The three schema commands of the main window, with the file dialogs replaced.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>

#include <vector>

#include "app/okna.h"
#include "app/orbeta.h"
#include "app/schemaprikazy.h"
#include "common/ovladac.h"
#include "common/pomocky.h"
#include "common/testserver.h"
#include "schema/rastergen.h"
#include "schema/schema.h"
#include "schema/subory.h"
#include "shared/cvars.h"
#include "web/spojenie.h"
#include "shared/hlasenia.h"
#include "tlac.h"

using namespace orb;

namespace {

// Runs the new, open and save commands of the main window against a real temporary folder and a
// local test server. The fixture swaps the two file dialogs for lambdas that answer with paths a
// test sets beforehand, then places three items and selects one, so each command starts from a
// known, non-empty state. Tests trigger a menu action or call the click method, then compare a
// snapshot of the shared schema state, the recorded messages, or the bytes on disk. TearDown must
// put the global dialogs back, because the lambdas hold a pointer to the fixture.
class SchemaPrikazy : public ::testing::Test {
 protected:
  void SetUp() override {
    orbtest::resetStavu();
    ASSERT_EQ(orbtest::zapisSuciastky(dir_.cesta()), 0);  // the commands redraw the canvas
    // Must precede vytvorOkna(): opening the windows already sends requests, and vybavSiet() then
    // lets them finish before a test starts.
    Spojenie::hlavne().nastavAdresu(QString::fromStdString(server_.adresa()));
    vytvorOkna();
    orbtest::vybavSiet();
    f_ = okna().Form1;
    dialogySchemy().otvor = [this](QWidget*, const QString& zaciatok) {
      zaciatky_.push_back(zaciatok);
      return otvor_;
    };
    dialogySchemy().uloz = [this](QWidget*) { return uloz_; };
    // The schema on screen before each command.
    ASSERT_TRUE(orbtest::schema().pridajPrvok(7, 5));
    ASSERT_TRUE(orbtest::schema().pridajPrvok(201, 40));
    ASSERT_TRUE(orbtest::schema().pridajPrvok(31, 100));
    orbtest::schema().vyberPrvok(40);
    // Messages from startup would otherwise count in the tests that expect none or exactly one.
    hooks().zaznam.clear();
  }
  void TearDown() override {
    dialogySchemy() = DialogySchemy{};
    zrusOkna();
    orbtest::resetStavu();
  }
  // Everything a command may change.
  struct Stav {
    // The defaulted comparison covers each member, so a new one is checked automatically, but the
    // braced lists in stav() and the first test depend on this order.
    Schema schema;
    int pocet;
    Raster raster;
    PriznakyPrvkov pouzite;
    int vybranyPrvok, vybraneUmiestnenie;
    bool operator==(const Stav&) const = default;
  };
  static Stav stav() {
    const auto& c = cv();
    return {orbtest::sloty(), orbtest::pocet(), orbtest::raster(), c.pouzitePrvky, orbtest::vybranyPrvok(), orbtest::vybraneUmiestnenie()};
  }

  orbtest::DocasnyAdresar dir_;
  orbtest::TestServer server_;
  TForm1* f_ = nullptr;
  // An empty path stands for a cancelled dialog.
  QString otvor_, uloz_;
  std::vector<QString> zaciatky_;
};

}  // namespace

TEST_F(SchemaPrikazy, NewClearsListFlagsRasterAndSelection) {
  orbtest::ovladac<QAction>(*f_, "Novschma1")->trigger();
  EXPECT_EQ(stav(), (Stav{Schema{}, 0, Raster{}, PriznakyPrvkov{}, 0, 0}));
}

TEST_F(SchemaPrikazy, LoadStartsInSchemyAndReplacesTheSchema) {
  dir_.zapis(QStringLiteral("schemy/b.orb"), zostavSchemu([] {
               Schema s{};
               s[1] = {10, 8, 2};
               s[2] = {600, 205, 1};
               s[3] = {-4, 12, 1};
               return s;
             }()));
  otvor_ = dir_.cesta() + QStringLiteral("/schemy/b.orb");
  f_->Nataschmu1Click();
  ASSERT_EQ(zaciatky_.size(), 1u);
  EXPECT_EQ(QDir(zaciatky_[0]), QDir(dir_.cesta() + QStringLiteral("/schemy")));
  EXPECT_EQ(orbtest::pocet(), 3);
  EXPECT_EQ(orbtest::sloty()[1], (umiestnenie{10, 8, 2}));
  EXPECT_EQ(orbtest::sloty()[3], (umiestnenie{-4, 12, 1}));
  EXPECT_EQ(orbtest::sloty()[4], umiestnenie{});
  // Only 8 and 12 are flagged: 205 is a connector, 12 counts even though its cell is -4, and the
  // flags of the replaced schema are gone.
  for (int id = 1; id <= kMaxPrvkov; ++id) EXPECT_EQ(cv().pouzitePrvky[id], id == 8 || id == 12 ? 1 : 0) << id;
  EXPECT_EQ(orbtest::raster(), postavRaster(orbtest::sloty()));
  // Rows are 30 cells wide, so element 8 upright at cell 10 also covers 10 + 30 = 40.
  EXPECT_EQ(orbtest::raster()[40], 8);
  EXPECT_EQ(orbtest::vybranyPrvok(), 0);
  EXPECT_TRUE(hooks().zaznam.empty());
}

TEST_F(SchemaPrikazy, FailedOrCancelledLoadKeepsTheSchema) {
  // One whole 12-byte record (cell 10, element 8, orientation 2) and 4 bytes of a second, so the
  // length is not a multiple of 12.
  dir_.zapis(QStringLiteral("schemy/16.orb"), QByteArray::fromHex("0a000000080000000200000001000000"));
  dir_.zapis(QStringLiteral("schemy/ziadny"), QByteArray());
  QFile::remove(dir_.cesta() + QStringLiteral("/schemy/ziadny"));
  const Stav pred = stav();
  for (const char* subor : {"16.orb", "ziadny", ""}) {
    otvor_ = *subor ? dir_.cesta() + QStringLiteral("/schemy/") + QString::fromUtf8(subor) : QString();
    if (*subor)
      EXPECT_THROW(f_->Nataschmu1Click(), ChybaSuboru) << subor;
    else
      f_->Nataschmu1Click();
    // The selection is part of the comparison: a successful load clears it, a failed or cancelled
    // one must not.
    EXPECT_EQ(stav(), pred) << subor;
  }
}

TEST_F(SchemaPrikazy, LoadOfMoreThan600TellsWhatWasLeftOut) {
  QByteArray obsah;
  Schema s{};
  for (int i = 1; i <= kPocetBuniek; ++i) s[i] = {i, 201, 1};
  // A full list followed by its first 7 records of 12 bytes each, so exactly 7 do not fit.
  obsah = zostavSchemu(s) + zostavSchemu(s).left(7 * 12);
  dir_.zapis(QStringLiteral("velka.orb"), obsah);
  otvor_ = dir_.cesta() + QStringLiteral("/velka.orb");
  f_->Nataschmu1Click();
  EXPECT_EQ(orbtest::pocet(), kPocetBuniek);
  EXPECT_EQ(orbtest::sloty(), s);
  ASSERT_EQ(hooks().zaznam.size(), 1u);
  EXPECT_EQ(hooks().zaznam[0].titulok, QStringLiteral("Načítanie schémy"));
  EXPECT_EQ(hooks().zaznam[0].text, textVynechanych(7));
}

TEST_F(SchemaPrikazy, SaveAppendsOrbOnceAndKeepsListOrder) {
  struct Pripad {
    QString zvolene, subor;
  };
  // The suffix test ignores case and looks only at the end of the name: c.ORB stays as it is,
  // while d.orb.txt gains .orb.
  const Pripad pripady[] = {
      {QStringLiteral("a"), QStringLiteral("a.orb")},
      {QStringLiteral("b.orb"), QStringLiteral("b.orb")},
      {QStringLiteral("c.ORB"), QStringLiteral("c.ORB")},
      {QStringLiteral("d.orb.txt"), QStringLiteral("d.orb.txt.orb")},
  };
  for (const auto& p : pripady) {
    uloz_ = dir_.cesta() + QStringLiteral("/") + p.zvolene;
    f_->Uloischmu1Click();
    EXPECT_EQ(dir_.citaj(p.subor), zostavSchemu(orbtest::sloty())) << p.subor.toStdString();
  }
  EXPECT_FALSE(QFile::exists(dir_.cesta() + QStringLiteral("/b.orb.orb")));

  // Remove the first of three and save again: the former third comes first.
  orbtest::schema().odoberPrvok(5);
  // This overwrites the three-record a.orb from the loop with two records; an old tail left in the
  // file would show up in slot 3.
  uloz_ = dir_.cesta() + QStringLiteral("/a");
  f_->Uloischmu1Click();
  const NacitanaSchema n = citajSchemu(dir_.cesta() + QStringLiteral("/a.orb"));
  EXPECT_EQ(n.sloty[1], (umiestnenie{100, 31, 1}));
  EXPECT_EQ(n.sloty[2], (umiestnenie{40, 201, 1}));
  EXPECT_EQ(n.sloty[3], umiestnenie{});

  // Cancelled: nothing written.
  const QStringList pred = QDir(dir_.cesta()).entryList(QDir::Files);
  // Without clearing, uloz_ would still name the previous file and the command would save again.
  uloz_.clear();
  f_->Uloischmu1Click();
  EXPECT_EQ(QDir(dir_.cesta()).entryList(QDir::Files), pred);
}
