#include "game/TFindCard.h"

#include "frame/Easing.h"
#include "frame/TDeltaTime.h"
#include "frame/TMouse.h"
#include "frame/globals.h"
#include "game/MiniGames.h"
#include "game/TFindBall.h"
#include "platform/Clock.h"

namespace {

// At a frameDelta of 1 each half of a flip takes 13 frames, as 1 / 0.08 is 12.5.
constexpr float kFlipSpeed = 0.08f;
constexpr int kMissShownMs = 500;

}  // namespace

std::array<pf::ImagePtr, 3>& TFindCard::findFaceImages = keptForever<std::array<pf::ImagePtr, 3>>();
pf::ImagePtr& TFindCard::findBackImage = keptForever<pf::ImagePtr>();
std::array<pf::ImagePtr, 4>& TFindCard2::findFaceImages = keptForever<std::array<pf::ImagePtr, 4>>();

pf::ImagePtr TFindCard::faceImage() const {
  if (t < 0 || t >= static_cast<int>(findFaceImages.size())) return nullptr;
  return findFaceImages[static_cast<size_t>(t)];
}

// Static arrays are not virtual: without this override the base would look in its own three faces
// and find none for kind 3.
pf::ImagePtr TFindCard2::faceImage() const {
  if (t < 0 || t >= static_cast<int>(findFaceImages.size())) return nullptr;
  return findFaceImages[static_cast<size_t>(t)];
}

void TFindCard::drawPicture() const {
  // Only the width follows sx, so the card seems to turn about its upright axis.
  pf::setScale(s * sx, s);
  pf::drawImage(side == 0 ? findBackImage : faceImage(), xC, yC);
}

void TFindCard::draw() {
  pf::setColor(255, 255, 255);
  pf::setAlpha(a * (game ? game->alpha : 1.0f));
  pf::setBlend(pf::BLEND_ALPHA);
  pf::setRotation(0);
  drawPicture();
}

void TFindCard::_updateAlpha() { easeToward(a, da, 0.04f, frameDelta); }

void TFindCard::_update_show() {
  sx -= kFlipSpeed * frameDelta;
  if (sx <= 0) {
    sx = 0;
    state = "SHOW-SIDE";
  }
}

void TFindCard::_update_show_side() {
  side = 1;
  sx += kFlipSpeed * frameDelta;
  if (sx >= 1) {
    sx = 1;
    state = "CHECK";
    waitTime = pf::clockIn(kMissShownMs);
  }
}

void TFindCard::_update_hide_side() {
  sx -= kFlipSpeed * frameDelta;
  if (sx <= 0) {
    sx = 0;
    state = "HIDE";
  }
}

void TFindCard::_update_hide() {
  side = 0;
  sx += kFlipSpeed * frameDelta;
  if (sx >= 1) {
    sx = 1;
    state = "";
  }
}

void TFindCard::_update_wait() {
  if (pf::clockDiff(pf::millisecs(), waitTime) > 0) state = "HIDE-SIDE";
}

void TFindCard::_update_check() {
  if (t == 0) {
    state = "WAIT";
    playGameSound("spec-card-over");
    return;
  }
  if (game) game->cardShown(*this);
  // LIE has no handler and is not empty, so the card stays face up and cannot be clicked again.
  state = "LIE";
}

void TFindCard::_updateState() {
  if (state == "SHOW") _update_show();
  else if (state == "SHOW-SIDE") _update_show_side();
  else if (state == "CHECK") _update_check();
  else if (state == "WAIT") _update_wait();
  else if (state == "HIDE-SIDE") _update_hide_side();
  else if (state == "HIDE") _update_hide();
}

int TFindCard::_updateOver() {
  if (!state.empty() || !mouse) return 0;
  return mouse->inRect(static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h));
}

int TFindCard::update() {
  _updateAlpha();
  _updateState();
  return _updateOver();
}

void TFindCard::countDims(int width, int height) {
  w = static_cast<float>(width);
  h = static_cast<float>(height);
  xC = x + static_cast<float>(width / 2);
  yC = y + static_cast<float>(height / 2);
}
