#include <gtest/gtest.h>
#include <time.h>

#include <climits>
#include <cmath>
#include <cstdlib>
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

long long monotonicMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// Taken when the test program is loaded, as the clock takes its start.
const long long programLoaded = monotonicMs();

TEST(SystemClock, CountsMonotonicMillisecondsSinceTheProgramStarted) {
  pf::detail::useFakeClock(false, 0);
  const int ms = pf::millisecs();
  EXPECT_GE(ms, 0);
  EXPECT_LE(std::llabs(ms - (monotonicMs() - programLoaded)), 1000) << "not counted from the program's start";
  pf::delayMs(20);
  EXPECT_GE(pf::clockDiff(pf::millisecs(), ms), 20);
  // The seed comes from the system's clock, which goes on between runs.
  EXPECT_LE(std::llabs(pf::clockDiff(pf::clockSeed(), static_cast<int>(static_cast<unsigned>(monotonicMs())))), 50);
}

TEST_F(ClockTest, TimesAddAndCompareRightAcrossTheWrap) {
  struct Case {
    int t, ms;
  } cases[] = {
      {100000, 250}, {INT_MAX - 100, 250}, {-100, 250}, {INT_MAX, 1}, {INT_MIN, -1}, {5, -10}, {-1, 1},
  };
  for (const Case& c : cases) {
    const int later = pf::clockAdd(c.t, c.ms);
    EXPECT_EQ(pf::clockDiff(later, c.t), c.ms) << c.t << " + " << c.ms;
    EXPECT_EQ(pf::clockDiff(c.t, later), -c.ms) << c.t << " + " << c.ms;
  }
  EXPECT_EQ(pf::clockAdd(INT_MAX, 1), INT_MIN);
  EXPECT_EQ(pf::clockAdd(-1, 1), 0);
  // The headless clock runs on over the wrap like the real one.
  pf::headless::setTime(INT_MAX - 10);
  const int due = pf::clockIn(30);
  pf::headless::advanceTime(20);
  EXPECT_LT(pf::millisecs(), 0);
  EXPECT_LT(pf::clockDiff(pf::millisecs(), due), 0);
  pf::headless::advanceTime(11);
  EXPECT_GT(pf::clockDiff(pf::millisecs(), due), 0);
  EXPECT_EQ(pf::clockSeed(), pf::millisecs());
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
