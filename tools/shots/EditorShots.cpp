// The level editor, driven through its own loop the way a designer works: a fresh layout with
// the preview of the next card, then single cards turned by the wheel, a lock and a key, a
// collectible mark, two reserve players, a third spot, and a line of cards dragged out and bent
// by its handle.
#include <functional>
#include <string>
#include <vector>

#include "Shots.h"
#include "editor/TEditor.h"
#include "frame/TDeltaTime.h"
#include "frame/globals.h"
#include "platform/Clock.h"
#include "platform/Headless.h"
#include "platform/Input.h"
#include "scenes/CardGameScene.h"

namespace {

struct Step {
  int frame;
  std::function<void()> act;
};

class Steps {
 public:
  // Input for `frames` frames from now on.
  Steps& at(int frames, std::function<void()> act) {
    list_.push_back({next_ + frames, std::move(act)});
    next_ += frames;
    return *this;
  }
  // Presses at (fromX, fromY), drags to (toX, toY) over `frames` frames and lets go.
  Steps& drag(float fromX, float fromY, float toX, float toY, int frames) {
    at(1, [fromX, fromY] { pf::headless::mouseMoveTo(fromX, fromY); });
    at(1, [] { pf::headless::mouseButtonEvent(pf::MOUSE_LEFT, true); });
    for (int i = 1; i <= frames; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(frames);
      at(1, [=] { pf::headless::mouseMoveTo(fromX + (toX - fromX) * t, fromY + (toY - fromY) * t); });
    }
    return at(2, [] { pf::headless::mouseButtonEvent(pf::MOUSE_LEFT, false); });
  }
  int last() const { return next_; }
  const std::vector<Step>& list() const { return list_; }

 private:
  std::vector<Step> list_;
  int next_ = 0;
};

void placeAt(Steps& steps, float x, float y, int wheel) {
  steps.at(2, [x, y] { pf::headless::mouseMoveTo(x, y); });
  if (wheel != 0) steps.at(1, [wheel] { pf::headless::wheel(wheel); });
  steps.at(2, [x, y] { pf::headless::click(x, y); });
}

// Runs the editor's loop with the steps and saves the frame presented `settle` frames after the
// last one; Escape then leaves the editor.
bool shootEditor(const std::string& out, const std::string& file, const Steps& steps, int settle) {
  pf::seedRandom(11);
  frameDelta = 1;
  setUpCardGameScreen();
  TEditor editor;
  editor.setup();
  const int first = pf::headless::frameCount() + 1;
  const int shot = steps.last() + settle;
  bool saved = false;
  pf::headless::setFrameLimit(first + shot + 600);
  pf::headless::setFrameCallback([&](int frame) {
    const int f = frame - first;
    for (const Step& s : steps.list())
      if (s.frame == f) s.act();
    if (f != shot) return;
    saved = shotTaken(out, file);
    pf::headless::keyPress(pf::VK_ESCAPE);
  });
  editor.mainLoop();
  pf::headless::setFrameCallback(nullptr);
  return saved;
}

}  // namespace

PD_SHOT(editor_empty) {
  startShot();
  Steps steps;
  steps.at(30, [] { pf::headless::mouseMoveTo(430, 330); }).at(2, [] { pf::headless::wheel(-1); });
  return shootEditor(out, "editor-empty.png", steps, 4);
}

PD_SHOT(editor_layout) {
  startShot();
  Steps steps;
  steps.at(24, [] {});
  placeAt(steps, 190, 400, 0);
  placeAt(steps, 250, 420, 1);
  placeAt(steps, 310, 400, 1);
  placeAt(steps, 610, 420, -2);
  placeAt(steps, 670, 400, 1);
  placeAt(steps, 730, 420, 1);
  // A lock and a key where no card lies, a collectible mark on the middle left card.
  steps.at(2, [] { pf::headless::mouseMoveTo(460, 430); }).at(1, [] { pf::headless::keyPress('K'); });
  steps.at(2, [] { pf::headless::mouseMoveTo(860, 410); }).at(1, [] { pf::headless::keyPress('M'); });
  steps.at(2, [] { pf::headless::mouseMoveTo(250, 420); }).at(1, [] { pf::headless::keyPress('K'); });
  // Two reserve players and a third spot beside the deck.
  steps.at(2, [] { pf::headless::mouseMoveTo(70, 560); }).at(1, [] { pf::headless::keyPress(pf::VK_SPACE); });
  steps.at(2, [] { pf::headless::mouseMoveTo(150, 575); }).at(1, [] { pf::headless::keyPress(pf::VK_SPACE); });
  steps.at(1, [] { pf::headless::keyPress(pf::VK_ADD); });
  // The line: dragged out straight, then bent up by its handle.
  steps.at(2, [] { pf::headless::wheel(1); });
  steps.drag(200, 250, 800, 250, 24);
  steps.drag(500, 250, 500, 130, 16);
  steps.at(2, [] { pf::headless::mouseMoveTo(880, 560); });
  return shootEditor(out, "editor-layout.png", steps, 6);
}
