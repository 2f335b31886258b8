/*
 * Feeds button and movement events to the mouse and checks what each frame reports: presses,
 * holds, hold time, movement and hit tests. Events reach the object in two steps, first the system
 * poll and then its own update.
 */
#include <gtest/gtest.h>

#include "frame/TMouse.h"
#include "gui/TDim.h"
#include "platform/App.h"
#include "platform/Headless.h"
#include "platform/Input.h"

namespace {

class Mouse : public testing::Test {
 protected:
  void SetUp() override { pf::headless::start(); }
  // The poll must come first, or the update would work on the previous frame's input.
  void frame() {
    pf::pollSystem();
    m.update();
  }
  TMouse m;
};

TEST_F(Mouse, APressIsSeenInOneFrameThenBecomesAHold) {
  pf::headless::mouseMoveTo(100, 100);
  pf::headless::mouseButtonEvent(pf::MOUSE_LEFT, true);
  frame();
  EXPECT_EQ(m.leftPressed, 1);
  EXPECT_EQ(m.leftHolded, 0);
  frame();
  EXPECT_EQ(m.leftPressed, 0);
  EXPECT_EQ(m.leftHolded, 1);
  pf::headless::mouseButtonEvent(pf::MOUSE_LEFT, false);
  frame();
  EXPECT_EQ(m.leftHolded, 0);
  EXPECT_EQ(m._leftHoldedTime, 0);
}

TEST_F(Mouse, AClickShorterThanAFrameStillCounts) {
  // Press and release both arrive before the frame, so the press must be remembered although the
  // button is already up.
  pf::headless::click(10, 10);
  frame();
  EXPECT_EQ(m.leftPressed, 1);
  EXPECT_EQ(m.leftHolded, 0);
  frame();
  EXPECT_EQ(m.leftPressed, 0);
}

TEST_F(Mouse, HoldTimeCountsFromThePress) {
  pf::headless::mouseButtonEvent(pf::MOUSE_LEFT, true);
  frame();
  pf::headless::advanceTime(300);
  EXPECT_EQ(m.getHoldedTime(), 300);
}

TEST_F(Mouse, MovementIsPositiveToTheLeftAndUp) {
  pf::headless::mouseMoveTo(100, 100);
  frame();
  pf::headless::mouseMoveTo(105, 98);
  frame();
  // Movement is the old position minus the new one: 100 - 105 = -5 and 100 - 98 = 2.
  EXPECT_EQ(m.vx, -5);
  EXPECT_EQ(m.vy, 2);
}

TEST_F(Mouse, RectangleTestsIncludeTheEdges) {
  struct Case {
    int x, y, inside;
  };
  // The rectangle spans 10 to 10 + 20 = 30 on both axes, so 30 is inside and 31 is not.
  for (Case c : {Case{10, 10, 1}, Case{30, 30, 1}, Case{31, 30, 0}, Case{9, 20, 0}, Case{20, 31, 0}}) {
    m.x = c.x;
    m.y = c.y;
    EXPECT_EQ(m.inRect(10, 10, 20, 20), c.inside) << c.x << "," << c.y;
    TDim d;
    d.x = 10;
    d.y = 10;
    d.w = 20;
    d.h = 20;
    EXPECT_EQ(m.inDim(d), c.inside) << c.x << "," << c.y;
  }
}

TEST_F(Mouse, ClearForgetsAPendingPress) {
  pf::headless::click(10, 10);
  // Polled but not yet updated, the press is still waiting when clear() drops it.
  pf::pollSystem();
  m.clear();
  m.update();
  EXPECT_EQ(m.leftPressed, 0);
}

}  // namespace
