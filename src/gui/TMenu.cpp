/*
 * Lays out, opens, closes and draws a drop-down menu whose entries may be menus themselves.
 * getReady() places the entries and recurses into sub-menus; after that updateMe() and drawMe()
 * run on the finished rectangles. Opening and closing set target alphas, toward which the values
 * are eased. The menus of a bar share its _actualMenu, which names the menu currently in use.
 */
#include "gui/TMenu.h"

#include <algorithm>

#include "frame/Easing.h"
#include "frame/TDeltaTime.h"
#include "frame/TMouse.h"
#include "gui/TBelka.h"
#include "platform/Gfx.h"
#include "platform/Trace.h"

namespace {
constexpr float kBoxStep = 0.06f;
float widthOf(const pf::ImagePtr& i) { return static_cast<float>(pf::imageWidth(i)); }
float heightOf(const pf::ImagePtr& i) { return static_cast<float>(pf::imageHeight(i)); }
}  // namespace

// The allowance for "* " is measured in this menu's own font, which is left as the current image
// font.
float TMenu::_getMaxWidth() {
  float widest = 0;
  for (const auto& e : _barTitles) widest = std::max(widest, e->captionWidth());
  pf::setImageFont(_font);
  return widest + pf::textWidth("* ");
}

// A menu on the bar drops its box one and a half caption heights down; a sub-menu's box starts
// level with its title, dx to the side. The height is half a caption plus each entry's line and
// one pixel: caption 20 and three lines of 15 give 10 + 3 * 16 = 58.
void TMenu::_setRect(float dx) {
  const float h = captionHeight();
  _comRect->x = dim->x + dx;
  _comRect->y = _first ? dim->y + h * 1.5f : dim->y;
  _comRect->w = _getMaxWidth() + 40;
  float sum = static_cast<float>(static_cast<int>(h) / 2);
  for (const auto& e : _barTitles) {
    pf::setImageFont(e->_font);
    sum += pf::textHeight("A") + 1;
  }
  _comRect->h = sum;
}

// A menu on the bar must have its box set by _setRect() before this call, since here only a
// sub-menu computes its own.
void TMenu::getReady(float dx) {
  if (!_first) _setRect(dx);
  float y = _comRect->y;
  const float x = _comRect->x + 10;
  for (const auto& e : _barTitles) {
    e->dim->x = x;
    e->dim->y = y;
    e->_createRect();
    if (auto sub = std::dynamic_pointer_cast<TMenu>(e)) {
      // The sub-menu's own dim is set by now, and its box is worked out from it, so this cannot
      // move above those assignments.
      sub->_comRect = std::make_shared<TDim>();
      sub->getReady(_getMaxWidth());
    }
    y += e->captionHeight() + 1;
  }
  // A second pass gives every entry the widest width, so the pointer hits a row along its full
  // length and not just on its text.
  const float w = _getMaxWidth();
  for (const auto& e : _barTitles) {
    e->dim->w = w;
    e->rect->w = w;
  }
}

void TMenu::_rozwin() {
  _dBoxA = 1;
  for (const auto& e : _barTitles) e->_dAlpha = 1;
}

// Closing reaches down through all nested sub-menus, while _rozwin() opens one level only.
void TMenu::_zwin() {
  _dBoxA = 0;
  for (const auto& e : _barTitles) {
    e->_dAlpha = 0;
    if (auto sub = std::dynamic_pointer_cast<TMenu>(e)) sub->_zwin();
  }
}

// Gives up the bar's current-menu slot first, but only if this menu holds it.
void TMenu::_zwinBezwzglednie() {
  if (_belka && _belka->_actualMenu == this) _belka->_actualMenu = nullptr;
  _zwin();
}

bool TMenu::_mouseInBox() const {
  TMouse* m = getMouse();
  if (!m || !_belka) return false;
  // The box as drawn, on the bar wherever the bar stands.
  const float bx = _belka->dim->x, by = _belka->dim->y;
  // The margins of 5 to the right and above must match those in _drawBox(), or the clickable area
  // and the picture drift apart.
  const float x1 = _comRect->x + bx, x2 = _comRect->x + _comRect->w + bx + 5;
  const float y1 = _comRect->y + by - 5, y2 = _comRect->y + _comRect->h + by;
  const float mx = static_cast<float>(m->x), my = static_cast<float>(m->y);
  return mx >= x1 && mx <= x2 && my >= y1 && my <= y2;
}

void TMenu::updateMe() {
  TMouse* m = getMouse();
  if (_first && _clicked && _belka) _belka->_actualMenu = this;
  // A menu on the bar stays open until a press lands outside both its box and its title. A
  // sub-menu closes as soon as the pointer leaves, unless it was clicked or one of its own
  // sub-menus was open at the end of the previous update.
  if (_first) {
    if (m && m->leftPressed && !_mouseInBox() && !_over) _zwinBezwzglednie();
  } else if (!_mouseInBox() && !_clicked && !_rozwiniety) {
    _dBoxA = 0;
    for (const auto& e : _barTitles) e->_dAlpha = 0;
  }
  // Runs after the closing test, so opening wins when both apply. Sub-menus open on hover, menus
  // on the bar on a click.
  if ((!_first && _over) || _clicked) _rozwin();
  // Once some menu of the bar is in use, pointing at another title switches to it without a click.
  if (_first && _over && _belka && _belka->_actualMenu && _belka->_actualMenu != this) {
    _belka->_actualMenu->_zwin();
    _rozwin();
    _belka->_actualMenu = this;
    pf::trace("JHHHHH");
  }
  easeToward(_boxA, _dBoxA, kBoxStep, frameDelta);
  _rozwiniety = 0;
  // Looping over a copy keeps the iteration valid even if an entry's update changes the list.
  const auto entries = _barTitles;
  for (const auto& e : entries) {
    e->update();
    if (auto sub = std::dynamic_pointer_cast<TMenu>(e))
      if (sub->_dBoxA == 1) _rozwiniety = 1;
  }
}

void TMenu::_drawBox() {
  if (!_belka || !_belka->theme) return;
  // Pieces 0 to 7 run clockwise from the top left corner, with corners at even and edges at odd
  // numbers; 8 is the middle.
  const auto& p = _belka->theme->rect;
  const float bx = _belka->dim->x, by = _belka->dim->y;
  const float X1 = static_cast<float>(static_cast<int>(_comRect->x + bx));
  const float X2 = static_cast<float>(static_cast<int>(_comRect->x + _comRect->w + bx + 5));
  const float Y1 = static_cast<float>(static_cast<int>(_comRect->y + by - 5));
  const float Y2 = static_cast<float>(static_cast<int>(_comRect->y + _comRect->h + by));
  pf::setAlpha(_boxA);
  pf::setColor(255, 255, 255);
  pf::setScale(1, 1);
  pf::drawImage(p[0], X1, Y1);
  pf::drawImage(p[2], X2 - widthOf(p[2]), Y1);
  pf::drawImage(p[4], X2 - widthOf(p[4]), Y2 - heightOf(p[4]));
  pf::drawImage(p[6], X1, Y2 - heightOf(p[6]));
  // Room left between the corners: a box 200 wide with corners of 10 leaves 180, so an edge image
  // 20 wide is stretched by 9. The size tests below keep these divisions away from zero.
  const float WW = X2 - X1 - widthOf(p[0]) - widthOf(p[2]);
  const float HH = Y2 - Y1 - heightOf(p[0]) - heightOf(p[6]);
  if (widthOf(p[1]) > 0) {
    pf::setScale(WW / widthOf(p[1]), 1);
    pf::drawImage(p[1], X1 + widthOf(p[0]), Y1);
  }
  if (widthOf(p[5]) > 0) {
    pf::setScale(WW / widthOf(p[5]), 1);
    pf::drawImage(p[5], X1 + widthOf(p[6]), Y2 - heightOf(p[5]));
  }
  if (heightOf(p[7]) > 0) {
    pf::setScale(1, HH / heightOf(p[7]));
    pf::drawImage(p[7], X1, Y1 + heightOf(p[0]));
  }
  if (heightOf(p[3]) > 0) {
    pf::setScale(1, HH / heightOf(p[3]));
    pf::drawImage(p[3], X2 - widthOf(p[3]), Y1 + heightOf(p[2]));
  }
  if (widthOf(p[8]) > 0 && heightOf(p[8]) > 0) {
    pf::setScale(WW / widthOf(p[8]), HH / heightOf(p[8]));
    pf::drawImage(p[8], X1 + widthOf(p[0]), Y1 + heightOf(p[0]));
  }
  pf::setScale(1, 1);
  pf::setColor(255, 255, 255);
}

void TMenu::drawMe() {
  // Tests the target and not the eased value, so the box disappears at once when the menu closes.
  if (_dBoxA > 0) _drawBox();
  const auto entries = _barTitles;
  // Sub-menus are drawn last so that their open boxes cover the plain entries.
  for (const auto& e : entries)
    if (!std::dynamic_pointer_cast<TMenu>(e)) e->draw();
  for (const auto& e : entries)
    if (std::dynamic_pointer_cast<TMenu>(e)) e->draw();
}

void TMenu::draw() {
  if (_alpha == 0) return;
  TBarTitle::draw();
  drawMe();
}

// Walks a path such as "File:Recent" one name per level. The first entry with a matching name
// decides; if it is not a sub-menu, the rest of the path is ignored and the entry itself is
// returned.
TBarTitlePtr TMenu::getBarTitle(const std::string& path) {
  const size_t colon = path.find(':');
  const std::string name = colon == std::string::npos ? path : path.substr(0, colon);
  const std::string rest = colon == std::string::npos ? "" : path.substr(colon + 1);
  for (const auto& e : _barTitles) {
    if (e->id != name) continue;
    if (!rest.empty())
      if (auto sub = std::dynamic_pointer_cast<TMenu>(e)) return sub->getBarTitle(rest);
    return e;
  }
  return nullptr;
}
