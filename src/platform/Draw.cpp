#include <algorithm>
#include <cmath>

#include "platform/Gfx.h"
#include "platform/detail/Video.h"

namespace pf {

namespace detail {

namespace {

// Nothing to draw: a paint that changes no pixel or a viewport with no room.
bool invisible(const Paint& paint, const PixelBox& clip) {
  if (clip.empty() || headlessSkipsPixels()) return true;
  // Alpha 0 is skipped for these two blends alone; the other modes still go to the canvas.
  return paint.a == 0 && (paint.blend == BLEND_ALPHA || paint.blend == BLEND_LIGHT);
}

}  // namespace

void drawRegion(Image& image, TexelBox src, double lx, double ly, double lw, double lh,
                const Placement& place, const Paint& paint) {
  Canvas* c = canvas();
  const PixelBox clip = currentClip();
  if (!c || invisible(paint, clip) || !drawable(image)) return;
  const double srcW = src.u1 - src.u0, srcH = src.v1 - src.v0;
  if (!(srcW > 0) || !(srcH > 0) || lw == 0 || lh == 0) return;
  const double ku = lw / srcW, kv = lh / srcH;
  // Texels outside the buffer are cut away together with their part of the rectangle.
  const double bufW = image.width(), bufH = static_cast<double>(image.height()) * image.frames();
  if (src.u0 < 0) lx -= src.u0 * ku, src.u0 = 0;
  if (src.v0 < 0) ly -= src.v0 * kv, src.v0 = 0;
  src.u1 = std::min(src.u1, bufW);
  src.v1 = std::min(src.v1, bufH);
  if (src.u1 <= src.u0 || src.v1 <= src.v0) return;

  // Texel (u, v) to local (lx + (u - u0) ku, ly + (v - v0) kv), then through the placement.
  const double ox = lx - src.u0 * ku, oy = ly - src.v0 * kv;
  Affine m;
  m.a = place.a * ku;
  m.b = place.b * kv;
  m.c = place.c * ku;
  m.d = place.d * kv;
  m.tx = place.x + place.a * ox + place.b * oy;
  m.ty = place.y + place.c * ox + place.d * oy;
  if (m.det() == 0 || !std::isfinite(m.det())) return;
  c->drawImage(image, src, m, paint, clip);
}

}  // namespace detail

void drawImage(const ImagePtr& image, float x, float y, int frame) {
  if (!image || frame < 0 || frame >= image->frames()) return;
  const double w = image->width(), h = image->height();
  // Frames lie one below the other in the buffer: frame 2 of a picture 32 high takes rows 64 to
  // 96.
  const detail::TexelBox src{0, h * frame, w, h * (frame + 1)};
  detail::drawRegion(*image, src, -image->handleX, -image->handleY, w, h,
                     detail::currentPlacement(x, y), detail::currentPaint());
}

void drawSubImageRect(const ImagePtr& image, float x, float y, float w, float h, float sx, float sy,
                      float sw, float sh, int frame) {
  if (!image || frame < 0 || frame >= image->frames() || sw <= 0 || sh <= 0) return;
  // The part is kept inside its frame; what lies outside is cut from both rectangles.
  const double fw = image->width(), fh = image->height();
  const double kx = w / sw, ky = h / sh;
  double u0 = sx, v0 = sy, u1 = static_cast<double>(sx) + sw, v1 = static_cast<double>(sy) + sh;
  // The part starts at (x, y) itself; the picture's handle is not applied here.
  double lx = 0, ly = 0;
  if (u0 < 0) lx -= u0 * kx, u0 = 0;
  if (v0 < 0) ly -= v0 * ky, v0 = 0;
  u1 = std::min(u1, fw);
  v1 = std::min(v1, fh);
  if (u1 <= u0 || v1 <= v0) return;
  // The part was trimmed to the frame before this offset is added, because drawRegion cuts at the
  // whole buffer and would let neighbouring frames show.
  const double top = fh * frame;
  detail::drawRegion(*image, {u0, top + v0, u1, top + v1}, lx, ly, (u1 - u0) * kx, (v1 - v0) * ky,
                     detail::currentPlacement(x, y), detail::currentPaint());
}

namespace {

// The rectangle from (x, y) of w x h, scaled, on the canvas; false when there is nothing to fill.
bool scaledBox(float x, float y, float w, float h, double& x0, double& y0, double& x1, double& y1) {
  const detail::DrawState& s = detail::drawState();
  x0 = static_cast<double>(x) + s.originX;
  y0 = static_cast<double>(y) + s.originY;
  // The box grows from its own corner: with origin 0 and scale 2, x = 10 and w = 20 reach from 10
  // to 50. A negative scale or size is put in order by the swaps.
  x1 = x0 + static_cast<double>(w) * s.scaleX;
  y1 = y0 + static_cast<double>(h) * s.scaleY;
  if (x1 < x0) std::swap(x0, x1);
  if (y1 < y0) std::swap(y0, y1);
  return detail::canvas() && x1 > x0 && y1 > y0;
}

}  // namespace

void drawRect(float x, float y, float w, float h) {
  double x0, y0, x1, y1;
  if (!scaledBox(x, y, w, h, x0, y0, x1, y1)) return;
  const detail::Paint paint = detail::currentPaint();
  const detail::PixelBox clip = detail::currentClip();
  if (!detail::invisible(paint, clip)) detail::canvas()->fillRect(x0, y0, x1, y1, paint, clip);
}

void drawOval(float x, float y, float w, float h) {
  double x0, y0, x1, y1;
  if (!scaledBox(x, y, w, h, x0, y0, x1, y1)) return;
  const detail::Paint paint = detail::currentPaint();
  const detail::PixelBox clip = detail::currentClip();
  if (!detail::invisible(paint, clip)) detail::canvas()->fillOval(x0, y0, x1, y1, paint, clip);
}

void drawLine(float x1, float y1, float x2, float y2) {
  detail::Canvas* c = detail::canvas();
  const detail::Paint paint = detail::currentPaint();
  const detail::PixelBox clip = detail::currentClip();
  if (!c || detail::invisible(paint, clip)) return;
  const detail::DrawState& s = detail::drawState();
  const double ax = static_cast<double>(x1) + s.originX, ay = static_cast<double>(y1) + s.originY;
  // The second end is scaled about the first: from 10 to 15 at scale 2 ends at 20.
  const double bx = ax + (static_cast<double>(x2) - x1) * s.scaleX;
  const double by = ay + (static_cast<double>(y2) - y1) * s.scaleY;
  c->drawLine(ax, ay, bx, by, paint, clip);
}

}  // namespace pf
