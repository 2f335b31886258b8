#pragma once
// The game window as the X server has it, for when it and SDL disagree.
#include <SDL.h>

namespace pf::detail {

// The window's size as the X server has it; false when it is not an X window.
bool x11WindowSize(SDL_Window* window, int& w, int& h);
// Moves and sizes the X window over the box itself: with no window manager to honour the full
// screen request, the window would stay where it was while SDL takes it for full screen.
void x11PlaceWindow(SDL_Window* window, const SDL_Rect& box);

}  // namespace pf::detail
