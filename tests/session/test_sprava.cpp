/*
 * Checks the helpers that turn session data into text and back: the scheme report that goes with a
 * login, the splitting of delimited text, the check of typed source values, the clock text and the
 * poll interval. They are judged by the value they return or fill in. The source checks also
 * report a refused input through the shared message record, so that test alone resets the
 * program's state around its cases.
 */
#include <gtest/gtest.h>

#include "common/pomocky.h"
#include "session/sprava.h"
#include "shared/cvars.h"
#include "shared/hlasenia.h"

using namespace orb;

TEST(SpravaSchemy, EntriesUpToTheFirstFreeSlot) {
  // Slots count from 1. The first zeroed slot is still written, as 0;0;0, and ends the list: with
  // slots 1 and 2 filled, slot 3 gives that entry.
  Schema s{};
  EXPECT_EQ(spravaSchemy(s), QStringLiteral("0;0;0;schemaKONIEC"));
  s[1] = {32, 11, 1};
  s[2] = {34, 204, 1};
  EXPECT_EQ(spravaSchemy(s), QStringLiteral("32;11;1;schema34;204;1;schema0;0;0;schemaKONIEC"));
  // A full list has no end marker entry.
  for (int i = 1; i <= kPocetBuniek; ++i) s[i] = {i, 201, 1};
  const QString plna = spravaSchemy(s);
  EXPECT_TRUE(plna.endsWith(QStringLiteral("600;201;1;schemaKONIEC")));
  EXPECT_FALSE(plna.contains(QStringLiteral("0;0;0;schema")));
  // Each entry closes with the word schema, so counting the word counts the entries.
  EXPECT_EQ(plna.count(QStringLiteral("schema")), kPocetBuniek);
}

TEST(RozdelText, DelimitedTextRules) {
  struct Pripad {
    QString text;
    QStringList polozky;
  };
  // A blank separates just as the semicolon does; quotes keep both inside an item, and a doubled
  // quote there stands for one. A delimiter at the very end adds an empty item, but one followed
  // by a blank does not.
  const Pripad pripady[] = {
      {QStringLiteral("SUCCESED;45;abc"), {"SUCCESED", "45", "abc"}},
      {QStringLiteral("  SUCCESED ; 45 ;\tabc\r\n"), {"SUCCESED", "45", "abc"}},
      {QStringLiteral("a;;b"), {"a", "", "b"}},
      {QStringLiteral("a;"), {"a", ""}},
      {QStringLiteral("a; "), {"a"}},
      {QStringLiteral("a b;c"), {"a", "b", "c"}},
      {QStringLiteral("\"x; y\";z"), {"x; y", "z"}},
      {QStringLiteral("\"a\"\"b\""), {"a\"b"}},
      {QStringLiteral("\"open"), {"open"}},
      {QStringLiteral(";"), {"", ""}},
      {QString(), {}},
  };
  for (const auto& p : pripady) {
    // The leftover item shows that the list is replaced, not appended to, even by an empty text.
    QStringList l{QStringLiteral("stale")};
    rozdelText(QLatin1Char(';'), p.text, l);
    EXPECT_EQ(l, p.polozky) << p.text.toStdString();
  }
}

TEST(OverZdroje, InputsAndMessages) {
  struct Pripad {
    bool striedavy;
    QString vstup;
    QString vystup;
    bool hlasenie;
  };
  // A direct-current value comes back as typed, an alternating one as three decimal digits, also
  // from hexadecimal: $FA is 15 * 16 + 10 = 250 and passes, $FB is 251 and is refused. Empty input
  // also gives an empty text, so only hlasenie tells it from a refusal.
  const Pripad pripady[] = {
      {false, QStringLiteral("60"), QStringLiteral("60"), false},
      {false, QStringLiteral("0"), QStringLiteral("0"), false},
      {false, QStringLiteral("12.5"), QStringLiteral("12.5"), false},
      {false, QStringLiteral("1e1"), QStringLiteral("1e1"), false},
      {false, QStringLiteral("  +.5"), QStringLiteral("  +.5"), false},
      {false, QStringLiteral("5."), QStringLiteral("5."), false},
      {false, QStringLiteral(""), QString(), false},
      {false, QStringLiteral("60.01"), QString(), true},
      {false, QStringLiteral("12,5"), QString(), true},
      {false, QStringLiteral("-1"), QString(), true},
      {false, QStringLiteral("7 "), QString(), true},
      {false, QStringLiteral("1e"), QString(), true},
      {false, QStringLiteral("abc"), QString(), true},
      {true, QStringLiteral("250"), QStringLiteral("250"), false},
      {true, QStringLiteral("0"), QStringLiteral("000"), false},
      {true, QStringLiteral("5"), QStringLiteral("005"), false},
      {true, QStringLiteral("99"), QStringLiteral("099"), false},
      {true, QStringLiteral("100"), QStringLiteral("100"), false},
      {true, QStringLiteral("$FA"), QStringLiteral("250"), false},
      {true, QStringLiteral("x1f"), QStringLiteral("031"), false},
      {true, QStringLiteral("X0A"), QStringLiteral("010"), false},
      {true, QStringLiteral("0x10"), QStringLiteral("016"), false},
      {true, QStringLiteral(" +7"), QStringLiteral("007"), false},
      {true, QStringLiteral(""), QString(), false},
      {true, QStringLiteral("251"), QString(), true},
      {true, QStringLiteral("$FB"), QString(), true},
      {true, QStringLiteral("-1"), QString(), true},
      {true, QStringLiteral("1.5"), QString(), true},
      {true, QStringLiteral("$"), QString(), true},
      {true, QStringLiteral("99999999999999999999"), QString(), true},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.vstup.toStdString());
    orbtest::resetStavu();
    EXPECT_EQ(p.striedavy ? overStriedavy(p.vstup) : overJednosmerny(p.vstup), p.vystup);
    // Fatal on a mismatch, because the comparison below reads the first message of the record.
    ASSERT_EQ(hooks().zaznam.size(), p.hlasenie ? 1u : 0u);
    if (!p.hlasenie) continue;
    const Hlasenie ocakavane =
        p.striedavy ? Hlasenie{QStringLiteral("Nesprávna vstupná hodnota pre striedavý zdroj"),
                               "\"" + p.vstup + "\" nie je celé číslo v intervale \"0-250\""}
                    : Hlasenie{QStringLiteral("Nesprávna vstupná hodnota pre jednosmerný zdroj"),
                               "\"" + p.vstup + "\" nie je reálne číslo v intervale \"0-60\""};
    EXPECT_EQ(hooks().zaznam[0], ocakavane);
  }
  orbtest::resetStavu();
}

TEST(FormatCasu, MinutesAndSeconds) {
  // Minutes are padded to two digits and never carried into hours: 754 is 12 * 60 + 34, and 6000
  // gives 100:00.
  const std::pair<int, const char*> pripady[] = {{754, "12:34"}, {65, "01:05"}, {6000, "100:00"}, {0, "00:00"}, {59, "00:59"}};
  for (const auto& [s, text] : pripady) EXPECT_EQ(formatCasu(s), QString::fromLatin1(text)) << s;
}

TEST(IntervalPollingu, GrowsFromTheSecondFailureInARow) {
  // One failure changes nothing; from the second on the interval doubles, 6000 and 12000, until
  // the fourth, where 24000 is cut to the limit of 20000.
  const std::pair<int, int> pripady[] = {{0, 3000}, {1, 3000}, {2, 6000}, {3, 12000}, {4, 20000}, {50, 20000}};
  for (const auto& [zlyhania, ms] : pripady) EXPECT_EQ(intervalPollingu(zlyhania), ms) << zlyhania;
}
