// Which cards lie face up: the cover test on the card outline, the hover test and the turn-over
// width. The pixel tests are worked out from the placements, not drawn into layers.
#include "frame/globals.h"
#include "game/CardMath.h"
#include "game/TCard.h"
#include "game/TCardStates.h"
#include "platform/Clock.h"
#include "platform/Gfx.h"
#include "platform/Trace.h"

namespace {

// What collide1 wrote: the card outline at a place and a rotation, at full size.
struct CoverLayer {
  // While this is false, testMask reports no overlap.
  bool set = false;
  float x = 0, y = 0, rot = 0;
};
// A single layer shared by the normal and the reshuffle test; clearing, writing and testing one
// pair must finish before the next pair begins.
CoverLayer layer;

void clearLayer() { layer = CoverLayer(); }

void writeMask(const TDim& at, float rot) {
  layer.set = true;
  // Whole coordinates here and in testMask put both outlines on the same pixel grid.
  layer.x = static_cast<float>(wholePart(at.x));
  layer.y = static_cast<float>(wholePart(at.y));
  layer.rot = rot;
}

int testMask(const TDim& at, float rot) {
  if (!layer.set) return 0;
  // Scale 1 on both sides means a card narrowed by turning still covers with its full outline.
  return pf::imagesOverlap(cardMaskImage, 0, layer.x, layer.y, layer.rot, 1, 1, cardMaskImage, 0,
                           static_cast<float>(wholePart(at.x)), static_cast<float>(wholePart(at.y)), rot, 1, 1)
             ? 1
             : 0;
}

// Cards being removed or moving cover nothing.
bool coversNothing(const std::string& state) {
  return state == cardstate::ERASE || state == cardstate::ERASE_SPEC || state == cardstate::ERASE_1 ||
         state == cardstate::ERASE_2 || state == cardstate::ERASE_3 || state == cardstate::ERASE_4 ||
         state.compare(0, 4, "MOVE") == 0;
}

// Only a card lying still, or turning over where it lies, takes its side from the cover test.
bool turnedByCover(const std::string& state) {
  return state == cardstate::IDLE || state == cardstate::NORMAL || state == cardstate::SHOW;
}

// Marks the card's centre with a 3 by 3 square, then leaves the given colour set for later
// drawing.
void markTestedCard(const TDim& at, int r, int g, int b) {
  pf::setRotation(0);
  pf::setScale(1, 1);
  pf::setColor(255, 0, 255);
  pf::drawRect(at.x - 1, at.y - 1, 3, 3);
  pf::setColor(r, g, b);
}

}  // namespace

// Gives the width of a turning card and also sets side. At 45 degrees the face shows at width 0.5,
// at 135 and 225 the back at 0.5, and at 315 the face again; the side changes at 90 and 270, where
// the width is 0.
float TCard::countXSCaleBYRot(float angle, int trace) {
  const double a = wrapDegrees(angle);
  if (trace != 0) pf::trace("RAD : " + std::to_string(a));
  if (a <= 90) {
    side = 1;
    return static_cast<float>(1 - a / 90);
  }
  if (a <= 180) {
    side = 0;
    return static_cast<float>((a - 90) / 90);
  }
  if (a <= 270) {
    side = 0;
    return static_cast<float>(1 - (a - 180) / 90);
  }
  side = 1;
  return static_cast<float>((a - 270) / 90);
}

int TCard::check(const TCardList& list, int flag) {
  // A card on its way somewhere keeps its side until it is there: turned up in mid-flight it would
  // stop where it is (a card flying back into the deck would stay on the table).
  if (!turnedByCover(state)) return 0;
  bool later = false;
  for (const auto& c : list) {
    if (!later) {
      later = c.get() == this;
      continue;
    }
    if (!c || !c->dim || !dim || dimDistance(*dim, *c->dim) >= 150) continue;
    if (cardsOverlap(*this, *c)) {
      side = 0;
      // A card caught half-way through turning up would otherwise finish face up.
      if (state == cardstate::SHOW) {
        setState(std::string(cardstate::NORMAL));
        sx = 1;
      }
      return 1;
    }
  }
  if (side == 0) {
    if (flag == 1)
      side = 1;
    else
      showUp();
  }
  return 0;
}

void TCard::collide1() {
  if (dim) writeMask(*dim, rot);
}

int TCard::collide2() {
  // This is the state of the covering card; check has already looked at the state of the covered
  // one.
  if (coversNothing(state) || !dim) return 0;
  return testMask(*dim, rot);
}

// Writes the layer as collide1 does and also paints the outline in green; collideWithDraw2 paints
// the other card's in red.
void TCard::collideWithDraw1() {
  collide1();
  if (!dim) return;
  _drawSide(nullptr);
  pf::setColor(0, 255, 0);
  pf::setRotation(rot);
  pf::drawImage(cardMaskImage, dim->x, dim->y);
  markTestedCard(*dim, 255, 255, 255);
}

int TCard::collideWithDraw2() {
  if (helpDeck || !dim) return 0;
  _drawSide(nullptr);
  pf::setColor(255, 0, 0);
  pf::setRotation(rot);
  pf::drawImage(cardMaskImage, dim->x, dim->y);
  markTestedCard(*dim, 255, 255, 255);
  pf::flip();
  return collide2();
}

int cardsOverlap(TCard& a, TCard& b) {
  // collide1 writes nothing for a card without a position, so an uncleared layer would still hold
  // the previous pair's outline.
  clearLayer();
  a.collide1();
  return b.collide2();
}

// Runs the cover test on the reshuffle targets in dimPam and presets the side each card must have
// before it lands.
void TCard::checkShuffle(const TCardList& list) {
  if (state == cardstate::ERASE) return;
  bool later = false;
  for (const auto& c : list) {
    if (!later) {
      later = c.get() == this;
      continue;
    }
    if (!c || !c->dimPam || !dimPam || dimDistance(*dimPam, *c->dimPam) >= 150) continue;
    if (cardsOverlapShuffle(*this, *c)) {
      // The landing turns the card over an odd number of times.
      side = 1;
      return;
    }
  }
  // Starting from 0, the odd number of turns ends face up. A lock card starts from 1, and
  // _drawSide shows its face whatever its side.
  side = _isLock() ? 1 : 0;
}

void TCard::collideShuffle1() {
  // In dimPam, w holds the target rotation, not a width.
  if (dimPam) writeMask(*dimPam, dimPam->w);
}

int TCard::collideShuffle2() {
  if (state == cardstate::ERASE || helpDeck || !dimPam) return 0;
  return testMask(*dimPam, dimPam->w);
}

int cardsOverlapShuffle(TCard& a, TCard& b) {
  clearLayer();
  a.collideShuffle1();
  return b.collideShuffle2();
}

namespace {
bool mouseOver(const TCard& card, float sx, float sy) {
  // The hit area is the card back at the card's current rotation and scale, so it narrows as the
  // card turns.
  if (!mouse || !card.dim) return false;
  return pf::imagePointHit(card.revers, 0, static_cast<float>(wholePart(card.dim->x)),
                           static_cast<float>(wholePart(card.dim->y)), card.rot, sx, sy,
                           static_cast<float>(mouse->x), static_cast<float>(mouse->y));
}
}  // namespace

int TCard::updateOVER(int flag) {
  if (state == cardstate::ERASE) return 0;
  over = 0;
  // With flag 1 a card lying face down cannot be hovered.
  if (flag == 1 && side == 0) return 0;
  if (!(state == cardstate::IDLE || state == cardstate::NORMAL || state == cardstate::PULL_UP ||
        state == cardstate::PULL_DOWN))
    return 0;
  if (!mouseOver(*this, sx, sy)) return 0;
  over = 1;
  return 1;
}

int TCard::updateOverDEBUG() {
  over = 0;
  if (!mouseOver(*this, sx, sy)) return 0;
  over = 1;
  return 1;
}

// Flag 0 lets the editor hover cards that lie face down too.
int TCard::updateEDITOR() { return updateOVER(0); }

// Numbers the screen quarters 0 top left, 1 top right, 2 bottom left, 3 bottom right. The middle
// lines belong to left and top: on 1024 by 768, a card at 512, 400 is in quarter 2.
int TCard::countCwiartka() {
  const float w = pf::virtualWidth() > 0 ? pf::virtualWidth() : 1024.0f;
  const float h = pf::virtualHeight() > 0 ? pf::virtualHeight() : 768.0f;
  const float x = dim ? dim->x : 0, y = dim ? dim->y : 0;
  const bool left = x <= w / 2, top = y <= h / 2;
  if (left && top) return 0;
  if (!left && top) return 1;
  if (left) return 2;
  return 3;
}

// Picks a random angle around 315, 45, 225 or 135 degrees for quarters 0 to 3, so cards from
// different quarters get different diagonals.
int TCard::randRotFromPosition() {
  switch (countCwiartka()) {
    case 0:
      return pf::randInt(300, 330);
    case 1:
      return pf::randInt(30, 60);
    case 2:
      return pf::randInt(210, 240);
    default:
      return pf::randInt(120, 150);
  }
}
