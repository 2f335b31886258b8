// The per-frame updates of the card animation states. Steps are per frame times the frame
// factor; a progress that passes its bound stops there. In a curved state the progress moves
// first, then the rotation, the position and the width.
#include "frame/Easing.h"
#include "frame/TDeltaTime.h"
#include "game/Bezier.h"
#include "game/CardGameView.h"
#include "game/CardMath.h"
#include "game/TCard.h"
#include "game/TCardStates.h"
#include "game/TLevel.h"
#include "platform/Clock.h"

namespace {

// Within this of a bound a value is on it, so that sums of per-frame steps end in the frame the
// step count says and not one frame later.
constexpr float kSnap = 1e-4f;

void advance(float& progress, float step) {
  progress += step * frameDelta;
  if (progress > 1 - kSnap) progress = 1;
}

float eased(float progress) { return static_cast<float>(sinDeg(90.0 * progress)); }

void rise(float& value) { easeToward(value, 1.0f, 0.05f, frameDelta); }

// The face goes back to the end of the level's deck.
void returnFaceToDeck(const TCard& card) {
  if (auto lvl = card.level.lock(); lvl && card.cd) lvl->deck.push_back(card.cd);
}

void leaveFieldList(const TCard& card) {
  if (auto lvl = card.level.lock()) removeCard(lvl->cards, &card);
}

void leaveList(TCardList* list, const TCard& card) {
  if (list) removeCard(*list, &card);
}

}  // namespace

bool TCard::_delayed() const { return pf::clockDiff(pf::millisecs(), time) < 0; }

void TCard::_curveAt(double u) {
  if (!startDim || !mDim || !endDim || !dim) return;
  const float t = static_cast<float>(u);
  dim->x = bezierPoint(startDim->x, mDim->x, endDim->x, t);
  dim->y = bezierPoint(startDim->y, mDim->y, endDim->y, t);
}

// The flip while the card flies during a reshuffle: a half-turn every 10 frames, the side
// changing each time the narrowing card reaches its edge.
void TCard::_turnStep() {
  const float step = 0.1f * frameDelta;
  if (sx < dsx) {
    sx += step;
    if (sx > dsx - kSnap) sx = dsx;
  }
  if (sx > dsx) {
    sx -= step;
    if (sx < dsx + kSnap) {
      sx = dsx;
      side = side == 0 ? 1 : 0;
    }
  }
  if (sx == dsx) dsx = dsx == 0 ? 1.0f : 0.0f;
}

void TCard::_update_STATE_ERASE() {
  if (_delayed()) return;
  advance(moveP, 0.02f);
  rot = 360 * moveP;
  _curveAt(moveP);
  sx = countXSCaleBYRot(720 * moveP, 0);
  if (moveP == 1) state = cardstate::LIE;
}

// A flight that turns the card from its own rotation through two full turns while it turns over
// twice; true once it has arrived.
bool TCard::_spinningFlight(float step) {
  advance(moveP, step);
  rot = dRot * (1 - moveP) + 720 * moveP;
  _curveAt(moveP);
  sx = countXSCaleBYRot(720 * moveP, 0);
  return moveP == 1;
}

void TCard::_update_STATE_ERASE3() {
  if (_delayed()) return;
  if (_spinningFlight(0.02f)) state = cardstate::ERASE_2;
}

void TCard::_update_STATE_ERASE2() {
  if (!dim) return;
  dim->y += 3 * frameDelta;
  if (dim->y > 850) {
    const int x = wholePart(dim->x);
    startDim = createSimpleDim(x, 850);
    endDim = createSimpleDim(x, 850);
    mDim = createSimpleDim(x, 850);
    dim->x = static_cast<float>(x);
    dim->y = 850;
  }
}

void TCard::_update_STATE_ERASE4() {
  if (_delayed() || !_spinningFlight(0.02f)) return;
  if (auto lvl = cardGameView().level()) removeCard(lvl->cards, this);
}

void TCard::_update_STATE_ERASE_SPEC() {
  if (_delayed() || !_spinningFlight(0.01f)) return;
  leaveList(cardGameView().erasedCards(), *this);
  leaveFieldList(*this);
}

void TCard::_update_STATE_DESTROY() {
  if (_delayed()) return;
  const bool arrived = _spinningFlight(0.02f);
  ca = static_cast<float>(1 - sinDeg(90.0 * moveP));
  if (!arrived) return;
  leaveFieldList(*this);
  leaveList(cardGameView().specCards(), *this);
  leaveList(cardGameView().erasedCards(), *this);
}

void TCard::_update_STATE_SHOW() {
  const float step = 0.15f * frameDelta;
  if (side == 0) {
    sx -= step;
    if (sx < kSnap) {
      sx = 0;
      side = 1;
    }
    return;
  }
  sx += step;
  if (sx < 1 - kSnap) return;
  sx = 1;
  if (!spec) {
    state = cardstate::NORMAL;
    return;
  }
  // A collectible card is taken into the collection as soon as it shows its face.
  if (auto self = weak_from_this().lock()) cardGameView().clickSpecCard(self);
}

void TCard::_update_STATE_MOVE() {
  const float before = moveP;
  advance(moveP, 0.05f);
  _curveAt(moveP);
  sx = moveP <= 0.5f ? 1 - moveP / 0.5f : (moveP - 0.5f) / 0.5f;
  if (side == 0 && before <= 0.5f && moveP >= 0.5f) side = 1;
  if (moveP < 1 || side != 1) return;
  state = cardstate::NORMAL;
  auto self = weak_from_this().lock();
  if (auto lvl = level.lock()) lvl->checkCards(1);
  if (!self || !cd) return;
  if (cd->id == kEventCardId)
    cardGameView().specialEvent(self);
  else if (cd->id == kAttackCardId)
    cardGameView().enemyGoalHit(self);
}

void TCard::_update_STATE_MOVE_SHOW() {
  if (_delayed()) return;
  advance(moveP, 0.05f);
  const float s = eased(moveP);
  rot = dRot + 360 * s;
  sx = sy = dsx = s;
  ca = dca = s;
  if (s == 1) state = cardstate::IDLE;
}

void TCard::_update_STATE_FLY_OUT() {
  if (_delayed()) return;
  advance(moveP, 0.01f);
  const float s = eased(moveP);
  rot = dRot + 1440 * moveP;
  _curveAt(s);
  sx = countXSCaleBYRot(static_cast<float>(wholePart(720.0 * s)), 0);
  if (moveP == 1 && sx == 1) {
    state = cardstate::IDLE;
    // Flown out of play at the end of the level: a level saved now no longer holds it.
    leaveFieldList(*this);
  }
}

void TCard::_update_STATE_SHUFFLE1() {
  if (_delayed()) return;
  advance(moveP, 0.01f);
  rot += 5 * frameDelta;
  _turnStep();
  _curveAt(moveP);
  if (moveP == 1 && sx == 1) shuffle2();
}

void TCard::_update_STATE_SHUFFLE3() {
  if (_delayed()) return;
  advance(moveP, 0.01f);
  rot = dRot + 1440 * moveP;
  _turnStep();
  _curveAt(moveP);
  if (moveP == 1 && sx == 1) {
    state = cardstate::IDLE;
    if (helpDeck) {
      leaveFieldList(*this);
      returnFaceToDeck(*this);
    }
  }
}

void TCard::_update_STATE_REZERWA() {
  // It keeps its width: sPer stays 0 for a field card.
  _spinningFlight(0.04f);
  sx = countXSCaleBYRot(720 * sPer, 0);
  if (moveP == 1 && sx == 1) {
    state = cardstate::IDLE;
    if (helpDeck) {
      // Its face goes back to the deck, so it is no reserve card either.
      leaveFieldList(*this);
      if (auto lvl = level.lock()) removeCard(lvl->listaRezerwowych, this);
      returnFaceToDeck(*this);
    }
  }
}

void TCard::_update_STATE_MOVE_BACK() {
  advance(moveP, 0.04f);
  if (startDim && endDim && dim) {
    dim->x = static_cast<float>(wholePart(startDim->x + (endDim->x - startDim->x) * moveP));
    dim->y = static_cast<float>(wholePart(startDim->y + (endDim->y - startDim->y) * moveP));
  }
  if (moveP < 1) return;
  auto self = weak_from_this().lock();
  if (auto list = whereTo.lock(); list && self) list->push_back(self);
  leaveList(cardGameView().backCards(), *this);
  // At rest before the cover test, so that the card covers what it lands on.
  state = cardstate::NORMAL;
  if (auto lvl = level.lock()) lvl->checkCards(0);
}

void TCard::_update_STATE_MOVE_BACK_TO_DECK() {
  if (_delayed()) return;
  advance(moveP, 0.05f);
  _curveAt(moveP);
  sx = countXSCaleBYRot(180 * moveP, 0);
  if (moveP < 1 || _endDone) return;
  _endDone = true;
  returnFaceToDeck(*this);
  leaveFieldList(*this);
}

void TCard::_update_STATE_MOVE_TO_DECK() {
  if (_delayed()) return;
  advance(moveP, 0.01f);
  _curveAt(moveP);
  rot = 360 * moveP;
  sx = countXSCaleBYRot(540 * moveP, 0);
  if (moveP < 1 || _endDone) return;
  _endDone = true;
  returnFaceToDeck(*this);
  leaveList(cardGameView().additionalCards(), *this);
}

void TCard::_update_STATE_FLYOFF() {
  advance(sPer, 0.05f);
  const float s = eased(sPer);
  rot = startK * (1 - s);
  sx = sy = 1 + 0.1f * s;
  rise(ca);
  if (sPer == 1) {
    state = cardstate::FLY_PREPARE;
    sPer = 0;
  }
}

void TCard::_update_STATE_FLY_PREPARE() {
  advance(sPer, 0.05f);
  const float s = eased(sPer);
  sx = sy = 1 + 0.1f * (1 - s);
  rise(ca);
  if (sPer == 1) {
    state = cardstate::FLY_TO_SPEC_CARDS;
    sPer = 0;
  }
}

void TCard::_update_STATE_FLY_TO_SPEC() {
  advance(sPer, 0.02f);
  const float s = eased(sPer);
  rot = 360 * s;
  _curveAt(s);
  if (dim) {
    dim->x = static_cast<float>(wholePart(dim->x));
    dim->y = static_cast<float>(wholePart(dim->y));
  }
  sx = countXSCaleBYRot(720 * sPer, 0);
  sy = 1;
  rise(ca);
  if (sPer == 1) {
    state = cardstate::HIDE_DOWN;
    sPer = 0;
  }
}

void TCard::_update_STATE_HIDE_DOWN() {
  advance(sPer, 0.05f);
  specOdl = (sSpecOdl - dSpecOdl) * (1 - eased(sPer));
  if (sPer == 1) {
    state = cardstate::IDLE;
    sPer = 0;
  }
}

void TCard::_update_STATE_PULL_UP() {
  CardGameView& view = cardGameView();
  view.setSpecCardStartData2(*this);
  if (view.specOver().get() != this && view.specClicked().get() != this) state = cardstate::PULL_DOWN;
  advance(sPer, 0.04f);
  specOdl = eased(sPer) * (dSpecOdl - sSpecOdl);
}

void TCard::_update_STATE_PULL_DOWN() {
  cardGameView().setSpecCardStartData2(*this);
  sPer -= 0.04f * frameDelta;
  if (sPer < kSnap) sPer = 0;
  specOdl = eased(sPer) * (dSpecOdl - sSpecOdl);
  if (sPer == 0) state = cardstate::IDLE;
}

void TCard::_updateState() {
  using Update = void (TCard::*)();
  struct Entry {
    std::string_view name;
    Update update;
  };
  // A card that takes itself out of its lists lives until its update is over.
  const auto keepAlive = weak_from_this().lock();
  static const Entry table[] = {
      {cardstate::ERASE, &TCard::_update_STATE_ERASE},
      {cardstate::ERASE_SPEC, &TCard::_update_STATE_ERASE_SPEC},
      {cardstate::ERASE_2, &TCard::_update_STATE_ERASE2},
      {cardstate::ERASE_3, &TCard::_update_STATE_ERASE3},
      {cardstate::ERASE_4, &TCard::_update_STATE_ERASE4},
      {cardstate::SHOW, &TCard::_update_STATE_SHOW},
      {cardstate::MOVE, &TCard::_update_STATE_MOVE},
      {cardstate::SHUFFLE1, &TCard::_update_STATE_SHUFFLE1},
      {cardstate::SHUFFLE3, &TCard::_update_STATE_SHUFFLE3},
      {cardstate::FLY_OFF, &TCard::_update_STATE_FLYOFF},
      {cardstate::FLY_PREPARE, &TCard::_update_STATE_FLY_PREPARE},
      {cardstate::FLY_TO_SPEC_CARDS, &TCard::_update_STATE_FLY_TO_SPEC},
      {cardstate::FLY_OUT, &TCard::_update_STATE_FLY_OUT},
      {cardstate::HIDE_DOWN, &TCard::_update_STATE_HIDE_DOWN},
      {cardstate::PULL_UP, &TCard::_update_STATE_PULL_UP},
      {cardstate::PULL_DOWN, &TCard::_update_STATE_PULL_DOWN},
      {cardstate::REZERWA, &TCard::_update_STATE_REZERWA},
      {cardstate::MOVE_SHOW, &TCard::_update_STATE_MOVE_SHOW},
      {cardstate::MOVE_BACK, &TCard::_update_STATE_MOVE_BACK},
      {cardstate::MOVE_BACK_TO_DECK, &TCard::_update_STATE_MOVE_BACK_TO_DECK},
      {cardstate::MOVE_TO_DECK, &TCard::_update_STATE_MOVE_TO_DECK},
      {cardstate::DESTROY, &TCard::_update_STATE_DESTROY},
  };
  for (const Entry& entry : table) {
    if (state == entry.name) {
      (this->*entry.update)();
      return;
    }
  }
}
