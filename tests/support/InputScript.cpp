#include "support/InputScript.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/Headless.h"

namespace hl = pf::headless;

InputScript::Step InputScript::at(int frame) { return Step(*this, frame); }

// With 10 frames presented the frame to come is 11, so after(0) means 11 and after(2) means 13.
InputScript::Step InputScript::after(int frames) { return Step(*this, hl::frameCount() + 1 + frames); }

InputScript::Step& InputScript::Step::add(std::function<void()> action) {
  script_.actions_.push_back({frame_, std::move(action)});
  return *this;
}

InputScript::Step& InputScript::Step::click(float x, float y, int button) {
  return add([=] { hl::click(x, y, button); });
}
InputScript::Step& InputScript::Step::move(float x, float y) {
  return add([=] { hl::mouseMoveTo(x, y); });
}
InputScript::Step& InputScript::Step::mouseDown(int button) {
  return add([=] { hl::mouseButtonEvent(button, true); });
}
InputScript::Step& InputScript::Step::mouseUp(int button) {
  return add([=] { hl::mouseButtonEvent(button, false); });
}
InputScript::Step& InputScript::Step::wheel(int steps) {
  return add([=] { hl::wheel(steps); });
}
InputScript::Step& InputScript::Step::key(int vk) {
  return add([=] { hl::keyPress(vk); });
}
InputScript::Step& InputScript::Step::keyDown(int vk) {
  return add([=] { hl::keyDownEvent(vk); });
}
InputScript::Step& InputScript::Step::keyUp(int vk) {
  return add([=] { hl::keyUpEvent(vk); });
}
InputScript::Step& InputScript::Step::type(const std::string& text) {
  return add([=] { hl::typeText(text); });
}
InputScript::Step& InputScript::Step::close() {
  return add([] { hl::requestClose(); });
}
InputScript::Step& InputScript::Step::suspend(bool suspended) {
  return add([=] { hl::setSuspended(suspended); });
}
InputScript::Step& InputScript::Step::call(std::function<void()> action) { return add(std::move(action)); }

void InputScript::everyFrame(int first, std::function<bool()> action) {
  actions_.push_back({first,
                      [this, action] {
                        // The next frame, as after(1) counts inside a present.
                        if (action()) everyFrame(hl::frameCount() + 2, action);
                      },
                      true});
}

int InputScript::pending() const {
  return static_cast<int>(std::count_if(actions_.begin(), actions_.end(), [](const Action& a) { return !a.standing; }));
}

int InputScript::firstPendingFrame() const {
  int first = 0;
  for (const Action& a : actions_)
    if (!a.standing && (first == 0 || a.frame < first)) first = a.frame;
  return first;
}

void InputScript::dispatch(int frame) {
  // A call() may add steps for this very frame; they run in the same dispatch. One that keeps adding
  // itself there (after(0) inside a call) would never let the frame end.
  for (int round = 0;; ++round) {
    if (round == 10000)
      throw std::logic_error("a call() keeps adding steps to its own frame; schedule it with after(1)");
    // Later steps move to the front and due ones to the back, both in the order they were added.
    auto due = std::stable_partition(actions_.begin(), actions_.end(),
                                     [frame](const Action& a) { return a.frame > frame; });
    if (due == actions_.end()) return;
    // Due steps leave the list before they run, because a call() may append to `actions_` and
    // invalidate iterators into it.
    std::vector<Action> now(std::make_move_iterator(due), std::make_move_iterator(actions_.end()));
    actions_.erase(due, actions_.end());
    // Overdue steps go first: steps added for frames 5, 3 and 5 run as 3, 5, 5, the two 5s in the
    // order added.
    std::stable_sort(now.begin(), now.end(), [](const Action& a, const Action& b) { return a.frame < b.frame; });
    for (Action& action : now) action.run();
  }
}
