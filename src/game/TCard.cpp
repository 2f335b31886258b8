/*
 * Keeps a card's bookkeeping: its sub-cards, its state name, the yes-or-no answers derived from
 * them, and copying. The state is plain text, so the tests compare names or a name's beginning. A
 * card shares ownership of its sub-cards but holds its level weakly, so the level has to be locked
 * before its card list can be read.
 */
#include "game/TCard.h"

#include "datafile/TDaxGroup.h"
#include "game/CardGameView.h"
#include "game/CardMath.h"
#include "game/TCardStates.h"
#include "game/TLevel.h"

// A new card has a position from the start, outside the screen's top left corner.
TCard::TCard() : dim(createSimpleDim(-250, -250)) {}

std::string TCard::getStateString() {
  std::string text = daxFloatText(dim ? dim->x : 0) + " " + daxFloatText(dim ? dim->y : 0) + " " +
                     std::to_string(cd ? cd->id : 0) + " " + daxFloatText(rot) + " " + daxFloatText(sx) + " " +
                     daxFloatText(sy) + "|";
  for (const auto& card : subCards)
    if (card && card.get() != this) text += card->getStateString();
  return text;
}

void TCard::giveSubCards(const TCardList& list) {
  // Appends without clearing, so giving the same list twice stores its cards twice.
  for (const auto& card : list)
    if (card && card.get() != this) subCards.push_back(card);
}

int TCard::inWildCards() {
  const TCardList* collection = cardGameView().specCards();
  return collection && containsCard(*collection, this) ? 1 : 0;
}

int TCard::isPair() { return cardGameView().isHintCard(this) ? 1 : 0; }

int TCard::isMoving() { return state == cardstate::MOVE ? 1 : 0; }

void TCard::setCardData(const TCardDataPtr& face) { cd = face; }

TCardPtr TCard::removeLastSubCard() {
  if (subCards.empty()) return nullptr;
  // The copy keeps the card alive once pop_back has dropped the list's pointer.
  TCardPtr last = subCards.back();
  subCards.pop_back();
  return last;
}

int TCard::manyCards() { return subCards.empty() ? 0 : 1; }

// Every card has its own line list, so a card turns itself and the cards of its line.
void TCard::rotate(int degrees) {
  // The sum is not wrapped: 350 turned by 20 is stored as 370. Sub-cards of sub-cards are not
  // turned.
  rot += static_cast<float>(degrees);
  for (const auto& card : subCards)
    if (card && card.get() != this) card->rot += static_cast<float>(degrees);
}

int TCard::Obstructed() {
  // Other cards get 0 without a test. For a lock card, flag 1 makes check set the side directly
  // instead of starting showUp.
  if (!_isLock()) return 0;
  auto lvl = level.lock();
  return lvl ? check(lvl->cards, 1) : 0;
}

void TCard::countLastDim() {
  // Falls back to this card when there are no sub-cards or the last entry is null.
  const TCard* last = subCards.empty() || !subCards.back() ? this : subCards.back().get();
  const TDimPtr& at = last->dim;
  lastDim = createSimpleDim(at ? wholePart(at->x) : 0, at ? wholePart(at->y) : 0);
}

int TCard::countCards() { return 1 + static_cast<int>(subCards.size()); }

int TCard::isFlying() { return state.compare(0, 3, "FLY") == 0 ? 1 : 0; }

int TCard::isSpecFree() {
  return state == cardstate::NORMAL || state == cardstate::PULL_UP || state == cardstate::PULL_DOWN ||
                 state == cardstate::IDLE
             ? 1
             : 0;
}

int TCard::isCardErased() { return moveP == 1.0f && state == cardstate::LIE ? 1 : 0; }

void TCard::setState(const std::string& name) {
  // Assigning state directly would leave _endDone set by an earlier state and hold back the new
  // state's end action.
  state = name;
  _endDone = false;
}

int TCard::_isLock() const { return cd && cd->id == kLockCardId ? 1 : 0; }

namespace {
TDimPtr wholeCopy(const TDimPtr& d) {
  return d ? createDim(wholePart(d->x), wholePart(d->y), wholePart(d->w), wholePart(d->h)) : nullptr;
}
}  // namespace

// The face and card back are shared with the source, while the positions are new objects, so
// moving the copy leaves the source in place. Sub-cards and the targets of a running move are not
// carried over.
TCardPtr cloneCard(const TCardPtr& card) {
  if (!card) return nullptr;
  auto copy = std::make_shared<TCard>();
  copy->_parent = card->_parent;
  copy->level = card->level;
  copy->cd = card->cd;
  copy->numer = card->numer;
  copy->rot = card->rot;
  copy->dRot = card->dRot;
  copy->revers = card->revers;
  copy->side = card->side;
  copy->spec = card->spec;
  copy->helpDeck = card->helpDeck;
  copy->bonusC = card->bonusC;
  copy->moveP = card->moveP;
  copy->alpha = card->alpha;
  copy->_p = card->_p;
  copy->ca = card->ca;
  copy->dca = card->dca;
  copy->state = card->state;
  copy->time = card->time;
  copy->dim = card->dim ? wholeCopy(card->dim) : createSimpleDim(0, 0);
  // Full size, even when the source is caught half-way through turning over.
  copy->sx = copy->sy = copy->dsx = 1;
  copy->copyOf = card;
  if (card->spec) {
    copy->scDim = wholeCopy(card->scDim);
    copy->scSpace = card->scSpace;
    copy->scK = card->scK;
    copy->dscK = card->dscK;
    copy->sPer = card->sPer;
    copy->startK = card->startK;
    copy->rememberK = card->rememberK;
    copy->specOdl = card->specOdl;
    copy->dSpecOdl = card->dSpecOdl;
    copy->pickedUp = card->pickedUp;
  }
  return copy;
}
