#pragma once
// The surface a frame is composed into, and the last presented frame kept beside it. Two kinds:
// one on the CPU (the headless backend and windows without an accelerated renderer), one in a
// render-target texture of an accelerated renderer.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Gfx.h"
#include "platform/detail/Affine.h"

namespace pf {

namespace detail {
struct Premultiplied;
}  // namespace detail

// The renderer-side copies of an image's pixels, made when it is first drawn.
struct Texture {
  // Software canvas: the pixels premultiplied. Shared with the canvas's record of the frame, which
  // may draw them again; a copy still on record is never changed but replaced.
  std::shared_ptr<detail::Premultiplied> premultiplied;
  bool premultipliedStale = true;
  // Accelerated canvas: the pixels, and a copy with alpha cut at 128 for mask blending. They
  // belong to the renderer of Image::textureGeneration.
  SDL_Texture* texture = nullptr;
  SDL_Texture* maskTexture = nullptr;
  bool textureStale = true;
  bool maskStale = true;
};

namespace detail {

// The drawing colour (0..255), alpha (0..255) and blend mode of one draw.
struct Paint {
  int r = 255, g = 255, b = 255, a = 255;
  int blend = BLEND_ALPHA;
  bool plain() const { return r == 255 && g == 255 && b == 255 && a == 255; }
};

class Canvas {
 public:
  Canvas(int width, int height) : w(width), h(height) {}
  virtual ~Canvas() = default;
  int width() const { return w; }
  int height() const { return h; }

  // Opaque fill of the clip box (clearing).
  virtual void clear(const PixelBox& clip, int r, int g, int b) = 0;
  // The texels `src` of the image's pixel buffer (frames stacked), placed by `m` (texel to
  // canvas coordinates).
  virtual void drawImage(Image& image, const TexelBox& src, const Affine& m, const Paint& paint,
                         const PixelBox& clip) = 0;
  // Pixels whose centres lie in [x0, x1) x [y0, y1).
  virtual void fillRect(double x0, double y0, double x1, double y1, const Paint& paint,
                        const PixelBox& clip) = 0;
  // The ellipse inside the rectangle.
  virtual void fillOval(double x0, double y0, double x1, double y1, const Paint& paint,
                        const PixelBox& clip) = 0;
  virtual void drawLine(double x1, double y1, double x2, double y2, const Paint& paint,
                        const PixelBox& clip) = 0;
  // Completes the drawing of the frame so far (a canvas may draw when the frame is presented).
  virtual void finish() {}
  // Copies the picture into the kept last frame.
  virtual void keepFrame() = 0;
  // RGBA bytes of a box inside the canvas, from the picture or the kept last frame; alpha 255.
  virtual void read(bool lastFrame, const PixelBox& box, uint8_t* rgba) = 0;
  // Draws the kept last frame onto the renderer's window (or output surface) in `dst`; the
  // caller has cleared and will present.
  virtual void presentLastFrame(SDL_Renderer* renderer, const SDL_FRect& dst) = 0;

 private:
  int w, h;
};

std::unique_ptr<Canvas> makeSoftwareCanvas(int width, int height);
// nullptr when the renderer cannot make the target textures.
std::unique_ptr<Canvas> makeRendererCanvas(SDL_Renderer* renderer, int width, int height);

// Renderers are numbered as they are made; an image's textures from another number than the live
// renderer's are gone with their renderer. -1 when none is alive.
int liveRendererGeneration();
// Frees the image's textures when their renderer still lives.
void releaseTextures(Image& image);

}  // namespace detail
}  // namespace pf
