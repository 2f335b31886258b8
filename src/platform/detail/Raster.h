#pragma once
// The pixel work of the CPU canvas: pictures premultiplied once, then every draw a scan over the
// rows it covers, into opaque 0xAARRGGBB pixels.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Gfx.h"
#include "platform/detail/Affine.h"
#include "platform/detail/Canvas.h"

namespace pf::detail {

// The blends go eight pixels at a time and may read (never write) that many past a row's end, so
// the buffers they read keep that many spare pixels after their last row.
constexpr size_t kSparePixels = 16;

// Runs of pixels along the rows of the canvas, the same for every row of a band of kBand rows:
// the parts a draw may change, the rest it leaves alone. A band's runs are in order and apart.
struct RowRuns {
  static constexpr int kBand = 32;
  std::vector<int> first;  // each band's first run, and one past the last band's last
  std::vector<std::pair<int, int>> spans;
};

// A picture's pixels premultiplied, 0xAARRGGBB, each frame inside a transparent border one texel
// wide (so sampling needs no bounds), and whether every pixel is opaque.
struct Premultiplied {
  std::vector<uint32_t> pixels;
  int width = 0, height = 0, frames = 0;
  bool opaque = false;

  int stride() const { return width + 2; }
  size_t frameSize() const { return static_cast<size_t>(width + 2) * (height + 2); }
  // From the image's straight RGBA pixels, reusing the buffer.
  void build(const Image& image);
};

// The canvas's pixels, row after row, every one opaque, and kSparePixels after them.
struct Surface {
  uint32_t* pixels = nullptr;
  int width = 0, height = 0;
  uint32_t* row(int y) const { return pixels + static_cast<size_t>(y) * width; }
};

// The pixels a picture placed by `m` may touch inside the clip (a little generous).
PixelBox imageCover(const Affine& m, const TexelBox& src, const PixelBox& clip);

void rasterClear(const Surface& s, const PixelBox& clip, int r, int g, int b);
// The texels `src` of the stacked frames, placed by `m` (texel to canvas), sampled smoothly when
// `smooth` and the placement is not upright on whole pixels; only the pixels inside `limit` (and
// in `runs`, when given), each exactly as drawing the whole picture inside the clip would make it.
// (The shapes below have no texels to sample: their clip is the limit.)
void rasterImage(const Surface& s, const Premultiplied& picture, bool smooth, const TexelBox& src, const Affine& m,
                 const Paint& paint, const PixelBox& clip, const PixelBox& limit, const RowRuns* runs = nullptr);
void rasterRect(const Surface& s, double x0, double y0, double x1, double y1, const Paint& paint,
                const PixelBox& clip);
void rasterOval(const Surface& s, double x0, double y0, double x1, double y1, const Paint& paint,
                const PixelBox& clip);
void rasterLine(const Surface& s, double x1, double y1, double x2, double y2, const Paint& paint,
                const PixelBox& clip);

// The samples of a turned or stretched smoothed picture, before they are tinted and blended:
// premultiplied pixels of the box it covers, see-through where it covers none. Such draws cost
// most; a draw that repeats from frame to frame keeps them and blends them as they are.
struct Samples {
  PixelBox box;
  std::vector<uint32_t> pixels;  // and kSparePixels after them
  size_t bytes() const { return pixels.size() * sizeof(uint32_t); }
};
// Whether rasterImage samples this placement texel by texel (what Samples can stand in for).
bool samplesEach(bool smooth, const Affine& m);
void sampleImage(const Premultiplied& picture, const TexelBox& src, const Affine& m, const PixelBox& clip,
                 Samples& out);
// Alpha or light blending of the samples, pixel for pixel as rasterImage would blend the picture.
void blendSamples(const Surface& s, const Samples& samples, const Paint& paint, const PixelBox& limit,
                  const RowRuns* runs = nullptr);

// The eight-pixel blends come built for the x86-64 baseline, AVX2 and AVX-512: this many of
// them (1 to 3) run on this processor, and the best of those is used unless a test picks another
// (0 the baseline).
int rasterLevels();
void useRasterLevel(int level);

}  // namespace pf::detail
