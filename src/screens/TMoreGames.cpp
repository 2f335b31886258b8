#include "screens/TMoreGames.h"

#include <cmath>

#include "datafile/TDaxFile.h"
#include "frame/Degrees.h"
#include "frame/Easing.h"
#include "frame/TDeltaTime.h"
#include "frame/globals.h"
#include "gui/GuiLookup.h"
#include "platform/Input.h"
#include "platform/Shell.h"
#include "platform/Trace.h"
#include "platform/Utf8.h"

namespace {

constexpr float kSlideSpeed = 0.05f;
// More games than this means a broken file: each takes a picture and two slots.
constexpr int kMaxGames = 100;

bool overWidget(const TGuiPtr& gui, const char* id) { return gui && pf::equalsNoCase(gui->_over, id); }

}  // namespace

void TGameCom::update() {}

void TMoreGames::setup() {
  back = pf::loadImage("gfx/gui/more/back.jpg");
  pf::midHandle(back);
  auto file = loadDaxFile("data/MORE_GAMES.dat");
  float n = file->getFloat("games::i", 0, 0);
  // A negative or unreadable count would make an array of negative size.
  if (!(n > 0)) n = 0;
  if (n > kMaxGames) {
    pf::trace("MORE GAMES : " + pf::trimText(file->getString("games::i", 0)) + " games cut to " +
              std::to_string(kMaxGames));
    n = kMaxGames;
  }
  ind = static_cast<int>((2 * n + 4) / 2);
  games.clear();
  const int slots = static_cast<int>(2 * n + 4);
  for (int i = 0; i < slots; ++i) games.push_back(std::make_shared<TGameCom>());
  for (int k = 1; k <= static_cast<int>(n); ++k) {
    const std::string key = "games::game" + std::to_string(k) + "::";
    auto game = std::make_shared<TGameCom>();
    game->img = pf::loadImage(file->getString(key + "gfx", 0));
    pf::midHandle(game->img);
    game->id = static_cast<int>(file->getFloat(key + "id", 0, 0));
    game->url = file->getString(key + "url", 0);
    games[static_cast<size_t>(ind + k - 1)] = game;
  }
  gui = loadGui("gfx/gui/more/more.gui");
  for (const char* id : {"EXIT", "NEXT", "PREV"}) requireButton(gui, id);
  readImg[0] = pf::loadImage("gfx/gui/more/read.png");
  readImg[1] = pf::loadImage("gfx/gui/more/read2.png");
  pf::midHandle(readImg[0]);
  pf::midHandle(readImg[1]);
  createTabs();
}

// Gives each slot its resting scale, place and alpha, working outward from the centre because each
// scale derives from the slot before it. To the right the scales are 0.8, 0.64 and so on, at x
// 410, 610 and onward. The first slot to the left has scale 1.2, x -390 and alpha 0, so a picture
// that leaves the centre grows, moves off the screen and fades out.
void TMoreGames::createTabs() {
  if (ind < 0 || ind >= static_cast<int>(games.size())) return;
  TGameCom& centre = *games[static_cast<size_t>(ind)];
  centre.s = 1;
  centre.x = 210;
  centre.a = 1;
  for (size_t k = static_cast<size_t>(ind) + 1; k < games.size(); ++k) {
    games[k]->s = 0.8f * games[k - 1]->s;
    games[k]->x = 210 + 200.0f * static_cast<float>(static_cast<int>(k) - ind);
    games[k]->a = 1;
  }
  for (int k = ind - 1; k >= 0; --k) {
    TGameCom& slot = *games[static_cast<size_t>(k)];
    slot.s = 1.2f * games[static_cast<size_t>(k + 1)]->s;
    slot.a = 0;
    slot.x = 210 - 600.0f * static_cast<float>(ind - k);
  }
}

void TMoreGames::_drawBack() {
  pf::resetDrawState();
  pf::drawImage(back, 512, 384);
}

float TMoreGames::slideT() const {
  return static_cast<float>(sinDeg(90 * std::fabs(p)));
}

// A negative p leads slot i toward slot i - 1, which is larger, so the offset is positive; a
// positive p leads it toward the smaller slot i + 1. The centre at p = -1 gets 1.2 - 1 = 0.2. The
// end slots have no neighbour on one side and stay as they are.
float TMoreGames::getS(int i) {
  const int last = static_cast<int>(games.size()) - 1;
  if (p == 0 || i < 0 || i > last) return 0;
  const auto& g = games;
  if (p < 0) return i == 0 ? 0 : std::fabs(g[i - 1]->s - g[i]->s) * slideT();
  return i == last ? 0 : -std::fabs(g[i]->s - g[i + 1]->s) * slideT();
}

// Going left, the centre fades from 1 to 0 while the slots to its right keep alpha 1. Going right,
// the slot left of the centre fades in from 0 to 1.
float TMoreGames::getA(int i) {
  const int last = static_cast<int>(games.size()) - 1;
  if (p == 0 || i < 0 || i > last) return 0;
  const auto& g = games;
  if (p < 0) return i == 0 ? 0 : -std::fabs(g[i - 1]->a - g[i]->a) * slideT();
  return i == last ? 0 : std::fabs(g[i]->a - g[i + 1]->a) * slideT();
}

// At p = -0.5 the centre has moved by about -600 * 0.71 = -424, from x 210 to about -214, while
// the next picture has moved by about -141, from 410 to 269.
float TMoreGames::getAX(int i) {
  const int last = static_cast<int>(games.size()) - 1;
  if (p == 0 || i < 0 || i > last) return 0;
  const auto& g = games;
  if (p < 0) return i == 0 ? 0 : -std::fabs(g[i - 1]->x - g[i]->x) * slideT();
  return i == last ? 0 : std::fabs(g[i]->x - g[i + 1]->x) * slideT();
}

void TMoreGames::_drawGames() {
  pf::resetDrawState();
  // Drawn from the right end, so a larger picture nearer the centre covers the smaller ones behind
  // it.
  for (int i = static_cast<int>(games.size()) - 1; i >= 0; --i) {
    TGameCom& slot = *games[static_cast<size_t>(i)];
    if (!slot.img) continue;
    const float a = slot.a + getA(i);
    const float s = slot.s + getS(i);
    const float x = slot.x + getAX(i);
    const float y = static_cast<float>(_yy);
    pf::setBlend(pf::BLEND_ALPHA);
    pf::setScale(s, s);
    // The same picture in black at 0.3 alpha serves as the shadow; its offset grows with the
    // scale.
    pf::setColor(0, 0, 0);
    pf::setAlpha(0.3f * a);
    pf::drawImage(slot.img, x + 10 * s, y + 10 * s);
    pf::setColor(255, 255, 255);
    pf::setAlpha(a);
    pf::drawImage(slot.img, x, y);
    pf::drawImage(readImg[0], x, y + 160 * s);
    // The picture under the mouse is drawn once more with light blending to brighten it, and gets
    // the second read image on top of the first.
    if (&slot == over) {
      pf::setAlpha(0.3f * a);
      pf::setBlend(pf::BLEND_LIGHT);
      pf::drawImage(slot.img, x, y);
      pf::setBlend(pf::BLEND_ALPHA);
      pf::setAlpha(a);
      pf::drawImage(readImg[1], x, y + 160 * s);
    }
  }
  pf::setScale(1, 1);
  pf::setAlpha(1);
}

void TMoreGames::_drawGui() {
  if (gui) gui->draw();
}

void TMoreGames::_drawFade() {}

void TMoreGames::draw() {
  _drawBack();
  _drawGames();
  _drawGui();
  _drawFade();
}

void TMoreGames::moveAllLeft() { rotate(true); }

void TMoreGames::moveAllRight() { rotate(false); }

void TMoreGames::rotate(bool left) {
  if (games.empty()) return;
  const size_t n = games.size();
  std::vector<TGameComPtr> moved;
  for (size_t i = 0; i < n; ++i) moved.push_back(std::make_shared<TGameCom>());
  // The slot that leaves one end comes in whole at the other; the rest take over the picture and
  // the link of their neighbour.
  if (left) {
    moved.back() = games.front();
  } else {
    moved.front() = games.back();
  }
  for (size_t i = left ? 0 : 1; i < (left ? n - 1 : n); ++i) {
    const TGameCom& from = *games[left ? i + 1 : i - 1];
    moved[i]->img = from.img;
    moved[i]->url = from.url;
  }
  games = moved;
  // The new slots start with scale and alpha 0 and would be invisible without this. It also gives
  // the slot carried round the end its new place.
  createTabs();
}

// Runs whenever p has reached dP, which includes each idle frame, where both are 0 and nothing
// moves. Clearing p together with the shift is what keeps the slide seamless, since the offsets
// vanish just as the pictures take their new slots.
void TMoreGames::check() {
  if (p == -1) moveAllLeft();
  if (p == 1) moveAllRight();
  p = 0;
  dP = 0;
}

bool TMoreGames::holdsPicture(int slot) const {
  return slot >= 0 && slot < static_cast<int>(games.size()) && games[static_cast<size_t>(slot)]->img != nullptr;
}

void TMoreGames::_updateGames() {
  easeToward(p, dP, kSlideSpeed, frameDelta);
  if (p == dP) check();
  // Cleared after check, because a shift replaces the slot objects and the old pointer may then
  // refer to a destroyed one.
  over = nullptr;
  pf::setScale(1, 1);
  if (!holdsPicture(ind) || !mouse) return;
  TGameCom& centre = *games[static_cast<size_t>(ind)];
  const float s = centre.s + getS(ind);
  const float w = static_cast<float>(pf::imageWidth(centre.img)) * s;
  const float h = static_cast<float>(pf::imageHeight(centre.img)) * s;
  // The picture's handle is at its middle, so the corner lies half its size away: 300 wide at
  // scale 1 and x 210 gives a left edge of 60.
  const int left = static_cast<int>(centre.x - w / 2);
  const int top = static_cast<int>(static_cast<float>(_yy) - h / 2);
  if (mouse->inRect(left, top, static_cast<int>(w), static_cast<int>(h))) over = &centre;
  if (over && mouse->leftPressed && over == &centre) {
    pf::openUrl(centre.url);
    // The click that opened the page must not count again.
    pf::flushMouse();
    mouse->clear();
  }
}

void TMoreGames::_updateGui() {
  if (gui) gui->update();
}

void TMoreGames::_updateFade() {}

void TMoreGames::update() {
  updateDelta();
  if (mouse) mouse->update();
  _updateGames();
  _updateGui();
}

int TMoreGames::prepare() {
  fade = 1;
  dFade = 0;
  pf::showPointer(true);
  return 0;
}

std::string TMoreGames::mainLoop() {
  prepare();
  for (;;) {
    pf::cls();
    update();
    draw();
    pf::flip();
    _controlInput();
    // Nothing here moves fade away from the 1 set in prepare, so the loop ends in the same frame
    // in which Escape or EXIT sets dFade.
    if (dFade == 1 && fade == 1) break;
  }
  return "MAIN-MENU";
}

void TMoreGames::_controlInput() {
  const bool leftHeld = mouse && mouse->leftHolded;
  if (pf::keyHit(pf::VK_ESCAPE) > 0 || (gui && gui->clickedItem("EXIT"))) dFade = 1;
  // These test for held input, so holding a key or button moves the row on again after each
  // finished slide.
  if (pf::keyDown(pf::VK_LEFT) || (leftHeld && overWidget(gui, "NEXT"))) _prev();
  if (pf::keyDown(pf::VK_RIGHT) || (leftHeld && overWidget(gui, "PREV"))) _next();
}

void TMoreGames::_prev() {
  // The row moves left only if a game waits on the right, and not in mid-slide. While p is still 0
  // a later call can replace dP, so with both directions held the _next that follows decides.
  if (holdsPicture(ind + 1) && p == 0) dP = -1;
}

void TMoreGames::_next() {
  if (holdsPicture(ind - 1) && p == 0) dP = 1;
}
