// The card game on a clock that turns while it is played: the 32-bit millisecond count turning
// negative (24.8 days) or starting again from 0 (49.7 days) changes nothing a player sees.
#include <climits>

#include "MainGameTestSupport.h"
#include "game/TEmitter.h"

namespace {

class ClockWrap : public MainGameTest, public ::testing::WithParamInterface<int> {
 protected:
  pf::headless::Options headlessOptions() const override {
    pf::headless::Options o = MainGameTest::headlessOptions();
    o.startMs = GetParam();
    return o;
  }
  // Whether the clock has gone past the point where it turns.
  static bool turned(int start) { return start > 0 ? pf::millisecs() < 0 : pf::millisecs() >= 0; }
};

TEST_P(ClockWrap, ALevelIsDealtPairedScoredAndWonWhileTheClockTurns) {
  const int start = pf::millisecs();
  auto level = fixtureLevel();
  game->setLevel(level, match);
  game->screens.winScreen = [] { return std::string("GET-NEXT-LEVEL"); };
  ScriptedPlayer player(*game);
  player.attach(script);
  auto result = run([&] { return game->mainLoop(0); }, 3000);
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, "GET-NEXT-LEVEL");
  EXPECT_TRUE(turned(start)) << "the level ended before the clock turned";
  EXPECT_EQ(player.pairClicks, 6);
  // Every bow delivered its points, and the rating caption lived its time and went.
  EXPECT_EQ(level->score, 150);
  EXPECT_EQ(match->punkty, 150);
  EXPECT_TRUE(captionsList->empty());
}

TEST_P(ClockWrap, TheHintSparksAndEmittersKeepTheirTimesAcrossTheTurn) {
  rowLevel({1, 14, 30});
  game->setState("GAME");
  // Due 10 s from now: the clock turns on the way.
  pf::headless::advanceTime(-8000);
  game->_prepareHint();
  createEmitter(3, 500, 400, 9000, 100, 2000, *createRGB(255, 255, 255), emittersList);
  int hintAfter = 0, firstSparkAfter = 0, emitterGoneAfter = 0;
  for (int ms = 17; ms < 14000 && !(hintAfter && emitterGoneAfter); ms += 17) {
    pf::headless::advanceTime(17);
    game->update();
    if (!hintAfter && game->hintPair) hintAfter = ms;
    if (!firstSparkAfter && !particlesList->empty()) firstSparkAfter = ms;
    if (firstSparkAfter && !emitterGoneAfter && emittersList->empty()) emitterGoneAfter = ms;
  }
  EXPECT_TRUE(turned(GetParam()));
  EXPECT_NEAR(hintAfter, 10000, 20);
  EXPECT_NEAR(firstSparkAfter, 9000, 20);
  EXPECT_NEAR(emitterGoneAfter, 11000, 20);
}

// Just short of the turn to negative values, and just short of the wrap to 0.
INSTANTIATE_TEST_SUITE_P(NearTheTurn, ClockWrap, ::testing::Values(INT_MAX - 1500, -1500));

}  // namespace
