// Drawing a card. Each step sets the drawing state it needs; a tint set by _drawSide and the
// alpha set by _drawOver stay set afterwards.
#include "game/CardGameView.h"
#include "game/CardMath.h"
#include "game/TCard.h"
#include "platform/Gfx.h"

void TCard::_drawSettings() {
  pf::setBlend(pf::BLEND_ALPHA);
  pf::setAlpha(ca);
  // A lock card ignores the turning width because its face is shown throughout.
  pf::setScale(_isLock() ? 1.0f : sx, sy);
  pf::setRotation(rot);
  pf::setColor(255, 255, 255);
}

void TCard::_drawShadow() {
  if (!dim) return;
  // At ca 0.5 the shadow is drawn at 0.15. White and ca are restored below, or the card itself
  // would come out black and faint.
  pf::setAlpha(ca * 0.3f);
  pf::setColor(0, 0, 0);
  pf::drawImage(revers, dim->x + 2, dim->y + 2);
  pf::setColor(255, 255, 255);
  pf::setAlpha(ca);
}

void TCard::_drawFace(float x, float y) {
  if (!cd) return;
  pf::drawImage(cd->img, x, y, cd->frame);
  // Index 0 means no power-up, and the upper bound guards the array.
  if (bonusC >= 1 && bonusC < static_cast<int>(powerUpCardImages.size()))
    pf::drawImage(powerUpCardImages[static_cast<size_t>(bonusC)], x, y);
}

void TCard::_drawSide(const TDimPtr& pos) {
  const TDimPtr& at = pos ? pos : dim;
  if (!at) return;
  // Later tints replace earlier ones, so oznacz2 wins over oznacz1. A hinted card leaves before
  // both marks and shows its face whatever its side.
  if (spec && !inWildCards()) pf::setColor(200, 200, 0);
  if (isPair()) {
    _drawPair();
    return;
  }
  if (oznacz1) pf::setColor(0, 255, 0);
  if (oznacz2) pf::setColor(255, 0, 0);
  const int shown = _isLock() ? 1 : side;
  if (shown == 0)
    pf::drawImage(revers, at->x, at->y);
  else
    _drawFace(at->x, at->y);
}

void TCard::_drawSpecOver() {
  if (!dim || cardGameView().specOver().get() != this) return;
  pf::setAlpha(overA);
  pf::drawImage(cardFrameImage, dim->x, dim->y);
}

void TCard::_drawOver() {
  // A picked-up collectible gets its frame only while the view names it as the hovered one.
  if (spec && pickedUp) {
    _drawSpecOver();
    return;
  }
  if (overA != 0 && dim) {
    pf::setAlpha(overA);
    pf::drawImage(cardFrameImage, dim->x, dim->y);
  }
}

void TCard::_drawEDITOR_DEBUG() {
  _drawSettings();
  // Must follow _drawSettings, which resets the tint to white.
  pf::setColor(255, 0, 0);
  _drawSide(nullptr);
}

void TCard::_drawInfo(const TDimPtr&) {}

void TCard::_drawErased() {
  if (!dim) return;
  _drawSettings();
  pf::setColor(255, 255, 255);
  _drawFace(dim->x, dim->y);
}

void TCard::_drawPair() {
  if (!dim) return;
  // The card swells by up to 0.2: with sx 1, pairP 0.5 gives a scale of about 1.14 and pairP 1
  // gives 1.2.
  const float s = static_cast<float>(sinDeg(90.0 * pairP));
  pf::setBlend(pf::BLEND_ALPHA);
  pf::setAlpha(ca);
  pf::setScale(sx + 0.2f * s, sy + 0.2f * s);
  pf::setRotation(rot);
  _drawShadow();
  pf::setColor(255, 255, 255);
  _drawFace(dim->x, dim->y);
}

void TCard::draw() {
  // The settings come first since the shadow relies on their scale and rotation; the frame follows
  // the card so that it lies on top.
  _drawSettings();
  _drawShadow();
  _drawSide(nullptr);
  _drawOver();
  _drawInfo(nullptr);
}
