/*
 * Checks the schema file format and its reading and writing. A schema is stored as 600 triples of
 * 32-bit little-endian numbers, one triple per slot. The expected bytes are built here
 * independently of the tested writer, and odd contents go both through the parser in memory and
 * through a real file. The tests also fix which damage is tolerated, which throws, and how
 * placements beyond 600 are counted and reported.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QtEndian>

#include <climits>
#include <vector>

#include "common/pomocky.h"
#include "schema/subory.h"
#include "tlac.h"

using namespace orb;

namespace {

// Twelve bytes per placement, in the order cell, id, orientation. The byte order is set
// explicitly, so the result is the same on any machine.
QByteArray trojice(const std::vector<umiestnenie>& u) {
  QByteArray b;
  for (const auto& t : u) {
    char x[12];
    qToLittleEndian<int32_t>(t.bunka, x);
    qToLittleEndian<int32_t>(t.idPrvku, x + 4);
    qToLittleEndian<int32_t>(t.orientacia, x + 8);
    b.append(x, 12);
  }
  return b;
}

// Collects up to the first free slot and expects all later ones to be free, so a gap in a loaded
// list is reported as a failure.
std::vector<umiestnenie> pouzite(const Schema& s) {
  std::vector<umiestnenie> v;
  for (int i = 1; i <= kPocetBuniek && s[i] != umiestnenie{}; ++i) v.push_back(s[i]);
  for (int i = static_cast<int>(v.size()) + 1; i <= kPocetBuniek; ++i) EXPECT_EQ(s[i], umiestnenie{}) << "slot " << i;
  return v;
}

}  // namespace

TEST(SuborSchemy, BytesAreLittleEndianInSlotOrder) {
  Schema s{};
  s[1] = {5, 7, 1};
  s[2] = {0x01020304, -2, INT_MIN};
  s[600] = {600, 205, 4};
  const QByteArray b = zostavSchemu(s);
  ASSERT_EQ(b.size(), 7200);
  // The low byte comes first: 0x01020304 is stored as 04 03 02 01, -2 as fe ff ff ff and INT_MIN
  // as 00 00 00 80.
  const QByteArray ocakavane = QByteArray::fromHex("050000000700000001000000"
                                                   "04030201feffffff00000080");
  EXPECT_EQ(b.left(24), ocakavane);
  // Slots 3 to 599 are free: 597 * 12 = 7164 bytes, which is 7200 less the three used triples.
  EXPECT_EQ(b.mid(24, 7200 - 36), QByteArray(7200 - 36, '\0'));
  EXPECT_EQ(b.right(12), QByteArray::fromHex("58020000cd00000004000000"));
}

TEST(SuborSchemy, WrittenFileReadsBack) {
  // The bare file names below resolve inside this folder, so it has to stay alive for the whole
  // test.
  orbtest::DocasnyAdresar dir;
  const std::vector<umiestnenie> u = {{5, 7, 1}, {40, 201, 3}, {-1, 300, 9}, {600, 199, 4}};
  Schema s{};
  for (size_t i = 0; i < u.size(); ++i) s[i + 1] = u[i];
  zapisSchemu(QStringLiteral("a.orb"), s);
  EXPECT_EQ(dir.citaj(QStringLiteral("a.orb")), zostavSchemu(s));
  const NacitanaSchema n = citajSchemu(QStringLiteral("a.orb"));
  EXPECT_EQ(pouzite(n.sloty), u);
  EXPECT_EQ(n.vynechanych, 0);

  // An existing file is replaced as a whole, and an empty schema is 7200 zero bytes.
  zapisSchemu(QStringLiteral("a.orb"), Schema{});
  EXPECT_EQ(dir.citaj(QStringLiteral("a.orb")), QByteArray(7200, '\0'));
  EXPECT_EQ(citajSchemu(QStringLiteral("a.orb")).sloty, Schema{});
}

TEST(SuborSchemy, OddContents) {
  struct Pripad {
    const char* nazov;
    QByteArray obsah;
    std::vector<umiestnenie> sloty;
    int vynechanych;
  };
  // 605 placements followed by two triples that hold none. Those two do not count as left out, so
  // the expected number is 5 and not 7.
  std::vector<umiestnenie> vela;
  for (int i = 1; i <= 605; ++i) vela.push_back({i, 201, 1});
  vela.push_back({1, 0, 0});
  vela.push_back({1, -5, 0});
  const std::vector<umiestnenie> prvych600(vela.begin(), vela.begin() + 600);
  // A tail of one or three bytes is ignored. Triples with an id of 0 or below are dropped and the
  // rest close up, while out-of-range cells, ids and orientations are kept as they are.
  const Pripad pripady[] = {
      {"empty file", {}, {}, 0},
      {"24 bytes: a placement and a free triple", trojice({{5, 7, 1}, {0, 0, 0}}), {{5, 7, 1}}, 0},
      {"13 bytes: the last byte is ignored", trojice({{5, 7, 1}}) + QByteArray(1, 'x'), {{5, 7, 1}}, 0},
      {"15 bytes", trojice({{5, 7, 1}}) + QByteArray(3, 'x'), {{5, 7, 1}}, 0},
      {"ids 0 or below between placements",
       trojice({{0, 0, 0}, {5, 7, 1}, {9, 0, 1}, {3, -4, 2}, {8, 9, 2}, {4, INT_MIN, 1}, {10, 203, 2}}),
       {{5, 7, 1}, {8, 9, 2}, {10, 203, 2}},
       0},
      {"values out of range are kept", trojice({{-1, 300, 9}, {601, 1, 0}}), {{-1, 300, 9}, {601, 1, 0}}, 0},
      {"more than 600 placements", trojice(vela), prvych600, 5},
  };
  for (const auto& p : pripady) {
    const NacitanaSchema n = rozoberSchemu(p.obsah);
    EXPECT_EQ(pouzite(n.sloty), p.sloty) << p.nazov;
    EXPECT_EQ(n.vynechanych, p.vynechanych) << p.nazov;
  }
  // The same through a file (read in blocks).
  orbtest::DocasnyAdresar dir;
  for (const auto& p : pripady) {
    dir.zapis(QStringLiteral("x.orb"), p.obsah);
    const NacitanaSchema n = citajSchemu(QStringLiteral("x.orb"));
    EXPECT_EQ(pouzite(n.sloty), p.sloty) << p.nazov;
    EXPECT_EQ(n.vynechanych, p.vynechanych) << p.nazov;
  }
}

TEST(SuborSchemy, LargeFileIsCountedAcrossBlocks) {
  orbtest::DocasnyAdresar dir;
  std::vector<umiestnenie> u;
  // Every second triple has id 0, so 5000 of the 10000 are placements; 600 are kept and 4400
  // counted as left out. The 600th comes from i = 1199, and 1199 % 600 + 1 gives cell 600.
  for (int i = 0; i < 10000; ++i) u.push_back({i % 600 + 1, i % 2 ? 201 : 0, 1});
  dir.zapis(QStringLiteral("velka.orb"), trojice(u));
  const NacitanaSchema n = citajSchemu(QStringLiteral("velka.orb"));
  EXPECT_EQ(n.vynechanych, 5000 - 600);
  EXPECT_EQ(n.sloty[600], (umiestnenie{600, 201, 1}));  // the 600th odd line, 1199
}

TEST(SuborSchemy, FailuresThrow) {
  orbtest::DocasnyAdresar dir;
  // These lengths leave whole 4-byte numbers after the last full triple: 16 is 12 + 4, 20 is 12 +
  // 8 and 7204 is 7200 + 4. That throws even when the surplus comes after all 600 slots.
  for (int dlzka : {16, 20, 7204}) {
    const QByteArray obsah = trojice({{5, 7, 1}, {6, 8, 1}}).left(dlzka) + QByteArray(std::max(0, dlzka - 24), '\0');
    ASSERT_EQ(obsah.size(), dlzka);
    EXPECT_THROW(rozoberSchemu(obsah), ChybaSuboru) << dlzka;
    dir.zapis(QStringLiteral("zly.orb"), obsah);
    EXPECT_THROW(citajSchemu(QStringLiteral("zly.orb")), ChybaSuboru) << dlzka;
  }
  EXPECT_THROW(citajSchemu(QStringLiteral("chyba.orb")), ChybaSuboru);
  EXPECT_THROW(zapisSchemu(QStringLiteral("chyba/a.orb"), Schema{}), ChybaSuboru);
  // A missing folder is not created on the way.
  EXPECT_FALSE(QFile::exists(QStringLiteral("chyba/a.orb")));
  // Looks at the message, which must name the file. That the call throws at all is established
  // above; this block alone would pass silently if it did not.
  try {
    citajSchemu(QStringLiteral("chyba.orb"));
  } catch (const ChybaSuboru& e) {
    EXPECT_TRUE(QString::fromStdString(e.what()).contains(QStringLiteral("chyba.orb"))) << e.what();
  }
}

// The number of left-out placements in its Slovak form: 1, 2 to 4, 5 or more.
TEST(SuborSchemy, LeftOutPlacementsInTheirSlovakForm) {
  // 22 takes the same form as 5, so the form depends on the whole number and not on its last
  // digit.
  const std::pair<int, const char*> pripady[] = {
      {1, "zvyšný 1 bol vynechaný."},       {2, "zvyšné 2 boli vynechané."},
      {4, "zvyšné 4 boli vynechané."},      {5, "zvyšných 5 bolo vynechaných."},
      {12, "zvyšných 12 bolo vynechaných."}, {22, "zvyšných 22 bolo vynechaných."},
      {600, "zvyšných 600 bolo vynechaných."}};
  for (const auto& [n, koniec] : pripady)
    EXPECT_EQ(textVynechanych(n), QStringLiteral("Súbor obsahuje viac prvkov, než sa zmestí do schémy. "
                                                 "Načítaných bolo prvých 600, ") +
                                      QString::fromUtf8(koniec))
        << n;
}

// A folder where the user may rewrite a schema file but not create one: the file is rewritten in
// place; a new file still cannot be made there.
TEST(SuborSchemy, AFolderWithoutCreateRightsIsWrittenInPlace) {
  orbtest::DocasnyAdresar adresar;
  // The file must exist at full size before the folder is locked, since creating it is what the
  // lock forbids.
  adresar.zapis(QStringLiteral("delic.orb"), QByteArray(kBajtovSchemy, '\0'));
  Schema s{};
  s[1] = {32, 11, 1};
  s[2] = {34, 201, 2};
  {
    orbtest::BezVytvarania zamknute(adresar.cesta(), adresar.cesta() + QStringLiteral("/delic.orb"));
    // Without the lock in force, the write below would succeed in the ordinary way and prove
    // nothing about writing in place.
    ASSERT_TRUE(zamknute.ok());
    EXPECT_NO_THROW(zapisSchemu(adresar.cesta() + QStringLiteral("/delic.orb"), s));
    EXPECT_THROW(zapisSchemu(adresar.cesta() + QStringLiteral("/novy.orb"), s), ChybaSuboru);
  }
  // Read after the block, when the lock object is already destroyed. The content must be the whole
  // new schema, with nothing left of the old one.
  EXPECT_EQ(adresar.citaj(QStringLiteral("delic.orb")), zostavSchemu(s));
  EXPECT_FALSE(QFile::exists(adresar.cesta() + QStringLiteral("/novy.orb")));
}
