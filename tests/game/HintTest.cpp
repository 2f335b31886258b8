// The hint: when it comes, which pair it shows, how it ends, and when it does not come at all.
#include "RulesTestSupport.h"

namespace {

using rules_test::faceOf;
using HintTest = rules_test::RulesTest;

// Frames of the screen until the clock has passed the given time.
void framesUntil(int ms, const std::function<void()>& step) {
  while (pf::millisecs() <= ms) step();
}

TEST_F(HintTest, ComesAfterTenIdleSecondsPulsesThreeTimesAndComesBackTenSecondsLater) {
  auto level = playing({faceOf(1, 7), faceOf(2, 9), faceOf(3, 7)});
  game->_prepareHint();
  const int due = game->hintTime;
  framesUntil(due - 20, [&] { frames(1); });
  EXPECT_FALSE(game->hintPair);
  frames(2);
  ASSERT_TRUE(game->hintPair);
  EXPECT_TRUE(level->cards[0]->isPair());
  EXPECT_TRUE(level->cards[2]->isPair());
  EXPECT_FALSE(level->cards[1]->isPair());
  EXPECT_EQ(snd->count("comment:waiting"), 1);
  // Six half-swings of 20 frames, and the hint is over.
  int shown = 0;
  while (game->hintPair && shown < 500) {
    frames(1);
    ++shown;
  }
  EXPECT_GE(shown, 115);
  EXPECT_LE(shown, 122);
  EXPECT_EQ(snd->count("comment:waiting"), 1);
  EXPECT_GT(game->hintTime, pf::millisecs() + 9900);
  framesUntil(game->hintTime + 20, [&] { frames(1); });
  EXPECT_TRUE(game->hintPair);
  EXPECT_EQ(snd->count("comment:waiting"), 2);
  // Any action ends it and starts the ten seconds again.
  game->clickCard(level->cards[1]);
  EXPECT_FALSE(game->hintPair);
  EXPECT_FALSE(level->cards[0]->isPair());
}

TEST_F(HintTest, ShowsPlainPairsAndReserveMovesAndPrefersThoseOnTheField) {
  struct Case {
    const char* name;
    std::vector<int> field;
    std::vector<int> fan;
    std::vector<int> reserve;
    int collectibleOnField;  // index of a field card marked collectible, or -1
    int shows;               // the rank value the hint shows; 0: no hint
    int pairs;               // open pairs counted
  } cases[] = {
      {"field pair before a collected card", {faceOf(1, 5), faceOf(2, 5), faceOf(3, 8)}, {faceOf(4, 8)}, {}, -1, 5, 2},
      {"only with a collected card", {faceOf(1, 5), faceOf(3, 8)}, {faceOf(4, 8)}, {}, -1, 8, 1},
      {"a collectible on the field", {faceOf(1, 5), faceOf(2, 5)}, {}, {}, 1, 0, 0},
      {"two reserve players", {kReserveCardId, kReserveCardId}, {}, {}, -1, 0, 0},
      {"two locks", {kLockCardId, kLockCardId}, {}, {}, -1, 104, 1},
      {"a lock and a key", {kKeyCardId, faceOf(1, 6), kLockCardId}, {}, {}, -1, 104, 1},  // lock and key share the rank text "104"
      {"a reserve player and a lock", {kLockCardId}, {}, {kReserveCardId}, -1, 0, 0},
      {"a reserve player and a field card", {faceOf(1, 3)}, {}, {kReserveCardId}, -1, 3, 1},
      {"a reserve card and its rank on the field", {faceOf(1, 10)}, {}, {faceOf(2, 10)}, -1, 10, 1},
  };
  for (const Case& c : cases) {
    profile->specCards.clear();
    auto level = playing(c.field);
    for (int id : c.fan) collected(id);
    float x = 60;
    for (int id : c.reserve) reserveCard(level, id, x += 80, 640);
    if (c.collectibleOnField >= 0) level->cards[static_cast<size_t>(c.collectibleOnField)]->spec = 1;
    for (int seed = 1; seed <= 12; ++seed) {
      pf::seedRandom(seed);
      const auto pair = game->getRandomPair();
      if (c.shows == 0) {
        EXPECT_FALSE(pair) << c.name;
        continue;
      }
      ASSERT_TRUE(pair) << c.name;
      const int rank = isPlainFace(pair->card1->cd) ? pair->card1->cd->seqN : pair->card2->cd->seqN;
      EXPECT_EQ(rank, c.shows) << c.name;
    }
    EXPECT_EQ(game->countPaires(), c.pairs) << c.name;
  }
}

TEST_F(HintTest, NoHintWhileTheLevelIsNotPlayed) {
  auto level = playing({faceOf(1, 7), faceOf(2, 7), faceOf(1, 9)});
  game->state = "WIN";
  game->_prepareHint();
  framesUntil(game->hintTime + 100, [&] {
    pf::headless::advanceTime(17);
    game->_updateHint();
  });
  EXPECT_FALSE(game->hintPair);
  game->state = "GAME";
  game->_shuffle = 1;
  pf::headless::advanceTime(17);
  game->_updateHint();
  EXPECT_FALSE(game->hintPair);
  game->_shuffle = 0;
  game->_updateHint();
  EXPECT_TRUE(game->hintPair);
  EXPECT_EQ(snd->count("comment:waiting"), 1);
}

}  // namespace
