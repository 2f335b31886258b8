// The picked card: a card that turns face down or leaves play while it is picked is let go, so it
// can never be paired from under other cards.
#include "RulesTestSupport.h"

namespace {

using rules_test::faceOf;
using PickedCardTest = rules_test::RulesTest;

TEST_F(PickedCardTest, APickedCardThatIsCoveredOrDealtAnewIsLetGo) {
  struct Case {
    const char* name;
    // Picks x, then moves the cards; false when they never came to rest.
    std::function<bool(TLevel&, const TCardPtr& x)> move;
  } cases[] = {
      {"an undone pair lands on it",
       [this](TLevel& l, const TCardPtr& x) {
         // The first seven lies on x: pairing the sevens uncovers x, the undo covers it again.
         l.checkCards(1);
         EXPECT_EQ(x->side, 0);
         game->clickCard(l.cards[2]);
         game->clickCard(l.cards[3]);
         if (!settle() || x->side != 1) return false;
         game->clickCard(x);
         EXPECT_EQ(game->picked, x);
         profile->CUndo = 1;
         game->cofnij();
         return settle();
       }},
      {"a reshuffle",
       [this](TLevel& l, const TCardPtr& x) {
         // Only the fives are dealt anew, to two places one over the other.
         l.cards.resize(2);
         l.checkCards(1);
         l.allCards = {createDim(500, 400, 0, 1), createDim(512, 410, 0, 2)};
         game->clickCard(x);
         EXPECT_EQ(game->picked, x);
         profile->CReshuffle = 1;
         game->shuffle();
         return settle(600);
       }},
  };
  for (const Case& c : cases) {
    int faceDown = 0;
    for (unsigned seed = 1; seed <= 8; ++seed) {
      pf::seedRandom(seed);
      // x, a five; y, its partner, far away; a pair of sevens, the first lying on x.
      auto level = playing({faceOf(1, 5), faceOf(2, 5)});
      const TCardPtr x = level->cards[0], y = level->cards[1];
      game->picked = nullptr;
      y->dim = createSimpleDim(800, 200);
      placeCard(level, faceOf(1, 7), x->dim->x + 12, x->dim->y + 10);
      placeCard(level, faceOf(2, 7), 800, 420);
      ASSERT_TRUE(c.move(*level, x)) << c.name;
      EXPECT_FALSE(game->picked) << c.name << ", seed " << seed;
      if (x->side != 0) continue;
      ++faceDown;
      game->clickCard(y);
      EXPECT_EQ(game->picked, y) << c.name << ": no pair with a card lying face down";
      EXPECT_TRUE(game->erasedCards->empty()) << c.name;
      EXPECT_TRUE(containsCard(level->cards, x.get())) << c.name;
    }
    EXPECT_GT(faceDown, 0) << c.name << ": the picked card never ended face down";
  }
}

}  // namespace
