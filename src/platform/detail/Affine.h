#pragma once
// The placement of a picture on the canvas as an affine map, and the pixels of a row that it
// covers. The software canvas and the pixel tests share it, so what a test reports is what a
// draw would light.
#include <algorithm>
#include <cmath>

namespace pf::detail {

// X = a*u + b*v + tx, Y = c*u + d*v + ty.
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  double det() const { return a * d - b * c; }
  // Only for maps with det() != 0.
  Affine inverse() const {
    const double k = 1.0 / det();
    Affine r;
    r.a = d * k;
    r.b = -b * k;
    r.c = -c * k;
    r.d = a * k;
    r.tx = -(r.a * tx + r.b * ty);
    r.ty = -(r.c * tx + r.d * ty);
    return r;
  }
  double mapX(double u, double v) const { return a * u + b * v + tx; }
  double mapY(double u, double v) const { return c * u + d * v + ty; }
};

// Rotation by whole quarter turns stays exact, so an upright or quarter-turned picture samples
// whole texels.
inline void rotationCosSin(double degrees, double& cs, double& sn) {
  double turn = std::fmod(degrees, 360.0);
  if (turn < 0) turn += 360.0;
  if (turn == 0) {
    cs = 1, sn = 0;
  } else if (turn == 90) {
    cs = 0, sn = 1;
  } else if (turn == 180) {
    cs = -1, sn = 0;
  } else if (turn == 270) {
    cs = 0, sn = -1;
  } else {
    const double r = turn * 3.14159265358979323846 / 180.0;
    cs = std::cos(r);
    sn = std::sin(r);
  }
}

// Integer pixel bounds [x0, x1) x [y0, y1).
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  PixelBox intersect(const PixelBox& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  }
};

// Texel rectangle [u0, u1) x [v0, v1) in the picture's pixel buffer.
struct TexelBox {
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};

inline int clampToInt(double v) { return static_cast<int>(std::clamp(v, -1e9, 1e9)); }

// Pixels whose centres may fall inside the mapped texel box (a little generous; rowSpan decides).
inline PixelBox coverBox(const Affine& m, const TexelBox& t) {
  const double xs[4] = {m.mapX(t.u0, t.v0), m.mapX(t.u1, t.v0), m.mapX(t.u1, t.v1), m.mapX(t.u0, t.v1)};
  const double ys[4] = {m.mapY(t.u0, t.v0), m.mapY(t.u1, t.v0), m.mapY(t.u1, t.v1), m.mapY(t.u0, t.v1)};
  const auto [xmin, xmax] = std::minmax({xs[0], xs[1], xs[2], xs[3]});
  const auto [ymin, ymax] = std::minmax({ys[0], ys[1], ys[2], ys[3]});
  return {clampToInt(std::floor(xmin)), clampToInt(std::floor(ymin)), clampToInt(std::ceil(xmax)) + 1,
          clampToInt(std::ceil(ymax)) + 1};
}

// Narrows [lo, hi) to the whole p with low <= start + step*p < high.
inline __attribute__((always_inline)) void narrowSpan(double start, double step, double low, double high, int& lo, int& hi) {
  if (step == 1) {
    // Dividing by one changes nothing, and upright pictures at scale 1 are most of them.
    lo = std::max(lo, clampToInt(std::ceil(low - start)));
    hi = std::min(hi, clampToInt(std::ceil(high - start)));
  } else if (step > 0) {
    lo = std::max(lo, clampToInt(std::ceil((low - start) / step)));
    hi = std::min(hi, clampToInt(std::ceil((high - start) / step)));
  } else if (step < 0) {
    lo = std::max(lo, clampToInt(std::floor((high - start) / step)) + 1);
    hi = std::min(hi, clampToInt(std::floor((low - start) / step)) + 1);
  } else if (start < low || start >= high) {
    hi = lo;
  }
}

// For row py of the canvas and the inverse map `inv` (canvas to texels): narrows [lo, hi) to the
// pixels whose centres map inside the texel box; u and v at the centre of pixel lo are returned
// for stepping by inv.a and inv.c. False when nothing is left.
inline bool rowSpan(const Affine& inv, const TexelBox& t, int py, int& lo, int& hi, double& u,
                    double& v) {
  const double cy = py + 0.5;
  const double u0 = inv.a * 0.5 + inv.b * cy + inv.tx;  // at pixel 0
  const double v0 = inv.c * 0.5 + inv.d * cy + inv.ty;
  narrowSpan(u0, inv.a, t.u0, t.u1, lo, hi);
  narrowSpan(v0, inv.c, t.v0, t.v1, lo, hi);
  if (lo >= hi) return false;
  u = u0 + inv.a * lo;
  v = v0 + inv.c * lo;
  return true;
}

}  // namespace pf::detail
