/*
 * Checks the frame clock against simulated time: the factor is elapsed milliseconds times the set
 * frame rate, divided by 1000. Time moves only when a test advances it, so results are exact.
 */
#include <gtest/gtest.h>

#include "frame/TDeltaTime.h"
#include "platform/Headless.h"

namespace {

class DeltaTime : public testing::Test {
 protected:
  void SetUp() override {
    pf::headless::start();
    clock.SetFPS(60.0f);
    pf::headless::setTime(50000);
    // Absorbs the jump to 50000, so each test measures only its own steps.
    clock.Update();
  }
  float factorAfter(int ms) {
    pf::headless::advanceTime(ms);
    clock.Update();
    return clock.CurrDelta();
  }
  TDeltaTime clock;
};

TEST_F(DeltaTime, FactorFollowsWholeMilliseconds) {
  // 16 * 60 / 1000 = 0.96.
  EXPECT_NEAR(factorAfter(16), 0.96f, 1e-5);
  EXPECT_NEAR(factorAfter(17), 1.02f, 1e-5);
  EXPECT_EQ(factorAfter(0), 0.0f);
  // Not clamped: a stall of 100 ms moves everything six frames' worth.
  EXPECT_NEAR(factorAfter(100), 6.0f, 1e-5);
}

TEST_F(DeltaTime, SettlingUpdatesAfterALongPauseLeaveASmallFactor) {
  pf::headless::advanceTime(5000);
  // The first update takes the whole pause; the later ones see no time pass.
  for (int i = 0; i < 25; ++i) clock.Update();
  EXPECT_EQ(clock.CurrDelta(), 0.0f);
}

TEST_F(DeltaTime, CountsFramesPerSecond) {
  for (int i = 0; i < 70; ++i) factorAfter(16);
  EXPECT_GT(clock.FPS(), 55);
  EXPECT_LT(clock.FPS(), 66);
}

TEST_F(DeltaTime, KeepsAListOfAllClocks) {
  {
    TDeltaTime other;
    EXPECT_EQ(TDeltaTime::all().size(), 2u);
  }
  EXPECT_EQ(TDeltaTime::all().size(), 1u);
}

}  // namespace
