#pragma once
// Polled input. Keys are numbered by Windows virtual-key codes, which the game's code uses.

namespace pf {

enum VirtualKey : int {
  VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_SHIFT = 16, VK_CONTROL = 17, VK_MENU = 18,
  VK_PAUSE = 19, VK_ESCAPE = 27, VK_SPACE = 32, VK_PRIOR = 33, VK_NEXT = 34, VK_END = 35,
  VK_HOME = 36, VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40, VK_INSERT = 45,
  VK_DELETE = 46,
  // '0'..'9' are 48..57 and 'A'..'Z' are 65..90.
  VK_NUMPAD0 = 96, VK_MULTIPLY = 106, VK_ADD = 107, VK_SUBTRACT = 109, VK_DECIMAL = 110,
  VK_DIVIDE = 111, VK_F1 = 112, VK_F4 = 115, VK_F12 = 123,
  VK_LSHIFT = 160, VK_RSHIFT = 161, VK_LCONTROL = 162, VK_RCONTROL = 163, VK_LMENU = 164,
  VK_RMENU = 165,
};
constexpr int kKeyCount = 256;

// Held now (key 0 and codes outside 1..255 are never held).
bool keyDown(int vk);
// Presses since the last query of this key; the query consumes them.
int keyHit(int vk);
// Next typed character from the queue (Latin-1 code, with 8 Backspace, 13 Enter and 27 Escape in
// order with the text), 0 when it is empty.
int getChar();
// Forgets pending key hits and typed characters.
void flushKeys();

enum MouseButton : int { MOUSE_LEFT = 1, MOUSE_RIGHT = 2, MOUSE_MIDDLE = 3 };
// Presses since the last query of this button; the query consumes them.
int mouseHit(int button);
bool mouseDown(int button);
// Position in logical (virtual-resolution) coordinates.
float mouseX();
float mouseY();
// Wheel position (accumulated) and its change since the last call.
int mouseZ();
int mouseZSpeed();
// Forgets pending button presses.
void flushMouse();

}  // namespace pf
