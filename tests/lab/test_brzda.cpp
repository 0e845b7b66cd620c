// Slowing down guessed passwords, on the laboratory's own clock.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "brzda.h"

namespace {

using ms = std::chrono::milliseconds;
using lab::Brzda;

struct BrzdaTest : ::testing::Test {
  Brzda b{Brzda::Nastavenia{3, ms(1000), ms(8000), ms(60000), 10000, 5}};
  Brzda::Cas t{ms(1'000'000)};
  // A failure for the name from the address once it may try again; returns the wait after it.
  ms zlyhaj(const std::string& meno, const std::string& adresa) {
    t += b.cakanie(meno, adresa, t);
    EXPECT_EQ(b.pokus(meno, adresa, t).cakanie, ms(0));
    b.neuspech(meno, adresa, t);
    return b.cakanie(meno, adresa, t);
  }
};

TEST_F(BrzdaTest, PauseDoublesWithEachFailureUpToTheLongest) {
  const ms ocakavane[] = {ms(0), ms(0), ms(1000), ms(2000), ms(4000), ms(8000), ms(8000)};
  for (std::size_t i = 0; i < std::size(ocakavane); ++i)
    EXPECT_EQ(zlyhaj("jano", "10.0.0.1"), ocakavane[i]) << "failure " << i + 1;
}

TEST_F(BrzdaTest, PairAndGuessingAddressWaitNoNameIsLockedForOthers) {
  for (const char* meno : {"a", "b", "c", "d", "e"}) zlyhaj(meno, "10.0.0.1");
  EXPECT_EQ(b.cakanie("fero", "10.0.0.1", t), ms(1000));  // the address tried many names
  EXPECT_EQ(b.cakanie("a", "10.0.0.2", t), ms(0));
  for (int i = 0; i < 3; ++i) zlyhaj("jano", "10.0.0.2");
  EXPECT_EQ(b.cakanie("jano", "10.0.0.2", t), ms(1000));  // the name from that address
  EXPECT_EQ(b.cakanie("jano", "10.0.0.9", t), ms(0));     // not from the classmate's own machine
  EXPECT_EQ(b.cakanie("fero", "10.0.0.2", t), ms(0));     // one name only from there
}

// A crowd guessing one name, each address below its own limit: the name waits from every new
// address, while its user's own machine, other names and clean addresses go ahead.
TEST_F(BrzdaTest, CrowdOnOneNameWaitsItsUserDoesNot) {
  b.pokus("jano", "10.0.0.99", t);
  b.uspech("jano", "10.0.0.99");  // the student's own machine
  for (int i = 1; i <= 3; ++i) {
    const std::string adresa = "10.0.2." + std::to_string(i);
    EXPECT_EQ(b.cakanie("jano", adresa, t), ms(0)) << i;
    zlyhaj("jano", adresa);
  }
  EXPECT_FALSE(b.bezNeuspechov("10.0.2.1", t));
  EXPECT_EQ(b.cakanie("jano", "10.0.2.4", t), ms(1000)) << "a new address for the name";
  EXPECT_EQ(b.cakanie("jano", "10.0.0.99", t), ms(0)) << "its user's own machine";
  EXPECT_EQ(b.cakanie("fero", "10.0.2.4", t), ms(0)) << "another name";
  EXPECT_TRUE(b.bezNeuspechov("10.0.2.4", t));
  // Each further address doubles the name's pause, up to the longest.
  for (int i = 4; i <= 12; ++i) zlyhaj("jano", "10.0.2." + std::to_string(i));
  EXPECT_EQ(b.cakanie("jano", "10.0.3.1", t), ms(8000));
  EXPECT_EQ(b.cakanie("jano", "10.0.0.99", t), ms(0));
}

TEST_F(BrzdaTest, ParallelGuessesAreCountedBeforeTheirCheck) {
  std::atomic<int> pustene{0};
  std::vector<std::thread> vlakna;
  for (int i = 0; i < 64; ++i)
    vlakna.emplace_back([&] {
      if (b.pokus("jano", "10.0.0.1", t).cakanie == ms(0)) ++pustene;
    });
  for (auto& v : vlakna) v.join();
  EXPECT_EQ(pustene, 3);
}

TEST_F(BrzdaTest, BurstIsNotedOnceRefusalsLoggedOnceASuccessClears) {
  std::vector<std::string> poznamky;
  for (int i = 0; i < 6; ++i) {
    t += b.cakanie("jano", "10.0.0.1", t);
    b.pokus("jano", "10.0.0.1", t);
    poznamky.push_back(b.neuspech("jano", "10.0.0.1", t));
  }
  EXPECT_EQ(poznamky[2], "; logins for user=jano from 10.0.0.1 slowed down after 3 failures");
  for (int i : {0, 1, 3, 4, 5}) EXPECT_EQ(poznamky[i], "") << i;
  const auto prve = b.pokus("jano", "10.0.0.1", t), druhe = b.pokus("jano", "10.0.0.1", t);
  EXPECT_GT(prve.cakanie, ms(0));
  EXPECT_TRUE(prve.zapisat);
  EXPECT_FALSE(druhe.zapisat);

  for (const char* meno : {"a", "b", "c", "d"}) zlyhaj(meno, "10.0.0.2");
  b.pokus("e", "10.0.0.2", t);
  EXPECT_EQ(b.neuspech("e", "10.0.0.2", t), "; logins from address 10.0.0.2 slowed down after 5 failures");

  t += ms(8000);
  b.pokus("jano", "10.0.0.1", t);
  b.uspech("jano", "10.0.0.1");
  EXPECT_EQ(b.cakanie("jano", "10.0.0.1", t), ms(0));
  EXPECT_EQ(zlyhaj("jano", "10.0.0.1"), ms(0));  // counting starts afresh
  b.uspech("e", "10.0.0.2");                     // one name fewer: the address is free again
  EXPECT_EQ(b.cakanie("f", "10.0.0.2", t), ms(0));
}

TEST_F(BrzdaTest, QuietNameIsForgottenAndMayFailFreelyAgain) {
  for (int i = 0; i < 4; ++i) zlyhaj("jano", "10.0.0.1");
  t += ms(2000) + ms(60000);
  EXPECT_EQ(b.cakanie("jano", "10.0.0.1", t), ms(0));
  EXPECT_EQ(zlyhaj("jano", "10.0.0.1"), ms(0));
  EXPECT_EQ(zlyhaj("jano", "10.0.0.1"), ms(0));
  EXPECT_EQ(zlyhaj("jano", "10.0.0.1"), ms(1000));
}

TEST(BrzdaPlna, FullTableDropsTheOldestAndStillCountsEveryAttempt) {
  Brzda b{Brzda::Nastavenia{3, ms(1000), ms(8000), ms(60000), 8, 5}};
  Brzda::Cas t{ms(1'000'000)};
  // Live bursts fill the table.
  for (int i = 0; i < 10; ++i) {
    const std::string adresa = "10.0.1." + std::to_string(i);
    for (int k = 0; k < 3; ++k) b.pokus("x" + std::to_string(i), adresa, t);
    t += ms(1);
  }
  EXPECT_LE(b.pocetZaznamov(), 8u);
  // A new guesser is counted all the same: never let through for want of room.
  int pustene = 0;
  for (int k = 0; k < 10; ++k) pustene += b.pokus("jano", "10.0.0.1", t).cakanie == ms(0);
  EXPECT_EQ(pustene, 3);
  EXPECT_LE(b.pocetZaznamov(), 8u);
  EXPECT_EQ(b.cakanie("x0", "10.0.1.0", t), ms(0)) << "the oldest record went";
  EXPECT_GT(b.cakanie("x9", "10.0.1.9", t), ms(0)) << "the newest stayed";
}

}  // namespace
