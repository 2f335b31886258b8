// The deck: draws onto the spots, the restore, the cards events send into the deck or away, a new
// collected card, and the reshuffle.
#include <set>

#include "RulesTestSupport.h"

namespace {

using rules_test::faceOf;
using DeckTest = rules_test::RulesTest;

TEST_F(DeckTest, FifthDrawWithoutAPairCommentsAndADrawWhileOneFliesIsDropped) {
  auto level = playing({faceOf(1, 7), faceOf(2, 7), faceOf(1, 2), faceOf(2, 4)});
  for (int i = 0; i < 7; ++i) level->deck.push_back(getCardData(faceOf(3, 5 + i)));
  const std::vector<int> counts = {1, 2, 3, 4, 0, 1};
  for (size_t i = 0; i < counts.size(); ++i) {
    game->giveDeckCard();
    game->giveDeckCard();  // the first card is still on its way to its spot
    EXPECT_EQ(game->deckCount, counts[i]) << "draw " << i + 1;
    frames(25);
  }
  EXPECT_EQ(level->deck.size(), 1u);
  EXPECT_EQ(snd->count("comment:too-much-deck"), 1);
  EXPECT_EQ(game->zapis.size(), 6u);
  // The spots take turns: three cards on each.
  int first = 0;
  for (const TCardPtr& c : level->cards)
    if (c->helpDeck && dimDistance(*c->dim, *level->spot[0]) < 3) ++first;
  EXPECT_EQ(first, 3);
  game->clickCard(level->cards[0]);
  game->clickCard(level->cards[1]);
  EXPECT_EQ(game->deckCount, 0);
}

TEST_F(DeckTest, EmptyDeckRestoresTheSpotCardsStillInPlayThenEndsTheLevel) {
  auto level = playing({faceOf(1, 7), faceOf(2, 9)});
  spotCard(level, faceOf(3, 3));
  spotCard(level, faceOf(3, 4));
  TCardPtr leaving = spotCard(level, faceOf(3, 6));
  leaving->eraseDefinitly2(createSimpleDim(100, -250), 0);  // an event sends it away
  profile->CRestore = 1;
  game->giveDeckCard();
  EXPECT_EQ(profile->CRestore, 0);
  EXPECT_EQ(snd->count("comment:restore"), 1);
  ASSERT_EQ(level->deck.size(), 2u);
  EXPECT_EQ(level->deck[0]->id, faceOf(3, 3));
  EXPECT_EQ(level->deck[1]->id, faceOf(3, 4));
  EXPECT_TRUE(containsCard(level->cards, leaving.get()));
  frames(60);
  EXPECT_FALSE(containsCard(level->cards, leaving.get()));
  EXPECT_EQ(level->deck.size(), 2u);  // the card flown off is not brought back
  // Drawn out again; with no restore left the empty deck ends the level.
  for (int i = 0; i < 2; ++i) {
    game->giveDeckCard();
    frames(25);
  }
  game->giveDeckCard();
  EXPECT_EQ(game->state, "WIN");
  EXPECT_EQ(snd->countPrefix("bad"), 1);
  EXPECT_EQ(snd->count("win-level"), 1);
}

TEST_F(DeckTest, ExtraDeckCardsFlyInOneAfterAnotherAndJoinTheDeck) {
  auto level = playing({faceOf(1, 7), faceOf(2, 7)});
  level->deck.push_back(getCardData(faceOf(1, 2)));
  game->addDeckCards(3);
  ASSERT_EQ(game->additionalCards->size(), 3u);
  std::vector<TCardPtr> flying = *game->additionalCards;
  for (const TCardPtr& c : flying) {
    ASSERT_TRUE(c->cd);
    EXPECT_GE(c->cd->id, 1);
    EXPECT_LE(c->cd->id, 52);
    EXPECT_EQ(c->side, 0);
    EXPECT_EQ(c->state, "MOVE-TO-DECK");
  }
  EXPECT_LT(flying[0]->time, flying[1]->time);
  EXPECT_EQ(flying[1]->time - flying[0]->time, 250);
  EXPECT_EQ(game->nothingIsHappening(), 0);
  for (int i = 0; i < 200 && !game->additionalCards->empty(); ++i) frames(1);
  EXPECT_TRUE(game->additionalCards->empty());
  ASSERT_EQ(level->deck.size(), 4u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(level->deck[1 + i], flying[i]->cd);
  // Face data without the faces of a pack gives no card at all.
  cardsDataList.clear();
  game->addDeckCards(5);
  EXPECT_TRUE(game->additionalCards->empty());
}

TEST_F(DeckTest, ErasedFieldCardsAreDrawnWithoutReplacementAmongTheEligible) {
  auto level = playing({faceOf(1, 2), faceOf(1, 3), faceOf(1, 4), faceOf(1, 5), faceOf(1, 6), faceOf(1, 8),
                        kLockCardId, faceOf(1, 9)});
  level->cards[1]->spec = 1;    // a collectible
  level->cards[2]->bonusC = 2;  // a power-up mark
  level->cards[3]->helpDeck = 1;
  level->cards[4]->eraseDefinitly2(createSimpleDim(0, -250), 0);  // already leaving
  level->cards[4]->time += 100000;
  const std::set<TCard*> eligible = {level->cards[0].get(), level->cards[5].get(), level->cards[7].get()};
  game->picked = level->cards[5];
  game->eraseCards(10);  // more than there are
  std::set<TCard*> sent;
  std::set<int> delays;
  for (const TCardPtr& c : level->cards) {
    if (c == level->cards[4]) continue;
    if (c->state == "ERASE-4") {
      sent.insert(c.get());
      delays.insert(c->time);
    }
  }
  EXPECT_EQ(sent, eligible);
  EXPECT_EQ(delays.size(), 3u);  // 0, 200 and 400 ms: each card once
  EXPECT_FALSE(game->picked);
  // Nothing eligible is left: the next erasure sends nothing and ends.
  game->eraseCards(2);
  int leaving = 0;
  for (const TCardPtr& c : level->cards) leaving += c->state == "ERASE-4";
  EXPECT_EQ(leaving, 4);
  frames(100);
  for (TCard* c : eligible) EXPECT_FALSE(containsCard(level->cards, c));
}

TEST_F(DeckTest, ErasedDeckCardsLeaveFromTheTopTopCardFirst) {
  auto level = playing({faceOf(1, 7), faceOf(2, 7)});
  for (int r = 2; r <= 6; ++r) level->deck.push_back(getCardData(faceOf(4, r)));
  game->eraseDeckCards(3);
  ASSERT_EQ(level->deck.size(), 2u);
  EXPECT_EQ(level->deck.back()->id, faceOf(4, 3));
  std::map<int, int> timeOfRank;
  for (const TCardPtr& c : level->cards) {
    if (!c->helpDeck) continue;
    EXPECT_EQ(c->state, "ERASE-4");
    timeOfRank[c->cd->seqN] = c->time;
  }
  ASSERT_EQ(timeOfRank.size(), 3u);
  EXPECT_EQ(timeOfRank[4] - timeOfRank[5], 400);
  EXPECT_EQ(timeOfRank[5] - timeOfRank[6], 400);
  game->eraseDeckCards(4);  // only two are left
  EXPECT_TRUE(level->deck.empty());
  frames(200);
  for (const TCardPtr& c : level->cards) EXPECT_FALSE(c->helpDeck);
}

TEST_F(DeckTest, NewCollectedCardTakesAFreeRankAndAFullCollectionTakesNone) {
  playing({faceOf(1, 7), faceOf(2, 7)});
  for (int r = 1; r <= 13; ++r)
    if (r != 9) collected(faceOf(2, r));
  game->giveNewRandomSpecCard();
  ASSERT_EQ(profile->specCards.size(), 13u);
  ASSERT_TRUE(profile->getSpecCard(9));
  EXPECT_EQ(profile->getSpecCard(9)->cd->id, faceOf(1, 9));  // from the first thirteen faces
  EXPECT_FALSE(containsCard(game->level->cards, profile->getSpecCard(9).get()));
  game->giveNewRandomSpecCard();
  EXPECT_EQ(profile->specCards.size(), 13u);
  // Face data of fewer than thirteen faces whose ranks are all held: no card, and no endless draw.
  removeCard(profile->specCards, profile->getSpecCard(14).get());  // the ace
  TCardDataList few;
  for (int r = 2; r <= 6; ++r) few.push_back(getCardData(faceOf(3, r)));
  cardsDataList = few;
  EXPECT_FALSE(game->getRandomSpecCard());
  game->giveNewRandomSpecCard();
  EXPECT_EQ(profile->specCards.size(), 12u);
}

TEST_F(DeckTest, ReshuffleDealsEachPlaceOnceAndCardsBeyondThemKeepTheirOwn) {
  auto level = playing({faceOf(1, 2), faceOf(1, 3), faceOf(1, 4), faceOf(1, 5), faceOf(1, 6)});
  const TCardPtr leaving = level->cards[4];
  leaving->eraseDefinitly2(createSimpleDim(0, -250), 0);
  for (int i = 0; i < 3; ++i) level->allCards.push_back(createDim(200 + 150 * i, 420, 10 * i, 100 + i));
  spotCard(level, faceOf(2, 8));
  level->deck = {getCardData(faceOf(2, 10)), getCardData(faceOf(2, 11))};
  game->zapis.push_back(std::make_shared<TZdarzenie>());
  profile->CReshuffle = 1;
  game->backCards->push_back(level->cards[0]);
  game->shuffle();  // a card still flying back from an undo holds the reshuffle
  EXPECT_EQ(profile->CReshuffle, 1);
  game->backCards->clear();
  game->shuffle();
  EXPECT_EQ(profile->CReshuffle, 0);
  EXPECT_TRUE(game->zapis.empty());
  EXPECT_TRUE(level->deck.empty());
  EXPECT_EQ(game->_shuffle, 1);
  EXPECT_EQ(game->countPaires(), 0);
  ASSERT_TRUE(settle(600));
  EXPECT_FALSE(containsCard(level->cards, leaving.get()));
  EXPECT_EQ(level->deck.size(), 3u);  // the spot card and the two deck cards
  std::set<std::pair<int, int>> places;
  int atOwnPlace = 0;
  for (const TCardPtr& c : level->cards) {
    ASSERT_FALSE(c->helpDeck);
    const std::pair<int, int> at(wholePart(c->dim->x), wholePart(c->dim->y));
    if (at.second == 420) {
      places.insert(at);
    } else {
      ++atOwnPlace;
    }
  }
  EXPECT_EQ(places.size(), 3u);
  EXPECT_EQ(atOwnPlace, 1);
  // The field is in the order of the places.
  for (size_t i = 1; i < level->cards.size(); ++i) EXPECT_LE(level->cards[i - 1]->numer, level->cards[i]->numer);
  game->shuffle();  // none left
  EXPECT_EQ(game->_shuffle, 0);
}

}  // namespace
