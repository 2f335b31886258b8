/*
 * Answers polled questions about keys, mouse and typed text from the single shared state that the
 * input* functions fill. Held flags and positions are plain reads. Hit counts, typed characters
 * and the wheel change are used up by reading, so two callers asking about the same key split its
 * presses between them.
 */
#include "platform/Input.h"

#include "platform/detail/InputState.h"

namespace pf {

using detail::inputState;

using detail::validButton;
using detail::validKey;

bool keyDown(int vk) { return validKey(vk) && inputState().keyHeld[vk]; }

int keyHit(int vk) {
  if (!validKey(vk)) return 0;
  int hits = inputState().keyHits[vk];
  inputState().keyHits[vk] = 0;
  return hits;
}

int getChar() {
  auto& chars = inputState().chars;
  if (chars.empty()) return 0;
  int code = chars.front();
  chars.pop_front();
  return code;
}

void flushKeys() {
  for (int& hits : inputState().keyHits) hits = 0;
  inputState().chars.clear();
}

int mouseHit(int button) {
  if (!validButton(button)) return 0;
  int hits = inputState().buttonHits[button];
  inputState().buttonHits[button] = 0;
  return hits;
}

bool mouseDown(int button) { return validButton(button) && inputState().buttonHeld[button]; }
float mouseX() { return inputState().mouseX; }
float mouseY() { return inputState().mouseY; }
int mouseZ() { return inputState().wheel; }

// With wheelRead at 5, steps of +2 and -1 bring wheel to 6: this call returns 1 and the next one
// 0.
int mouseZSpeed() {
  auto& s = inputState();
  int speed = s.wheel - s.wheelRead;
  s.wheelRead = s.wheel;
  return speed;
}

void flushMouse() {
  for (int& hits : inputState().buttonHits) hits = 0;
}

}  // namespace pf
