/*
 * Keeps the one draw state that the drawing calls share and derives from it what they need: paint,
 * clip and placement. Setters store values and take effect at the next draw, since nothing derived
 * is cached. Colours are clamped when set, while alpha and viewport sizes are kept as given and
 * limited when used.
 */
#include <algorithm>
#include <cmath>

#include "platform/Gfx.h"
#include "platform/detail/Video.h"

namespace pf {

namespace detail {

DrawState& drawState() {
  static DrawState state;
  return state;
}

void resetAllDrawState() {
  drawState() = DrawState();
  // The viewport covers the canvas, so this has to run again once a canvas exists or changes size.
  if (Canvas* c = canvas()) {
    drawState().viewW = c->width();
    drawState().viewH = c->height();
  }
}

Paint currentPaint() {
  const DrawState& s = drawState();
  Paint p;
  p.r = s.r;
  p.g = s.g;
  p.b = s.b;
  // Rounded to the nearest step: alpha 0.5 gives 127.5 and becomes 128.
  p.a = static_cast<int>(std::lround(std::clamp(s.alpha, 0.0f, 1.0f) * 255.0f));
  p.blend = s.blend;
  return p;
}

PixelBox currentClip() {
  const DrawState& s = drawState();
  // A negative width or height counts as 0, which makes the clip empty.
  PixelBox view{s.viewX, s.viewY, s.viewX + std::max(0, s.viewW), s.viewY + std::max(0, s.viewH)};
  const Canvas* c = canvas();
  return c ? view.intersect({0, 0, c->width(), c->height()}) : PixelBox{};
}

Placement currentPlacement(float x, float y) {
  const DrawState& s = drawState();
  double cs = 1, sn = 0;
  rotationCosSin(s.rotation, cs, sn);
  Placement p;
  // Scale comes before rotation: with cs = 0, sn = 1 and scaleX = 2, the local point (1, 0) lands
  // at (0, 2) from the origin-shifted position.
  p.a = cs * s.scaleX;
  p.b = -sn * s.scaleY;
  p.c = sn * s.scaleX;
  p.d = cs * s.scaleY;
  p.x = static_cast<double>(x) + s.originX;
  p.y = static_cast<double>(y) + s.originY;
  p.upright = sn == 0 && cs == 1 && s.scaleX == 1 && s.scaleY == 1;
  return p;
}

}  // namespace detail

using detail::drawState;

void setColor(int r, int g, int b) {
  drawState().r = std::clamp(r, 0, 255);
  drawState().g = std::clamp(g, 0, 255);
  drawState().b = std::clamp(b, 0, 255);
}

void getColor(int& r, int& g, int& b) {
  r = drawState().r;
  g = drawState().g;
  b = drawState().b;
}

void setAlpha(float alpha) { drawState().alpha = alpha; }
float getAlpha() { return drawState().alpha; }

void setBlend(int mode) {
  // A mode outside the range is ignored and the previous one stays.
  if (mode >= BLEND_MASK && mode <= BLEND_LIGHT) drawState().blend = mode;
}
int getBlend() { return drawState().blend; }

void setRotation(float degrees) { drawState().rotation = degrees; }
float getRotation() { return drawState().rotation; }

void setScale(float sx, float sy) {
  drawState().scaleX = sx;
  drawState().scaleY = sy;
}

void getScale(float& sx, float& sy) {
  sx = drawState().scaleX;
  sy = drawState().scaleY;
}

void setOrigin(float x, float y) {
  drawState().originX = x;
  drawState().originY = y;
}

void getOrigin(float& x, float& y) {
  x = drawState().originX;
  y = drawState().originY;
}

void setViewport(int x, int y, int w, int h) {
  drawState().viewX = x;
  drawState().viewY = y;
  drawState().viewW = w;
  drawState().viewH = h;
}

void getViewport(int& x, int& y, int& w, int& h) {
  x = drawState().viewX;
  y = drawState().viewY;
  w = drawState().viewW;
  h = drawState().viewH;
}

void setClsColor(int r, int g, int b) {
  drawState().clsR = std::clamp(r, 0, 255);
  drawState().clsG = std::clamp(g, 0, 255);
  drawState().clsB = std::clamp(b, 0, 255);
}

// Origin, viewport and clear colour are left alone; resetAllDrawState covers those too.
void resetDrawState() {
  setColor(255, 255, 255);
  setAlpha(1);
  setBlend(BLEND_ALPHA);
  setRotation(0);
  setScale(1, 1);
}

}  // namespace pf
