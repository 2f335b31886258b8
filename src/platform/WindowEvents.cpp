// The window backend's events, turned into the input and application state.
#include <SDL.h>

#include <array>

#include "platform/Input.h"
#include "platform/detail/Backend.h"
#include "platform/detail/InputState.h"

namespace pf::detail {

namespace {

// The game numbers keys by Windows virtual-key codes; SDL numbers them by scancode.
struct KeyCode {
  // Names a physical key position, whatever the layout; virtualKey uses it as an index into its
  // lookup table.
  SDL_Scancode scancode;
  int vk;
};
// Return and keypad Enter share one code, so the game cannot tell them apart, while left and right
// Shift, Ctrl and Alt stay separate. The function and numpad rows count up from their first code:
// F5 is VK_F1 + 4. The letter rows serve keys whose symbol is not a to z, as under a non-Latin
// layout.
constexpr KeyCode kKeyTable[] = {
    {SDL_SCANCODE_BACKSPACE, VK_BACK}, {SDL_SCANCODE_TAB, VK_TAB},
    {SDL_SCANCODE_CLEAR, 12}, {SDL_SCANCODE_RETURN, VK_RETURN}, {SDL_SCANCODE_KP_ENTER, VK_RETURN},
    {SDL_SCANCODE_PAUSE, VK_PAUSE}, {SDL_SCANCODE_CAPSLOCK, 20}, {SDL_SCANCODE_ESCAPE, VK_ESCAPE},
    {SDL_SCANCODE_SPACE, VK_SPACE}, {SDL_SCANCODE_PAGEUP, VK_PRIOR}, {SDL_SCANCODE_PAGEDOWN, VK_NEXT},
    {SDL_SCANCODE_END, VK_END}, {SDL_SCANCODE_HOME, VK_HOME}, {SDL_SCANCODE_LEFT, VK_LEFT},
    {SDL_SCANCODE_UP, VK_UP}, {SDL_SCANCODE_RIGHT, VK_RIGHT}, {SDL_SCANCODE_DOWN, VK_DOWN},
    {SDL_SCANCODE_PRINTSCREEN, 44}, {SDL_SCANCODE_INSERT, VK_INSERT}, {SDL_SCANCODE_DELETE, VK_DELETE},
    {SDL_SCANCODE_0, '0'}, {SDL_SCANCODE_1, '1'}, {SDL_SCANCODE_2, '2'}, {SDL_SCANCODE_3, '3'},
    {SDL_SCANCODE_4, '4'}, {SDL_SCANCODE_5, '5'}, {SDL_SCANCODE_6, '6'}, {SDL_SCANCODE_7, '7'},
    {SDL_SCANCODE_8, '8'}, {SDL_SCANCODE_9, '9'},
    {SDL_SCANCODE_A, 'A'}, {SDL_SCANCODE_B, 'B'}, {SDL_SCANCODE_C, 'C'}, {SDL_SCANCODE_D, 'D'},
    {SDL_SCANCODE_E, 'E'}, {SDL_SCANCODE_F, 'F'}, {SDL_SCANCODE_G, 'G'}, {SDL_SCANCODE_H, 'H'},
    {SDL_SCANCODE_I, 'I'}, {SDL_SCANCODE_J, 'J'}, {SDL_SCANCODE_K, 'K'}, {SDL_SCANCODE_L, 'L'},
    {SDL_SCANCODE_M, 'M'}, {SDL_SCANCODE_N, 'N'}, {SDL_SCANCODE_O, 'O'}, {SDL_SCANCODE_P, 'P'},
    {SDL_SCANCODE_Q, 'Q'}, {SDL_SCANCODE_R, 'R'}, {SDL_SCANCODE_S, 'S'}, {SDL_SCANCODE_T, 'T'},
    {SDL_SCANCODE_U, 'U'}, {SDL_SCANCODE_V, 'V'}, {SDL_SCANCODE_W, 'W'}, {SDL_SCANCODE_X, 'X'},
    {SDL_SCANCODE_Y, 'Y'}, {SDL_SCANCODE_Z, 'Z'},
    {SDL_SCANCODE_LGUI, 91}, {SDL_SCANCODE_RGUI, 92}, {SDL_SCANCODE_APPLICATION, 93},
    {SDL_SCANCODE_KP_0, VK_NUMPAD0}, {SDL_SCANCODE_KP_1, VK_NUMPAD0 + 1},
    {SDL_SCANCODE_KP_2, VK_NUMPAD0 + 2}, {SDL_SCANCODE_KP_3, VK_NUMPAD0 + 3},
    {SDL_SCANCODE_KP_4, VK_NUMPAD0 + 4}, {SDL_SCANCODE_KP_5, VK_NUMPAD0 + 5},
    {SDL_SCANCODE_KP_6, VK_NUMPAD0 + 6}, {SDL_SCANCODE_KP_7, VK_NUMPAD0 + 7},
    {SDL_SCANCODE_KP_8, VK_NUMPAD0 + 8}, {SDL_SCANCODE_KP_9, VK_NUMPAD0 + 9},
    {SDL_SCANCODE_KP_MULTIPLY, VK_MULTIPLY}, {SDL_SCANCODE_KP_PLUS, VK_ADD},
    {SDL_SCANCODE_KP_MINUS, VK_SUBTRACT}, {SDL_SCANCODE_KP_PERIOD, VK_DECIMAL},
    {SDL_SCANCODE_KP_DIVIDE, VK_DIVIDE},
    {SDL_SCANCODE_F1, VK_F1}, {SDL_SCANCODE_F2, VK_F1 + 1}, {SDL_SCANCODE_F3, VK_F1 + 2},
    {SDL_SCANCODE_F4, VK_F1 + 3}, {SDL_SCANCODE_F5, VK_F1 + 4}, {SDL_SCANCODE_F6, VK_F1 + 5},
    {SDL_SCANCODE_F7, VK_F1 + 6}, {SDL_SCANCODE_F8, VK_F1 + 7}, {SDL_SCANCODE_F9, VK_F1 + 8},
    {SDL_SCANCODE_F10, VK_F1 + 9}, {SDL_SCANCODE_F11, VK_F1 + 10}, {SDL_SCANCODE_F12, VK_F12},
    {SDL_SCANCODE_NUMLOCKCLEAR, 144}, {SDL_SCANCODE_SCROLLLOCK, 145},
    {SDL_SCANCODE_LSHIFT, VK_LSHIFT}, {SDL_SCANCODE_RSHIFT, VK_RSHIFT},
    {SDL_SCANCODE_LCTRL, VK_LCONTROL}, {SDL_SCANCODE_RCTRL, VK_RCONTROL},
    {SDL_SCANCODE_LALT, VK_LMENU}, {SDL_SCANCODE_RALT, VK_RMENU},
    {SDL_SCANCODE_SEMICOLON, 186}, {SDL_SCANCODE_EQUALS, 187}, {SDL_SCANCODE_COMMA, 188},
    {SDL_SCANCODE_MINUS, 189}, {SDL_SCANCODE_PERIOD, 190}, {SDL_SCANCODE_SLASH, 191},
    {SDL_SCANCODE_GRAVE, 192}, {SDL_SCANCODE_LEFTBRACKET, 219}, {SDL_SCANCODE_BACKSLASH, 220},
    {SDL_SCANCODE_RIGHTBRACKET, 221}, {SDL_SCANCODE_APOSTROPHE, 222},
    {SDL_SCANCODE_NONUSBACKSLASH, 226},
};

// The symbol is tried before the position. On a French layout the key at SDL's Q position has the
// symbol a, so it gives 'A' although the table says 'Q'. Keys found neither way give 0, which
// validKey does not accept.
int virtualKey(const SDL_Keysym& key) {
  // Letters follow the keyboard layout, as their virtual keys do on the desktop the game came from.
  if (key.sym >= SDLK_a && key.sym <= SDLK_z) return 'A' + (key.sym - SDLK_a);
  // Built once, on the first call that gets this far; scancodes absent from kKeyTable stay 0
  // through the empty initialiser.
  static const auto table = [] {
    std::array<int, SDL_NUM_SCANCODES> t{};
    for (const KeyCode& k : kKeyTable) t[k.scancode] = k.vk;
    return t;
  }();
  // The range check guards the array index, since the scancode comes straight from the event.
  return key.scancode >= 0 && key.scancode < SDL_NUM_SCANCODES ? table[key.scancode] : 0;
}

// The side buttons become 4 and 5, inside the range validButton accepts; an unknown button becomes
// 0, which is outside it.
int gameButton(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return MOUSE_LEFT;
    case SDL_BUTTON_RIGHT: return MOUSE_RIGHT;
    case SDL_BUTTON_MIDDLE: return MOUSE_MIDDLE;
    case SDL_BUTTON_X1: return 4;
    case SDL_BUTTON_X2: return 5;
    default: return 0;
  }
}

// SDL reports positions in the window, while the input state is fed logical coordinates, so mouse
// positions are converted here first.
void mouseAt(int wx, int wy) {
  float lx = 0, ly = 0;
  windowToLogical(wx, wy, lx, ly);
  inputMouseMove(lx, ly);
}

void windowEvent(const SDL_WindowEvent& e) {
  switch (e.event) {
    case SDL_WINDOWEVENT_CLOSE: setCloseRequested(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
      // Releases happen in another window now; without this Alt stays held after Alt+Tab.
      releaseHeldInput();
      setSuspendedState(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED: setSuspendedState(false); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
      // The picture moved under a pointer that stayed put: what it points at now.
      int x = 0, y = 0;
      SDL_GetMouseState(&x, &y);
      if (SDL_GetMouseFocus() == SDL_GetWindowFromID(e.windowID)) mouseAt(x, y);
      break;
    }
    default: break;
  }
}

}  // namespace

// Drains the SDL queue in order until it is empty, so a press and release that arrive between two
// pumps are both passed on.
void pumpWindowEvents() {
  // SDL sends SDL_TEXTINPUT only while text input is active; asking on each pump turns it back on
  // if something has stopped it.
  if (!SDL_IsTextInputActive()) SDL_StartTextInput();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: setCloseRequested(true); break;
      case SDL_WINDOWEVENT: windowEvent(e.window); break;
      case SDL_KEYDOWN:
        // Repeats take their own path so that holding a key counts as one hit: the first event
        // goes to inputKey, the following ones to inputKeyRepeat.
        if (e.key.repeat) inputKeyRepeat(virtualKey(e.key.keysym));
        else inputKey(virtualKey(e.key.keysym), true);
        break;
      case SDL_KEYUP: inputKey(virtualKey(e.key.keysym), false); break;
      // Typed text arrives apart from the key codes, already composed by the layout and as UTF-8,
      // so one event may hold several bytes.
      case SDL_TEXTINPUT: inputText(e.text.text); break;
      case SDL_MOUSEMOTION: mouseAt(e.motion.x, e.motion.y); break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // The position goes first, so the button change is registered where the click happened
        // even if no motion event came before it.
        mouseAt(e.button.x, e.button.y);
        inputMouseButton(gameButton(e.button.button), e.type == SDL_MOUSEBUTTONDOWN);
        break;
      case SDL_MOUSEWHEEL:
        // With a flipped wheel SDL reports the opposite sign; negating it gives one direction on
        // every setup, so a flipped -1 is passed on as 1.
        inputWheel(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
        break;
      default: break;
    }
  }
}

}  // namespace pf::detail
