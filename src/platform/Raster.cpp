// Blending on the CPU canvas. Pictures are premultiplied; the canvas is opaque, so every blend
// is "source over opaque destination" or a saturating add, done per channel in fixed point.
#include "platform/detail/Raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace pf::detail {

namespace {

constexpr uint32_t kOpaque = 0xff000000u;

// Multipliers 1..256 (a factor of f/255 as (x * (f + 1)) >> 8, exact at 0 and 255).
struct Factors {
  uint32_t r, g, b, a;  // colour times alpha, and alpha: for alpha and light blending
  uint32_t cr, cg, cb;  // colour alone: for solid and mask blending
};

Factors factorsOf(const Paint& p) {
  Factors f;
  f.cr = static_cast<uint32_t>(p.r) + 1;
  f.cg = static_cast<uint32_t>(p.g) + 1;
  f.cb = static_cast<uint32_t>(p.b) + 1;
  f.a = static_cast<uint32_t>(p.a) + 1;
  f.r = static_cast<uint32_t>(p.r * p.a + 127) / 255 + 1;
  f.g = static_cast<uint32_t>(p.g * p.a + 127) / 255 + 1;
  f.b = static_cast<uint32_t>(p.b * p.a + 127) / 255 + 1;
  return f;
}

inline uint32_t modulate(uint32_t s, const Factors& f) {
  const uint32_t a = ((s >> 24) * f.a) >> 8;
  const uint32_t r = (((s >> 16) & 255) * f.r) >> 8;
  const uint32_t g = (((s >> 8) & 255) * f.g) >> 8;
  const uint32_t b = ((s & 255) * f.b) >> 8;
  return a << 24 | r << 16 | g << 8 | b;
}

// Premultiplied source over an opaque destination.
inline uint32_t over(uint32_t d, uint32_t s) {
  const uint32_t keep = 256 - (s >> 24);
  const uint32_t rb = (((d & 0xff00ffu) * keep) >> 8) & 0xff00ffu;
  const uint32_t g = (((d & 0x00ff00u) * keep) >> 8) & 0x00ff00u;
  return (s + rb + g) | kOpaque;
}

inline uint32_t addSaturated(uint32_t d, uint32_t s) {
  uint32_t rb = (d & 0xff00ffu) + (s & 0xff00ffu);
  uint32_t g = (d & 0x00ff00u) + (s & 0x00ff00u);
  const uint32_t rbOver = rb & 0x01000100u, gOver = g & 0x00010000u;
  rb = (rb | (rbOver - (rbOver >> 8))) & 0xff00ffu;
  g = (g | (gOver - (gOver >> 8))) & 0x00ff00u;
  return rb | g | kOpaque;
}

// The straight colour of a premultiplied pixel, tinted, opaque.
inline uint32_t opaqueTinted(uint32_t s, const Factors& f) {
  const uint32_t a = s >> 24;
  if (a == 0) return kOpaque;
  const auto straight = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
  const uint32_t r = (straight((s >> 16) & 255) * f.cr) >> 8;
  const uint32_t g = (straight((s >> 8) & 255) * f.cg) >> 8;
  const uint32_t b = (straight(s & 255) * f.cb) >> 8;
  return kOpaque | r << 16 | g << 8 | b;
}

template <int Blend, bool Plain>
inline void put(uint32_t& d, uint32_t s, const Factors& f) {
  if constexpr (Blend == BLEND_ALPHA || Blend == BLEND_LIGHT) {
    if constexpr (!Plain) s = modulate(s, f);
    const uint32_t a = s >> 24;
    if (a == 0) return;
    if constexpr (Blend == BLEND_ALPHA) {
      d = a == 255 ? s : over(d, s);
    } else {
      d = addSaturated(d, s);
    }
  } else if constexpr (Blend == BLEND_SOLID) {
    d = opaqueTinted(s, f);
  } else {
    if ((s >> 24) >= 128) d = opaqueTinted(s, f);
  }
}

// Channel vectors (the compiler's portable SIMD) for smooth sampling.
typedef uint8_t U8x4 __attribute__((vector_size(4)));
typedef uint8_t U8x8 __attribute__((vector_size(8)));
typedef uint16_t U16x4 __attribute__((vector_size(8)));
typedef uint16_t U16x8 __attribute__((vector_size(16)));

// Texel lookups in 32.32 fixed point from texel (0, 0) of a frame; the frame's border takes the
// samples that fall a texel outside. (16.16 steps drift by up to half a unit per pixel, which at
// large stretches walks the last pixels of a row off the picture.)
constexpr double kTexelUnit = 4294967296.0;
constexpr int64_t kHalfTexel = int64_t{1} << 31;

struct Sampler {
  const uint32_t* origin;
  int stride;

  uint32_t nearest(int64_t u, int64_t v) const {
    return origin[(v >> 32) * stride + (u >> 32)];
  }
  uint32_t linear(int64_t u, int64_t v) const {
    u -= kHalfTexel;
    v -= kHalfTexel;
    const uint16_t fu = static_cast<uint16_t>((u >> 24) & 255), fv = static_cast<uint16_t>((v >> 24) & 255);
    const uint32_t* top = origin + (v >> 32) * stride + (u >> 32);
    // Both pairs of neighbours as 16-bit channels: down the column first, then across.
    const U16x8 column = (widen(top) * static_cast<uint16_t>(256 - fv) + widen(top + stride) * fv) >> 8;
    const U16x8 across = column * U16x8{static_cast<uint16_t>(256 - fu), static_cast<uint16_t>(256 - fu),
                                        static_cast<uint16_t>(256 - fu), static_cast<uint16_t>(256 - fu),
                                        fu, fu, fu, fu};
    const U16x4 sum = (__builtin_shufflevector(across, across, 0, 1, 2, 3) +
                       __builtin_shufflevector(across, across, 4, 5, 6, 7)) >> 8;
    const U8x4 bytes = __builtin_convertvector(sum, U8x4);
    uint32_t out;
    std::memcpy(&out, &bytes, 4);
    return out;
  }

 private:
  // Two neighbouring pixels, channel by channel.
  static U16x8 widen(const uint32_t* p) {
    U8x8 bytes;
    std::memcpy(&bytes, p, 8);
    return __builtin_convertvector(bytes, U16x8);
  }
};

struct ImageJob {
  uint32_t* pixels;
  int width;
  Affine inverse;
  TexelBox src;
  double frameTop;  // texel row of the frame's first row in the stacked buffer
  PixelBox rows;
  Sampler sampler;
  Factors factors;
};

template <bool Linear, int Blend, bool Plain>
void scanImage(const ImageJob& job) {
  const int64_t du = std::llround(job.inverse.a * kTexelUnit), dv = std::llround(job.inverse.c * kTexelUnit);
  for (int py = job.rows.y0; py < job.rows.y1; ++py) {
    int lo = job.rows.x0, hi = job.rows.x1;
    double fu, fv;
    if (!rowSpan(job.inverse, job.src, py, lo, hi, fu, fv)) continue;
    int64_t u = std::llround(fu * kTexelUnit), v = std::llround((fv - job.frameTop) * kTexelUnit);
    uint32_t* row = job.pixels + static_cast<size_t>(py) * job.width;
    for (int px = lo; px < hi; ++px, u += du, v += dv) {
      const uint32_t s = Linear ? job.sampler.linear(u, v) : job.sampler.nearest(u, v);
      put<Blend, Plain>(row[px], s, job.factors);
    }
  }
}

using ScanFn = void (*)(const ImageJob&);

template <bool Linear, bool Plain>
ScanFn scanFor(int blend) {
  switch (blend) {
    case BLEND_LIGHT: return scanImage<Linear, BLEND_LIGHT, Plain>;
    case BLEND_SOLID: return scanImage<Linear, BLEND_SOLID, Plain>;
    case BLEND_MASK: return scanImage<Linear, BLEND_MASK, Plain>;
    default: return scanImage<Linear, BLEND_ALPHA, Plain>;
  }
}

// Two pixels at once, channel by channel in 16-bit lanes: the premultiplied sources `s` over
// the opaque destinations `d`, each channel d * (256 - alpha) / 256 + s, as over() does one by one.
// A source of alpha 0 (all zero) leaves the pixel as it was and one of 255 replaces it, as put()
// does. SSE2 has no 32-bit multiply; in 16-bit lanes the work stays vectorised.
inline U16x8 over2(U16x8 d, U16x8 s) {
  const U16x8 alpha = __builtin_shufflevector(s, s, 3, 3, 3, 3, 7, 7, 7, 7);
  return ((d * (static_cast<uint16_t>(256) - alpha)) >> 8) + s;
}

inline U16x8 load2(const uint32_t* p) {
  U8x8 bytes;
  std::memcpy(&bytes, p, 8);
  return __builtin_convertvector(bytes, U16x8);
}

inline void store2(uint32_t* p, U16x8 v) {
  const U8x8 bytes = __builtin_convertvector(v, U8x8);
  uint32_t px[2];
  std::memcpy(px, &bytes, 8);
  p[0] = px[0] | kOpaque;
  p[1] = px[1] | kOpaque;
}

// A picture placed upright on whole pixels and alpha blended: each row's texels go over the
// row two at a time, tinted first unless the paint is plain.
template <bool Plain>
void blendRows(const ImageJob& job) {
  const int dx = static_cast<int>(job.inverse.tx), dy = static_cast<int>(job.inverse.ty - job.frameTop);
  const Factors& f = job.factors;
  const auto b = static_cast<uint16_t>(f.b), g = static_cast<uint16_t>(f.g), r = static_cast<uint16_t>(f.r),
             a = static_cast<uint16_t>(f.a);
  const U16x8 tint = {b, g, r, a, b, g, r, a};
  for (int py = job.rows.y0; py < job.rows.y1; ++py) {
    int lo = job.rows.x0, hi = job.rows.x1;
    double u, v;
    if (!rowSpan(job.inverse, job.src, py, lo, hi, u, v)) continue;
    const uint32_t* from = job.sampler.origin + static_cast<ptrdiff_t>(py + dy) * job.sampler.stride + (lo + dx);
    uint32_t* to = job.pixels + static_cast<size_t>(py) * job.width;
    int px = lo;
    for (; px + 2 <= hi; px += 2, from += 2) {
      U16x8 s = load2(from);
      if constexpr (!Plain) s = (s * tint) >> 8;
      store2(to + px, over2(load2(to + px), s));
    }
    for (; px < hi; ++px, ++from) put<BLEND_ALPHA, Plain>(to[px], *from, f);
  }
}

// An opaque picture placed upright on whole pixels: its rows are copied as they are.
void copyRows(const ImageJob& job) {
  const int dx = static_cast<int>(job.inverse.tx), dy = static_cast<int>(job.inverse.ty - job.frameTop);
  for (int py = job.rows.y0; py < job.rows.y1; ++py) {
    int lo = job.rows.x0, hi = job.rows.x1;
    double u, v;
    if (!rowSpan(job.inverse, job.src, py, lo, hi, u, v)) continue;
    const uint32_t* from = job.sampler.origin + static_cast<ptrdiff_t>(py + dy) * job.sampler.stride + (lo + dx);
    std::memcpy(job.pixels + static_cast<size_t>(py) * job.width + lo, from, static_cast<size_t>(hi - lo) * 4);
  }
}

// A flat colour as a premultiplied pixel (alpha and light) or an opaque one (solid and mask).
uint32_t flatPixel(const Paint& p) {
  if (p.blend == BLEND_SOLID || p.blend == BLEND_MASK) {
    return kOpaque | static_cast<uint32_t>(p.r) << 16 | static_cast<uint32_t>(p.g) << 8 |
           static_cast<uint32_t>(p.b);
  }
  const auto pre = [&](int c) { return static_cast<uint32_t>((c * p.a + 127) / 255); };
  return static_cast<uint32_t>(p.a) << 24 | pre(p.r) << 16 | pre(p.g) << 8 | pre(p.b);
}

template <int Blend>
void fillSpan(uint32_t* row, int lo, int hi, uint32_t s) {
  const Factors unused{};
  int x = lo;
  if constexpr (Blend == BLEND_ALPHA) {
    // Full-screen dimming layers are drawn every frame; two pixels at a time.
    const uint32_t pair[2] = {s, s};
    const U16x8 source = load2(pair);
    for (; x + 2 <= hi; x += 2) store2(row + x, over2(load2(row + x), source));
  }
  for (; x < hi; ++x) put<Blend, true>(row[x], s, unused);
}

// A run of one flat colour on one row.
void flatSpan(uint32_t* row, int lo, int hi, uint32_t s, int blend) {
  if (lo >= hi) return;
  // A fade at rest is a see-through layer drawn every frame: it changes no pixel.
  if ((blend == BLEND_ALPHA || blend == BLEND_LIGHT) && (s >> 24) == 0) return;
  if (blend == BLEND_LIGHT) {
    fillSpan<BLEND_LIGHT>(row, lo, hi, s);
  } else if (blend == BLEND_ALPHA && (s >> 24) != 255) {
    fillSpan<BLEND_ALPHA>(row, lo, hi, s);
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

void Premultiplied::build(const Image& image) {
  width = image.width();
  height = image.height();
  frames = image.frames();
  pixels.assign(frameSize() * frames, 0);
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
  return coverBox(m, src).intersect(clip);
}

void rasterClear(const Surface& s, const PixelBox& clip, int r, int g, int b) {
  Paint p;
  p.r = r, p.g = g, p.b = b, p.blend = BLEND_SOLID;
  for (int y = clip.y0; y < clip.y1; ++y) flatSpan(s.row(y), clip.x0, clip.x1, flatPixel(p), BLEND_SOLID);
}

void rasterImage(const Surface& s, const Premultiplied& picture, bool smooth, const TexelBox& src, const Affine& m,
                 const Paint& paint, const PixelBox& clip) {
  ImageJob job;
  job.rows = imageCover(m, src, clip);
  if (job.rows.empty()) return;
  const int frame = std::clamp(static_cast<int>(src.v0) / std::max(1, picture.height), 0, picture.frames - 1);
  job.pixels = s.pixels;
  job.width = s.width;
  job.inverse = m.inverse();
  job.src = src;
  job.frameTop = static_cast<double>(frame) * picture.height;
  job.sampler = {picture.pixels.data() + frame * picture.frameSize() + picture.stride() + 1, picture.stride()};
  job.factors = factorsOf(paint);
  // Upright at scale 1 on whole pixels every sample hits a texel centre: smoothing changes nothing.
  const bool aligned = m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1 && m.tx == std::floor(m.tx) &&
                       m.ty == std::floor(m.ty);
  const bool plain = paint.plain();
  if (aligned && plain && picture.opaque && (paint.blend == BLEND_ALPHA || paint.blend == BLEND_SOLID)) {
    copyRows(job);
    return;
  }
  if (aligned && paint.blend == BLEND_ALPHA) {
    plain ? blendRows<true>(job) : blendRows<false>(job);
    return;
  }
  const bool linear = !aligned && smooth;
  const ScanFn scan = linear ? (plain ? scanFor<true, true>(paint.blend) : scanFor<true, false>(paint.blend))
                             : (plain ? scanFor<false, true>(paint.blend) : scanFor<false, false>(paint.blend));
  scan(job);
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
