#include "game/TImgCaption.h"

#include "frame/Degrees.h"
#include "platform/Clock.h"

namespace {

void drawImageCaption(const TImgCaption& c, float rotation, float alpha, float sx, float sy) {
  pf::setColor(c.rgb.r, c.rgb.g, c.rgb.b);
  pf::setRotation(rotation);
  pf::setAlpha(alpha);
  pf::setBlend(pf::BLEND_ALPHA);
  pf::setScale(sx, sy);
  pf::drawImage(c.img, c.x, c.y, 0);
}

}  // namespace

void TImgCaption::draw() { drawImageCaption(*this, r, a, sx, sy); }

void TImgCaption::update() {
  // Alpha and progress arrive together, so the alpha must not end this caption.
  _updateRamps();
  if (p == 1 && dp == 1) switchMe();
  if (dp == 0 && pf::clockDiff(pf::millisecs(), time) > 0) destroy();
}

void TImgCaption::switchMe() {
  time = pf::clockIn(time);
  dp = 0;
  da = 0;
  dsx = 0;
  dsy = 0;
}

void TSpecImgCaption::draw() {
  if (dp == 1) {
    const float s = static_cast<float>(sinDeg(90.0 * p));
    drawImageCaption(*this, 720 * s, s, 2 - s, 2 - s);
  } else {
    drawImageCaption(*this, r, a, sx, sy);
  }
}

void TSpecImgCaption::update() {
  if (pf::clockDiff(pf::millisecs(), time) > 0 && dp != 0) startKilling();
  TCaption::update();
}

void TSpecImgCaption::startKilling() {
  dp = 0;
  da = 0;
  dsx = 0;
  dsy = 0;
  r = 0;
  rSpeed = 0;
}
