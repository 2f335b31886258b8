// Blending on the CPU canvas. Pictures are premultiplied; the canvas is opaque, so every blend
// is "source over opaque destination" or a saturating add, done per channel in fixed point.
#include "platform/detail/Raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

// The vectors of eight pixels are wider than SSE2's registers; GCC warns that passing them would
// differ between instruction sets, which cannot matter here: every function taking one is inline
// and local to this file.
#pragma GCC diagnostic ignored "-Wpsabi"
// (and are always inlined, so no copy of them is made that could be called across)
#define PD_VECTOR_INLINE inline __attribute__((always_inline))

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

// Texel lookups in 32.32 fixed point from texel (0, 0) of a frame; the frame's border takes the
// samples that fall a texel outside. (16.16 steps drift by up to half a unit per pixel, which at
// large stretches walks the last pixels of a row off the picture.)
constexpr double kTexelUnit = 4294967296.0;
constexpr int64_t kHalfTexel = int64_t{1} << 31;

// std::llround without the call into the maths library (half away from zero; x - trunc(x) is
// exact for every double).
inline int64_t roundToInt64(double x) {
  const double whole = std::trunc(x);
  const double part = x - whole;
  auto r = static_cast<int64_t>(whole);
  if (part >= 0.5) ++r;
  if (part <= -0.5) --r;
  return r;
}

// Channel vectors, the compiler's portable SIMD: a pixel's four bytes are blue, green, red,
// alpha. Eight pixels go at a time in 16-bit lanes, where every product of two channels fits.
typedef uint8_t U8x4 __attribute__((vector_size(4)));
typedef uint8_t U8x8 __attribute__((vector_size(8)));
typedef uint16_t U16x4 __attribute__((vector_size(8)));
typedef uint16_t U16x8 __attribute__((vector_size(16)));
typedef uint8_t Bytes8 __attribute__((vector_size(32)));
typedef uint16_t Lanes8 __attribute__((vector_size(64)));
typedef uint64_t Words8 __attribute__((vector_size(32)));

constexpr int kStep = 8;
constexpr uint64_t kAlphaBytes = 0xff000000ff000000ull;

PD_VECTOR_INLINE Bytes8 bytes8(const uint32_t* p) {
  Bytes8 b;
  std::memcpy(&b, p, sizeof b);
  return b;
}
PD_VECTOR_INLINE Lanes8 widen8(Bytes8 b) { return __builtin_convertvector(b, Lanes8); }
PD_VECTOR_INLINE Words8 words8(Bytes8 b) {
  Words8 w;
  std::memcpy(&w, &b, sizeof w);
  return w;
}
PD_VECTOR_INLINE bool allClear(Bytes8 b) {
  const Words8 w = words8(b);
  return (w[0] | w[1] | w[2] | w[3]) == 0;
}
PD_VECTOR_INLINE bool allOpaque(Bytes8 b) {
  const Words8 w = words8(b) & kAlphaBytes;
  return (w[0] & w[1] & w[2] & w[3]) == kAlphaBytes;
}
PD_VECTOR_INLINE void store8(uint32_t* p, Lanes8 v) {
  Words8 w = words8(__builtin_convertvector(v, Bytes8));
  w |= kAlphaBytes;
  std::memcpy(p, &w, sizeof w);
}
PD_VECTOR_INLINE Lanes8 alpha8(Lanes8 s) {
  return __builtin_shufflevector(s, s, 3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15, 19, 19, 19, 19, 23,
                                 23, 23, 23, 27, 27, 27, 27, 31, 31, 31, 31);
}
PD_VECTOR_INLINE Lanes8 splat8(uint32_t x) { return Lanes8{} + static_cast<uint16_t>(x); }
// The paint's factors for blue, green, red and alpha, for each of the eight pixels.
PD_VECTOR_INLINE Lanes8 tint8(const Factors& f) {
  Lanes8 t;
  for (int i = 0; i < 32; i += 4) {
    t[i] = static_cast<uint16_t>(f.b), t[i + 1] = static_cast<uint16_t>(f.g);
    t[i + 2] = static_cast<uint16_t>(f.r), t[i + 3] = static_cast<uint16_t>(f.a);
  }
  return t;
}
// over() and addSaturated() channel by channel.
PD_VECTOR_INLINE Lanes8 over8(Lanes8 d, Lanes8 s) { return ((d * (static_cast<uint16_t>(256) - alpha8(s))) >> 8) + s; }
PD_VECTOR_INLINE Lanes8 add8(Lanes8 d, Lanes8 s) {
  const Lanes8 sum = d + s, full = splat8(255);
  return sum > full ? full : sum;
}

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

  uint32_t* row(int py) const { return pixels + static_cast<size_t>(py) * width; }
  // The fixed-point texel position of the centre of the row's first pixel, as every path works
  // it out, so they all sample alike.
  void start(double fu, double fv, int64_t& u, int64_t& v) const {
    u = roundToInt64(fu * kTexelUnit);
    v = roundToInt64((fv - frameTop) * kTexelUnit);
  }
};

template <bool Linear, int Blend, bool Plain>
void scanImage(const ImageJob& job) {
  const int64_t du = roundToInt64(job.inverse.a * kTexelUnit), dv = roundToInt64(job.inverse.c * kTexelUnit);
  for (int py = job.rows.y0; py < job.rows.y1; ++py) {
    int lo = job.rows.x0, hi = job.rows.x1;
    double fu, fv;
    if (!rowSpan(job.inverse, job.src, py, lo, hi, fu, fv)) continue;
    int64_t u, v;
    job.start(fu, fv, u, v);
    uint32_t* row = job.row(py);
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

// The premultiplied sources of a run of pixels, eight or one at a time. `eight` leaves the
// texels' bytes in `b`.
struct DirectTexels {
  const uint32_t* from;
  PD_VECTOR_INLINE void eight(int k, Bytes8& b) const { b = bytes8(from + k); }
  uint32_t one(int k) const { return from[k]; }
};

// A picture shifted by a fraction of a pixel at scale 1: every pixel of a row is smoothed from
// its four texels with the same weights.
struct ShiftedTexels {
  const uint32_t* top;  // the upper left texel of the run's first pixel
  int stride;
  uint16_t fu, fv;

  PD_VECTOR_INLINE Lanes8 eight(int k) const {
    const uint32_t* t = top + k;
    const Lanes8 up = splat8(256u - fv), down = splat8(fv);
    const Lanes8 left = (widen8(bytes8(t)) * up + widen8(bytes8(t + stride)) * down) >> 8;
    const Lanes8 right = (widen8(bytes8(t + 1)) * up + widen8(bytes8(t + 1 + stride)) * down) >> 8;
    return (left * splat8(256u - fu) + right * splat8(fu)) >> 8;
  }
  PD_VECTOR_INLINE bool clear(int k) const {
    const uint32_t* t = top + k;
    return allClear(bytes8(t) | bytes8(t + 1) | bytes8(t + stride) | bytes8(t + 1 + stride));
  }
  uint32_t one(int k) const {
    const Sampler s{top, stride};
    // The sampler takes a position half a texel on from the upper left texel.
    return s.linear((int64_t{fu} << 24) + kHalfTexel + (int64_t{k} << 32), (int64_t{fv} << 24) + kHalfTexel);
  }
};

// Alpha or light blending of a run of n pixels, eight at a time where they are not all
// see-through; the sources are tinted first unless the paint is plain.
template <int Blend, bool Plain, typename Texels>
void blendRun(uint32_t* to, int n, const Texels& texels, const Lanes8& tint, const Factors& f) {
  int k = 0;
  for (; k + kStep <= n; k += kStep) {
    Lanes8 s;
    if constexpr (std::is_same_v<Texels, DirectTexels>) {
      Bytes8 b;
      texels.eight(k, b);
      if (allClear(b)) continue;
      // Opaque texels at full alpha replace the pixels as they are.
      if constexpr (Blend == BLEND_ALPHA && Plain) {
        if (allOpaque(b)) {
          std::memcpy(to + k, &b, sizeof b);
          continue;
        }
      }
      s = widen8(b);
    } else {
      if (texels.clear(k)) continue;
      s = texels.eight(k);
    }
    if constexpr (!Plain) s = (s * tint) >> 8;
    const Lanes8 d = widen8(bytes8(to + k));
    store8(to + k, Blend == BLEND_ALPHA ? over8(d, s) : add8(d, s));
  }
  for (; k < n; ++k) put<Blend, Plain>(to[k], texels.one(k), f);
}

// A picture upright on whole pixels, alpha or light blended: the rows' texels straight onto the
// rows.
template <int Blend, bool Plain>
void blendRows(const ImageJob& job) {
  const int dx = static_cast<int>(job.inverse.tx), dy = static_cast<int>(job.inverse.ty - job.frameTop);
  const Lanes8 tint = tint8(job.factors);
  for (int py = job.rows.y0; py < job.rows.y1; ++py) {
    int lo = job.rows.x0, hi = job.rows.x1;
    double u, v;
    if (!rowSpan(job.inverse, job.src, py, lo, hi, u, v)) continue;
    const DirectTexels texels{job.sampler.origin + static_cast<ptrdiff_t>(py + dy) * job.sampler.stride + (lo + dx)};
    blendRun<Blend, Plain>(job.row(py) + lo, hi - lo, texels, tint, job.factors);
  }
}

// A smoothed picture at scale 1, upright, shifted by a fraction of a pixel (a sprite that glides).
template <int Blend, bool Plain>
void blendShiftedRows(const ImageJob& job) {
  const Lanes8 tint = tint8(job.factors);
  for (int py = job.rows.y0; py < job.rows.y1; ++py) {
    int lo = job.rows.x0, hi = job.rows.x1;
    double fu, fv;
    if (!rowSpan(job.inverse, job.src, py, lo, hi, fu, fv)) continue;
    int64_t u, v;
    job.start(fu, fv, u, v);
    u -= kHalfTexel;
    v -= kHalfTexel;
    const ShiftedTexels texels{job.sampler.origin + (v >> 32) * job.sampler.stride + (u >> 32), job.sampler.stride,
                               static_cast<uint16_t>((u >> 24) & 255), static_cast<uint16_t>((v >> 24) & 255)};
    blendRun<Blend, Plain>(job.row(py) + lo, hi - lo, texels, tint, job.factors);
  }
}

template <int Blend>
ScanFn uprightFor(bool plain) {
  return plain ? blendRows<Blend, true> : blendRows<Blend, false>;
}
template <int Blend>
ScanFn shiftedFor(bool plain) {
  return plain ? blendShiftedRows<Blend, true> : blendShiftedRows<Blend, false>;
}

// An opaque picture placed upright on whole pixels: its rows are copied as they are.
void copyRows(const ImageJob& job) {
  const int dx = static_cast<int>(job.inverse.tx), dy = static_cast<int>(job.inverse.ty - job.frameTop);
  for (int py = job.rows.y0; py < job.rows.y1; ++py) {
    int lo = job.rows.x0, hi = job.rows.x1;
    double u, v;
    if (!rowSpan(job.inverse, job.src, py, lo, hi, u, v)) continue;
    const uint32_t* from = job.sampler.origin + static_cast<ptrdiff_t>(py + dy) * job.sampler.stride + (lo + dx);
    std::memcpy(job.row(py) + lo, from, static_cast<size_t>(hi - lo) * 4);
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
  // Full-screen dimming layers are drawn every frame; eight pixels at a time.
  uint32_t same[kStep];
  std::fill(same, same + kStep, s);
  const Lanes8 source = widen8(bytes8(same));
  int x = lo;
  for (; x + kStep <= hi; x += kStep) {
    const Lanes8 d = widen8(bytes8(row + x));
    store8(row + x, Blend == BLEND_ALPHA ? over8(d, source) : add8(d, source));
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
  const bool blends = paint.blend == BLEND_ALPHA || paint.blend == BLEND_LIGHT;
  if (aligned && blends) {
    (paint.blend == BLEND_ALPHA ? uprightFor<BLEND_ALPHA>(plain) : uprightFor<BLEND_LIGHT>(plain))(job);
    return;
  }
  const bool linear = !aligned && smooth;
  // At scale 1 upright the texel position steps by exactly one texel and never down the picture.
  const bool shifted = linear && roundToInt64(job.inverse.a * kTexelUnit) == int64_t{1} << 32 &&
                       roundToInt64(job.inverse.c * kTexelUnit) == 0;
  if (shifted && blends) {
    (paint.blend == BLEND_ALPHA ? shiftedFor<BLEND_ALPHA>(plain) : shiftedFor<BLEND_LIGHT>(plain))(job);
    return;
  }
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
