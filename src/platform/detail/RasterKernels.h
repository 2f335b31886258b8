// The blends of the CPU canvas that go eight pixels at a time. Raster.cpp includes this once for
// each instruction set it builds them for, each time inside a namespace of its own; so no
// include guard, and no includes: RasterJob.h comes first.

// Eight pixels at a time in 16-bit lanes, where every product of two channels fits.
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
#if defined(PD_RASTER_AVX512)
// GCC splits the generic widening in four steps where AVX-512 has one.
PD_VECTOR_INLINE Lanes8 widen8(const Bytes8& b) { return (Lanes8)_mm512_cvtepu8_epi16((__m256i)b); }
#else
PD_VECTOR_INLINE Lanes8 widen8(const Bytes8& b) { return __builtin_convertvector(b, Lanes8); }
#endif
PD_VECTOR_INLINE Words8 words8(const Bytes8& b) {
  Words8 w;
  std::memcpy(&w, &b, sizeof w);
  return w;
}
#if defined(PD_RASTER_AVX2) || defined(PD_RASTER_AVX512)
// One test each where the generic code takes eight steps.
PD_VECTOR_INLINE bool allClear(const Bytes8& b) { return _mm256_testz_si256((__m256i)b, (__m256i)b); }
PD_VECTOR_INLINE bool allOpaque(const Bytes8& b) {
  return _mm256_testc_si256((__m256i)b, _mm256_set1_epi64x(static_cast<long long>(kAlphaBytes)));
}
#else
PD_VECTOR_INLINE bool allClear(const Bytes8& b) {
  const Words8 w = words8(b);
  return (w[0] | w[1] | w[2] | w[3]) == 0;
}
PD_VECTOR_INLINE bool allOpaque(const Bytes8& b) {
  const Words8 w = words8(b) & kAlphaBytes;
  return (w[0] & w[1] & w[2] & w[3]) == kAlphaBytes;
}
#endif
PD_VECTOR_INLINE void store8(uint32_t* p, const Lanes8& v) {
  Words8 w = words8(__builtin_convertvector(v, Bytes8));
  w |= kAlphaBytes;
  std::memcpy(p, &w, sizeof w);
}
PD_VECTOR_INLINE Lanes8 alpha8(const Lanes8& s) {
  return __builtin_shufflevector(s, s, 3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15, 19, 19, 19, 19, 23,
                                 23, 23, 23, 27, 27, 27, 27, 31, 31, 31, 31);
}
PD_VECTOR_INLINE Lanes8 splat8(uint32_t x) { return Lanes8{} + static_cast<uint16_t>(x); }
// Eight pixels' weights, each to its pixel's four channels.
PD_VECTOR_INLINE Lanes8 spread8(const uint16_t* w) {
  U16x8 eight;
  std::memcpy(&eight, w, sizeof eight);
  return __builtin_shufflevector(eight, eight, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5,
                                 6, 6, 6, 6, 7, 7, 7, 7);
}
// The paint's factors for blue, green, red and alpha, for each of the eight pixels.
PD_VECTOR_INLINE Lanes8 tint8(const Factors& f) {
  const uint64_t pixel = uint64_t{f.b} | uint64_t{f.g} << 16 | uint64_t{f.r} << 32 | uint64_t{f.a} << 48;
  typedef uint64_t Pixels8 __attribute__((vector_size(64)));
  const Pixels8 all = Pixels8{} + pixel;
  Lanes8 t;
  std::memcpy(&t, &all, sizeof t);
  return t;
}
// over() and addSaturated() channel by channel.
PD_VECTOR_INLINE Lanes8 over8(const Lanes8& d, const Lanes8& s) { return ((d * (static_cast<uint16_t>(256) - alpha8(s))) >> 8) + s; }
PD_VECTOR_INLINE Lanes8 add8(const Lanes8& d, const Lanes8& s) {
  const Lanes8 sum = d + s, full = splat8(255);
  return sum > full ? full : sum;
}

// The premultiplied sources of a run of pixels, eight at a time: eight(k, count, s) gives those
// of pixels k to k + 7 (only the first `count` matter) and false when they are all see-through.
struct DirectTexels {
  const uint32_t* from;
};

// A picture shifted by a fraction of a pixel at scale 1: every pixel of a row is smoothed from
// its four texels with the same weights.
struct ShiftedTexels {
  const uint32_t* top;  // the upper left texel of the run's first pixel
  int stride;
  Lanes8 up, down, left, right;  // the weights of the texels above, below, left and right

  PD_VECTOR_INLINE ShiftedTexels(const uint32_t* t, int rowStride, uint32_t fu, uint32_t fv)
      : top(t), stride(rowStride), up(splat8(256 - fv)), down(splat8(fv)), left(splat8(256 - fu)), right(splat8(fu)) {}

  PD_VECTOR_INLINE bool eight(int k, int, Lanes8& s) const {
    const uint32_t* t = top + k;
    const Bytes8 ul = bytes8(t), ur = bytes8(t + 1), ll = bytes8(t + stride), lr = bytes8(t + 1 + stride);
    if (allClear(ul | ur | ll | lr)) return false;
    const Lanes8 l = (widen8(ul) * up + widen8(ll) * down) >> 8;
    const Lanes8 r = (widen8(ur) * up + widen8(lr) * down) >> 8;
    s = (l * left + r * right) >> 8;
    return true;
  }
};

#if defined(PD_RASTER_AVX512)
// The texel pairs above and below eight positions (only the first `count`; the others read
// nothing and come out see-through), and their weights across (bits 24 to 31 of u): AVX-512
// gathers them where the generic code reads them one by one.
typedef int64_t I64x8 __attribute__((vector_size(64)));
typedef int32_t I32x8 __attribute__((vector_size(32)));
struct Gathered8 {
  Bytes8 ul, ur, ll, lr;
  Lanes8 fu;
};
// Each pixel's weight (bits 24 to 31 of its position) to its four channels.
PD_VECTOR_INLINE Lanes8 weights8(const I64x8& position) {
  const Lanes8 w = (Lanes8)((position >> 24) & 255);
  return __builtin_shufflevector(w, w, 0, 0, 0, 0, 4, 4, 4, 4, 8, 8, 8, 8, 12, 12, 12, 12, 16, 16, 16, 16, 20, 20, 20,
                                 20, 24, 24, 24, 24, 28, 28, 28, 28);
}
PD_VECTOR_INLINE void gather8(const uint32_t* origin, int stride, const I64x8& pu, const I32x8& rows, int count,
                              Gathered8& g) {
  const I32x8 at = rows * stride + __builtin_convertvector(pu >> 32, I32x8);
  const auto live = static_cast<__mmask8>((1u << count) - 1);
  const __m512i none = _mm512_setzero_si512();
  const I64x8 top = (I64x8)_mm512_mask_i32gather_epi64(none, live, (__m256i)at, origin, 4);
  const I64x8 bottom = (I64x8)_mm512_mask_i32gather_epi64(none, live, (__m256i)at, origin + stride, 4);
  g.ul = (Bytes8)__builtin_convertvector(top, I32x8);
  g.ur = (Bytes8)__builtin_convertvector(top >> 32, I32x8);
  g.ll = (Bytes8)__builtin_convertvector(bottom, I32x8);
  g.lr = (Bytes8)__builtin_convertvector(bottom >> 32, I32x8);
  g.fu = weights8(pu);
}
constexpr int64_t kWholeTexel = int64_t{1} << 32;
// Texels from[at[i]] for eight indices up to 15, out of sixteen read at once.
PD_VECTOR_INLINE Bytes8 pick8(const uint32_t* from, const I32x8& at) {
  typedef uint32_t Texels16 __attribute__((vector_size(64)));
  typedef int32_t Picks16 __attribute__((vector_size(64)));
  Texels16 texels;
  std::memcpy(&texels, from, sizeof texels);
  const Picks16 picks = __builtin_shufflevector(at, at, 0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6, 7);
  const Texels16 picked = __builtin_shuffle(texels, picks);
  Bytes8 out;
  std::memcpy(&out, &picked, sizeof out);
  return out;
}
// The positions of eight pixels from `first` on.
PD_VECTOR_INLINE I64x8 positions8(int64_t first, int64_t step) {
  const I64x8 k = {0, 1, 2, 3, 4, 5, 6, 7};
  return first + k * step;
}
#endif

// Any other smoothed placement (stretched, turned): each pixel's four texels and weights are
// gathered, then smoothed eight pixels at a time as Sampler::linear does one.
struct GatheredTexels {
  const uint32_t* origin;
  int stride;
  int64_t u, v, du, dv;  // at the run's first pixel, and the steps

  PD_VECTOR_INLINE bool eight(int k, int count, Lanes8& s) const {
#if defined(PD_RASTER_AVX512)
    const I64x8 pu = positions8(u + k * du - kHalfTexel, du), pv = positions8(v + k * dv - kHalfTexel, dv);
    Gathered8 g;
    gather8(origin, stride, pu, __builtin_convertvector(pv >> 32, I32x8), count, g);
    if (allClear(g.ul | g.ur | g.ll | g.lr)) return false;
    const Lanes8 fv = weights8(pv);
    const Lanes8 up = splat8(256) - fv;
    const Lanes8 left = (widen8(g.ul) * up + widen8(g.ll) * fv) >> 8;
    const Lanes8 right = (widen8(g.ur) * up + widen8(g.lr) * fv) >> 8;
    s = (left * (splat8(256) - g.fu) + right * g.fu) >> 8;
    return true;
#else
    uint32_t ul[kStep], ur[kStep], ll[kStep], lr[kStep];
    uint16_t wu[kStep], wv[kStep];
    for (int i = 0; i < kStep; ++i) {
      // Past the run the last pixel is repeated, so nothing outside the picture is read.
      const int64_t at = k + std::min(i, count - 1);
      const int64_t pu = u + at * du - kHalfTexel, pv = v + at * dv - kHalfTexel;
      const uint32_t* t = origin + (pv >> 32) * stride + (pu >> 32);
      ul[i] = t[0], ur[i] = t[1], ll[i] = t[stride], lr[i] = t[stride + 1];
      wu[i] = static_cast<uint16_t>((pu >> 24) & 255), wv[i] = static_cast<uint16_t>((pv >> 24) & 255);
    }
    const Bytes8 a = bytes8(ul), b = bytes8(ur), c = bytes8(ll), d = bytes8(lr);
    if (allClear(a | b | c | d)) return false;
    const Lanes8 fu = spread8(wu), fv = spread8(wv), up = splat8(256) - fv;
    const Lanes8 left = (widen8(a) * up + widen8(c) * fv) >> 8;
    const Lanes8 right = (widen8(b) * up + widen8(d) * fv) >> 8;
    s = (left * (splat8(256) - fu) + right * fu) >> 8;
    return true;
#endif
  }
};

// Stretched upright: down a row the texel position stays on one pair of texel rows, with the
// same weights; only the columns and their weights are gathered.
struct StretchedTexels {
  const uint32_t* top;  // the upper of the texel rows, at texel 0
  int stride;
  int64_t u, du;
  Lanes8 up, down;

  PD_VECTOR_INLINE StretchedTexels(const uint32_t* t, int rowStride, int64_t u0, int64_t step, uint32_t fv)
      : top(t), stride(rowStride), u(u0 - kHalfTexel), du(step), up(splat8(256 - fv)), down(splat8(fv)) {}

  PD_VECTOR_INLINE bool eight(int k, int count, Lanes8& s) const {
#if defined(PD_RASTER_AVX512)
    Gathered8 g;
    if (du > 0 && du <= kWholeTexel) {
      // Stretched out, eight pixels lie on at most nine texel columns: sixteen texels read at
      // once and picked for each pixel serve for all of them.
      const I64x8 pu = positions8(u + k * du, du);
      const int64_t first = (u + k * du) >> 32;
      const I32x8 at = __builtin_convertvector((pu >> 32) - first, I32x8);
      g.ul = pick8(top + first, at), g.ur = pick8(top + first, at + 1);
      g.ll = pick8(top + first + stride, at), g.lr = pick8(top + first + stride, at + 1);
      g.fu = weights8(pu);
    } else {
      gather8(top, stride, positions8(u + k * du, du), I32x8{}, count, g);
    }
    if (allClear(g.ul | g.ur | g.ll | g.lr)) return false;
    const Lanes8 left = (widen8(g.ul) * up + widen8(g.ll) * down) >> 8;
    const Lanes8 right = (widen8(g.ur) * up + widen8(g.lr) * down) >> 8;
    s = (left * (splat8(256) - g.fu) + right * g.fu) >> 8;
    return true;
#else
    uint32_t ul[kStep], ur[kStep], ll[kStep], lr[kStep];
    uint16_t wu[kStep];
    for (int i = 0; i < kStep; ++i) {
      const int64_t pu = u + (k + std::min(i, count - 1)) * du;
      const uint32_t* t = top + (pu >> 32);
      ul[i] = t[0], ur[i] = t[1], ll[i] = t[stride], lr[i] = t[stride + 1];
      wu[i] = static_cast<uint16_t>((pu >> 24) & 255);
    }
    const Bytes8 a = bytes8(ul), b = bytes8(ur), c = bytes8(ll), d = bytes8(lr);
    if (allClear(a | b | c | d)) return false;
    const Lanes8 fu = spread8(wu);
    const Lanes8 left = (widen8(a) * up + widen8(c) * down) >> 8;
    const Lanes8 right = (widen8(b) * up + widen8(d) * down) >> 8;
    s = (left * (splat8(256) - fu) + right * fu) >> 8;
    return true;
#endif
  }
};

// The first `count` of eight pixels onto the canvas.
PD_VECTOR_INLINE void storeSome(uint32_t* p, const Bytes8& b, int count) {
#if defined(PD_RASTER_AVX512)
  _mm256_mask_storeu_epi32(p, static_cast<__mmask8>((1u << count) - 1), (__m256i)b);
#elif defined(PD_RASTER_AVX2)
  const __m256i which = _mm256_cmpgt_epi32(_mm256_set1_epi32(count), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
  _mm256_maskstore_epi32(reinterpret_cast<int*>(p), which, (__m256i)b);
#else
  std::memcpy(p, &b, static_cast<size_t>(count) * 4);
#endif
}
PD_VECTOR_INLINE void storeSome(uint32_t* p, const Lanes8& v, int count) {
  Words8 w = words8(__builtin_convertvector(v, Bytes8));
  w |= kAlphaBytes;
  Bytes8 b;
  std::memcpy(&b, &w, sizeof b);
  if (count == kStep)
    std::memcpy(p, &b, sizeof b);
  else
    storeSome(p, b, count);
}

// Channel by channel d + s, at most 255 (the canvas's alpha stays 255).
PD_VECTOR_INLINE Bytes8 addSaturated8(const Bytes8& d, const Bytes8& s) {
#if defined(PD_RASTER_AVX512) || defined(PD_RASTER_AVX2)
  return (Bytes8)_mm256_adds_epu8((__m256i)d, (__m256i)s);
#elif defined(__x86_64__)
  typedef uint8_t Half __attribute__((vector_size(16)));
  Half dl, dh, sl, sh;
  std::memcpy(&dl, &d, 16), std::memcpy(&dh, reinterpret_cast<const char*>(&d) + 16, 16);
  std::memcpy(&sl, &s, 16), std::memcpy(&sh, reinterpret_cast<const char*>(&s) + 16, 16);
  const Half lo = (Half)_mm_adds_epu8((__m128i)dl, (__m128i)sl), hi = (Half)_mm_adds_epu8((__m128i)dh, (__m128i)sh);
  Bytes8 out;
  std::memcpy(&out, &lo, 16), std::memcpy(reinterpret_cast<char*>(&out) + 16, &hi, 16);
  return out;
#else
  const Bytes8 sum = d + s;
  return sum | (Bytes8)(sum < d);
#endif
}

// Alpha or light blending of a run of n pixels, eight at a time, passing over see-through ones;
// the sources are tinted first unless the paint is plain. A run's last pixels are worked out
// eight wide too and only those of the run stored.
template <int Blend, bool Plain, typename Texels>
PD_VECTOR_INLINE void blendRun(uint32_t* __restrict to, int n, const Texels& texels, const Lanes8& tint) {
  for (int k = 0; k < n; k += kStep) {
    const int count = std::min(kStep, n - k);
    Lanes8 s;
    if constexpr (std::is_same_v<Texels, DirectTexels>) {
      const Bytes8 b = bytes8(texels.from + k);
      if (allClear(b)) continue;
      // Opaque texels at full alpha replace the pixels as they are.
      if constexpr (Blend == BLEND_ALPHA && Plain) {
        if (allOpaque(b)) {
          storeSome(to + k, b, count);
          continue;
        }
      }
      s = widen8(b);
    } else if (!texels.eight(k, count, s)) {
      continue;
    }
    if constexpr (!Plain) s = (s * tint) >> 8;
    if constexpr (Blend == BLEND_LIGHT) {
      const Bytes8 sum = addSaturated8(bytes8(to + k), __builtin_convertvector(s, Bytes8));
      if (count == kStep)
        std::memcpy(to + k, &sum, sizeof sum);
      else
        storeSome(to + k, sum, count);
    } else {
      storeSome(to + k, over8(widen8(bytes8(to + k)), s), count);
    }
  }
}

// A picture upright on whole pixels, alpha or light blended: the rows' texels straight onto the
// rows.
template <int Blend, bool Plain>
void blendRows(const ImageJob& job) {
  const int dx = static_cast<int>(job.inverse.tx), dy = static_cast<int>(job.inverse.ty - job.frameTop);
  const Lanes8 tint = tint8(job.factors);
  job.forEachRun([&](int py, const Run& r) {
    const DirectTexels texels{job.sampler.origin + static_cast<ptrdiff_t>(py + dy) * job.sampler.stride +
                              (r.lo + dx)};
    blendRun<Blend, Plain>(job.row(py) + r.lo, r.hi - r.lo, texels, tint);
  });
}

// A smoothed picture at scale 1, upright, shifted by a fraction of a pixel (a sprite that glides).
template <int Blend, bool Plain>
void blendShiftedRows(const ImageJob& job) {
  const Lanes8 tint = tint8(job.factors);
  job.forEachRun([&](int py, const Run& r) {
    const int64_t u = r.u - kHalfTexel, v = r.v - kHalfTexel;
    const ShiftedTexels texels(job.sampler.origin + (v >> 32) * job.sampler.stride + (u >> 32),
                               job.sampler.stride, static_cast<uint32_t>((u >> 24) & 255),
                               static_cast<uint32_t>((v >> 24) & 255));
    blendRun<Blend, Plain>(job.row(py) + r.lo, r.hi - r.lo, texels, tint);
  });
}

// Any other smoothed placement.
template <int Blend, bool Plain>
void blendGatheredRows(const ImageJob& job) {
  const Lanes8 tint = tint8(job.factors);
  job.forEachRun([&](int py, const Run& r) {
    if (job.dv == 0) {
      const int64_t v = r.v - kHalfTexel;
      const StretchedTexels texels(job.sampler.origin + (v >> 32) * job.sampler.stride, job.sampler.stride, r.u,
                                   job.du, static_cast<uint32_t>((v >> 24) & 255));
      blendRun<Blend, Plain>(job.row(py) + r.lo, r.hi - r.lo, texels, tint);
    } else {
      const GatheredTexels texels{job.sampler.origin, job.sampler.stride, r.u, r.v, job.du, job.dv};
      blendRun<Blend, Plain>(job.row(py) + r.lo, r.hi - r.lo, texels, tint);
    }
  });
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

// The scans one pixel at a time: nearest texels, and solid and mask blending.
template <bool Linear, int Blend, bool Plain>
void scanImage(const ImageJob& job) {
  job.forEachRun([&](int py, const Run& r) {
    uint32_t* row = job.row(py);
    int64_t u = r.u, v = r.v;
    for (int px = r.lo; px < r.hi; ++px, u += job.du, v += job.dv) {
      const uint32_t s = Linear ? job.sampler.linear(u, v) : job.sampler.nearest(u, v);
      put<Blend, Plain>(row[px], s, job.factors);
    }
  });
}

template <bool Linear, bool Plain>
ScanFn scanFor(int blend) {
  switch (blend) {
    case BLEND_LIGHT: return scanImage<Linear, BLEND_LIGHT, Plain>;
    case BLEND_SOLID: return scanImage<Linear, BLEND_SOLID, Plain>;
    case BLEND_MASK: return scanImage<Linear, BLEND_MASK, Plain>;
    default: return scanImage<Linear, BLEND_ALPHA, Plain>;
  }
}

// An opaque picture placed upright on whole pixels: its rows are copied as they are.
inline void copyRows(const ImageJob& job) {
  const int dx = static_cast<int>(job.inverse.tx), dy = static_cast<int>(job.inverse.ty - job.frameTop);
  job.forEachRun([&](int py, const Run& r) {
    const uint32_t* from =
        job.sampler.origin + static_cast<ptrdiff_t>(py + dy) * job.sampler.stride + (r.lo + dx);
    std::memcpy(job.row(py) + r.lo, from, static_cast<size_t>(r.hi - r.lo) * 4);
  });
}

// A picture onto the canvas by the path its placement and paint allow.
inline void drawPicture(const Surface& s, const Premultiplied& picture, bool smooth, const TexelBox& src, const Affine& m,
                 const Paint& paint, const PixelBox& clip, const PixelBox& limit, const RowRuns* runs) {
  ImageJob job;
  job.rows = coverBox(m, src).intersect(clip);
  job.limit = limit;
  job.runs = runs;
  if (job.rows.intersect(limit).empty()) return;
  const int frame = std::clamp(static_cast<int>(src.v0) / std::max(1, picture.height), 0, picture.frames - 1);
  job.pixels = s.pixels;
  job.width = s.width;
  job.inverse = m.inverse();
  job.src = src;
  job.frameTop = static_cast<double>(frame) * picture.height;
  job.sampler = {picture.pixels.data() + frame * picture.frameSize() + picture.stride() + 1, picture.stride()};
  job.factors = factorsOf(paint);
  job.prepare();
  // Upright at scale 1 on whole pixels every sample hits a texel centre: smoothing changes nothing.
  const bool aligned = m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1 && m.tx == std::floor(m.tx) &&
                       m.ty == std::floor(m.ty);
  const bool plain = paint.plain();
  if (aligned && plain && picture.opaque && (paint.blend == BLEND_ALPHA || paint.blend == BLEND_SOLID)) {
    copyRows(job);
    return;
  }
  const bool blends = paint.blend == BLEND_ALPHA || paint.blend == BLEND_LIGHT;
  const int light = paint.blend == BLEND_LIGHT;
  if (aligned && blends) {
    (light ? (plain ? blendRows<BLEND_LIGHT, true> : blendRows<BLEND_LIGHT, false>)
           : (plain ? blendRows<BLEND_ALPHA, true> : blendRows<BLEND_ALPHA, false>))(job);
    return;
  }
  const bool linear = !aligned && smooth;
  // At scale 1 upright the texel position steps by exactly one texel and never down the picture.
  const bool shifted = linear && job.du == int64_t{1} << 32 && job.dv == 0;
  if (shifted && blends) {
    (light ? (plain ? blendShiftedRows<BLEND_LIGHT, true> : blendShiftedRows<BLEND_LIGHT, false>)
           : (plain ? blendShiftedRows<BLEND_ALPHA, true> : blendShiftedRows<BLEND_ALPHA, false>))(job);
    return;
  }
  if (linear && blends) {
    (light ? (plain ? blendGatheredRows<BLEND_LIGHT, true> : blendGatheredRows<BLEND_LIGHT, false>)
           : (plain ? blendGatheredRows<BLEND_ALPHA, true> : blendGatheredRows<BLEND_ALPHA, false>))(job);
    return;
  }
  const ScanFn scan = linear ? (plain ? scanFor<true, true>(paint.blend) : scanFor<true, false>(paint.blend))
                             : (plain ? scanFor<false, true>(paint.blend) : scanFor<false, false>(paint.blend));
  scan(job);
}

// The job of drawing the picture by `m`: its rows, positions and steps (no canvas, no paint).
inline ImageJob placedJob(const Premultiplied& picture, const TexelBox& src, const Affine& m, const PixelBox& clip) {
  ImageJob job;
  job.rows = coverBox(m, src).intersect(clip);
  job.limit = job.rows;
  const int frame = std::clamp(static_cast<int>(src.v0) / std::max(1, picture.height), 0, picture.frames - 1);
  job.inverse = m.inverse();
  job.src = src;
  job.frameTop = static_cast<double>(frame) * picture.height;
  job.sampler = {picture.pixels.data() + frame * picture.frameSize() + picture.stride() + 1, picture.stride()};
  job.prepare();
  return job;
}

// What blendGatheredRows would blend, kept: each run's samples, zero elsewhere.
inline void samplePicture(const Premultiplied& picture, const TexelBox& src, const Affine& m, const PixelBox& clip,
                          Samples& out) {
  const ImageJob job = placedJob(picture, src, m, clip);
  out.box = job.rows;
  const int w = std::max(0, out.box.x1 - out.box.x0), h = std::max(0, out.box.y1 - out.box.y0);
  out.pixels.assign(static_cast<size_t>(w) * h + kSparePixels, 0);
  if (w == 0 || h == 0) return;
  const auto keep = [&](int py, const Run& r, const auto& texels) {
    uint32_t* to = out.pixels.data() + static_cast<size_t>(py - out.box.y0) * w + (r.lo - out.box.x0);
    const int n = r.hi - r.lo;
    for (int k = 0; k < n; k += kStep) {
      Lanes8 s;
      if (!texels.eight(k, std::min(kStep, n - k), s)) continue;
      const Bytes8 b = __builtin_convertvector(s, Bytes8);
      std::memcpy(to + k, &b, static_cast<size_t>(std::min(kStep, n - k)) * 4);
    }
  };
  job.forEachRun([&](int py, const Run& r) {
    if (job.dv == 0) {
      const int64_t v = r.v - kHalfTexel;
      keep(py, r, StretchedTexels(job.sampler.origin + (v >> 32) * job.sampler.stride, job.sampler.stride, r.u,
                                  job.du, static_cast<uint32_t>((v >> 24) & 255)));
    } else {
      keep(py, r, GatheredTexels{job.sampler.origin, job.sampler.stride, r.u, r.v, job.du, job.dv});
    }
  });
}

// Kept samples onto the canvas: an upright picture of them at their box.
inline void blendKept(const Surface& s, const Samples& samples, const Paint& paint, const PixelBox& limit,
                      const RowRuns* runs) {
  ImageJob job;
  job.rows = samples.box;
  job.limit = limit;
  job.runs = runs;
  if (job.rows.intersect(limit).empty()) return;
  const int w = samples.box.x1 - samples.box.x0, h = samples.box.y1 - samples.box.y0;
  job.pixels = s.pixels;
  job.width = s.width;
  job.inverse.tx = -samples.box.x0;
  job.inverse.ty = -samples.box.y0;
  job.src = {0, 0, static_cast<double>(w), static_cast<double>(h)};
  job.frameTop = 0;
  job.sampler = {samples.pixels.data(), w};
  job.factors = factorsOf(paint);
  job.prepare();
  const bool plain = paint.plain();
  if (paint.blend == BLEND_LIGHT)
    (plain ? blendRows<BLEND_LIGHT, true> : blendRows<BLEND_LIGHT, false>)(job);
  else
    (plain ? blendRows<BLEND_ALPHA, true> : blendRows<BLEND_ALPHA, false>)(job);
}

// The cover, with the instruction set's rounding (the same numbers).
inline PixelBox coverOf(const Affine& m, const TexelBox& src, const PixelBox& clip) {
  return coverBox(m, src).intersect(clip);
}

inline Kernels kernels() {
  Kernels k;
  k.cover = coverOf;
  k.picture = drawPicture;
  k.sample = samplePicture;
  k.samples = blendKept;
  k.fill[0] = fillSpan<BLEND_ALPHA>, k.fill[1] = fillSpan<BLEND_LIGHT>;
  return k;
}
