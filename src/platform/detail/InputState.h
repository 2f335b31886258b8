#pragma once
// The input state that the window's events and the headless script both feed, shared by the
// input modules only.
#include <deque>

namespace pf::detail {

struct InputState {
  static constexpr int kButtons = 8;
  bool keyHeld[256] = {};
  int keyHits[256] = {};
  std::deque<int> chars;
  bool buttonHeld[kButtons] = {};
  int buttonHits[kButtons] = {};
  float mouseX = 0, mouseY = 0;
  int wheel = 0;
  int wheelRead = 0;  // wheel position at the last mouseZSpeed()
};
InputState& inputState();

inline bool validKey(int vk) { return vk > 0 && vk < 256; }
inline bool validButton(int button) { return button > 0 && button < InputState::kButtons; }

// A held key repeating: its character joins the queue again, no new hit is counted.
void inputKeyRepeat(int vk);
// Lets go of every key and button (their releases will go to another window).
void releaseHeldInput();
// Drops the headless events queued since the last poll.
void clearQueuedInput();

}  // namespace pf::detail
