// Pixel tests worked out from the placement instead of drawn into layers: each canvas pixel whose
// centre both pictures cover (the rows' spans, as a draw would light them) is mapped back into each
// picture and its texel's alpha compared with 128.
#include <algorithm>
#include <cmath>

#include "platform/Gfx.h"
#include "platform/detail/Affine.h"
#include "platform/detail/Video.h"

namespace pf {

namespace {

struct Placed {
  const uint8_t* pixels = nullptr;  // the frame's
  int w = 0, h = 0;
  detail::Affine map;  // texel to canvas
  detail::Affine inverse;
  detail::TexelBox box;

  bool opaqueAt(double u, double v) const {
    const int x = std::clamp(static_cast<int>(std::floor(u)), 0, w - 1);
    const int y = std::clamp(static_cast<int>(std::floor(v)), 0, h - 1);
    return pixels[(static_cast<size_t>(y) * w + x) * 4 + 3] >= 128;
  }
};

// The picture as drawImage would place it with this rotation and scale; false when it covers
// nothing.
bool place(const ImagePtr& image, int frame, float x, float y, float rot, float sx, float sy, Placed& p) {
  if (!image || frame < 0 || frame >= image->frames()) return false;
  p.pixels = image->framePixels(frame);
  if (!p.pixels || !detail::pixelsComplete(*image)) return false;
  if (sx == 0 || sy == 0 || !std::isfinite(sx) || !std::isfinite(sy) || !std::isfinite(rot)) return false;
  double cs, sn;
  detail::rotationCosSin(rot, cs, sn);
  p.w = image->width();
  p.h = image->height();
  p.map.a = cs * sx;
  p.map.b = -sn * sy;
  p.map.c = sn * sx;
  p.map.d = cs * sy;
  p.map.tx = x - (p.map.a * image->handleX + p.map.b * image->handleY);
  p.map.ty = y - (p.map.c * image->handleX + p.map.d * image->handleY);
  p.inverse = p.map.inverse();
  p.box = {0, 0, static_cast<double>(p.w), static_cast<double>(p.h)};
  return true;
}

}  // namespace

bool imagePointHit(const ImagePtr& image, int frame, float x, float y, float rot, float sx, float sy, float px,
                   float py) {
  Placed p;
  if (!place(image, frame, x, y, rot, sx, sy, p)) return false;
  // The point stands for the canvas pixel it falls in, tested at that pixel's centre.
  const double cx = std::floor(px) + 0.5, cy = std::floor(py) + 0.5;
  const double u = p.inverse.mapX(cx, cy), v = p.inverse.mapY(cx, cy);
  if (!(u >= 0 && u < p.w && v >= 0 && v < p.h)) return false;
  return p.opaqueAt(u, v);
}

bool imagesOverlap(const ImagePtr& a, int frameA, float ax, float ay, float rotA, float sxA, float syA,
                   const ImagePtr& b, int frameB, float bx, float by, float rotB, float sxB, float syB) {
  Placed pa, pb;
  if (!place(a, frameA, ax, ay, rotA, sxA, syA, pa) || !place(b, frameB, bx, by, rotB, sxB, syB, pb)) return false;
  const detail::PixelBox box = detail::coverBox(pa.map, pa.box).intersect(detail::coverBox(pb.map, pb.box));
  for (int row = box.y0; row < box.y1; ++row) {
    int lo = box.x0, hi = box.x1;
    double ua, va, ub, vb;
    if (!detail::rowSpan(pa.inverse, pa.box, row, lo, hi, ua, va)) continue;
    const int loA = lo;
    if (!detail::rowSpan(pb.inverse, pb.box, row, lo, hi, ub, vb)) continue;
    ua += pa.inverse.a * (lo - loA);
    va += pa.inverse.c * (lo - loA);
    for (int x = lo; x < hi; ++x) {
      if (pa.opaqueAt(ua, va) && pb.opaqueAt(ub, vb)) return true;
      ua += pa.inverse.a, va += pa.inverse.c;
      ub += pb.inverse.a, vb += pb.inverse.c;
    }
  }
  return false;
}

}  // namespace pf
