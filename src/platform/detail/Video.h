#pragma once
// The state shared by the video modules: the drawing state, the screen and its canvas.
#include <SDL.h>

#include <chrono>
#include <memory>
#include <vector>

#include "platform/Gfx.h"
#include "platform/detail/Affine.h"
#include "platform/detail/Canvas.h"

namespace pf::detail {

struct DrawState {
  int r = 255, g = 255, b = 255;
  float alpha = 1;
  int blend = BLEND_ALPHA;
  float rotation = 0;
  float scaleX = 1, scaleY = 1;
  float originX = 0, originY = 0;
  int viewX = 0, viewY = 0, viewW = 0, viewH = 0;
  int clsR = 0, clsG = 0, clsB = 0;
};
DrawState& drawState();
// Everything back to the start: the reset of resetDrawState, origin 0, the viewport over the
// whole canvas, black clear colour.
void resetAllDrawState();

struct VideoState {
  bool open = false;
  int modeW = 0, modeH = 0;
  bool fullScreen = false;
  float virtualW = 0, virtualH = 0;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  int generation = -1;  // of `renderer`
  bool accelerated = false;
  std::unique_ptr<Canvas> canvas;
  bool wantRendererCanvas = false;  // chosen when the screen opens
  bool rendererCanvas = false;      // `canvas` lives in `renderer`
  // Headless: the surface the software renderer draws into, and whether it lags the last frame.
  SDL_Surface* output = nullptr;
  bool outputStale = true;
  // Window pacing.
  int vsync = -1;
  std::chrono::steady_clock::time_point nextTick{};
  // When full screen was asked for, and whether the window has been checked for it since.
  std::chrono::steady_clock::time_point fullScreenAsked{};
  bool fullScreenChecked = true;
};
VideoState& video();
// The canvas of the open screen; nullptr when none is open.
inline Canvas* canvas() { return video().open ? video().canvas.get() : nullptr; }
// Closes the window, the renderer and the canvas (images keep their pixels).
void closeVideo();
// Headless: brings the output surface up to the last presented frame; false when no screen.
bool refreshHeadlessOutput();
// Headless: the clock, count, limit and callback of a presented frame.
void headlessFrameDone();
// The headless backend was started with drawPixels false.
bool headlessSkipsPixels();
int headlessDesktopWidth();
int headlessDesktopHeight();
// Composes headless frames in a render-target texture of the software renderer instead of on the
// CPU canvas, the way an accelerated window does (tests of that path); takes effect at the next
// openGraphics.
void useRendererCanvas(bool on);

inline bool imageSizeAllowed(int width, int height, int frames) {
  constexpr int kMaxSide = 16384;
  return width > 0 && height > 0 && frames > 0 && width <= kMaxSide && height <= kMaxSide &&
         static_cast<long long>(width) * height * frames <= (1LL << 28);
}

// The pixel buffer holds every frame (a picture whose buffer was changed in size draws nothing).
inline bool pixelsComplete(const Image& image) {
  return image.width() > 0 && image.height() > 0 &&
         image.pixels.size() == static_cast<size_t>(image.width()) * image.height() * image.frames() * 4;
}

// Loaded pictures whose pixels went: decodes them again from the file's bytes; false when there
// are none to be had. The drawing surfaces call it before they make their copy and
// releasePixels after, so a drawn picture is held once, by the surface.
bool restorePixels(Image& image);
void releasePixels(Image& image);
// Its pixels are there or can be decoded again.
bool drawable(const Image& image);
// Black pixels become transparent (masked pictures).
void maskBlack(std::vector<uint8_t>& rgba);

// The paint and clip that the drawing state gives now.
Paint currentPaint();
PixelBox currentClip();

// The current rotation and scale around an anchor on the canvas (origin included).
struct Placement {
  double a = 1, b = 0, c = 0, d = 1;
  double x = 0, y = 0;
  bool upright = true;  // no rotation, scale 1
};
Placement currentPlacement(float x, float y);
// Draws the texels `src` of the image as the local rectangle (lx, ly, lw, lh) of the placement;
// the texels are clipped to the image's pixel buffer.
void drawRegion(Image& image, TexelBox src, double lx, double ly, double lw, double lh,
                const Placement& place, const Paint& paint);

// Font module: forget the current font (headless start).
void resetFontState();

}  // namespace pf::detail
