#pragma once
// A careful, greedy player for the card game, used to tell how hard a level is and to show that
// it can be cleared. Called once inside every frame of the card game's loop, it looks at the
// cards as they lie, and when nothing it needs is still moving it makes one move:
//   1. a pair with a face-up layout card: with a second layout card when there is one (the pair
//      that turns up the most cards first), else with a spot card, a reserve card or a collected
//      card of that rank;
//   2. while the deck lasts: a pair of spot, reserve or collected cards of a rank the layout no
//      longer needs, else a draw;
//   3. with the deck empty: any pair of those cards, then a reserve player sent to the layout card
//      whose leaving helps most, and last a click on the empty deck (a restore, or the end).
// Field, spot and reserve cards and the deck are clicked through the mouse, as a player would;
// a collected card is played by the call the fan's click makes.
#include <array>
#include <map>
#include <utility>

#include "game/CardList.h"

class TMainGame;
class TCard;

class LevelPlayer {
 public:
  explicit LevelPlayer(TMainGame& game) : game_(game) {}

  // Decides and makes this frame's move, when the game waits for one.
  void step();

  int pairs = 0;
  int deckClicks = 0;
  int reserveMoves = 0;
  int collectedPlayed = 0;
  // Set by the click on the empty deck with no restore left: the click that ends the level.
  bool endedOnTheDeck = false;

 private:
  struct Move;

  bool settled() const;
  Move choose();
  void perform(const Move& move);
  void click(const TCardPtr& card);

  // Layout cards that this card alone still keeps face down.
  int frees(const TCardPtr& card);
  // Layout cards lying on this one.
  int coveredBy(const TCardPtr& card);
  bool covers(const TCardPtr& lower, const TCardPtr& upper);
  void forgetCoverWhenMoved();

  TMainGame& game_;
  TCardPtr second_;  // the card to click after the one just picked
  int wait_ = 0;
  // The cover test's answers for pairs of layout cards as they lie, asked once.
  std::map<std::pair<const TCard*, const TCard*>, bool> cover_;
  // Where each layout card lay when its answers were asked: x, y and rotation.
  std::map<const TCard*, std::array<float, 3>> placeOf_;
};
