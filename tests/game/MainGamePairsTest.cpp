// Open pairs on show and the no-moves test that ends a level nobody can go on with.
#include "MainGameTestSupport.h"

namespace {

int faceOf(int suit, int rank) { return (suit - 1) * 13 + rank; }

using MainGamePairs = MainGameTest;

TEST_F(MainGamePairs, OpenPairsCountPlainFacesReserveAndCollection) {
  auto level = rowLevel({faceOf(1, 7), faceOf(2, 7), faceOf(3, 7), faceOf(1, 9), faceOf(2, 4)});
  EXPECT_EQ(game->countPaires(), 1);  // three sevens make one pair
  level->cards[2]->side = 0;
  level->cards[3]->spec = 1;  // a collectible lying on the field never pairs
  placeCard(level, faceOf(2, 9), 700, 400);
  EXPECT_EQ(game->countPaires(), 1);
  // A collected card of a rank on show does.
  auto collected = std::make_shared<TCard>();
  collected->cd = getCardData(faceOf(4, 4));
  collected->spec = 1;
  profile->specCards.push_back(collected);
  EXPECT_EQ(game->countPaires(), 2);
  // A reserve player pairs with a field card left over, one on a spot too, never with a card
  // already in the reserve.
  auto reserve = std::make_shared<TCard>();
  reserve->cd = getCardData(kReserveCardId);
  reserve->side = 1;
  level->listaRezerwowych.push_back(reserve);
  EXPECT_EQ(game->countPaires(), 3);  // with the 9 of hearts
  level->cards.back()->helpDeck = 1;
  EXPECT_EQ(game->countPaires(), 3);
  level->listaRezerwowych.push_back(level->cards.back());
  level->cards.pop_back();
  EXPECT_EQ(game->countPaires(), 2);
  game->_shuffle = 1;
  EXPECT_EQ(game->countPaires(), 0);
  game->_shuffle = 0;
  game->state = "WIN";
  EXPECT_EQ(game->countPaires(), 0);
}

TEST_F(MainGamePairs, NoMovesEndsTheLevelOnlyWhenTheDeckCannotHelp) {
  struct Case {
    std::vector<int> deck;
    int restores;
    bool spotSeven;
    bool ends;
  } cases[] = {
      {{faceOf(3, 7)}, 0, false, false},              // the deck holds a seven
      {{faceOf(3, 5), faceOf(4, 5)}, 0, false, false},  // two fives in the deck make a pair
      {{faceOf(3, 5)}, 0, false, true},                // nothing to match
      {{}, 0, true, true},                             // a seven on a spot, no restore
      {{}, 1, true, false},                            // a restore would bring it back
  };
  for (const Case& c : cases) {
    auto level = rowLevel({faceOf(1, 7), faceOf(2, 9)});
    for (int id : c.deck) level->deck.push_back(getCardData(id));
    if (c.spotSeven) placeCard(level, faceOf(4, 7), 600, 600)->helpDeck = 1;
    profile->CRestore = c.restores;
    int asked = 0;
    game->screens.decisionScreen = [&] {
      ++asked;
      return std::string("END");
    };
    game->allreadyWin = 0;
    game->state = "GAME";
    game->_GAME_update_checkDeck();
    EXPECT_EQ(asked, c.ends ? 1 : 0) << c.deck.size() << " " << c.restores << " " << c.spotSeven;
    EXPECT_EQ(game->state, c.ends ? "WIN" : "GAME");
  }
}

TEST_F(MainGamePairs, NoMovesWaitsWhileCardsAreOnTheirWay) {
  auto level = rowLevel({faceOf(1, 7), faceOf(2, 9)});
  game->state = "GAME";
  int asked = 0;
  game->screens.decisionScreen = [&] {
    ++asked;
    return std::string("SHUFFLE");
  };
  auto arriving = std::make_shared<TCard>();
  game->additionalCards->push_back(arriving);
  game->_GAME_update_checkDeck();
  game->additionalCards->clear();
  level->cards[0]->state = "SHOW";
  game->_GAME_update_checkDeck();
  level->cards[0]->state = "NORMAL";
  game->state = "EVENT";
  game->_GAME_update_checkDeck();
  EXPECT_EQ(asked, 0);
  game->state = "GAME";
  profile->CReshuffle = 0;
  game->_GAME_update_checkDeck();
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(game->state, "GAME");  // a reshuffle with none left does nothing
}

}  // namespace
