// A card's per-frame update: hover frame, animation state, hint pulse and place in the fan.
#include "frame/Easing.h"
#include "frame/TDeltaTime.h"
#include "game/CardGameView.h"
#include "game/CardMath.h"
#include "game/TCard.h"
#include "game/TCardStates.h"

int TCard::update() {
  _updateOverAlpha();
  _updateState();
  const int r = updateOVER(1);
  _lastState = state;
  if (spec) _updateSpec();
  return r;
}

// The frame of a card that cannot be hovered: over is cleared first, so the hover frame fades out
// while the animation goes on.
int TCard::update_off() {
  over = 0;
  _updateOverAlpha();
  _updateState();
  _lastState = state;
  if (spec) _updateSpec();
  return 0;
}

void TCard::_updateOverAlpha() {
  dOverA = over ? 1.0f : 0.0f;
  easeToward(overA, dOverA, 0.05f, frameDelta);
}

void TCard::updateEDITOR_OVER() { easeToward(overA, dOverA, 0.05f, frameDelta); }

void TCard::_updatePair() {
  // The target changes only in the frame after an arrival, so the test at the end still sees pairP
  // at its bound.
  if (pairP == dPairp) dPairp = dPairp == 0 ? 1.0f : 0.0f;
  const float step = 0.05f * frameDelta;
  if (pairP < dPairp) {
    pairP += step;
    if (pairP >= dPairp) {
      pairP = dPairp;
      ++pairCount;
    }
  } else if (pairP > dPairp) {
    pairP -= step;
    if (pairP <= dPairp) {
      pairP = dPairp;
      ++pairCount;
    }
  }
  // Each arrival at 0 or 1 counts, so six are three full pulses, about 120 frames at a frame
  // factor of 1.
  if (pairCount >= 6 && pairP == 0) {
    pairCount = 0;
    cardGameView().prepareHint();
  }
}

void TCard::_updateSpec() {
  // A card on its way out must not be pulled back to its place in the fan.
  if (state == cardstate::ERASE || state == cardstate::ERASE_2 || state == cardstate::ERASE_3 ||
      state == cardstate::ERASE_4 || state == cardstate::LIE)
    return;
  _update_spec_kat();
}

void TCard::_update_spec_kat() {
  if (scK == dscK && specOdl == dSpecOdl) return;
  easeToward(scK, dscK, 1.0f, frameDelta);
  _update_spec_position();
  cardGameView().sortSpecCards();
}

void TCard::_update_spec_position() {
  TDimPtr place = cardGameView().countSpecCardPos(*this);
  if (!place) return;
  scDim = place;
  // A flying card only gets a new end for its curve and so does not jump; a resting one is put in
  // place at once, upright.
  if (isFlying()) {
    endDim = createSimpleDim(wholePart(scDim->x), wholePart(scDim->y));
  } else {
    dim = createSimpleDim(wholePart(scDim->x), wholePart(scDim->y));
    rot = 0;
  }
}
