// The headless script's input: events wait in a queue and reach the input state at the next poll,
// the way a window's events do.
#include <functional>
#include <utility>
#include <vector>

#include "platform/Headless.h"
#include "platform/detail/Backend.h"
#include "platform/detail/InputState.h"

namespace pf {

namespace {

std::vector<std::function<void()>>& queued() {
  static std::vector<std::function<void()>> events;
  return events;
}

void queue(std::function<void()> event) { queued().push_back(std::move(event)); }

}  // namespace

void detail::clearQueuedInput() { queued().clear(); }

void detail::applyQueuedInput() {
  // An event may queue more (a test's callback); those wait for the next poll.
  std::vector<std::function<void()>> events;
  events.swap(queued());
  for (auto& event : events) event();
}

namespace headless {

void keyDownEvent(int vk) {
  queue([vk] { detail::inputKey(vk, true); });
}

void keyUpEvent(int vk) {
  queue([vk] { detail::inputKey(vk, false); });
}

void keyPress(int vk) {
  keyDownEvent(vk);
  keyUpEvent(vk);
}

void typeText(const std::string& text) {
  queue([text] { detail::inputText(text); });
}

void mouseMoveTo(float logicalX, float logicalY) {
  queue([logicalX, logicalY] { detail::inputMouseMove(logicalX, logicalY); });
}

void mouseButtonEvent(int button, bool down) {
  queue([button, down] { detail::inputMouseButton(button, down); });
}

void click(float logicalX, float logicalY, int button) {
  mouseMoveTo(logicalX, logicalY);
  mouseButtonEvent(button, true);
  mouseButtonEvent(button, false);
}

void wheel(int steps) {
  queue([steps] { detail::inputWheel(steps); });
}

void requestClose() {
  queue([] { detail::setCloseRequested(true); });
}

void setSuspended(bool suspended) {
  queue([suspended] { detail::setSuspendedState(suspended); });
}

void resetTerminate() { detail::setCloseRequested(false); }

}  // namespace headless
}  // namespace pf
