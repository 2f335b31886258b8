#pragma once
// Pixels and small pictures for the drawing tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ostream>

#include "platform/Gfx.h"
#include "platform/Headless.h"
#include "platform/detail/Video.h"

namespace gfxtest {

struct Rgba {
  int r = 0, g = 0, b = 0, a = 255;
  bool operator==(const Rgba&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Rgba& c) {
  return os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

inline Rgba unpack(uint32_t p) {
  return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255),
          static_cast<int>(p & 255)};
}

inline Rgba canvasAt(int x, int y) { return unpack(pf::headless::canvasPixel(x, y)); }
inline Rgba screenAt(int x, int y) { return unpack(pf::headless::screenPixel(x, y)); }
inline bool lit(const Rgba& c) { return c.r > 0 || c.g > 0 || c.b > 0; }
inline bool litAt(int x, int y) { return lit(canvasAt(x, y)); }

// Channels within `tolerance` of each other.
inline ::testing::AssertionResult near(const Rgba& got, const Rgba& want, int tolerance = 2) {
  if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
      std::abs(got.b - want.b) <= tolerance && std::abs(got.a - want.a) <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "got " << got << ", want " << want << " within " << tolerance;
}

inline void setTexel(pf::Image& image, int frame, int x, int y, const Rgba& c) {
  uint8_t* p = image.framePixels(frame) + (static_cast<size_t>(y) * image.width() + x) * 4;
  p[0] = static_cast<uint8_t>(c.r), p[1] = static_cast<uint8_t>(c.g), p[2] = static_cast<uint8_t>(c.b);
  p[3] = static_cast<uint8_t>(c.a);
}

inline pf::ImagePtr filledImage(int w, int h, const Rgba& c, int flags = 0, int frames = 1) {
  pf::ImagePtr image = pf::createImage(w, h, frames, flags);
  for (int f = 0; f < frames; ++f)
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) setTexel(*image, f, x, y, c);
  image->changed();
  return image;
}

// A picture whose every texel has its own colour: red = 20 + 40 x, green = 20 + 40 y.
inline Rgba gradientColour(int x, int y) { return {20 + 40 * x, 20 + 40 * y, 0, 255}; }
inline pf::ImagePtr gradientImage(int w, int h, int flags = 0) {
  pf::ImagePtr image = pf::createImage(w, h, 1, flags);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) setTexel(*image, 0, x, y, gradientColour(x, y));
  image->changed();
  return image;
}

// The box [x0, x1) x [y0, y1) of lit canvas pixels; x1 == 0 when none is lit.
struct Box {
  int x0 = 1 << 30, y0 = 1 << 30, x1 = 0, y1 = 0;
  int width() const { return x1 - x0; }
  int height() const { return y1 - y0; }
};

inline Box litBox() {
  Box b;
  const int w = static_cast<int>(pf::virtualWidth()), h = static_cast<int>(pf::virtualHeight());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (litAt(x, y)) {
        b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y);
        b.x1 = std::max(b.x1, x + 1), b.y1 = std::max(b.y1, y + 1);
      }
  return b;
}

inline int litCount() {
  int n = 0;
  const int w = static_cast<int>(pf::virtualWidth()), h = static_cast<int>(pf::virtualHeight());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) n += litAt(x, y);
  return n;
}

// A fresh headless backend with a w x h window, composing on the CPU canvas or, with
// `rendererCanvas`, in the software renderer's target texture as an accelerated window would.
inline void openScreen(int w, int h, bool rendererCanvas = false) {
  pf::detail::useRendererCanvas(rendererCanvas);
  pf::headless::start();
  ASSERT_TRUE(pf::openGraphics(w, h, 0, 60));
  pf::detail::useRendererCanvas(false);
  pf::cls();
}

}  // namespace gfxtest
