// Opening the screen, the virtual resolution, clearing, presenting and grabbing.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <thread>

#include "platform/App.h"
#include "platform/Gfx.h"
#include "platform/Trace.h"
#include "platform/detail/Backend.h"
#include "platform/detail/TextWatch.h"
#include "platform/detail/Video.h"
#include "platform/detail/X11Window.h"

namespace pf {

namespace detail {

namespace {

// Numbers renderers in the order they are adopted, from 1. A texture that records this number can
// later be matched to its renderer; -1 stands for no renderer.
int& generationCounter() {
  static int counter = 0;
  return counter;
}

bool& rendererCanvasWanted() {
  static bool wanted = false;
  return wanted;
}

// The canvas must go while the renderer is live: SoftwareCanvas destroys its streaming texture
// only if its generation equals liveRendererGeneration(), which becomes -1 once the renderer is
// null. The output surface goes last because the headless renderer draws into it.
void destroyRenderer(VideoState& v) {
  v.canvas.reset();
  if (v.renderer) SDL_DestroyRenderer(v.renderer);
  v.renderer = nullptr;
  v.generation = -1;
  v.vsync = -1;
  if (v.output) SDL_FreeSurface(v.output);
  v.output = nullptr;
}

void adoptRenderer(VideoState& v, SDL_Renderer* renderer) {
  v.renderer = renderer;
  v.generation = ++generationCounter();
  SDL_RendererInfo info{};
  v.accelerated = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED) &&
                  (info.flags & SDL_RENDERER_TARGETTEXTURE);
}

// Headless: a software renderer drawing into an off-screen surface of the mode's size.
bool openHeadless(VideoState& v, int w, int h) {
  // An unchanged size keeps the renderer and its generation, so existing textures stay valid.
  // Testing output is enough, since a failed open frees the surface again through
  // destroyRenderer().
  if (v.output && v.output->w == w && v.output->h == h) return true;
  destroyRenderer(v);
  v.output = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = v.output ? SDL_CreateSoftwareRenderer(v.output) : nullptr;
  if (!renderer) {
    trace(std::string("Video: no headless renderer (") + SDL_GetError() + ")");
    destroyRenderer(v);
    return false;
  }
  adoptRenderer(v, renderer);
  v.accelerated = false;
  return true;
}

struct WindowCanvasState {
  WindowCanvas choice = WindowCanvas::Automatic;
  bool settled = false;
  bool automaticAccelerates = true;
};
WindowCanvasState& windowCanvas() {
  static WindowCanvasState state;
  return state;
}

bool accelerateWindow() {
  const WindowCanvasState& c = windowCanvas();
  return c.choice == WindowCanvas::Renderer || (c.choice == WindowCanvas::Automatic && c.automaticAccelerates);
}

SDL_Renderer* createRenderer(SDL_Window* window) {
  if (accelerateWindow()) {
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE)) {
      return r;
    }
  }
  // Without this SDL may hand a software renderer's frames to OpenGL on their way to the window;
  // the window's own shared-memory pixels are the cheap way.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

bool openWindow(VideoState& v, int w, int h, bool full) {
  if (!v.window) {
    const Uint32 flags = full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    v.window = SDL_CreateWindow(appTitle().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!v.window) {
      trace(std::string("Video: no window of ") + std::to_string(w) + " x " + std::to_string(h) + " (" +
            SDL_GetError() + ")");
      return false;
    }
    SDL_Renderer* renderer = createRenderer(v.window);
    if (!renderer) {
      trace(std::string("Video: no renderer (") + SDL_GetError() + ")");
      SDL_DestroyWindow(v.window);
      v.window = nullptr;
      return false;
    }
    adoptRenderer(v, renderer);
  } else if (full) {
    if (SDL_SetWindowFullscreen(v.window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) return false;
  } else {
    if (SDL_SetWindowFullscreen(v.window, 0) != 0) return false;
    SDL_SetWindowSize(v.window, w, h);
    SDL_SetWindowPosition(v.window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  SDL_SetWindowTitle(v.window, appTitle().c_str());
  SDL_ShowWindow(v.window);
  v.fullScreenAsked = std::chrono::steady_clock::now();
  v.fullScreenChecked = !full;
  return true;
}

// SDL takes a full screen request as done at once. Where no window manager carries it out, the
// X window keeps its old size and only part of the picture would show; placed over the display
// here, the window becomes what SDL draws for. A manager that is only slow has done it by then.
void checkFullScreen(VideoState& v) {
  constexpr auto kManagerGrace = std::chrono::milliseconds(400);
  if (v.fullScreenChecked || !v.fullScreen || !v.window) return;
  if (std::chrono::steady_clock::now() - v.fullScreenAsked < kManagerGrace) return;
  v.fullScreenChecked = true;
  int sdlW = 0, sdlH = 0, realW = 0, realH = 0;
  SDL_GetWindowSize(v.window, &sdlW, &sdlH);
  if (!x11WindowSize(v.window, realW, realH) || (realW == sdlW && realH == sdlH)) return;
  SDL_Rect display{};
  if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(v.window)), &display) != 0) return;
  trace("Video: the window stayed " + std::to_string(realW) + " x " + std::to_string(realH) +
        " on the full screen request; it is placed over the display");
  x11PlaceWindow(v.window, display);
}

// A canvas of the virtual size in the live renderer; kept when it already is one.
void ensureCanvas(VideoState& v) {
  const int w = std::max(1, static_cast<int>(std::ceil(v.virtualW)));
  const int h = std::max(1, static_cast<int>(std::ceil(v.virtualH)));
  // If a wanted renderer canvas could not be made, rendererCanvas is false and differs from the
  // wish, so the next call tries again instead of keeping the software one.
  if (v.canvas && v.canvas->width() == w && v.canvas->height() == h && v.rendererCanvas == v.wantRendererCanvas) {
    return;
  }
  v.canvas.reset();
  v.canvas = v.wantRendererCanvas ? makeRendererCanvas(v.renderer, w, h) : nullptr;
  v.rendererCanvas = v.canvas != nullptr;
  if (!v.canvas) v.canvas = makeSoftwareCanvas(w, h);
  v.outputStale = true;
}

// Where the picture lands on an output of ow x oh: the largest size of one scale for both axes
// that fits, centred. The mouse maps back through the same box.
struct Fit {
  double scale = 0, x = 0, y = 0;
};
Fit fit(const VideoState& v, double ow, double oh) {
  Fit f;
  if (!(v.virtualW > 0) || !(v.virtualH > 0)) return f;
  f.scale = std::min(ow / v.virtualW, oh / v.virtualH);
  f.x = (ow - v.virtualW * f.scale) / 2;
  f.y = (oh - v.virtualH * f.scale) / 2;
  return f;
}

SDL_FRect fitted(const VideoState& v, double ow, double oh) {
  const Fit f = fit(v, ow, oh);
  return {static_cast<float>(f.x), static_cast<float>(f.y), static_cast<float>(v.canvas->width() * f.scale),
          static_cast<float>(v.canvas->height() * f.scale)};
}

void setVsync(VideoState& v, bool on) {
  // After destroyRenderer() the field is -1, which equals neither setting, so the first call for a
  // new renderer reaches SDL.
  if (v.vsync == static_cast<int>(on)) return;
  SDL_RenderSetVSync(v.renderer, on ? 1 : 0);
  v.vsync = on;
}

// Sleeps to the next tick of a 60 Hz timer; a late frame starts the ticks again from now.
void waitForTick(VideoState& v) {
  using Clock = std::chrono::steady_clock;
  constexpr auto period = std::chrono::nanoseconds(1000000000 / 60);
  const auto now = Clock::now();
  // A zero nextTick means no frame has been timed yet. With a tick due at 100 ms, arriving at 110
  // keeps the rhythm and sleeps until about 116.7; arriving at 130 is over a period late, so the
  // next tick is about 146.7 and missed ticks are not made up in a burst.
  if (v.nextTick.time_since_epoch().count() == 0 || now > v.nextTick + period) v.nextTick = now;
  v.nextTick += period;
  std::this_thread::sleep_until(v.nextTick);
}

void presentWindow(VideoState& v, bool vsync) {
  waitForTick(v);
  if (!v.renderer || !v.canvas) return;
  checkFullScreen(v);
  // With a texture as target SDL reports the texture's size, not the window's. keepFrame has
  // just let the canvas go, so the window is the target from here to the present.
  SDL_SetRenderTarget(v.renderer, nullptr);
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(v.renderer, &ow, &oh);
  setVsync(v, vsync || v.fullScreen);
  v.canvas->presentLastFrame(v.renderer, fitted(v, ow, oh));
  SDL_RenderPresent(v.renderer);
}

// RGBA bytes of a box of the canvas, transparent where it leaves the canvas.
ImagePtr grab(bool lastFrame, int x, int y, int w, int h) {
  Canvas* c = canvas();
  if (!c) return nullptr;
  ImagePtr image = createImage(w, h);
  if (!image) return nullptr;
  const PixelBox box = PixelBox{x, y, x + w, y + h}.intersect({0, 0, c->width(), c->height()});
  if (box.empty()) return image;
  const int bw = box.x1 - box.x0;
  std::vector<uint8_t> rows(static_cast<size_t>(bw) * (box.y1 - box.y0) * 4);
  c->read(lastFrame, box, rows.data());
  for (int row = box.y0; row < box.y1; ++row) {
    // The rows read are bw pixels wide but the image is w wide, so each is placed separately. With
    // x = -10 and w = 50 on a wide canvas, the box covers columns 0 to 39 and lands at image
    // column 10.
    std::memcpy(image->pixels.data() + (static_cast<size_t>(row - y) * w + (box.x0 - x)) * 4,
                rows.data() + static_cast<size_t>(row - box.y0) * bw * 4, static_cast<size_t>(bw) * 4);
  }
  return image;
}

}  // namespace

// Allocated once and never deleted, so the state can still be reached while static objects are
// being destroyed.
VideoState& video() {
  static VideoState* state = new VideoState;
  return *state;
}

int liveRendererGeneration() { return video().renderer ? video().generation : -1; }

void releaseTextures(Image& image) {
  // SDL frees a renderer's textures along with it, so pointers from an earlier generation must not
  // be destroyed again. The test for a negative generation matters when no renderer is live, as -1
  // would then equal -1.
  if (!image.texture || image.textureGeneration < 0 || image.textureGeneration != liveRendererGeneration()) {
    return;
  }
  if (image.texture->texture) SDL_DestroyTexture(image.texture->texture);
  if (image.texture->maskTexture) SDL_DestroyTexture(image.texture->maskTexture);
  image.texture->texture = image.texture->maskTexture = nullptr;
}

// The renderer goes before the window it draws to. Clearing nextTick makes waitForTick() start
// afresh after a reopen.
void closeVideo() {
  VideoState& v = video();
  destroyRenderer(v);
  if (v.window) SDL_DestroyWindow(v.window);
  v.window = nullptr;
  v.open = false;
  v.fullScreen = false;
  v.modeW = v.modeH = 0;
  v.virtualW = v.virtualH = 0;
  v.outputStale = true;
  v.nextTick = {};
}

// Takes effect at the next openGraphics(), and only when headless.
void useRendererCanvas(bool on) { rendererCanvasWanted() = on; }

// Composes the output on demand: flip() only marks it stale, so frames nobody looks at cost no
// scaling.
bool refreshHeadlessOutput() {
  VideoState& v = video();
  if (!headlessActive() || !v.open || !v.output || !v.canvas) return false;
  if (v.outputStale) {
    v.canvas->presentLastFrame(v.renderer, fitted(v, v.output->w, v.output->h));
    // SDL may batch drawing commands; the flush makes the pixels arrive in the output surface
    // before it is read.
    SDL_RenderFlush(v.renderer);
    v.outputStale = false;
  }
  return true;
}

void windowToLogical(int wx, int wy, float& lx, float& ly) {
  const VideoState& v = video();
  lx = static_cast<float>(wx);
  ly = static_cast<float>(wy);
  if (!v.open || v.virtualW <= 0 || v.virtualH <= 0) return;
  // Events count in the window's own units, which may be fewer than its pixels (a scaled
  // desktop); the box has the same place in both.
  int ww = v.modeW, wh = v.modeH;
  if (v.window) SDL_GetWindowSize(v.window, &ww, &wh);
  const Fit f = fit(v, ww, wh);
  if (!(f.scale > 0)) return;
  lx = static_cast<float>((wx - f.x) / f.scale);
  ly = static_cast<float>((wy - f.y) / f.scale);
}

void chooseWindowCanvas(WindowCanvas choice) { windowCanvas().choice = choice; }

void settleWindowCanvas() {
  WindowCanvasState& c = windowCanvas();
  if (c.settled || c.choice != WindowCanvas::Automatic) return;
  c.settled = true;
  // The player's own choice of SDL renderer stands.
  if (const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER); driver && *driver) {
    c.automaticAccelerates = SDL_strcasecmp(driver, "software") != 0;
    return;
  }
  const OpenGlInfo gl = probeOpenGl();
  c.automaticAccelerates = gl.kind != OpenGlKind::Software;
  if (!c.automaticAccelerates) {
    trace("Video: OpenGL here draws on the CPU (" + gl.renderer + "), so the picture is composed by the game's own canvas");
  }
}

void* sdlWindow() { return video().window; }

}  // namespace detail

using detail::video;
using detail::VideoState;

bool openGraphics(int width, int height, int depth, int hertz) {
  (void)hertz;  // every mode runs at 60 frames a second
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384) return false;
  VideoState& v = video();
  const bool full = depth > 0;
  bool opened = false;
  switch (detail::backend()) {
    case detail::BackendKind::Headless: opened = detail::openHeadless(v, width, height); break;
    case detail::BackendKind::Window: opened = detail::openWindow(v, width, height, full); break;
    case detail::BackendKind::None: trace("Video: openGraphics before a backend was started"); break;
  }
  if (!opened) return false;
  // The open flag and wantRendererCanvas must both be set before setVirtualResolution(), which
  // returns without a canvas while closed and otherwise builds the kind asked for.
  v.open = true;
  v.modeW = width;
  v.modeH = height;
  v.fullScreen = full;
  v.outputStale = true;
  v.wantRendererCanvas = detail::headlessActive() ? detail::rendererCanvasWanted() : v.accelerated;
  setVirtualResolution(static_cast<float>(width), static_cast<float>(height));
  if (full) {
    if (v.window) {
      int ww = 0, wh = 0;
      SDL_GetWindowSize(v.window, &ww, &wh);
      SDL_WarpMouseInWindow(v.window, ww / 2, wh / 2);
    } else {
      // There is no window to warp the pointer in, so the move is fed in directly, in virtual
      // coordinates.
      detail::inputMouseMove(v.virtualW / 2, v.virtualH / 2);
    }
  }
  return true;
}

bool graphicsOpen() { return video().open; }
int graphicsWidth() { return video().open ? video().modeW : 0; }
int graphicsHeight() { return video().open ? video().modeH : 0; }
bool isFullScreen() { return video().open && video().fullScreen; }

namespace {

bool desktopMode(SDL_DisplayMode& mode) {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
  // SDL reports a failed lookup as a negative index; the first display is used then.
  const int display = video().window ? std::max(0, SDL_GetWindowDisplayIndex(video().window)) : 0;
  return SDL_GetDesktopDisplayMode(display, &mode) == 0;
}

}  // namespace

int desktopWidth() {
  if (detail::headlessActive()) return detail::headlessDesktopWidth();
  SDL_DisplayMode mode{};
  return desktopMode(mode) ? mode.w : 0;
}

int desktopHeight() {
  if (detail::headlessActive()) return detail::headlessDesktopHeight();
  SDL_DisplayMode mode{};
  return desktopMode(mode) ? mode.h : 0;
}

void setVirtualResolution(float width, float height) {
  VideoState& v = video();
  // Written as !(width > 0) so that NaN is refused too, since its comparisons are false.
  if (!(width > 0) || !(height > 0) || width > 16384 || height > 16384) return;
  v.virtualW = width;
  v.virtualH = height;
  if (!v.open) return;
  detail::ensureCanvas(v);
  detail::DrawState& s = detail::drawState();
  // The viewport returns to the whole canvas even when the canvas itself was kept.
  s.viewX = s.viewY = 0;
  s.viewW = v.canvas->width();
  s.viewH = v.canvas->height();
}

float virtualWidth() { return video().open ? video().virtualW : 0; }
float virtualHeight() { return video().open ? video().virtualH : 0; }

void cls() {
  detail::screenCleared();
  detail::Canvas* c = detail::canvas();
  const detail::PixelBox clip = detail::currentClip();
  if (!c || clip.empty() || detail::headlessSkipsPixels()) return;
  const detail::DrawState& s = detail::drawState();
  c->clear(clip, s.clsR, s.clsG, s.clsB);
}

// The frame is kept before presenting because presentLastFrame() shows the kept copy, not the
// pixels being drawn. Headless, nothing is scaled here and no 60 Hz wait takes place.
void flip(bool vsync) {
  VideoState& v = video();
  if (detail::Canvas* c = detail::canvas()) {
    // Nothing was drawn when pixels are skipped, so there is no frame worth keeping.
    if (!detail::headlessSkipsPixels()) c->keepFrame();
    v.outputStale = true;
  }
  if (detail::headlessActive()) {
    detail::headlessFrameDone();
  } else if (detail::backend() == detail::BackendKind::Window) {
    detail::presentWindow(v, vsync);
  }
}

ImagePtr grabLastFrame() {
  const detail::Canvas* c = detail::canvas();
  return c ? detail::grab(true, 0, 0, c->width(), c->height()) : nullptr;
}

// Reads the drawing in progress, whereas grabLastFrame() reads the copy kept by the last flip().
ImagePtr grabImage(int x, int y, int w, int h) { return detail::grab(false, x, y, w, h); }

}  // namespace pf
