#include "frame/TMouse.h"

#include <cstdlib>

#include "frame/globals.h"
#include "gui/TDim.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/Utf8.h"

namespace {
TMouse* lastMouse = nullptr;
}

TMouse* getMouse() { return lastMouse; }

void drawMouse() {
  if (mouse) mouse->draw();
}

void TCursor::draw(int dx, int dy) {
  pf::setColor(255, 255, 255);
  pf::setScale(1, 1);
  pf::setAlpha(1);
  pf::drawImage(_img, static_cast<float>(dx), static_cast<float>(dy), _frame > 0 && _maxFrames > 0 ? _frame : 0);
}

int TCursor::update() {
  if (_timeDelta > 0 && _maxFrames > 0 && pf::clockDiff(pf::millisecs(), _time) >= 0) {
    _time = pf::clockIn(_timeDelta);
    _frame = _frame + 1;
    if (_frame > _maxFrames) _frame = 0;
    return 1;
  }
  return 0;
}

TMouse::TMouse() { lastMouse = this; }

int TMouse::getHoldedTime() { return std::abs(pf::clockDiff(_leftHoldedTime, pf::millisecs())); }

void TMouse::update() {
  leftPressed = pf::mouseHit(pf::MOUSE_LEFT) > 0 ? 1 : 0;
  rightPressed = pf::mouseHit(pf::MOUSE_RIGHT) > 0 ? 1 : 0;
  middleHit = pf::mouseHit(pf::MOUSE_MIDDLE) > 0 ? 1 : 0;
  middleHold = pf::mouseDown(pf::MOUSE_MIDDLE) ? 1 : 0;
  leftHolded = pf::mouseDown(pf::MOUSE_LEFT) ? 1 : 0;
  if (leftHolded) {
    // The start time is taken once, when the hold begins; _leftHolded stops later frames from
    // moving it.
    if (_leftHolded == 0) {
      _leftHoldedTime = pf::millisecs();
      _leftHolded = 1;
    }
  } else {
    _leftHoldedTime = 0;
    _leftHolded = 0;
  }
  // A press is not yet a hold.
  if (leftPressed == 1) leftHolded = 0;
  px = x;
  py = y;
  x = static_cast<int>(pf::mouseX());
  y = static_cast<int>(pf::mouseY());
  // Previous minus current: a move from x 100 to 110 gives vx -10.
  vx = px - x;
  vy = py - y;
  if (cur) cur->update();
}

void TMouse::draw() {
  if (_v == 1 && cur) cur->draw(x, y);
}

void TMouse::show() { _v = 1; }

void TMouse::hide() { _v = 0; }

int TMouse::inRect(int rx, int ry, int w, int h) {
  return x >= rx && x <= rx + w && y >= ry && y <= ry + h ? 1 : 0;
}

int TMouse::inDim(const TDim& r) {
  return x >= r.x && x <= r.x + r.w && y >= r.y && y <= r.y + r.h ? 1 : 0;
}

void TMouse::loadCursor(const std::string& id, const pf::ImagePtr& image, const std::string& path, int hx,
                        int hy, int frames, int msPerFrame) {
  auto c = std::make_shared<TCursor>();
  c->_id = id;
  if (image) {
    c->_img = image;
  } else if (frames >= 2) {
    // The whole picture is loaded first to learn the cell size: 128 wide with 4 frames gives cells
    // 32 wide.
    auto whole = pf::loadImage(path);
    if (whole) c->_img = pf::loadAnimImage(path, whole->width() / frames, whole->height(), 0, frames);
  } else {
    c->_img = pf::loadImage(path);
  }
  c->_timeDelta = msPerFrame;
  c->_maxFrames = frames > 0 ? frames - 1 : 0;
  c->_hx = hx;
  c->_hy = hy;
  if (c->_img) pf::setImageHandle(c->_img, static_cast<float>(hx), static_cast<float>(hy));
  listaKursorow.push_back(c);
  cur = c;
}

void TMouse::setCursor(const std::string& id) {
  // Searches from the newest, so a repeated id finds the cursor loaded last; an unknown id leaves
  // cur unchanged.
  for (auto it = listaKursorow.rbegin(); it != listaKursorow.rend(); ++it)
    if (pf::equalsNoCase((*it)->_id, id)) {
      cur = *it;
      return;
    }
}

void TMouse::clear() {
  pf::flushMouse();
  leftPressed = 0;
  leftHolded = 0;
  middleHit = 0;
  rightPressed = 0;
  rightHolded = 0;
}
