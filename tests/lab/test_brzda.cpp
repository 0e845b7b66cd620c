// Slowing down guessed passwords, on the laboratory's own clock.
#include <gtest/gtest.h>

#include "brzda.h"

namespace {

using ms = std::chrono::milliseconds;
using lab::Brzda;

struct BrzdaTest : ::testing::Test {
  Brzda b{Brzda::Nastavenia{3, ms(1000), ms(8000), ms(60000), 10000}};
  Brzda::Cas t{ms(1'000'000)};
  // A failure for the name from the address once it may try again; returns the wait after it.
  ms zlyhaj(const std::string& meno, const std::string& adresa) {
    t += b.cakanie(meno, adresa, t);
    b.neuspech(meno, adresa, t);
    return b.cakanie(meno, adresa, t);
  }
};

TEST_F(BrzdaTest, PauseDoublesWithEachFailureUpToTheLongest) {
  const ms ocakavane[] = {ms(0), ms(0), ms(1000), ms(2000), ms(4000), ms(8000), ms(8000)};
  for (std::size_t i = 0; i < std::size(ocakavane); ++i)
    EXPECT_EQ(zlyhaj("jano", "10.0.0." + std::to_string(i)), ocakavane[i]) << "failure " << i + 1;
}

TEST_F(BrzdaTest, EitherKeyMakesAnAttemptWaitAndOnlyItsOwn) {
  for (const char* meno : {"a", "b", "c"}) zlyhaj(meno, "10.0.0.1");
  EXPECT_EQ(b.cakanie("fero", "10.0.0.1", t), ms(1000));  // the address
  EXPECT_EQ(b.cakanie("a", "10.0.0.2", t), ms(0));        // each name failed once only
  for (const char* adresa : {"10.0.0.2", "10.0.0.3", "10.0.0.4"}) zlyhaj("jano", adresa);
  EXPECT_EQ(b.cakanie("jano", "10.0.0.9", t), ms(1000));  // the name
  EXPECT_EQ(b.cakanie("fero", "10.0.0.9", t), ms(0));
}

TEST_F(BrzdaTest, BurstIsNotedOnceAndASuccessClearsBothKeys) {
  std::vector<std::string> poznamky;
  for (int i = 0; i < 6; ++i) {
    t += b.cakanie("jano", "10.0.0.1", t);
    poznamky.push_back(b.neuspech("jano", "10.0.0.1", t));
  }
  EXPECT_EQ(poznamky[2], "; logins for user=jano slowed down after 3 failures"
                         "; logins for address 10.0.0.1 slowed down after 3 failures");
  for (int i : {0, 1, 3, 4, 5}) EXPECT_EQ(poznamky[i], "") << i;
  b.uspech("jano", "10.0.0.1");
  EXPECT_EQ(b.cakanie("jano", "10.0.0.1", t), ms(0));
  EXPECT_EQ(zlyhaj("jano", "10.0.0.1"), ms(0));  // counting starts afresh
}

TEST_F(BrzdaTest, QuietNameIsForgottenAndMayFailFreelyAgain) {
  for (int i = 0; i < 4; ++i) zlyhaj("jano", "10.0.0.1");
  t += ms(2000) + ms(60000);
  EXPECT_EQ(b.cakanie("jano", "10.0.0.1", t), ms(0));
  EXPECT_EQ(zlyhaj("jano", "10.0.0.1"), ms(0));
  EXPECT_EQ(zlyhaj("jano", "10.0.0.1"), ms(0));
  EXPECT_EQ(zlyhaj("jano", "10.0.0.1"), ms(1000));
}

}  // namespace
