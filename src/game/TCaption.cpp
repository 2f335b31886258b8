/*
 * Draws a floating text centred on its position and advances its fade, scale, progress, spin and
 * drift by the frame time. The fade decides the caption's life: when the alpha reaches its target,
 * update calls destroy, which takes the caption out of its list if that list still exists.
 */
#include "game/TCaption.h"

#include "frame/Easing.h"
#include "frame/TDeltaTime.h"
#include "platform/Gfx.h"

namespace {

constexpr float kScreenW = 1024;
constexpr float kScreenH = 768;
constexpr float kMargin = 15;

// Moves v toward its target; 1 on the frame it arrives, 0 while moving and once it sits there.
int rampArrives(float& v, float target, float speed) {
  // Makes arrival a single event, so a caption whose alpha starts at its target is not removed by
  // update.
  if (v == target) return 0;
  easeToward(v, target, speed, frameDelta);
  return v == target ? 1 : 0;
}

}  // namespace

void TCaption::draw() {
  if (txt.empty()) return;
  pf::setImageFont(font);
  pf::setColor(rgb.r, rgb.g, rgb.b);
  pf::setAlpha(a);
  pf::setBlend(blend);
  pf::setScale(sx, sy);
  pf::setRotation(r);
  const float w = pf::textWidth(txt) * sx;
  const float h = pf::textHeight(txt) * sy;
  pf::drawText(txt, x - w / 2, y - h / 2);
}

int TCaption::_updateAlpha() { return rampArrives(a, da, aSpeed); }

void TCaption::_updateScale() {
  rampArrives(sx, dsx, sxSpeed);
  rampArrives(sy, dsy, sySpeed);
}

int TCaption::_updatePercent() { return rampArrives(p, dp, pSpeed); }

void TCaption::_updateRotation() { r += rSpeed * frameDelta; }

void TCaption::_updatePosition() {
  x += ax * frameDelta;
  y += ay * frameDelta;
}

void TCaption::_updateRampsExceptAlpha() {
  _updateScale();
  _updatePercent();
  _updateRotation();
  _updatePosition();
}

void TCaption::_updateRamps() {
  _updateRampsExceptAlpha();
  _updateAlpha();
}

void TCaption::update() {
  // The alpha goes last because destroy may drop the list's hold on this caption; nothing here may
  // touch it afterwards.
  _updateRampsExceptAlpha();
  if (_updateAlpha()) destroy();
}

void TCaption::destroy() {
  if (auto holder = list.lock()) holder->remove(this);
}

void TCaption::checkPosition() {
  pf::setImageFont(font);
  const float halfW = pf::textWidth(txt) / 2;
  const float halfH = pf::textHeight(txt) / 2;
  // A text 200 wide at x 50 has its left edge at -50, so x becomes 115.
  if (x - halfW < kMargin) x = kMargin + halfW;
  if (x + halfW > kScreenW - kMargin) x = kScreenW - kMargin - halfW;
  if (y - halfH < kMargin) y = kMargin + halfH;
  if (y + halfH > kScreenH - kMargin) y = kScreenH - kMargin - halfH;
}
