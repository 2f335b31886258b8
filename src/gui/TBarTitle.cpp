/*
 * Runs one menu bar entry: update measures it, places its pointer area, handles the press and
 * moves the fade, and draw shows the result. A plain command reports clicks and hovering to its
 * bar, while an entry that is really a TMenu handles itself through updateMe. draw uses the area
 * and the hover state of the last update, so update has to run first.
 */
#include "gui/TBarTitle.h"

#include "frame/Easing.h"
#include "frame/TDeltaTime.h"
#include "frame/TMouse.h"
#include "gui/TBelka.h"
#include "gui/TMenu.h"
#include "platform/Gfx.h"
#include "platform/Utf8.h"

namespace {
constexpr float kEntryStep = 0.06f;
}

// "  Sound" becomes "* Sound". The width is measured from the unchecked title, so ticking an entry
// does not move the layout.
std::string TBarTitle::caption() const { return checked ? "* " + pf::utf8Substr(title, 2) : title; }

float TBarTitle::captionWidth() const {
  pf::setImageFont(_font);
  return pf::textWidth(title);
}

float TBarTitle::captionHeight() const {
  // Text is measured in the font currently set, so it has to be selected first.
  pf::setImageFont(_font);
  return pf::textHeight(title);
}

void TBarTitle::_createRect() {
  rect = createDim(static_cast<int>(dim->x) - 1, static_cast<int>(dim->y), static_cast<int>(captionWidth()) + 2,
                   static_cast<int>(captionHeight()));
}

void TBarTitle::update() {
  _clicked = 0;
  // Measured only while the size is still 0; a later change of title or font keeps the old size
  // unless it is set back to 0.
  if (dim->w == 0) dim->w = captionWidth();
  if (dim->h == 0) dim->h = captionHeight();
  const float bx = _belka ? _belka->dim->x : 0, by = _belka ? _belka->dim->y : 0;
  // The area is 5 wider on each side: x 20 and width 60 give 15 to 85 on a bar at 0.
  rect->x = dim->x + bx - 5;
  rect->y = dim->y + by;
  rect->w = dim->w + 10;
  rect->h = dim->h;
  rect->update();
  auto* menu = dynamic_cast<TMenu*>(this);
  if (_alpha != 0) {
    TMouse* m = getMouse();
    _over = m && m->inDim(*rect) ? 1 : 0;
    if (_over && _active && m->leftPressed) {
      _clicked = 1;
      // Taken: widgets after this entry do not see the press.
      m->leftPressed = 0;
    }
    if (menu) menu->updateMe();
  } else {
    _over = 0;
    _clicked = 0;
  }
  easeToward(_alpha, _dAlpha, kEntryStep, frameDelta);
  // Menus are left out, so opening one is not reported as a command.
  if (!menu && _belka) {
    if (_clicked) _belka->CLICK(id);
    if (_over) _belka->OVER(id);
  }
}

void TBarTitle::draw() {
  if (_alpha == 0 || !_belka || !_belka->theme) return;
  const auto& theme = *_belka->theme;
  pf::setImageFont(_font);
  pf::setScale(1, 1);
  pf::setBlend(pf::BLEND_ALPHA);
  float a = _alpha;
  if (_over && _active) {
    if (theme.backRGB) pf::setColor(theme.backRGB->r, theme.backRGB->g, theme.backRGB->b);
    pf::setAlpha(a * 0.3f);
    pf::drawRect(rect->x, rect->y, rect->w, rect->h);
  }
  // Applied after the highlight, so it dims only the caption: an inactive entry at alpha 0.8 is
  // drawn at 0.4.
  if (!_active) a *= 0.5f;
  pf::setAlpha(a);
  if (theme.textRGB) pf::setColor(theme.textRGB->r, theme.textRGB->g, theme.textRGB->b);
  else pf::setColor(0, 0, 0);
  pf::drawText(caption(), dim->x + _belka->dim->x, dim->y + _belka->dim->y);
  pf::setColor(255, 255, 255);
}
