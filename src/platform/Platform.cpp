#include "platform/Platform.h"

#include <SDL.h>

#include "platform/Audio.h"
#include "platform/detail/Backend.h"
#include "platform/detail/Video.h"

namespace pf {

bool startWindowBackend() {
  detail::settleWindowCanvas();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    trace(std::string("Video: SDL could not start (") + SDL_GetError() + ")");
    return false;
  }
  detail::closeVideo();
  detail::setBackend(detail::BackendKind::Window);
  detail::useFakeClock(false, 0);
  return true;
}

bool usingHeadlessBackend() { return detail::headlessActive(); }

void shutdownPlatform() {
  shutdownAudio();
  detail::closeVideo();
  // SDL counts subsystem starts, so only the window backend, which made one, gives it back.
  if (detail::backend() == detail::BackendKind::Window) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  detail::setBackend(detail::BackendKind::None);
}

}  // namespace pf
