// The headless backend's start, frames and picture.
#include <cmath>
#include <string>

#include "platform/Audio.h"
#include "platform/Headless.h"
#include "platform/detail/Backend.h"
#include "platform/detail/Video.h"

namespace pf {

namespace {

// Everything a restart forgets: start() assigns a fresh one and then fills in the options. The
// limit is a separate copy, so it can change during a run while the options stay as given.
struct HeadlessState {
  headless::Options options;
  int frames = 0;
  int limit = 0;
  std::function<void(int)> callback;
};

HeadlessState& state() {
  static HeadlessState* s = new HeadlessState;
  return *s;
}

// Whole milliseconds of the clock after `frames` frames, so fractions add up (16, 17, 17, ...).
int clockAfter(int frames) {
  // The tiny addition keeps a product that should be whole from falling just below it, such as 50
  // after three frames at 1000/60.
  return static_cast<int>(std::floor(frames * state().options.frameMs + 1e-9));
}

// Red ends up in the top byte and alpha in the lowest: opaque red is 0xFF0000FF.
uint32_t packRgba(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
         static_cast<uint32_t>(p[2]) << 8 | p[3];
}

// The output surface as an image (it is a copy of what a window would show).
ImagePtr screenImage() {
  if (!detail::refreshHeadlessOutput()) return nullptr;
  SDL_Surface* out = detail::video().output;
  ImagePtr image = createImage(out->w, out->h);
  if (!image) return nullptr;
  SDL_ConvertPixels(out->w, out->h, out->format->format, out->pixels, out->pitch, SDL_PIXELFORMAT_RGBA32,
                    image->pixels.data(), out->w * 4);
  // Every fourth byte from index 3 is alpha; the picture is made opaque whatever the surface holds
  // there.
  for (size_t i = 3; i < image->pixels.size(); i += 4) image->pixels[i] = 255;
  return image;
}

}  // namespace

namespace detail {

// Counts the frame, moves the clock, checks the limit and then calls the script, in that order, so
// the script sees the new time and is not called once the limit has passed.
void headlessFrameDone() {
  HeadlessState& s = state();
  ++s.frames;
  // Advancing by the difference of two totals carries the fractions along: frame 2 adds 33 - 16 =
  // 17 ms.
  advanceFakeClock(clockAfter(s.frames) - clockAfter(s.frames - 1));
  // With a limit of 5, five frames pass and the sixth throws.
  if (s.limit > 0 && s.frames > s.limit) {
    throw headless::FrameLimitExceeded("headless frame limit of " + std::to_string(s.limit) + " frames passed");
  }
  if (s.callback) s.callback(s.frames + 1);
}

// The backend is checked too, so options left from a headless run have no effect on another
// backend.
bool headlessSkipsPixels() { return headlessActive() && !state().options.drawPixels; }

int headlessDesktopWidth() { return state().options.desktopWidth; }
int headlessDesktopHeight() { return state().options.desktopHeight; }

}  // namespace detail

namespace headless {

// Video and audio are closed first, before the state is replaced and the backend is selected.
void start(const Options& options) {
  detail::closeVideo();
  shutdownAudio();
  HeadlessState& s = state();
  s = HeadlessState();
  s.options = options;
  s.limit = options.frameLimit;
  detail::setBackend(detail::BackendKind::Headless);
  detail::resetInputState();
  detail::useFakeClock(true, options.startMs);
  detail::setCloseRequested(false);
  detail::setSuspendedState(false);
  clearMessageBoxes();
  clearOpenedUrls();
  clearFileDialogs();
  detail::resetAllDrawState();
  detail::resetFontState();
}

const Options& options() { return state().options; }

int frameCount() { return state().frames; }

void setFrameLimit(int frames) { state().limit = frames; }

void setFrameCallback(std::function<void(int frame)> callback) { state().callback = std::move(callback); }

bool saveScreenPng(const std::string& path) {
  ImagePtr image = screenImage();
  return image && savePng(*image, path);
}

uint32_t screenPixel(int x, int y) {
  if (!detail::refreshHeadlessOutput()) return 0;
  SDL_Surface* out = detail::video().output;
  if (x < 0 || y < 0 || x >= out->w || y >= out->h) return 0;
  uint8_t rgba[4];
  // The offset counts four bytes per output pixel; rows are stepped by the pitch, which may exceed
  // the visible width.
  const auto* from = static_cast<const uint8_t*>(out->pixels) + static_cast<size_t>(y) * out->pitch + x * 4;
  SDL_ConvertPixels(1, 1, out->format->format, from, out->pitch, SDL_PIXELFORMAT_RGBA32, rgba, 4);
  rgba[3] = 255;
  return packRgba(rgba);
}

uint32_t canvasPixel(int x, int y) {
  detail::Canvas* c = detail::canvas();
  if (!c || x < 0 || y < 0 || x >= c->width() || y >= c->height()) return 0;
  uint8_t rgba[4];
  // The rectangle excludes its right and bottom edges, so this reads exactly one pixel, with its
  // alpha as stored.
  c->read(false, {x, y, x + 1, y + 1}, rgba);
  return packRgba(rgba);
}

void finishDrawing() {
  if (detail::Canvas* c = detail::canvas()) c->finish();
}

}  // namespace headless

}  // namespace pf
