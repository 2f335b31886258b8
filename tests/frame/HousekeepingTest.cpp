#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "audio/TGlobalSnd.h"
#include "frame/TEkran.h"
#include "frame/globals.h"
#include "platform/App.h"
#include "platform/Gfx.h"
#include "platform/Headless.h"
#include "platform/Input.h"
#include "support/HeadlessTest.h"

namespace {

class Housekeeping : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // The clock and the mouse are globals, created anew for each test and released before the base
    // fixture shuts down.
    deltaTime = std::make_shared<TDeltaTime>();
    deltaTime->SetFPS(60);
    mouse = std::make_shared<TMouse>();
    pauseText = "PAUSED";
    ASSERT_TRUE(pf::openGraphics(1024, 768, 0, 60));
  }
  void TearDown() override {
    mouse.reset();
    deltaTime.reset();
    HeadlessTest::TearDown();
  }
  // One frame of some screen: a red picture, presented.
  void presentRedFrame() {
    pf::cls();
    pf::resetDrawState();
    pf::setColor(255, 0, 0);
    pf::drawRect(0, 0, 1024, 768);
    pf::flip();
  }
};

// Colours are packed with red in the top byte, then green, blue and alpha.
uint8_t red(uint32_t rgba) { return static_cast<uint8_t>(rgba >> 24); }
uint8_t green(uint32_t rgba) { return static_cast<uint8_t>(rgba >> 16); }

TEST_F(Housekeeping, PauseShowsTheLastFrameDarkenedUntilTheWindowIsActiveAgain) {
  presentRedFrame();
  int pausedFrames = 0;
  uint32_t corner = 0;
  script.after(0).suspend(true);
  // Sampled while still suspended: the window becomes active again only at step 5, so this reads
  // the pause picture and not the red frame.
  script.after(3).call([&] {
    corner = pf::headless::screenPixel(5, 5);
    pausedFrames = pf::headless::frameCount();
  });
  script.after(5).suspend(false);
  int before = pf::headless::frameCount();
  auto done = run([] { updateSystem(); });
  ASSERT_TRUE(done);
  EXPECT_GT(pf::headless::frameCount() - before, 3);
  EXPECT_GT(pausedFrames, before);
  // Half of the red picture under the black veil.
  EXPECT_NEAR(red(corner), 128, 3);
  EXPECT_EQ(green(corner), 0);
}

TEST_F(Housekeeping, ThePauseTextStandsCentredOnTheDarkenedPicture) {
  bigFont = pf::loadImageFont("gfx/fonts/bluehigh.ttf", 72, pf::FONT_SMOOTH);
  ASSERT_TRUE(bigFont);
  pf::setImageFont(bigFont);
  const int w = static_cast<int>(pf::textWidth(pauseText)), h = static_cast<int>(pf::textHeight(pauseText));
  ASSERT_GT(w, 100);
  presentRedFrame();
  // The box of the white-ish pixels: the darkened red has no green at all.
  int left = INT_MAX, right = -1, top = INT_MAX, bottom = -1;
  script.after(0).suspend(true);
  script.after(2).call([&] {
    for (int y = 0; y < 768; ++y)
      for (int x = 0; x < 1024; ++x)
        if (green(pf::headless::screenPixel(x, y)) > 128) {
          left = std::min(left, x);
          right = std::max(right, x);
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
  });
  script.after(3).suspend(false);
  ASSERT_TRUE(run([] { suspendLoop(); }));
  ASSERT_GE(right, 0) << "no text drawn";
  // Inside the text's box at (512 - w / 2, 364 - h / 2), and filling most of its width.
  EXPECT_GE(left, 512 - w / 2 - 1);
  EXPECT_LE(right, 512 - w / 2 + w + 1);
  EXPECT_GE(top, 364 - h / 2 - 1);
  EXPECT_LE(bottom, 364 - h / 2 + h + 1);
  EXPECT_NEAR((left + right) / 2.0, 512, 4);
  EXPECT_GT(right - left, w * 3 / 4);
}

// Writes down the presented frame at which the program pause stops and starts the sounds.
class PauseLog : public TGlobalSnd {
 public:
  std::vector<std::string> calls;
  void pauseSounds() override { calls.push_back("pause " + std::to_string(pf::headless::frameCount())); }
  void resumeSounds() override { calls.push_back("resume " + std::to_string(pf::headless::frameCount())); }
  void update() override {}
};

TEST_F(Housekeeping, ThePauseHoldsTheMusicAndCommentsForItsFramesOnly) {
  auto log = std::make_shared<PauseLog>();
  globalSnd = log;
  presentRedFrame();
  const int before = pf::headless::frameCount();
  updateSystem();
  EXPECT_TRUE(log->calls.empty()) << "no pause while the window is active";
  // Inactive from the next frame's input to the input of the fifth after it.
  script.after(0).suspend(true);
  script.after(4).suspend(false);
  ASSERT_TRUE(run([] { updateSystem(); }));
  // Held before the first paused picture is shown, given back after the fifth.
  EXPECT_EQ(log->calls,
            (std::vector<std::string>{"pause " + std::to_string(before), "resume " + std::to_string(before + 5)}));
}

TEST_F(Housekeeping, ThePauseLoopRunsAtLeastOnce) {
  presentRedFrame();
  int before = pf::headless::frameCount();
  pf::headless::setSuspended(true);
  // The window is suspended on entry and the script lifts that at the first opportunity, so
  // exactly one frame is presented.
  script.after(0).suspend(false);
  run([] { suspendLoop(); });
  EXPECT_EQ(pf::headless::frameCount() - before, 1);
}

TEST_F(Housekeeping, WindowCloseEndsTheProgramWithCodeZero) {
  pf::headless::requestClose();
  try {
    updateSystem();
    FAIL() << "the program went on";
  } catch (const pf::ProgramExit& e) {
    EXPECT_EQ(e.code, 0);
  }
}

TEST_F(Housekeeping, LeftAltWithF4QuitsRightAltDoesNot) {
  pf::headless::keyDownEvent(pf::VK_RMENU);
  pf::headless::keyPress(pf::VK_F4);
  EXPECT_NO_THROW(updateSystem());
  // Right Alt is released first, so the second F4 is judged with left Alt alone.
  pf::headless::keyUpEvent(pf::VK_RMENU);
  pf::headless::keyDownEvent(pf::VK_LMENU);
  pf::headless::keyPress(pf::VK_F4);
  EXPECT_THROW(updateSystem(), pf::ProgramExit);
}

TEST_F(Housekeeping, AnF4PressedWithoutAltIsNotKeptForALaterLeftAlt) {
  // The F4 alone in the housekeeping of a screen, then left Alt alone (the start of Alt+Tab).
  pf::headless::keyPress(pf::VK_F4);
  for (int i = 0; i < 3; ++i) EXPECT_NO_THROW(updateSystem());
  pf::headless::keyDownEvent(pf::VK_LMENU);
  EXPECT_NO_THROW(updateSystem());
  pf::headless::keyUpEvent(pf::VK_LMENU);
  // The same in the pause loop.
  presentRedFrame();
  script.after(0).suspend(true);
  script.after(1).key(pf::VK_F4);
  script.after(3).keyDown(pf::VK_LMENU);
  script.after(5).keyUp(pf::VK_LMENU).suspend(false);
  EXPECT_NO_THROW(EXPECT_TRUE(run([] { updateSystem(); })));
  // Alt held with a new F4 still quits.
  pf::headless::keyDownEvent(pf::VK_LMENU);
  EXPECT_NO_THROW(updateSystem());
  pf::headless::keyPress(pf::VK_F4);
  EXPECT_THROW(updateSystem(), pf::ProgramExit);
}

TEST_F(Housekeeping, CloseDuringThePauseEndsTheProgram) {
  presentRedFrame();
  pf::headless::setSuspended(true);
  // The window is never made active again here, so the close request is the only scripted way out
  // of the pause loop.
  script.after(2).close();
  EXPECT_THROW(run([] { updateSystem(); }), pf::ProgramExit);
}

}  // namespace
