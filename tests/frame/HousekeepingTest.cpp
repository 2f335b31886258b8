#include <gtest/gtest.h>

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

uint8_t red(uint32_t rgba) { return static_cast<uint8_t>(rgba >> 24); }
uint8_t green(uint32_t rgba) { return static_cast<uint8_t>(rgba >> 16); }

TEST_F(Housekeeping, PauseShowsTheLastFrameDarkenedUntilTheWindowIsActiveAgain) {
  presentRedFrame();
  int pausedFrames = 0;
  uint32_t corner = 0;
  script.after(0).suspend(true);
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

TEST_F(Housekeeping, ThePauseLoopRunsAtLeastOnce) {
  presentRedFrame();
  int before = pf::headless::frameCount();
  pf::headless::setSuspended(true);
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
  script.after(2).close();
  EXPECT_THROW(run([] { updateSystem(); }), pf::ProgramExit);
}

}  // namespace
