#pragma once
// What the cards and the levels need from the card-game screen and the current profile. The
// card game installs a view that forwards to them; until then the default view answers as if no
// game were running: no level, no lists, no hint, no collection.
#include <memory>

#include "game/CardList.h"
#include "gui/TDim.h"

class TLevel;
class TTeam;

class CardGameView {
 public:
  virtual ~CardGameView() = default;

  // The card-game screen.
  // The level being played.
  virtual std::shared_ptr<TLevel> level() { return nullptr; }
  // Cards leaving the field, cards put back by undo, cards flying into the deck; nullptr: none.
  virtual TCardList* erasedCards() { return nullptr; }
  virtual TCardList* backCards() { return nullptr; }
  virtual TCardList* additionalCards() { return nullptr; }
  // Whether the card is half of the hint pair on show.
  virtual bool isHintCard(const TCard* /*card*/) { return false; }
  // The collected card under the mouse and the one selected.
  virtual TCardPtr specOver() { return nullptr; }
  virtual TCardPtr specClicked() { return nullptr; }
  // Clears the hint and restarts its timer.
  virtual void prepareHint() {}
  // A collectible card turned face up on the field.
  virtual void clickSpecCard(const TCardPtr& /*card*/) {}
  // An event card and an opponent-attack card arrived on their spot.
  virtual void specialEvent(const TCardPtr& /*card*/) {}
  virtual void enemyGoalHit(const TCardPtr& /*card*/) {}
  // A level starts: pass and its target 0, no run of pairs, no sequence card.
  virtual void resetPass() {}

  // The current profile's collection of cards and its fan.
  virtual TCardList* specCards() { return nullptr; }
  // Adds the card to the collection and gives its place in the fan; nullptr when a card of its
  // rank value is held (nothing changes then).
  virtual TDimPtr getSpecCardFlyPosition(const TCardPtr& /*card*/) { return nullptr; }
  virtual void countSpecCardsRotation() {}
  virtual void sortSpecCards() {}
  // The card's place in the fan for its current angle and lift.
  virtual TDimPtr countSpecCardPos(TCard& /*card*/) { return nullptr; }
  // Start and target of the lift of a fan card pulled up or down.
  virtual void setSpecCardStartData2(TCard& card);

  // The opponent team's range of attack cards added to the deck when a level starts.
  virtual void attackCardsRange(const TTeam* /*team*/, int& min, int& max) { min = max = 0; }
};

CardGameView& cardGameView();
// Installs a view; nullptr puts the default one back.
void setCardGameView(std::shared_ptr<CardGameView> view);
