/*
 * Checks the shared ground of the program: shortening of labels, the start values that a reset
 * restores, the error messages and the lookup of element codes. Settings, messages and the link
 * live in objects common to the whole test run, so the message tests reset them before and after
 * their work.
 */
#include <gtest/gtest.h>

#include "common/pomocky.h"
#include "shared/cvars.h"
#include "shared/hlasenia.h"
#include "web/spojenie.h"

using namespace orb;

TEST(SkratText, CutsToCharactersNotBytes) {
  struct Pripad {
    QString vstup;
    int sirka;
    QString vystup;
  };
  // The width counts whole characters. The emoji takes two UTF-16 units, yet at width 3 it is kept
  // whole as the third character, and at width 2 the cut falls before it, never inside the pair.
  const Pripad pripady[] = {
      {QStringLiteral("R1"), 5, QStringLiteral("R1")},
      {QStringLiteral("ABCDEFG"), 5, QStringLiteral("ABCDE")},
      {QStringLiteral("čččččč"), 5, QStringLiteral("ččččč")},
      {QStringLiteral("ab\U0001F600cd"), 3, QStringLiteral("ab\U0001F600")},
      {QStringLiteral("ab\U0001F600cd"), 2, QStringLiteral("ab")},
      {QStringLiteral("x"), 0, QString()},
  };
  for (const auto& p : pripady) EXPECT_EQ(skratText(p.vstup, p.sirka), p.vystup) << p.vstup.toStdString();
}

TEST(Cvars, ResetRestoresStartValues) {
  auto& c = cv();
  // These values are moved off their start first, otherwise the checks after the reset would pass
  // without it doing anything.
  orbtest::pocet() = 3;
  orbtest::sloty()[1] = {5, 7, 1};
  c.zobrazMriezku = true;
  Spojenie::hlavne().nastavChybu({QStringLiteral("T"), QStringLiteral("X")});
  Spojenie::hlavne().nastavAdresu(QStringLiteral("http://127.0.0.1:9"));
  Spojenie::hlavne().nastavVypadokOhlaseny(true);
  orbtest::resetStavu();  // cv().reset(), the program's link's record and its models reset
  EXPECT_EQ(orbtest::pocet(), 0);
  EXPECT_EQ(orbtest::sloty()[1], umiestnenie{});
  EXPECT_FALSE(c.zobrazMriezku);
  EXPECT_FALSE(Spojenie::hlavne().chyba().has_value());
  EXPECT_FALSE(Spojenie::hlavne().vypadokOhlaseny());
  EXPECT_EQ(c.port1, 9950);
  EXPECT_EQ(c.port2, 9955);
  EXPECT_EQ(c.suborPrvkov, QStringLiteral("prvky.csv"));
  EXPECT_EQ(c.adresaURL, QStringLiteral("http://127.0.0.1:8080/orb/soft/watta/uploaded/"));
  EXPECT_EQ(Spojenie::hlavne().adresa(), QStringLiteral("http://127.0.0.1:8080"));
}

TEST(Hlasenia, RecordedAndPassedToTheDisplay) {
  orbtest::resetStavu();
  std::vector<Hlasenie> zobrazene;
  hooks().zobrazChybu = [&](const QString& t, const QString& x) { zobrazene.push_back({t, x}); };
  zobrazPrekryvanie();
  ASSERT_EQ(zobrazene.size(), 1u);
  EXPECT_EQ(zobrazene[0].titulok, QStringLiteral("Prekrývanie prvkov"));
  EXPECT_EQ(zobrazene[0].text, QStringLiteral("Prvky v schéme sa nemôžu vzájomne prekrvať !"));
  EXPECT_EQ(hooks().zaznam, zobrazene);
  orbtest::resetStavu();
}

// The record keeps the latest messages only: a long run does not grow it without end.
TEST(Hlasenia, RecordKeepsTheLatestMessages) {
  orbtest::resetStavu();
  // More than twice the limit, so old messages must have been dropped. If the limit were 100, n
  // would be 207 and the record would hold 108 to 207, which is where n - limit + 1 comes from.
  const int n = int(kZaznamMax) * 2 + 7;
  for (int i = 1; i <= n; ++i) zobrazChybu(QStringLiteral("t"), QString::number(i));
  ASSERT_EQ(hooks().zaznam.size(), kZaznamMax);
  EXPECT_EQ(hooks().zaznam.front().text, QString::number(n - int(kZaznamMax) + 1));
  EXPECT_EQ(hooks().zaznam.back().text, QString::number(n));
  orbtest::resetStavu();
}

TEST(TypyPrvkov, ExactCodesOnly) {
  EXPECT_EQ(indexTypu(QStringLiteral("Ujs")), 0);
  EXPECT_EQ(indexTypu(QStringLiteral("Watt")), 15);
  EXPECT_EQ(indexTypu(QStringLiteral("Watt4")), 16);
  // Neither a different case nor a trailing blank is forgiven; -1 means no such code, since 0 is a
  // valid index.
  EXPECT_EQ(indexTypu(QStringLiteral("r")), -1);
  EXPECT_EQ(indexTypu(QStringLiteral("R ")), -1);
}
