#pragma once
// Fixture of the dialog tests: the headless backend with a 1024 x 768 window, the frame clock,
// a fresh mouse, the window theme, and a screen behind that counts how often it is drawn and
// updated. The dialogs themselves are created by each test.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "audio/TGlobalSnd.h"
#include "frame/TDeltaTime.h"
#include "frame/TEkran.h"
#include "frame/TMouse.h"
#include "frame/globals.h"
#include "gui/TGui.h"
#include "gui/TTheme.h"
#include "platform/Gfx.h"
#include "platform/Headless.h"
#include "support/HeadlessTest.h"

// Test binaries hold several suites' helpers: these names stay in their own namespace.
namespace dialog_test {

// A screen that a dialog runs over.
class BehindScreen : public TEkran {
 public:
  int draws = 0;
  int updates = 0;
  void draw() override {
    ++draws;
    pf::resetDrawState();
    pf::setColor(160, 40, 40);
    pf::drawRect(0, 0, 1024, 768);
  }
  void update() override { ++updates; }
};

// A sound manager that records what the dialogs ask of the music.
class RecordingSnd : public TGlobalSnd {
 public:
  int stops = 0;
  int resumes = 0;
  float music = -1, sound = -1, comment = -1;
  void stopAllMusic() override { ++stops; }
  void playMusicBack() override { ++resumes; }
  void setMusicVol(float v) override { music = v; }
  void setSoundVol(float v) override { sound = v; }
  void setCommentVol(float v) override { comment = v; }
  void click() override {}
  void over() override {}
};

class DialogTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    ASSERT_TRUE(pf::openGraphics(1024, 768, 0, 60));
    pf::setVirtualResolution(1024, 768);
    pf::resetDrawState();
    deltaTime = TDeltaTime::Create(60);
    // The first reading measures from the clock's start; the loops then see one frame at a time.
    updateDelta();
    mouse = std::make_shared<TMouse>();
    snd = std::make_shared<RecordingSnd>();
    globalSnd = snd;
    windowTheme = createTheme("temat1", "gfx/gui/window/temat1.txt", nullptr);
    clearSeen();
  }
  void TearDown() override {
    globalSnd = nullptr;
    mouse.reset();
    deltaTime.reset();
    HeadlessTest::TearDown();
  }

  // The frame being drawn: the one whose input a loop sees now.
  static int frameNow() { return pf::headless::frameCount() + 1; }
  // The centre of a widget's rectangle, where a click lands on it.
  static float centreX(const TGuiObjectPtr& w) { return (w->dim->x1 + w->dim->x2) / 2; }
  static float centreY(const TGuiObjectPtr& w) { return (w->dim->y1 + w->dim->y2) / 2; }

  std::shared_ptr<RecordingSnd> snd;
  BehindScreen behind;
};

}  // namespace dialog_test
