// Starting the card animations: where the card comes from and goes to, and the list changes
// that go with the start.
#include <cmath>

#include "audio/TGlobalSnd.h"
#include "frame/globals.h"
#include "game/CardGameView.h"
#include "game/CardMath.h"
#include "game/TCard.h"
#include "game/TCardStates.h"
#include "game/TLevel.h"
#include "platform/Clock.h"
#include "platform/Shell.h"

namespace {
TDimPtr wholeDim(const TDim& d) { return createSimpleDim(wholePart(d.x), wholePart(d.y)); }
}  // namespace

void TCard::_begin(std::string_view name) {
  state = name;
  _endDone = false;
}

// Without a target the curve ends where it starts. The control point and the time are left to the
// caller.
void TCard::_startCurve(const TDimPtr& target) {
  if (!dim) dim = createSimpleDim(0, 0);
  startDim = wholeDim(*dim);
  endDim = wholeDim(target ? *target : *dim);
  moveP = 0;
}

// The control point is one of the two free corners of the box around start and end, picked at
// random: from (100, 300) to (500, 50) it is (100, 50) or (500, 300).
void TCard::_cornerControl() {
  if (pf::randInt(0, 1) == 0)
    mDim = createSimpleDim(wholePart(startDim->x), wholePart(endDim->y));
  else
    mDim = createSimpleDim(wholePart(endDim->x), wholePart(startDim->y));
}

// A hump 100 pixels above the start.
void TCard::_hopControl() {
  mDim = createSimpleDim(wholePart(dim->x + std::fabs(endDim->x - dim->x) / 2), wholePart(dim->y - 100));
}

// Covers the shorter axis first: from (100, 600) to (700, 500) the control point is (100, 500), so
// the card leaves upwards and then swings right.
void TCard::_axisControl() {
  if (std::fabs(endDim->x - startDim->x) > std::fabs(endDim->y - startDim->y))
    mDim = createSimpleDim(wholePart(startDim->x), wholePart(endDim->y));
  else
    mDim = createSimpleDim(wholePart(endDim->x), wholePart(startDim->y));
}

// y grows downwards, so 225 degrees is up and to the left: at distance 400 both offsets are about
// -283.
TDimPtr TCard::_away(double degrees, double distance) const {
  const double x = dim ? dim->x : 0, y = dim ? dim->y : 0;
  return createSimpleDim(wholePart(x + cosDeg(degrees) * distance), wholePart(y + sinDeg(degrees) * distance));
}

// A card on its way out leaves the collection (which is laid out again) or the field, and joins
// the removed cards.
void TCard::_leaveAfterErase() {
  CardGameView& view = cardGameView();
  TCardList* collection = view.specCards();
  if (spec && collection && containsCard(*collection, this)) {
    removeCard(*collection, this);
    view.countSpecCardsRotation();
  } else if (auto lvl = level.lock()) {
    removeCard(lvl->cards, this);
  }
  if (TCardList* erased = view.erasedCards())
    if (auto self = weak_from_this().lock()) erased->push_back(self);
}

void TCard::_flyToFan() {
  if (!dim) dim = createSimpleDim(0, 0);
  startDim = wholeDim(*dim);
  endDim = wholeDim(scDim ? *scDim : *dim);
  _axisControl();
  sPer = 0;
  // FLY_OFF unwinds startK to 0, so full turns gathered earlier are taken out first.
  rot = static_cast<float>(wrapDegrees(rot));
  startK = rot;
  pickedUp = 1;
}

void TCard::shuffle(int d, const TDimPtr& target) {
  if (!dim) dim = createSimpleDim(0, 0);
  TDimPtr place = target;
  if (helpDeck) place = createDim(-200, -200, 0, -1);
  // With more cards than layout places a card keeps its own place.
  if (!place) place = createDim(wholePart(dim->x), wholePart(dim->y), wholePart(rot), numer);
  numer = wholePart(place->h);
  dRot = place->w;
  _startCurve(createSimpleDim(-400, wholePart(dim->y) + pf::randInt(-50, 50)));
  _cornerControl();
  dimPam = place;
  time = pf::clockIn(d);
  _begin(cardstate::SHUFFLE1);
}

void TCard::flyOut(int d) {
  dRot = rot;
  _startCurve(createSimpleDim(-200, -200));
  _cornerControl();
  time = pf::clockIn(d);
  _begin(cardstate::FLY_OUT);
}

void TCard::shuffle2() { _begin(cardstate::SHUFFLE2); }

void TCard::shuffle3(int d) {
  _startCurve(dimPam);
  _cornerControl();
  time = pf::clockIn(d);
  _begin(cardstate::SHUFFLE3);
}

// To the target, or 400 pixels away in the direction of the card's quarter (a collectible card
// with the rule always at 225 degrees).
void TCard::_startFlightAway(const TDimPtr& target, int d, bool collectibleRule, std::string_view name) {
  dRot = rot;
  if (!dim) dim = createSimpleDim(0, 0);
  _startCurve(target ? target : _away(collectibleRule && spec ? 225 : randRotFromPosition(), 400));
  _cornerControl();
  time = pf::clockIn(d);
  _begin(name);
}

void TCard::erase(const TDimPtr& target, int d) {
  _startFlightAway(target, d, true, cardstate::ERASE);
  // The lists may hold the last owners of the card, and level is still read after it has left
  // them.
  const auto keepAlive = weak_from_this().lock();
  _leaveAfterErase();
  if (auto lvl = level.lock()) lvl->checkCards(0);
}

void TCard::eraseSpec() {
  dRot = rot;
  if (!dim) dim = createSimpleDim(0, 0);
  // Twice the distance of erase, but ERASE_SPEC advances by 0.01 instead of 0.02, so the pace is
  // much the same.
  _startCurve(_away(randRotFromPosition(), 800));
  _cornerControl();
  time = pf::millisecs();
  _begin(cardstate::ERASE_SPEC);
  const auto keepAlive = weak_from_this().lock();
  _leaveAfterErase();
  if (auto lvl = level.lock()) lvl->checkCards(0);
}

void TCard::eraseDefinitly(int d) {
  if (state == cardstate::ERASE) {
    _begin(cardstate::ERASE_3);
    return;
  }
  time = pf::clockIn(d);
  moveP = 0;
  _begin(cardstate::ERASE_2);
}

// The card stays in the field's list during the flight; ERASE_4 removes it on arrival.
void TCard::eraseDefinitly2(const TDimPtr& target, int d) {
  _startFlightAway(target, d, false, cardstate::ERASE_4);
  if (auto lvl = level.lock()) lvl->checkCards(0);
}

void TCard::destroyMe(const TDimPtr& target, int d) {
  _startFlightAway(target, d, true, cardstate::DESTROY);
  const auto keepAlive = weak_from_this().lock();
  _leaveAfterErase();
}

void TCard::moveBackSpec(const TDimPtr&) {
  if (auto self = weak_from_this().lock()) cardGameView().getSpecCardFlyPosition(self);
  _flyToFan();
  _begin(cardstate::FLY_TO_SPEC_CARDS);
}

void TCard::moveBack(const TDimPtr& target) {
  if (spec) {
    moveBackSpec(target);
    return;
  }
  _startCurve(target);
  // The aliasing pointer shares ownership of the level, so the weak whereTo expires together with
  // the level that holds the list.
  if (auto lvl = level.lock()) whereTo = std::shared_ptr<TCardList>(lvl, &lvl->cards);
  _begin(cardstate::MOVE_BACK);
}

void TCard::moveToDeck(const TDimPtr& target, int d) {
  _startCurve(target);
  _hopControl();
  time = pf::clockIn(d);
  _begin(cardstate::MOVE_BACK_TO_DECK);
}

void TCard::moveToDeck2(const TDimPtr& target, int d) {
  _startCurve(target);
  _hopControl();
  time = pf::clockIn(d);
  _begin(cardstate::MOVE_TO_DECK);
}

void TCard::setWildCardOnPosition() {
  TDimPtr place = cardGameView().countSpecCardPos(*this);
  if (!place) return;
  dim = wholeDim(*place);
  pf::messageBox("CARD : " + std::to_string(wholePart(dim->x)) + ", " + std::to_string(wholePart(dim->y)));
}

// Returns 0 when the card sets off for the fan, and 1 when there is no place for it and it flies
// away instead.
int TCard::pickUp() {
  auto self = weak_from_this().lock();
  TDimPtr place = self ? cardGameView().getSpecCardFlyPosition(self) : nullptr;
  if (!place) {
    eraseSpec();
    return 1;
  }
  if (!scDim) scDim = place;
  _flyToFan();
  if (globalSnd) globalSnd->playMySound("spec-card-find");
  _begin(cardstate::FLY_OFF);
  return 0;
}

void TCard::showUp() { _begin(cardstate::SHOW); }

void TCard::showOnBegining(int d) {
  sx = sy = dsx = 0;
  ca = dca = 0;
  dRot = rot;
  moveP = 0;
  time = pf::clockIn(d);
  _begin(cardstate::MOVE_SHOW);
}

// Without a reserve card, or one with a place, the card spins where it is.
void TCard::rezerwa(const TCardPtr& reserveCard) {
  _startCurve(reserveCard && reserveCard->dim ? reserveCard->dim : dim);
  _cornerControl();
  dRot = rot;
  _begin(cardstate::REZERWA);
  if (auto lvl = level.lock()) lvl->checkCards(0);
}

void TCard::moveToSpot(const TDimPtr& spot) {
  _startCurve(spot);
  _hopControl();
  time = pf::millisecs();
  _begin(cardstate::MOVE);
}
