#pragma once
// The level editor on the headless backend with the shipped content: card faces, backgrounds,
// teams and a card-game screen for test play. Nothing here looks at pixels, so drawing is off.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "editor/TEditor.h"
#include "frame/globals.h"
#include "game/Captions.h"
#include "game/Particles.h"
#include "game/TCard.h"
#include "game/TCardData.h"
#include "game/TLevel.h"
#include "game/TMainGame.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Headless.h"
#include "platform/Input.h"
#include "scenes/CardGameScene.h"
#include "support/ScreenTest.h"
#include "tournament/TTeam.h"

class EditorTest : public ScreenTest {
 protected:
  // Frames after which the editor has faded in.
  static constexpr int kIn = 30;

  pf::headless::Options headlessOptions() const override {
    pf::headless::Options o = ScreenTest::headlessOptions();
    o.drawPixels = false;
    return o;
  }

  void SetUp() override {
    ScreenTest::SetUp();
    pf::seedRandom(5);
    setUpCardGameScreen();
    loadTeams();
    editor = std::make_shared<TEditor>();
    editor->setup();
    ASSERT_TRUE(messageBoxes().empty()) << messageBoxes().front();
  }

  void TearDown() override {
    editor.reset();
    mainGame.reset();
    if (captionsList) captionsList->clear();
    ScreenTest::TearDown();
  }

  std::optional<std::string> runEditor(int maxFrames = kDefaultFrames) {
    return run([this] { return editor->mainLoop(); }, maxFrames);
  }

  // A single card placed with a click at (x, y) in frame `frame` (the mouse comes a frame before).
  void place(int frame, float x, float y) {
    script.at(frame - 1).move(x, y);
    script.at(frame).click(x, y);
  }
  // A line dragged out of a card placed at (x, y), pulled to (toX, toY) and let go: the button
  // is held long enough for a line, then released.
  void dragLine(int frame, float x, float y, float toX, float toY) {
    script.at(frame - 1).move(x, y);
    script.at(frame).mouseDown();
    script.at(frame + 16).move(toX, toY);
    script.at(frame + 18).mouseUp();
  }
  void keyAt(int frame, float x, float y, int vk) {
    script.at(frame - 1).move(x, y);
    script.at(frame).key(vk);
  }
  void leaveAt(int frame) { script.at(frame).key(pf::VK_ESCAPE); }

  std::string levelFile(const std::string& name) const { return contentFolder() + "/data/levels/" + name; }

  static int faceId(const TCardPtr& c) { return c && c->cd ? c->cd->id : -1; }

  std::shared_ptr<TEditor> editor;
};
