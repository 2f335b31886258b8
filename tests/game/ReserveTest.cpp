// The reserve player: which clicks send which card to the reserve, what leaves the reserve again,
// and the end of a level whatever the reserve still holds.
#include "RulesTestSupport.h"

namespace {

using rules_test::faceOf;
using ReserveTest = rules_test::RulesTest;

TEST_F(ReserveTest, ClickOrdersSendOnlyAFieldCardAndUseUpTheReservePlayer) {
  // The values double as indexes into cards[] below, so both must keep the same order: kSpot is 4
  // and cards[4] is the spot card.
  enum Pick { kPlain, kReserve, kOtherReserve, kInReserve, kSpot, kCollected };
  struct Case {
    const char* name;
    Pick first, second;
    bool sent;
  } cases[] = {
      {"plain then reserve player", kPlain, kReserve, true},
      {"reserve player then plain", kReserve, kPlain, true},
      {"two reserve players", kReserve, kOtherReserve, false},
      {"a card already in the reserve", kInReserve, kReserve, false},
      {"reserve player then a card on a spot", kReserve, kSpot, true},
      {"a collected card then a reserve player", kCollected, kReserve, false},
  };
  for (const Case& c : cases) {
    // collected() adds to the profile, which outlives a row's level, so each row starts by
    // emptying the collection.
    profile->specCards.clear();
    auto level = playing({faceOf(1, 7), faceOf(2, 9)});
    const TCardPtr reserve = reserveCard(level, kReserveCardId, 60, 600);
    const TCardPtr otherReserve = reserveCard(level, kReserveCardId, 60, 700);
    const TCardPtr inReserve = reserveCard(level, faceOf(3, 4), 160, 600);
    const TCardPtr spot = spotCard(level, faceOf(4, 5));
    const TCardPtr fan = collected(faceOf(3, 12));
    // The pointers are taken before the clicks, because a card that is sent leaves level->cards
    // and index 0 would then name another card.
    const TCardPtr cards[] = {level->cards[0], reserve, otherReserve, inReserve, spot, fan};
    // A pick left over from the row before could otherwise count as the first half of this row's
    // click order.
    game->picked = nullptr;
    game->specClicked = nullptr;
    if (c.first == kCollected) {
      game->clickSpecCardUse(fan);
    } else {
      game->clickCard(cards[c.first]);
    }
    game->clickCard(cards[c.second]);
    // Either click order gives the same two roles. With two reserve players the first one clicked
    // counts as the player and the second takes the plain card's role.
    const TCardPtr plain = c.first == kReserve ? cards[c.second] : cards[c.first];
    const TCardPtr player = c.first == kReserve ? cards[c.first] : cards[c.second];
    if (c.sent) {
      // No frame has run yet, so these checks pin down that the lists change at the second click
      // and not when the flight ends.
      EXPECT_EQ(plain->state, "REZERWA") << c.name;
      EXPECT_TRUE(containsCard(level->listaRezerwowych, plain.get())) << c.name;
      EXPECT_FALSE(containsCard(level->cards, plain.get())) << c.name;
      EXPECT_FALSE(containsCard(level->listaRezerwowych, player.get())) << c.name;
      EXPECT_EQ(player->state, "ERASE-4") << c.name;
      EXPECT_FALSE(game->picked) << c.name;
    } else {
      // Three is what the setup put there: two reserve players and the four. A refused click must
      // neither add nor remove one.
      EXPECT_EQ(level->listaRezerwowych.size(), 3u) << c.name;
      EXPECT_TRUE(reserve->state.empty()) << c.name;
      EXPECT_TRUE(otherReserve->state.empty()) << c.name;
    }
    if (c.first == kCollected) {
      EXPECT_EQ(game->picked, reserve) << "treated as a normal pick";
    }
    // The reserve player flies off and is gone for good.
    frames(60);
    EXPECT_EQ(containsCard(level->cards, player.get()) || containsCard(level->listaRezerwowych, player.get()),
              !c.sent)
        << c.name;
  }
}

TEST_F(ReserveTest, ACardFromASpotGoesBackOnTopOfTheDeckAndLeavesTheReserve) {
  auto level = playing({faceOf(1, 7), faceOf(2, 7)});
  const TCardPtr reserve = reserveCard(level, kReserveCardId);
  const TCardPtr spot = spotCard(level, faceOf(4, 5));
  // With exactly one known card in the deck, a size of 2 and the face at back() show both the
  // return and its place on top.
  level->deck = {getCardData(faceOf(1, 2))};
  game->clickCard(reserve);
  game->clickCard(spot);
  frames(40);
  EXPECT_FALSE(containsCard(level->listaRezerwowych, spot.get()));
  EXPECT_FALSE(containsCard(level->cards, spot.get()));
  ASSERT_EQ(level->deck.size(), 2u);
  EXPECT_EQ(level->deck.back()->id, faceOf(4, 5));
}

TEST_F(ReserveTest, AUsedReservePlayerIsGoneAtOnceAndACardSentToTheReserveLeavesTheLayoutCount) {
  auto level = playing({faceOf(1, 7), faceOf(2, 7), faceOf(3, 9), faceOf(1, 4), faceOf(3, 4)});
  const TCardPtr reserve = reserveCard(level, kReserveCardId);
  profile->levelId = 3;
  EXPECT_EQ(game->getLevelTime(), "30:00");
  EXPECT_EQ(level->countOnlyPlayableCards(), 5);
  game->clickCard(reserve);
  game->clickCard(level->cards[2]);
  // Through the whole flight of both cards the counter and the clock only go forward.
  for (int i = 0; i < 80; ++i) {
    EXPECT_EQ(level->countOnlyPlayableCards(), 4) << "frame " << i;
    EXPECT_EQ(game->getLevelTime(), "33:00") << "frame " << i;
    frames(1);
  }
  EXPECT_FALSE(containsCard(level->cards, reserve.get()));
}

TEST_F(ReserveTest, TheLayoutClearedEndsTheLevelWithAPlainCardLeftInTheReserve) {
  auto level = playing({faceOf(1, 7), faceOf(2, 7), faceOf(3, 9), faceOf(1, 4), faceOf(3, 4)});
  const TCardPtr reserve = reserveCard(level, kReserveCardId);
  const TCardPtr odd = level->cards[2];
  profile->levelId = 3;
  EXPECT_EQ(game->getLevelTime(), "30:00");
  game->clickCard(reserve);
  game->clickCard(odd);
  frames(30);
  ASSERT_TRUE(containsCard(level->listaRezerwowych, odd.get()));
  EXPECT_TRUE(odd->state.empty());
  // A pair out of the reserve: the card leaves the reserve with the pair, not when it lands.
  const TCardPtr partner = placeCard(level, faceOf(4, 9), 700, 400);
  game->clickCard(odd);
  game->clickCard(partner);
  EXPECT_FALSE(containsCard(level->listaRezerwowych, odd.get()));
  // A plain card sent to the reserve and the last pairs made in a hurry.
  const TCardPtr last = placeCard(level, faceOf(2, 11), 800, 400);
  const TCardPtr second = reserveCard(level, kReserveCardId, 60, 700);
  game->clickCard(second);
  game->clickCard(last);
  game->clickCard(level->cards[0]);
  game->clickCard(level->cards[1]);
  game->clickCard(level->cards[0]);
  game->clickCard(level->cards[1]);
  for (int i = 0; i < 120 && game->state == "GAME"; ++i) frames(1);
  EXPECT_EQ(game->state, "WIN");
  EXPECT_TRUE(containsCard(level->listaRezerwowych, last.get()));
  // The counter, the clock and the rating agree with the win.
  EXPECT_EQ(level->countOnlyPlayableCards(), 0);
  EXPECT_EQ(game->getLevelTime(), "45:00");
  EXPECT_EQ(level->countPlayableCards(), 0);
}

}  // namespace
