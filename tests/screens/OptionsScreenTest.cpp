// The options dialog run headless: step buttons and their clamp, slider drags, the state
// buttons, the mute switch inside and outside a level, and closing with Escape or "ok".
#include <gtest/gtest.h>

#include <string>

#include "DialogTestSupport.h"
#include "datafile/TDaxFile.h"
#include "frame/Control.h"
#include "frame/Paths.h"
#include "frame/TOptions.h"
#include "platform/Files.h"
#include "platform/Input.h"

namespace {

using namespace dialog_test;

// Frames after which the 20-frame fade-in is surely over.
constexpr int kSettled = 25;

class OptionsScreen : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    appFolderName = "Pitchdeal";
    initPaths();
    dialog = std::make_shared<TOptions>();
    options = dialog;
    dialog->setup();
    ASSERT_TRUE(messageBoxes().empty()) << messageBoxes().front();
    // The bar's size comes from the loaded picture, so the pointer positions in the tests follow
    // the picture if it changes.
    barW = pf::imageWidth(dialog->pasek);
    barH = pf::imageHeight(dialog->pasek);
    ASSERT_GT(barW, 10);
    // Outside a level the mute switch leaves the music alone; a test that needs a level sets this
    // itself.
    Control::WHERE = "MAIN-MENU";
  }
  void TearDown() override {
    options = nullptr;
    Control::WHERE.clear();
    DialogTest::TearDown();
  }

  TGuiObjectPtr widget(const std::string& id) {
    auto w = dialog->Gui->getItem(id);
    EXPECT_TRUE(w) << id;
    return w;
  }
  void clickAt(int frame, const std::string& id) {
    auto w = widget(id);
    script.at(frame).click(centreX(w), centreY(w));
  }
  // Runs the dialog, closing it with Escape at `closeAt`; false when it did not return.
  bool runDialog(int closeAt) {
    // The loop blocks until it is closed, so all other input of a run must be scripted before this
    // call.
    script.at(closeAt).key(pf::VK_ESCAPE);
    auto result = run([&] { return dialog->mainLoop(&behind); });
    return result && *result == 0;
  }
  float savedValue(const std::string& key) {
    // The file is loaded afresh on each call, so this shows what was written and not what the
    // dialog holds in memory.
    return loadDaxFile(settingsPath())->getFloat("settings::" + key, 0, 0);
  }

  std::shared_ptr<TOptions> dialog;
  int barW = 0, barH = 0;
};

TEST_F(OptionsScreen, StepButtonsMoveByAFifthOfATenthAndStopAtTheEnds) {
  struct Case {
    const char* button;
    float music, sound;
    float wantMusic, wantSound;
  };
  // One click moves the volume by 0.05; the buttons ending in 1 act on the music and those ending
  // in 2 on the sound. 0.98 + 0.05 would be 1.03 and is held at 1, and 0.02 - 0.05 would be -0.03
  // and is held at 0. The other volume must stay as it was.
  const Case cases[] = {
      {"plus1", 0.98f, 0.5f, 1.0f, 0.5f},  {"minus2", 0.5f, 0.02f, 0.5f, 0.0f},
      {"plus2", 0.3f, 0.4f, 0.3f, 0.45f}, {"minus1", 0.3f, 0.4f, 0.25f, 0.4f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    dialog->musicVol = c.music;
    dialog->soundVol = c.sound;
    clickAt(frameNow() + kSettled, c.button);
    ASSERT_TRUE(runDialog(frameNow() + kSettled + 5));
    EXPECT_FLOAT_EQ(dialog->musicVol, c.wantMusic);
    EXPECT_FLOAT_EQ(dialog->soundVol, c.wantSound);
    // Applied at once, and saved on closing.
    EXPECT_FLOAT_EQ(snd->music, c.wantMusic);
    EXPECT_FLOAT_EQ(snd->sound, c.wantSound);
    EXPECT_FLOAT_EQ(savedValue("musicVolume"), c.wantMusic);
    EXPECT_FLOAT_EQ(savedValue("soundVolume"), c.wantSound);
  }
}

TEST_F(OptionsScreen, ADragMapsThePointerOntoTheBarAndStaysWithinIt) {
  struct Case {
    int barY;
    float TOptions::*volume;
    float RecordingSnd::*applied;
  };
  // Pointers to members let one loop body serve all three bars, each pairing the dialog's value
  // with the one the sound object received.
  const Case cases[] = {{290, &TOptions::musicVol, &RecordingSnd::music},
                        {360, &TOptions::soundVol, &RecordingSnd::sound},
                        {430, &TOptions::commentVol, &RecordingSnd::comment}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.barY);
    dialog->musicVol = dialog->soundVol = dialog->commentVol = 0.5f;
    // -1 is no possible volume, so a value found there later must have been set during this run.
    snd->music = snd->sound = snd->comment = -1;
    const int press = frameNow() + kSettled;
    // The bars begin at x 380, so a quarter of the width further in means a volume of 0.25.
    const float quarter = 380.0f + static_cast<float>(barW) / 4;
    float inPressFrame = -1, held = -1, farLeft = -1, farRight = -1;
    int dragging = -1, released = -1;
    script.at(press).move(quarter, static_cast<float>(c.barY + barH / 2)).mouseDown();
    // The press itself is not yet a hold.
    script.at(press + 1).call([&] { inPressFrame = (*dialog).*c.volume; });
    script.at(press + 2).call([&] {
      held = (*dialog).*c.volume;
      dragging = dialog->last;
    });
    // Off the bar vertically and far to the left, then far to the right: still dragging.
    script.at(press + 2).move(100, 700);
    script.at(press + 4).call([&] { farLeft = (*dialog).*c.volume; });
    script.at(press + 4).move(1000, 20);
    script.at(press + 6).call([&] { farRight = (*dialog).*c.volume; });
    // Releasing at the far right leaves the volume at 1, the value expected in the sound object at
    // the end.
    script.at(press + 6).mouseUp();
    script.at(press + 8).call([&] { released = dialog->last; });
    ASSERT_TRUE(runDialog(press + 10));
    EXPECT_FLOAT_EQ(inPressFrame, 0.5f);
    // The pointer may be rounded to a whole pixel, and one pixel is worth 1 / barW of the range.
    EXPECT_NEAR(held, 0.25f, 1.0f / static_cast<float>(barW));
    // The dialog numbers the dragged bar from 1 in the order of the cases, and 0 means that none
    // is held.
    EXPECT_EQ(dragging, static_cast<int>(&c - cases) + 1);
    EXPECT_FLOAT_EQ(farLeft, 0.0f);
    EXPECT_FLOAT_EQ(farRight, 1.0f);
    EXPECT_EQ(released, 0);
    EXPECT_FLOAT_EQ((*snd).*c.applied, 1.0f);
  }
}

TEST_F(OptionsScreen, TheBarsTakeTheirEdgesAndNothingBeside) {
  struct Case {
    int x, y;
    float want;
  };
  // Both edges belong to the bar, so x from 380 to 380 + barW counts. A press one pixel outside
  // leaves the starting value of 0.5.
  const Case cases[] = {
      {380, 290, 0.0f},                // top-left corner
      {380 + barW, 290 + barH, 1.0f},  // bottom-right corner
      {379, 297, 0.5f},                // just left of the bar
      {390, 289, 0.5f},                // just above it
      {390, 291 + barH, 0.5f},         // just below it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    dialog->musicVol = 0.5f;
    const int press = frameNow() + kSettled;
    script.at(press).move(static_cast<float>(c.x), static_cast<float>(c.y)).mouseDown();
    // The button stays down for three frames because the first frame of a press does not move the
    // slider yet.
    script.at(press + 3).mouseUp();
    ASSERT_TRUE(runDialog(press + 5));
    EXPECT_FLOAT_EQ(dialog->musicVol, c.want);
  }
}

TEST_F(OptionsScreen, OnlyTheButtonOfTheCurrentStateShowsAndClickingItSwitches) {
  dialog->fullScreen = 1;
  dialog->mute = 0;
  struct Seen {
    int on = -1, off = -1, onMute = -1, offMute = -1;
    int fullScreen = -1, mute = -1;
    bool windowFull = false;
  };
  Seen before, afterFull, afterBoth;
  const auto look = [this](Seen& seen) {
    // The returned call runs later, inside the loop, so it keeps the address of the snapshot,
    // which lives in the test body until the loop has ended.
    return [this, s = &seen] {
      const auto state = [this](const char* id) { return widget(id)->_v + 2 * widget(id)->_a; };
      s->on = state("on");
      s->off = state("off");
      s->onMute = state("onMute");
      s->offMute = state("offMute");
      s->fullScreen = dialog->fullScreen;
      s->mute = dialog->mute;
      s->windowFull = pf::isFullScreen();
    };
  };
  const int t = frameNow() + kSettled;
  // This look is scripted ahead of the click in the same frame, so it records the state before the
  // switch.
  script.at(t).call(look(before));
  // The button names the state in force, so clicking "on" turns full screen off.
  clickAt(t, "on");
  script.at(t + 3).call(look(afterFull));
  clickAt(t + 3, "offMute");
  script.at(t + 6).call(look(afterBoth));
  ASSERT_TRUE(runDialog(t + 8));
  // 3: visible and active, 0: hidden and inactive.
  EXPECT_EQ(before.on, 3);
  EXPECT_EQ(before.off, 0);
  EXPECT_EQ(before.onMute, 0);
  EXPECT_EQ(before.offMute, 3);
  EXPECT_EQ(afterFull.fullScreen, 0);
  EXPECT_FALSE(afterFull.windowFull) << "the mode is opened again at once";
  EXPECT_EQ(afterFull.on, 0);
  EXPECT_EQ(afterFull.off, 3);
  EXPECT_EQ(afterBoth.mute, 1);
  EXPECT_EQ(afterBoth.onMute, 3);
  EXPECT_EQ(afterBoth.offMute, 0);
  EXPECT_EQ(savedValue("fullScreen"), 0);
  EXPECT_EQ(savedValue("mute"), 1);

  // The button now shown switches back.
  clickAt(frameNow() + kSettled, "off");
  ASSERT_TRUE(runDialog(frameNow() + kSettled + 3));
  EXPECT_EQ(dialog->fullScreen, 1);
  EXPECT_TRUE(pf::isFullScreen());
}

TEST_F(OptionsScreen, MuteActsOnTheMusicOnlyDuringALevel) {
  struct Case {
    const char* where;
    int stops, resumes;
  };
  // The two spellings of the level's name must act alike, so the comparison ignores case.
  for (const Case& c : {Case{"MAIN-GAME", 1, 1}, Case{"main-game", 1, 1}, Case{"MAIN-MENU", 0, 0}}) {
    SCOPED_TRACE(c.where);
    Control::WHERE = c.where;
    // The sound object is shared by all cases, so its counters start again from zero.
    snd->stops = snd->resumes = 0;
    dialog->mute = 0;
    const int t = frameNow() + kSettled;
    clickAt(t, "offMute");
    int stopsAfterMute = -1;
    // Counted between the two clicks: the stop must come from muting, and the equal total at the
    // end shows that unmuting adds no second one.
    script.at(t + 2).call([&] { stopsAfterMute = snd->stops; });
    clickAt(t + 3, "onMute");
    ASSERT_TRUE(runDialog(t + 5));
    EXPECT_EQ(dialog->mute, 0);
    EXPECT_EQ(stopsAfterMute, c.stops);
    EXPECT_EQ(snd->stops, c.stops);
    EXPECT_EQ(snd->resumes, c.resumes);
  }
}

TEST_F(OptionsScreen, EscapeAndOkCloseWithAFadeAndSaveAlike) {
  for (const bool byOk : {false, true}) {
    SCOPED_TRACE(byOk ? "ok" : "Escape");
    // With the old file gone, the values read at the end can only come from this pass, not from
    // the one before.
    pf::deleteFile(settingsPath());
    dialog->musicVol = 0.55f;
    dialog->commentVol = 0.75f;
    const int close = frameNow() + kSettled;
    if (byOk) clickAt(close, "ok");
    else script.at(close).key(pf::VK_ESCAPE);
    // The loop is started directly because the helper would add an Escape, which the "ok" pass
    // must do without.
    auto result = run([&] { return dialog->mainLoop(&behind); });
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, 0);
    // A fade-out of 20 frames or so after the closing frame.
    EXPECT_GE(pf::headless::frameCount() - close, 19);
    EXPECT_LE(pf::headless::frameCount() - close, 22);
    EXPECT_FLOAT_EQ(savedValue("musicVolume"), 0.55f);
    EXPECT_FLOAT_EQ(savedValue("commentVolume"), 0.75f);
    // Nothing of the closing input is left for the screen below (the main menu ends on Escape).
    EXPECT_EQ(pf::keyHit(pf::VK_ESCAPE), 0);
    EXPECT_EQ(pf::getChar(), 0);
    EXPECT_EQ(pf::mouseHit(pf::MOUSE_LEFT), 0);
  }
}

TEST_F(OptionsScreen, TheScreenBehindIsDrawnButNotUpdated) {
  const int frames = pf::headless::frameCount();
  ASSERT_TRUE(runDialog(frameNow() + kSettled));
  EXPECT_EQ(behind.updates, 0);
  // The frame count is a running total, so the earlier count is subtracted; the screen behind must
  // be drawn exactly once a frame, fades included.
  EXPECT_EQ(behind.draws, pf::headless::frameCount() - frames);
}

}  // namespace
