// Blending on the CPU canvas. Pictures are premultiplied; the canvas is opaque, so every blend
// is "source over opaque destination" or a saturating add, done per channel in fixed point.
#include "platform/detail/Raster.h"

#include "platform/detail/RasterJob.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

// The vectors of eight pixels are wider than SSE2's registers; GCC warns that passing them would
// differ between instruction sets, which cannot matter here: every function taking one is inline
// and local to this file, and always inlined, so no copy of it is made that could be called.
#pragma GCC diagnostic ignored "-Wpsabi"
#define PD_VECTOR_INLINE inline __attribute__((always_inline))

// The eight-pixel blends for the x86-64 baseline (SSE2), and on x86 again for AVX2 and AVX-512,
// picked by what the processor has. The arithmetic is the same integer arithmetic, so every set
// gives the same pixels.
namespace pf::detail::raster::base {
#include "platform/detail/RasterKernels.h"
}  // namespace pf::detail::raster::base
#if defined(__x86_64__)
#pragma GCC push_options
#pragma GCC target("avx2")
#define PD_RASTER_AVX2 1
namespace pf::detail::raster::avx2 {
#include "platform/detail/RasterKernels.h"
}  // namespace pf::detail::raster::avx2
#undef PD_RASTER_AVX2
#pragma GCC pop_options
#pragma GCC push_options
#pragma GCC target("avx2,avx512f,avx512bw,avx512vl")
// AVX-512 brings fused multiply-adds; the texel positions are worked out in doubles and must
// round as everywhere else.
#pragma GCC optimize("fp-contract=off")
#define PD_RASTER_AVX512 1
namespace pf::detail::raster::avx512 {
#include "platform/detail/RasterKernels.h"
}  // namespace pf::detail::raster::avx512
#undef PD_RASTER_AVX512
#pragma GCC pop_options
#endif

namespace pf::detail {

namespace {

using namespace raster;

struct KernelChoice {
  int supported = 0;
  int level = 0;
  Kernels sets[3];

  KernelChoice() {
    sets[0] = sets[1] = sets[2] = base::kernels();
#if defined(__x86_64__)
    // Even building a set's table may use its instructions: only those the processor has.
    if (__builtin_cpu_supports("avx2")) {
      supported = 1;
      sets[1] = avx2::kernels();
    }
    if (supported == 1 && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
        __builtin_cpu_supports("avx512vl")) {
      supported = 2;
      sets[2] = avx512::kernels();
    }
#endif
    level = supported;
  }
};

KernelChoice& choice() {
  static KernelChoice c;
  return c;
}

const Kernels& kernels() { return choice().sets[choice().level]; }

// A flat colour as a premultiplied pixel (alpha and light) or an opaque one (solid and mask).
uint32_t flatPixel(const Paint& p) {
  if (p.blend == BLEND_SOLID || p.blend == BLEND_MASK) {
    return kOpaque | static_cast<uint32_t>(p.r) << 16 | static_cast<uint32_t>(p.g) << 8 |
           static_cast<uint32_t>(p.b);
  }
  const auto pre = [&](int c) { return static_cast<uint32_t>((c * p.a + 127) / 255); };
  return static_cast<uint32_t>(p.a) << 24 | pre(p.r) << 16 | pre(p.g) << 8 | pre(p.b);
}

// A run of one flat colour on one row.
void flatSpan(uint32_t* row, int lo, int hi, uint32_t s, int blend) {
  if (lo >= hi) return;
  // A fade at rest is a see-through layer drawn every frame: it changes no pixel.
  if ((blend == BLEND_ALPHA || blend == BLEND_LIGHT) && (s >> 24) == 0) return;
  if (blend == BLEND_LIGHT) {
    kernels().fill[1](row, lo, hi, s);
  } else if (blend == BLEND_ALPHA && (s >> 24) != 255) {
    kernels().fill[0](row, lo, hi, s);
  } else {
    std::fill(row + lo, row + hi, s | kOpaque);
  }
}

// First and one past the last pixel whose centre lies in [from, to).
inline void centreSpan(double from, double to, int& lo, int& hi) {
  lo = clampToInt(std::ceil(from - 0.5));
  hi = clampToInt(std::ceil(to - 0.5));
}

}  // namespace

int rasterLevels() { return choice().supported + 1; }

void useRasterLevel(int level) { choice().level = std::clamp(level, 0, choice().supported); }

void Premultiplied::build(const Image& image) {
  width = image.width();
  height = image.height();
  frames = image.frames();
  pixels.assign(frameSize() * frames + kSparePixels, 0);
  uint32_t all = 0xffffffffu;
  const uint8_t* p = image.pixels.data();
  for (int f = 0; f < frames; ++f) {
    for (int y = 0; y < height; ++y) {
      uint32_t* row = pixels.data() + f * frameSize() + static_cast<size_t>(y + 1) * stride() + 1;
      for (int x = 0; x < width; ++x, p += 4) {
        const uint32_t a = p[3];
        const uint32_t r = (p[0] * a + 127) / 255, g = (p[1] * a + 127) / 255, b = (p[2] * a + 127) / 255;
        row[x] = a << 24 | r << 16 | g << 8 | b;
        all &= row[x];
      }
    }
  }
  opaque = (all >> 24) == 255;
}

PixelBox imageCover(const Affine& m, const TexelBox& src, const PixelBox& clip) {
  return kernels().cover(m, src, clip);
}

void rasterClear(const Surface& s, const PixelBox& clip, int r, int g, int b) {
  Paint p;
  p.r = r, p.g = g, p.b = b, p.blend = BLEND_SOLID;
  for (int y = clip.y0; y < clip.y1; ++y) flatSpan(s.row(y), clip.x0, clip.x1, flatPixel(p), BLEND_SOLID);
}

bool samplesEach(bool smooth, const Affine& m) {
  // As drawPicture decides: smoothed, and neither upright on whole pixels nor shifted at scale 1.
  const bool aligned = m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1 && m.tx == std::floor(m.tx) &&
                       m.ty == std::floor(m.ty);
  if (aligned || !smooth || m.det() == 0) return false;
  const Affine inverse = m.inverse();
  return !(roundToInt64(inverse.a * kTexelUnit) == int64_t{1} << 32 && roundToInt64(inverse.c * kTexelUnit) == 0);
}

void sampleImage(const Premultiplied& picture, const TexelBox& src, const Affine& m, const PixelBox& clip,
                 Samples& out) {
  kernels().sample(picture, src, m, clip, out);
}

void blendSamples(const Surface& s, const Samples& samples, const Paint& paint, const PixelBox& limit,
                  const RowRuns* runs) {
  kernels().samples(s, samples, paint, limit, runs);
}

void rasterImage(const Surface& s, const Premultiplied& picture, bool smooth, const TexelBox& src, const Affine& m,
                 const Paint& paint, const PixelBox& clip, const PixelBox& limit, const RowRuns* runs) {
  kernels().picture(s, picture, smooth, src, m, paint, clip, limit, runs);
}

void rasterRect(const Surface& s, double x0, double y0, double x1, double y1, const Paint& paint,
                const PixelBox& clip) {
  int lx, hx, ly, hy;
  centreSpan(x0, x1, lx, hx);
  centreSpan(y0, y1, ly, hy);
  const PixelBox box = PixelBox{lx, ly, hx, hy}.intersect(clip);
  const uint32_t px = flatPixel(paint);
  for (int y = box.y0; y < box.y1; ++y) flatSpan(s.row(y), box.x0, box.x1, px, paint.blend);
}

void rasterOval(const Surface& s, double x0, double y0, double x1, double y1, const Paint& paint,
                const PixelBox& clip) {
  const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, rx = (x1 - x0) / 2, ry = (y1 - y0) / 2;
  int ly, hy;
  centreSpan(y0, y1, ly, hy);
  ly = std::max(ly, clip.y0);
  hy = std::min(hy, clip.y1);
  const uint32_t px = flatPixel(paint);
  for (int y = ly; y < hy; ++y) {
    const double t = (y + 0.5 - cy) / ry;
    if (t * t >= 1) continue;
    const double half = rx * std::sqrt(1 - t * t);
    int lo, hi;
    centreSpan(cx - half, cx + half, lo, hi);
    flatSpan(s.row(y), std::max(lo, clip.x0), std::min(hi, clip.x1), px, paint.blend);
  }
}

void rasterLine(const Surface& s, double x1, double y1, double x2, double y2, const Paint& paint,
                const PixelBox& clip) {
  const double dx = x2 - x1, dy = y2 - y1;
  const int steps = clampToInt(std::ceil(std::max(std::fabs(dx), std::fabs(dy))));
  if (steps > 100000) return;
  const uint32_t px = flatPixel(paint);
  for (int i = 0; i <= steps; ++i) {
    const double t = steps ? static_cast<double>(i) / steps : 0.0;
    const int x = clampToInt(std::floor(x1 + dx * t)), y = clampToInt(std::floor(y1 + dy * t));
    if (x >= clip.x0 && x < clip.x1 && y >= clip.y0 && y < clip.y1) flatSpan(s.row(y), x, x + 1, px, paint.blend);
  }
}

}  // namespace pf::detail
