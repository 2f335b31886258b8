#pragma once
// Fixture of the tests of the help, credits, more-games and intro screens: the headless backend
// with a 1024 x 768 window, a fresh mouse and a frame-delta factor of exactly 1 (no frame clock),
// so eased values move by their speed once per frame and timings count whole frames.
#include <gtest/gtest.h>

#include <memory>

#include "frame/TDeltaTime.h"
#include "frame/TMouse.h"
#include "frame/globals.h"
#include "platform/Gfx.h"
#include "platform/Headless.h"
#include "support/HeadlessTest.h"

class ExtrasTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    ASSERT_TRUE(pf::openGraphics(1024, 768, 0, 60));
    pf::setVirtualResolution(1024, 768);
    pf::resetDrawState();
    deltaTime.reset();
    frameDelta = 1;
    mouse = std::make_shared<TMouse>();
  }
  void TearDown() override {
    mouse.reset();
    HeadlessTest::TearDown();
  }

  // The frame being drawn: the one whose input a loop sees now.
  static int frameNow() { return pf::headless::frameCount() + 1; }
  // Runs `action` inside every frame from `first` on until it returns false.
  void everyFrame(int first, std::function<bool()> action) {
    script.at(first).call([this, action] {
      if (action()) everyFrame(frameNow() + 1, action);
    });
  }
};
