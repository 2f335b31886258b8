#pragma once
// Base fixture of the screen tests: the headless backend with a 1024 x 768 window, the drawing
// state reset, a fresh mouse, empty default particle and emitter lists, and a frame-delta factor
// of exactly 1 (no frame clock), so eased values move by their speed once per frame and timings
// count whole frames. A test that wants the frame clock creates `deltaTime` itself.
#include <gtest/gtest.h>

#include <functional>

#include "gui/TGuiObject.h"
#include "support/HeadlessTest.h"

class ScreenTest : public HeadlessTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The frame being drawn: the one whose input a loop sees now.
  static int frameNow();
  // The centre of a widget's rectangle, where a click lands on it.
  static float centreX(const TGuiObjectPtr& w) { return (w->dim->x1 + w->dim->x2) / 2; }
  static float centreY(const TGuiObjectPtr& w) { return (w->dim->y1 + w->dim->y2) / 2; }
  // Runs `action` inside every frame from `first` on until it returns false.
  void everyFrame(int first, std::function<bool()> action);
};
