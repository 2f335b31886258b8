#pragma once
// What the blends of the CPU canvas share: the fixed-point rules of sampling and blending one
// pixel at a time, and the job of drawing one picture. Only Raster.cpp includes it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "platform/Gfx.h"
#include "platform/detail/Affine.h"
#include "platform/detail/Canvas.h"
#include "platform/detail/Raster.h"

// The steps of every row are inlined into the blends, so they are built for the blends'
// instruction set too.
#define PD_RASTER_INLINE inline __attribute__((always_inline))

namespace pf::detail::raster {

constexpr uint32_t kOpaque = 0xff000000u;

// Multipliers 1..256 (a factor of f/255 as (x * (f + 1)) >> 8, exact at 0 and 255).
struct Factors {
  uint32_t r, g, b, a;  // colour times alpha, and alpha: for alpha and light blending
  uint32_t cr, cg, cb;  // colour alone: for solid and mask blending
};

inline Factors factorsOf(const Paint& p) {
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
PD_RASTER_INLINE int64_t roundToInt64(double x) {
  const double whole = std::trunc(x);
  const double part = x - whole;
  auto r = static_cast<int64_t>(whole);
  if (part >= 0.5) ++r;
  if (part <= -0.5) --r;
  return r;
}

// Channel vectors, the compiler's portable SIMD: a pixel's four bytes are blue, green, red,
// alpha.
typedef uint8_t U8x4 __attribute__((vector_size(4)));
typedef uint8_t U8x8 __attribute__((vector_size(8)));
typedef uint16_t U16x4 __attribute__((vector_size(8)));
typedef uint16_t U16x8 __attribute__((vector_size(16)));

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

// The pixels of one row that a picture covers, and the fixed-point texel position at the first.
struct Run {
  int lo = 0, hi = 0;
  int64_t u = 0, v = 0;
};

struct ImageJob {
  uint32_t* pixels;
  int width;
  Affine inverse;
  TexelBox src;
  double frameTop;  // texel row of the frame's first row in the stacked buffer
  PixelBox rows;    // the cover inside the clip: where a row's texel positions start from
  PixelBox limit;   // the pixels to draw; the picture is the same inside it as drawn whole
  const RowRuns* runs = nullptr;  // and only those in these runs, when set
  Sampler sampler;
  Factors factors;
  int64_t du = 0, dv = 0;  // the texel position's steps along a row

  // Without a turn u does not change down the picture, so where a row starts and ends in u is
  // the same on every row and is worked out once.
  bool sameSpans = false;
  double rowU = 0;
  int spanLo = 0, spanHi = 0;
  // Upright too (no shear): every row also starts at the same pixel and texel position.
  bool upright = false;
  int uprightLo = 0, uprightHi = 0;
  int64_t uprightU = 0;

  void prepare() {
    du = roundToInt64(inverse.a * kTexelUnit);
    dv = roundToInt64(inverse.c * kTexelUnit);
    sameSpans = inverse.b == 0;
    if (!sameSpans) return;
    // As rowSpan works it out: the term of the row is a zero.
    rowU = inverse.a * 0.5 + inverse.b * (rows.y0 + 0.5) + inverse.tx;
    spanLo = rows.x0, spanHi = rows.x1;
    narrowSpan(rowU, inverse.a, src.u0, src.u1, spanLo, spanHi);
    // As run() works it out for every row: v only checks the row, and u is the same.
    upright = inverse.c == 0;
    if (!upright) return;
    uprightLo = std::max(spanLo, limit.x0);
    uprightHi = std::min(spanHi, limit.x1);
    uprightU = roundToInt64((rowU + inverse.a * spanLo) * kTexelUnit) + (uprightLo - spanLo) * du;
  }
  // The texel row of row py of an upright picture; false when the row misses the picture.
  PD_RASTER_INLINE bool uprightRow(int py, Run& r) const {
    const double v0 = inverse.c * 0.5 + inverse.d * (py + 0.5) + inverse.ty;
    if (v0 < src.v0 || v0 >= src.v1) return false;
    r.v = roundToInt64((v0 + inverse.c * spanLo - frameTop) * kTexelUnit);
    return true;
  }

  // Row py as drawing the whole picture inside the clip works it out (rowSpan, then the texel
  // position at the first pixel in fixed point), then cut to the limit, stepping the position
  // on as the row's pixels would.
  PD_RASTER_INLINE bool run(int py, Run& r) const {
    int lo = rows.x0, hi = rows.x1;
    double fu, fv;
    if (upright) {
      if (uprightLo >= uprightHi || !uprightRow(py, r)) return false;
      r.lo = uprightLo, r.hi = uprightHi;
      r.u = uprightU;
      return true;
    }
    if (sameSpans) {
      const double v0 = inverse.c * 0.5 + inverse.d * (py + 0.5) + inverse.ty;
      lo = spanLo, hi = spanHi;
      narrowSpan(v0, inverse.c, src.v0, src.v1, lo, hi);
      if (lo >= hi) return false;
      fu = rowU + inverse.a * lo;
      fv = v0 + inverse.c * lo;
    } else if (!rowSpan(inverse, src, py, lo, hi, fu, fv)) {
      return false;
    }
    r.u = roundToInt64(fu * kTexelUnit);
    r.v = roundToInt64((fv - frameTop) * kTexelUnit);
    if (lo < limit.x0) {
      const int64_t skip = limit.x0 - lo;
      r.u += skip * du;
      r.v += skip * dv;
      lo = limit.x0;
    }
    r.lo = lo;
    r.hi = std::min(hi, limit.x1);
    return r.lo < r.hi;
  }

  // fn(py, run) for every row's run, or each part of it in the runs to draw, in no set order.
  template <typename Fn>
  PD_RASTER_INLINE void forEachRun(Fn&& fn) const {
    const int y0 = std::max(rows.y0, limit.y0), y1 = std::min(rows.y1, limit.y1);
    if (upright && runs) {
      // Every row of a band has the same runs and starts alike: the runs are found once a band.
      if (uprightLo >= uprightHi) return;
      for (int band = std::max(0, y0) / RowRuns::kBand; band * RowRuns::kBand < y1; ++band) {
        const int top = std::max(y0, band * RowRuns::kBand), bottom = std::min(y1, (band + 1) * RowRuns::kBand);
        for (const auto& [x0, x1] : spansOver(band, uprightLo, uprightHi)) {
          const int lo = std::max(x0, uprightLo), hi = std::min(x1, uprightHi);
          const int64_t u = uprightU + (lo - uprightLo) * du;
          for (int py = top; py < bottom; ++py) {
            Run r;
            if (!uprightRow(py, r)) continue;
            r.lo = lo, r.hi = hi, r.u = u;
            fn(py, r);
          }
        }
      }
      return;
    }
    for (int py = y0; py < y1; ++py) {
      Run r;
      if (!run(py, r)) continue;
      if (!runs) {
        fn(py, r);
        continue;
      }
      for (const auto& [x0, x1] : spansOver(py / RowRuns::kBand, r.lo, r.hi)) {
        Run part = r;
        if (x0 > r.lo) {
          const int64_t skip = x0 - r.lo;
          part.u += skip * du;
          part.v += skip * dv;
          part.lo = x0;
        }
        part.hi = std::min(r.hi, x1);
        fn(py, part);
      }
    }
  }

  // The runs of a band that meet [lo, hi).
  struct Spans {
    const std::pair<int, int>* from;
    const std::pair<int, int>* to;
    const std::pair<int, int>* begin() const { return from; }
    const std::pair<int, int>* end() const { return to; }
  };
  PD_RASTER_INLINE Spans spansOver(int band, int lo, int hi) const {
    const std::pair<int, int>* first = runs->spans.data() + runs->first[static_cast<size_t>(band)];
    const std::pair<int, int>* last = runs->spans.data() + runs->first[static_cast<size_t>(band) + 1];
    first = std::partition_point(first, last, [&](const std::pair<int, int>& s) { return s.second <= lo; });
    const std::pair<int, int>* end = first;
    while (end != last && end->first < hi) ++end;
    return {first, end};
  }

  uint32_t* row(int py) const { return pixels + static_cast<size_t>(py) * width; }
};

using ScanFn = void (*)(const ImageJob&);
using PictureFn = void (*)(const Surface& s, const Premultiplied& picture, bool smooth, const TexelBox& src,
                           const Affine& m, const Paint& paint, const PixelBox& clip, const PixelBox& limit,
                           const RowRuns* runs);
using FillFn = void (*)(uint32_t* row, int lo, int hi, uint32_t s);

using SampleFn = void (*)(const Premultiplied& picture, const TexelBox& src, const Affine& m, const PixelBox& clip,
                          Samples& out);
using SamplesFn = void (*)(const Surface& s, const Samples& samples, const Paint& paint, const PixelBox& limit,
                           const RowRuns* runs);

// The blends built for one instruction set: a picture, its samples kept and blended, and a flat
// colour (premultiplied; alpha and light).
struct Kernels {
  PixelBox (*cover)(const Affine& m, const TexelBox& src, const PixelBox& clip);
  PictureFn picture;
  SampleFn sample;
  SamplesFn samples;
  FillFn fill[2];
};

}  // namespace pf::detail::raster
