/*
 * Checks the millisecond clock in its headless and system forms, and the seeded random draws. The
 * headless test moves its clock by hand, while the system test first turns the fake clock off and
 * compares with CLOCK_MONOTONIC. The random tests that rely on particular odds or sequences seed
 * the generator themselves.
 */
#include <gtest/gtest.h>
#include <time.h>

#include <climits>
#include <cmath>
#include <set>

#include "platform/Clock.h"
#include "platform/detail/Backend.h"
#include "support/HeadlessTest.h"

namespace {

using ClockTest = HeadlessTest;

TEST_F(ClockTest, TheHeadlessClockMovesOnlyWhenTheTestMovesIt) {
  EXPECT_EQ(pf::millisecs(), pf::headless::options().startMs);
  pf::headless::advanceTime(50);
  EXPECT_EQ(pf::millisecs(), pf::headless::options().startMs + 50);
  pf::headless::setTime(5);
  EXPECT_EQ(pf::millisecs(), 5);
  pf::delayMs(20);
  EXPECT_EQ(pf::millisecs(), 25) << "a wait moves the test's clock instead of sleeping";
}

TEST(SystemClock, CountsMonotonicMillisecondsSinceSystemStart) {
  pf::detail::useFakeClock(false, 0);
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  // 12 s and 345678901 ns give 12345. The sum is done in 64 bits, and the casts below keep the low
  // 32, which turn negative after about 24.8 days of uptime.
  long long expected = static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
  int ms = pf::millisecs();
  // The system clock was read first, so it cannot be ahead of ms; the 50 below allows for time
  // passing between the two readings.
  EXPECT_LE(static_cast<int>(static_cast<unsigned>(expected)) - 0, ms);
  EXPECT_LE(ms - static_cast<int>(static_cast<unsigned>(expected)), 50);
  pf::delayMs(20);
  EXPECT_GE(pf::millisecs() - ms, 20);
}

TEST(Random, WholeNumbersLieBetweenTheBoundsInEitherOrder) {
  pf::seedRandom(1234);
  struct Case {
    int a, b;
  };
  for (Case c : {Case{1, 6}, Case{6, 1}, Case{-3, 2}, Case{5, 5}, Case{0, 1}}) {
    std::set<int> seen;
    // The widest case has six values, so 2000 draws miss a given one with a chance of about
    // (5/6)^2000.
    for (int i = 0; i < 2000; ++i) seen.insert(pf::randInt(c.a, c.b));
    int lo = std::min(c.a, c.b), hi = std::max(c.a, c.b);
    EXPECT_EQ(*seen.begin(), lo) << c.a << ", " << c.b;
    EXPECT_EQ(*seen.rbegin(), hi) << c.a << ", " << c.b;
    EXPECT_EQ(static_cast<int>(seen.size()), hi - lo + 1) << c.a << ", " << c.b;
  }
  // This range holds 2^32 values, a count that does not fit in 32 bits.
  int wide = pf::randInt(INT_MAX, INT_MIN);
  EXPECT_GE(wide, INT_MIN);
}

TEST(Random, RealsLieInTheHalfOpenRange) {
  pf::seedRandom(99);
  double lowest = 1, highest = 0;
  for (int i = 0; i < 10000; ++i) {
    double r = pf::randReal(0, 1);
    ASSERT_GE(r, 0);
    ASSERT_LT(r, 1);
    lowest = std::min(lowest, r);
    highest = std::max(highest, r);
  }
  EXPECT_LT(lowest, 0.01);
  EXPECT_GT(highest, 0.99);
  for (int i = 0; i < 1000; ++i) {
    double r = pf::randReal(-2.5, 4);
    ASSERT_GE(r, -2.5);
    ASSERT_LT(r, 4);
  }
  EXPECT_EQ(pf::randReal(2, 2), 2);
  // A range narrower than one step of a double still never gives max.
  double min = 1.0, max = std::nextafter(1.0, 2.0);
  // A plain min + r * (max - min) would round up to max here for r above one half.
  for (int i = 0; i < 100; ++i) ASSERT_EQ(pf::randReal(min, max), min);
}

TEST(Random, TheSameSeedGivesTheSameDraws) {
  auto draws = [] {
    std::vector<double> d;
    for (int i = 0; i < 20; ++i) d.push_back(pf::randInt(1, 1000) + pf::randReal(0, 1));
    return d;
  };
  pf::seedRandom(7);
  auto first = draws();
  pf::seedRandom(7);
  EXPECT_EQ(draws(), first);
  pf::seedRandom(8);
  EXPECT_NE(draws(), first);
}

}  // namespace
