// Kept apart: the X headers define names (None, Window, Status) that clash with the game's.
#include "platform/detail/X11Window.h"

#include <SDL_syswm.h>

namespace pf::detail {

namespace {

bool x11Of(SDL_Window* window, SDL_SysWMinfo& info) {
  SDL_VERSION(&info.version);
  return window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11;
}

}  // namespace

bool x11WindowSize(SDL_Window* window, int& w, int& h) {
  SDL_SysWMinfo info;
  if (!x11Of(window, info)) return false;
  XWindowAttributes a{};
  if (!XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &a)) return false;
  w = a.width;
  h = a.height;
  return true;
}

void x11PlaceWindow(SDL_Window* window, const SDL_Rect& box) {
  SDL_SysWMinfo info;
  if (!x11Of(window, info)) return;
  XMoveResizeWindow(info.info.x11.display, info.info.x11.window, box.x, box.y, static_cast<unsigned>(box.w),
                    static_cast<unsigned>(box.h));
  XRaiseWindow(info.info.x11.display, info.info.x11.window);
  XFlush(info.info.x11.display);
}

}  // namespace pf::detail
