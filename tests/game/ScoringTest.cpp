// The card game's exact arithmetic: points with the pass bonus, runs, the pass text, the goal
// meter and the match clock.
#include <gtest/gtest.h>

#include "game/Scoring.h"

namespace {

using namespace scoring;

TEST(ScoringPairPoints, BaseAndBonusesWithThePassTable) {
  struct Case {
    int points, passH, expected;
  } cases[] = {
      {50, 0, 50},    {75, 0, 75},    {100, 0, 100},  // plain pair, same colour, same suit
      {50, 10, 55},   {75, 10, 82},   {100, 10, 110},  // d = 0.1: 82.5 is cut to 82
      {25, 10, 27},   {50, 110, 105},  {25, 60, 40},    // runs of 6 and 7; runs of 6 and 5 less 0.3
      {75, 200, 225}, {100, 200, 300},                 // at the cap
  };
  for (const Case& c : cases) EXPECT_EQ(withPass(c.points, c.passH), c.expected) << c.points << " at " << c.passH;
}

TEST(ScoringPairPoints, PassBuiltTheWayPlayBuildsItStaysExact) {
  // Two runs, of 6 and then of 7 pairs, each paid when it ends.
  int d = runBonus(6, 2) + runBonus(7, 2);
  EXPECT_EQ(d, 110);
  EXPECT_EQ(withPass(50, toHundredths(fromHundredths(d))), 105);
  // Runs of 6 and 5, then an event takes 0.3 away.
  d = runBonus(6, 2) + runBonus(5, 2) - toHundredths(0.3f);
  EXPECT_EQ(d, 60);
  EXPECT_EQ(withPass(25, toHundredths(fromHundredths(d))), 40);
  // The float sums play makes still read back as whole hundredths.
  float f = 0;
  for (int i = 0; i < 11; ++i) f += 0.1f;
  EXPECT_EQ(toHundredths(f), 110);
}

TEST(ScoringRuns, RunBonusGrowsByATenthPerPairAndNeedsThreePairs) {
  EXPECT_EQ(runBonus(1, 2), 0);
  EXPECT_EQ(runBonus(2, 2), 0);
  EXPECT_EQ(runBonus(3, 2), 20);
  EXPECT_EQ(runBonus(4, 2), 30);
  EXPECT_EQ(runBonus(5, 2), 40);
}

TEST(ScoringRuns, NeighbouringRanksAceAndTwoIncluded) {
  struct Case {
    int last, next;
    bool run;
  } cases[] = {{7, 8, true}, {8, 8, true}, {9, 8, true}, {13, 14, true}, {14, 2, true}, {2, 14, true},
               {2, 3, true}, {7, 9, false}, {14, 3, false}, {3, 14, false}, {13, 2, false}};
  for (const Case& c : cases) EXPECT_EQ(continuesRun(c.last, c.next), c.run) << c.last << " then " << c.next;
}

TEST(ScoringPassText, OneDecimalCutNotRounded) {
  struct Case {
    int hundredths;
    const char* text;
  } cases[] = {{100, "1.0"}, {130, "1.3"}, {260, "2.6"}, {300, "3.0"}, {125, "1.2"}, {199, "1.9"}, {0, "0.0"}};
  for (const Case& c : cases) EXPECT_EQ(oneDecimal(c.hundredths), c.text);
  EXPECT_EQ(oneDecimal(toHundredths(0.3f) + 100), "1.3");
  EXPECT_EQ(oneDecimal(toHundredths(1.6f) + 100), "2.6");
}

TEST(ScoringGoalMeter, OneGoalPerFullMeterAndTheRestKept) {
  struct Case {
    int meter, add, size, goals, left;
  } cases[] = {
      {950, 50, 1000, 1, 0},    // exactly full
      {950, 100, 1000, 1, 50},  // over the top
      {0, 999, 1000, 0, 999},   // one short
      {100, 900, 400, 2, 200},  // twice full in one add
      {0, 1200, 400, 3, 0},     // three times
      {500, 100, 0, 0, 600},    // no meter size: no goal, and no endless loop
      {500, 100, -50, 0, 600},
  };
  for (const Case& c : cases) {
    const MeterAdd r = addToMeter(c.meter, c.add, c.size);
    EXPECT_EQ(r.goals, c.goals) << c.meter << " + " << c.add << " of " << c.size;
    EXPECT_EQ(r.punkty, c.left) << c.meter << " + " << c.add << " of " << c.size;
  }
}

TEST(ScoringMatchClock, StartMinuteAndProgressOfTheLevel) {
  EXPECT_EQ(levelStartMinute(1), 0);
  EXPECT_EQ(levelStartMinute(3), 30);
  EXPECT_EQ(levelStartMinute(6), 75);
  EXPECT_EQ(levelStartMinute(0), -1);
  EXPECT_EQ(levelStartMinute(7), -1);
  EXPECT_EQ(clockText(30, 5, 10, 15), "37:30");  // third level, half the cards cleared
  EXPECT_EQ(clockText(30, 0.5f, 15), "37:30");
  EXPECT_EQ(clockText(0, 10, 10, 15), "00:00");
  EXPECT_EQ(clockText(75, 0, 10, 15), "90:00");
  EXPECT_EQ(clockText(0, 2, 3, 10), "03:20");
  EXPECT_EQ(clockText(15, 0, 0, 15), "15:00");  // not measured yet: never a division by zero
  EXPECT_EQ(progress(0, 0), 0.0f);
  EXPECT_EQ(progress(3, 6), 0.5f);
  EXPECT_EQ(progress(9, 6), 0.0f);
}

}  // namespace
