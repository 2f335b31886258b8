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

// Any other smoothed placement (stretched, turned): each pixel's four texels and weights are
// gathered, then smoothed eight pixels at a time as Sampler::linear does one.
struct GatheredTexels {
  const uint32_t* origin;
  int stride;
  int64_t u, v, du, dv;  // at the run's first pixel, and the steps

  PD_VECTOR_INLINE bool eight(int k, int count, Lanes8& s) const {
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
  }
};

// The first `count` of eight results onto the canvas.
PD_VECTOR_INLINE void storeSome(uint32_t* p, const Lanes8& v, int count) {
  if (count == kStep) {
    store8(p, v);
    return;
  }
  Words8 w = words8(__builtin_convertvector(v, Bytes8));
  w |= kAlphaBytes;
  std::memcpy(p, &w, static_cast<size_t>(count) * 4);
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
          std::memcpy(to + k, &b, static_cast<size_t>(count) * 4);
          continue;
        }
      }
      s = widen8(b);
    } else if (!texels.eight(k, count, s)) {
      continue;
    }
    if constexpr (!Plain) s = (s * tint) >> 8;
    const Lanes8 d = widen8(bytes8(to + k));
    storeSome(to + k, Blend == BLEND_ALPHA ? over8(d, s) : add8(d, s), count);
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

inline Kernels kernels() {
  Kernels k;
  k.upright[0][0] = blendRows<BLEND_ALPHA, false>, k.upright[0][1] = blendRows<BLEND_ALPHA, true>;
  k.upright[1][0] = blendRows<BLEND_LIGHT, false>, k.upright[1][1] = blendRows<BLEND_LIGHT, true>;
  k.shifted[0][0] = blendShiftedRows<BLEND_ALPHA, false>, k.shifted[0][1] = blendShiftedRows<BLEND_ALPHA, true>;
  k.shifted[1][0] = blendShiftedRows<BLEND_LIGHT, false>, k.shifted[1][1] = blendShiftedRows<BLEND_LIGHT, true>;
  k.gathered[0][0] = blendGatheredRows<BLEND_ALPHA, false>, k.gathered[0][1] = blendGatheredRows<BLEND_ALPHA, true>;
  k.gathered[1][0] = blendGatheredRows<BLEND_LIGHT, false>, k.gathered[1][1] = blendGatheredRows<BLEND_LIGHT, true>;
  k.fill[0] = fillSpan<BLEND_ALPHA>, k.fill[1] = fillSpan<BLEND_LIGHT>;
  return k;
}
