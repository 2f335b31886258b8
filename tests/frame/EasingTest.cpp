#include <gtest/gtest.h>

#include "frame/Easing.h"

namespace {

struct EaseCase {
  float value, target, speed, factor, expected;
};

class Easing : public testing::TestWithParam<EaseCase> {};

TEST_P(Easing, StepsTowardTargetAndStopsExactlyOnIt) {
  EaseCase c = GetParam();
  float v = c.value;
  easeToward(v, c.target, c.speed, c.factor);
  EXPECT_EQ(v, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, Easing,
                         testing::Values(EaseCase{1.0f, 1.0f, 0.05f, 1.0f, 1.0f},   // at target: no move
                                         EaseCase{0.0f, 1.0f, 0.05f, 1.0f, 0.05f},  // one step up
                                         EaseCase{1.0f, 0.0f, 0.05f, 1.0f, 0.95f},  // one step down
                                         EaseCase{0.98f, 1.0f, 0.05f, 1.0f, 1.0f},  // clamped on the way up
                                         EaseCase{0.02f, 0.0f, 0.05f, 1.0f, 0.0f},  // clamped on the way down
                                         EaseCase{0.0f, 1.0f, 0.05f, 40.0f, 1.0f},  // a long stall never overshoots
                                         EaseCase{0.5f, 0.5f, 0.05f, 0.0f, 0.5f}));

TEST(EasingRun, FullFadeTakesTwentyReferenceFramesAndEndsEqual) {
  float v = 0.0f;
  int frames = 0;
  while (v != 1.0f && frames < 100) {
    easeToward(v, 1.0f, 0.05f, 1.0f);
    ++frames;
  }
  // Float steps of 0.05 may need one more frame to land; what matters is the exact landing.
  EXPECT_GE(frames, 20);
  EXPECT_LE(frames, 21);
  EXPECT_EQ(v, 1.0f);
}

TEST(EasingRun, ValueSetPastItsTargetComesBackInSteps) {
  float v = 1.3f;
  easeToward(v, 1.0f, 0.05f, 1.0f);
  EXPECT_FLOAT_EQ(v, 1.25f);
}

}  // namespace
