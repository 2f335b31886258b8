/*
 * Turns key, text and mouse events into the one shared state that the polling functions read. A
 * press counts as a hit only when the key or button goes from up to down, while text goes into a
 * separate queue in order of arrival. Left and right modifier keys also drive their side-less
 * code.
 */
#include "platform/detail/InputState.h"

#include "platform/Input.h"
#include "platform/Utf8.h"
#include "platform/detail/Backend.h"

namespace pf::detail {

InputState& inputState() {
  static InputState state;
  return state;
}

namespace {

// The side-less code that is held while either side of it is.
int genericKey(int vk) {
  switch (vk) {
    case VK_LSHIFT: case VK_RSHIFT: return VK_SHIFT;
    case VK_LCONTROL: case VK_RCONTROL: return VK_CONTROL;
    case VK_LMENU: case VK_RMENU: return VK_MENU;
    default: return 0;
  }
}

// Keys that type a character of their own, the way a desktop's character messages carry them.
int keyChar(int vk) {
  switch (vk) {
    case VK_BACK: return 8;
    case VK_RETURN: return 13;
    case VK_ESCAPE: return 27;
    default: return 0;
  }
}

void queueChar(int code) {
  // Zero is kept out because getChar returns it for an empty queue; codes above 255 do not fit
  // Latin-1 and are dropped.
  if (code > 0 && code < 256) inputState().chars.push_back(code);
}

}  // namespace

void resetInputState() {
  inputState() = InputState();
  clearQueuedInput();
}

void inputKey(int vk, bool down) {
  if (!validKey(vk)) return;
  InputState& s = inputState();
  int generic = genericKey(vk);
  if (down) {
    if (!s.keyHeld[vk]) {
      ++s.keyHits[vk];
      // Left Shift followed by right Shift gives 160 and 161 one hit each, but 16 only one.
      if (generic && !s.keyHeld[generic]) ++s.keyHits[generic];
      queueChar(keyChar(vk));
    }
    s.keyHeld[vk] = true;
    if (generic) s.keyHeld[generic] = true;
  } else {
    s.keyHeld[vk] = false;
    if (generic) {
      int left = generic == VK_SHIFT ? VK_LSHIFT : generic == VK_CONTROL ? VK_LCONTROL : VK_LMENU;
      // The right-hand code is the left one plus 1. Releasing 160 while 161 is down therefore
      // keeps 16 held.
      s.keyHeld[generic] = s.keyHeld[left] || s.keyHeld[left + 1];
    }
  }
}

// Adds the character again without a hit, so holding Backspace repeats in text but keyHit still
// sees one press.
void inputKeyRepeat(int vk) {
  if (validKey(vk)) queueChar(keyChar(vk));
}

void inputText(const std::string& utf8) {
  for (char32_t c : decodeUtf8(utf8)) queueChar(static_cast<int>(c));
}

void inputMouseMove(float logicalX, float logicalY) {
  inputState().mouseX = logicalX;
  inputState().mouseY = logicalY;
}

void inputMouseButton(int button, bool down) {
  if (!validButton(button)) return;
  InputState& s = inputState();
  if (down && !s.buttonHeld[button]) ++s.buttonHits[button];
  s.buttonHeld[button] = down;
}

void inputWheel(int steps) { inputState().wheel += steps; }

// Pending hits and typed characters stay; only the held flags drop, so the next down event counts
// as a new press.
void releaseHeldInput() {
  InputState& s = inputState();
  for (bool& held : s.keyHeld) held = false;
  for (bool& held : s.buttonHeld) held = false;
}

}  // namespace pf::detail
