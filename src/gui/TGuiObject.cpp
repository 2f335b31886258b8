/*
 * Gives widgets their shared behaviour. update() turns the mouse position and the shortcut key
 * into hover, click and hold flags, then runs the kind's own updateClass(), then eases alpha and
 * scale toward their targets. Because of that order, an override of updateClass() already sees
 * this frame's flags.
 */
#include "gui/TGuiObject.h"

#include "frame/Easing.h"
#include "frame/TDeltaTime.h"
#include "frame/TMouse.h"
#include "platform/Clock.h"
#include "platform/Gfx.h"
#include "platform/Input.h"

float getTimeMs() { return static_cast<float>(pf::millisecs()); }

TGuiObject::TGuiObject() { clear(); }

void TGuiObject::move(float dx, float dy) {
  dim->x += dx;
  dim->x1 += dx;
  dim->x2 += dx;
  dim->y += dy;
  dim->y1 += dy;
  dim->y2 += dy;
}

// The shift is cut to a whole number, so a fraction in the old position survives: from 10.5 to 20
// the shift is 9 and x becomes 19.5.
void TGuiObject::setPosition(int x, int y) {
  move(static_cast<float>(static_cast<int>(static_cast<float>(x) - dim->x)),
       static_cast<float>(static_cast<int>(static_cast<float>(y) - dim->y)));
}

void TGuiObject::clear() {
  _v = 1;
  _a = 1;
  _over = 0;
  _clicked = 0;
}

void TGuiObject::update(float ox, float oy) {
  TMouse* m = getMouse();
  if (_v == 1 && _a == 1 && m) {
    const float mx = static_cast<float>(m->x);
    const float my = static_cast<float>(m->y);
    if (dim->x1 + ox <= mx && mx <= dim->x2 + ox && dim->y1 + oy <= my && my <= dim->y2 + oy) {
      _over = 1;
      _clicked = m->leftPressed ? 1 : 0;
      _holded = m->leftHolded ? 1 : 0;
    } else {
      // The hold stays as it was: it ends only where it can be seen ending.
      _over = 0;
      _clicked = 0;
    }
  } else {
    _over = 0;
    _clicked = 0;
  }
  // The key needs an active widget but not a visible one, and it overrides the mouse result from
  // above.
  if (_a == 1 && _key != 0 && pf::keyHit(_key) > 0) {
    _clicked = 1;
    _over = 1;
  }
  updateClass(static_cast<int>(ox), static_cast<int>(oy));
  updateParams();
}

void TGuiObject::updateClass(int, int) {}

void TGuiObject::updateParams() {
  easeToward(_scale, _dScale, wzr, frameDelta);
  easeToward(_alpha, _dAlpha, wzr, frameDelta);
}

// Sets the target alone; updateParams() brings the value down over the following updates.
void TGuiObject::wygasAlpha() { _dAlpha = 0; }

void TGuiObject::wygasScale() { _dScale = 0; }

void TGuiObject::_drawFrame() {
  pf::setColor(255, 0, 0);
  pf::setAlpha(1);
  pf::setScale(1, 1);
  pf::drawLine(dim->x1, dim->y1, dim->x2, dim->y1);
  pf::drawLine(dim->x2, dim->y1, dim->x2, dim->y2);
  pf::drawLine(dim->x2, dim->y2, dim->x1, dim->y2);
  pf::drawLine(dim->x1, dim->y2, dim->x1, dim->y1);
  pf::setColor(255, 255, 255);
}

void TGuiObject::draw(float, float) {}

void TGuiObject::setKey(int key) { _key = key; }

// The colour may be none, so one is made before its components are written.
void TGuiObject::setRGB(int r, int g, int b) {
  if (!rgb) rgb = std::make_shared<TRGB>();
  rgb->r = r;
  rgb->g = g;
  rgb->b = b;
}

void TGuiObject::setState(int visible, int active) {
  _v = visible;
  _a = active;
}

void TGuiObject::countDims() {}

void TGuiObject::countDims2() {}
