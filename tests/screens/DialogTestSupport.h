#pragma once
// Fixture of the dialog tests: the shared screen fixture with the frame clock, the window theme,
// and a screen behind that counts how often it is drawn and updated. The dialogs themselves are
// created by each test.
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
#include "support/ScreenTest.h"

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

class DialogTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    deltaTime = TDeltaTime::Create(60);
    // The first reading measures from the clock's start; the loops then see one frame at a time.
    updateDelta();
    snd = std::make_shared<RecordingSnd>();
    globalSnd = snd;
    windowTheme = createTheme("temat1", "gfx/gui/window/temat1.txt", nullptr);
    clearSeen();
  }
  void TearDown() override {
    globalSnd = nullptr;
    ScreenTest::TearDown();
  }

  std::shared_ptr<RecordingSnd> snd;
  BehindScreen behind;
};

}  // namespace dialog_test
