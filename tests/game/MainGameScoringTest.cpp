// Pairs, runs, the pass, the goal meter and the clock of the card-game screen, on real cards.
#include <algorithm>

#include "MainGameTestSupport.h"
#include "game/Scoring.h"

namespace {

// Face ids: suit (1 spades, 2 hearts, 3 diamonds, 4 clubs) and rank (1 ace ... 13 king).
int faceOf(int suit, int rank) { return (suit - 1) * 13 + rank; }

// The equality operator lets a test compare the whole list of captions at once, order included.
struct ScoreCaption {
  int image, value;
  bool operator==(const ScoreCaption& o) const { return image == o.image && value == o.value; }
};

std::vector<ScoreCaption> scoreCaptions() {
  std::vector<ScoreCaption> out;
  for (const auto& c : captionsList->items())
    if (auto t = std::dynamic_pointer_cast<TTextCaption>(c)) out.push_back({t->imageNumber, t->v});
  return out;
}

// Matches by picture identity, not by content, so the caller must pass the very image the game
// shows.
int imageCaptionsOf(const pf::ImagePtr& image) {
  int n = 0;
  for (const auto& c : captionsList->items())
    if (auto t = std::dynamic_pointer_cast<TImgCaption>(c); t && t->img == image) ++n;
  return n;
}

using MainGameScoring = MainGameTest;

// passH is the pass in hundredths. Each caption is scaled by one plus the pass and cut to a whole
// number on its own: at 0.1 the 50 becomes 55 and the 25 becomes 27, together 82. Each of the two
// bows then carries half of the sum, again cut, so 75 goes as 37 and 37.
TEST_F(MainGameScoring, PairScoresCaptionsAndBowHalvesTable) {
  struct Case {
    int suitA, suitB, passH;
    std::vector<ScoreCaption> captions;
    int bowHalf;
  } cases[] = {
      {1, 2, 0, {{2, 50}}, 25},                  // different colours
      {1, 4, 0, {{2, 50}, {0, 25}}, 37},         // same colour, other suit: 75
      {2, 2, 0, {{2, 50}, {1, 50}}, 50},         // same suit: 100
      {2, 3, 10, {{2, 55}, {0, 27}}, 41},        // d 0.1: 82
      {1, 2, 10, {{2, 55}}, 27},                 // 55 goes as 27 + 27
      {3, 3, 200, {{2, 150}, {1, 150}}, 150},    // at the cap: 300
      {1, 2, 110, {{2, 105}}, 52},               // after runs of 6 and 7 pairs
  };
  for (const Case& c : cases) {
    captionsList->clear();
    // Every case pairs sevens, and a pair of equal rank continues a run. Without this reset the
    // later cases would be scored inside a growing run.
    game->lastSeqN = 0;  // no run going on
    game->seqCombo = 1;
    auto level = rowLevel({faceOf(c.suitA, 7), faceOf(c.suitB, 7)});
    game->dPass = scoring::fromHundredths(c.passH);
    game->clickCard(level->cards[0]);
    game->clickCard(level->cards[1]);
    EXPECT_EQ(scoreCaptions(), c.captions) << c.suitA << "/" << c.suitB << " at " << c.passH;
    EXPECT_EQ(bowPoints(), std::vector<int>({c.bowHalf, c.bowHalf})) << c.suitA << "/" << c.suitB;
    EXPECT_FALSE(game->picked);
    game->bowsList->clear();
  }
}

TEST_F(MainGameScoring, BowsPayTheMeterOnArrivalAndTheOddPointStaysLost) {
  auto level = rowLevel({faceOf(1, 7), faceOf(2, 7), faceOf(1, 9)});
  game->dPass = 0.1f;
  game->clickCard(level->cards[0]);
  game->clickCard(level->cards[1]);
  EXPECT_EQ(match->punkty, 0);  // the points are still on their way
  // The limit of 120 turns, about two seconds of game time, keeps a bow that never arrives from
  // hanging the test; the check after the loop then reports it.
  for (int i = 0; i < 120 && !game->bowsList->empty(); ++i) {
    pf::headless::advanceTime(17);
    updateAllEmitters();
    game->_updateBows();
  }
  EXPECT_TRUE(game->bowsList->empty());
  // A pair worth 55 at pass 0.1 travels as 27 and 27, so the match, its total and the level all
  // receive 54.
  EXPECT_EQ(match->punkty, 54);
  EXPECT_EQ(match->allScore, 54);
  EXPECT_EQ(game->level->score, 54);
}

TEST_F(MainGameScoring, PickingAgainLetsGoAndAnotherRankTakesThePick) {
  auto level = rowLevel({faceOf(1, 7), faceOf(2, 8), faceOf(3, 7)});
  game->clickCard(level->cards[0]);
  EXPECT_EQ(game->picked, level->cards[0]);
  game->clickCard(level->cards[0]);
  EXPECT_FALSE(game->picked);
  game->clickCard(level->cards[0]);
  game->clickCard(level->cards[1]);
  EXPECT_EQ(game->picked, level->cards[1]);
  EXPECT_TRUE(game->bowsList->empty());
  EXPECT_EQ(level->cards.size(), 3u);
}

// Pairs the cards two by two, in order.
void pairAll(TMainGame& game, const std::shared_ptr<TLevel>& level) {
  // The copy keeps the indexes steady whatever the clicks do to the level's own list. A last card
  // without a partner is left alone.
  const TCardList cards = level->cards;
  for (size_t i = 0; i + 1 < cards.size(); i += 2) {
    game.clickCard(cards[i]);
    game.clickCard(cards[i + 1]);
  }
}

TEST_F(MainGameScoring, RunsCountPairsAndPayTheirPassWhenTheyEnd) {
  // 7, 8, 8, 9 is one run of four pairs; the 2 after it ends the run.
  auto level = rowLevel({faceOf(1, 7), faceOf(2, 7), faceOf(1, 8), faceOf(2, 8), faceOf(3, 8), faceOf(4, 8),
                         faceOf(1, 9), faceOf(2, 9), faceOf(1, 2), faceOf(2, 2)});
  const TCardList cards = level->cards;
  for (size_t i = 0; i < 8; i += 2) {
    game->clickCard(cards[i]);
    game->clickCard(cards[i + 1]);
  }
  // seqCombo counts pairs, not ranks: the second pair of eights adds to the run just as the step
  // from 7 to 8 does.
  EXPECT_EQ(game->seqCombo, 4);
  EXPECT_EQ(game->dPass, 0.0f);  // paid only when the run ends
  EXPECT_EQ(imageCaptionsOf(effectImage(9)), 1);  // the third pair announced the long pass once
  game->clickCard(cards[8]);
  game->clickCard(cards[9]);
  EXPECT_EQ(game->seqCombo, 1);
  // A run of n pairs pays (n - 1) tenths, so four pairs give 0.3. The comparison is made in
  // hundredths because summed floats need not match exactly. The pair of twos has already begun a
  // new run, hence seqCombo 1.
  EXPECT_EQ(scoring::toHundredths(game->dPass), 30);
  EXPECT_EQ(game->bestPass, 4);
  EXPECT_EQ(game->dKickFrame, 8.0f);
}

// Ranks wrap from king (13) to ace (1). Before any pair has been made matchSequenceRight has
// nothing to continue and answers 0, even for a king.
TEST_F(MainGameScoring, KingAceTwoIsARunAndAFirstPairNeverContinuesOne) {
  auto level = rowLevel({faceOf(1, 13), faceOf(2, 13), faceOf(1, 1), faceOf(2, 1), faceOf(1, 2), faceOf(2, 2)});
  EXPECT_EQ(game->matchSequenceRight(level->cards[0]), 0);
  pairAll(*game, level);
  EXPECT_EQ(game->seqCombo, 3);
  EXPECT_EQ(game->lastSeqN, 2);
}

TEST_F(MainGameScoring, PassIsCappedAndTheShownValueFollowsAfterTheKick) {
  rowLevel({});
  game->dPass = 1.9f;
  game->seqCombo = 6;
  game->matchSequenceReset(nullptr);
  // A run of six would add 0.5 and reach 2.4, but the pass stops at 2.0. What goes over the cap is
  // not remembered, so taking off 0.3 later gives 1.7.
  EXPECT_EQ(game->dPass, 2.0f);
  game->addPass(0.3f);
  EXPECT_EQ(game->dPass, 2.0f);
  game->removePass(0.3f);
  EXPECT_EQ(scoring::toHundredths(game->dPass), 170);

  game->dPass = 0.0f;
  game->pass = 0.0f;
  game->seqCombo = 3;
  game->matchSequenceReset(nullptr);  // a run of three: 0.2
  game->addPass(0.1f);
  // dPass is the target and pass the value on show. While kickFrame has not caught up with
  // dKickFrame, pass must stand still; afterwards it moves until it equals the target exactly, not
  // just nearly.
  game->kickFrame = 0;
  game->dKickFrame = 8;
  for (int i = 0; i < 26; ++i) game->_updatePass();
  EXPECT_EQ(game->pass, 0.0f);  // the kick animation plays first
  for (int i = 0; i < 40; ++i) game->_updatePass();
  EXPECT_EQ(game->pass, game->dPass);
  EXPECT_EQ(game->getPassTxt(), "1.3");
}

// Reaching the meter exactly is enough for a goal, and one payment may score several: 500 + 2100
// makes 2600, which is two goals with 600 left. Goals go to wynik1 when the player is side A and
// to wynik2 otherwise, in the match and in the level alike.
TEST_F(MainGameScoring, GoalMeterScoresForThePlayersSideAgainstTheOpponentsMeter) {
  struct Case {
    bool playerIsA;
    int meter, add, goalsForPlayer, left;
  } cases[] = {{true, 950, 50, 1, 0}, {true, 950, 100, 1, 50}, {false, 950, 50, 1, 0}, {false, 500, 2100, 2, 600},
               {true, 0, 999, 0, 999}};
  for (const Case& c : cases) {
    match = std::make_shared<TMecz>();
    match->sideA = c.playerIsA ? player : opponent;
    match->sideB = c.playerIsA ? opponent : player;
    profile->mecz = match;
    auto level = rowLevel({});
    EXPECT_EQ(game->getGoalScore(), 1000);  // always the opponent's meter
    match->punkty = c.meter;
    game->addScore(c.add, nullptr, nullptr);
    const int mine = c.playerIsA ? match->wynik1 : match->wynik2;
    const int theirs = c.playerIsA ? match->wynik2 : match->wynik1;
    const int mineInLevel = c.playerIsA ? level->wynik1 : level->wynik2;
    EXPECT_EQ(mine, c.goalsForPlayer) << c.meter << " + " << c.add;
    EXPECT_EQ(mineInLevel, c.goalsForPlayer);
    EXPECT_EQ(theirs, 0);
    EXPECT_EQ(match->punkty, c.left);
    // The level's score takes the full amount; goals are paid for out of the match meter only.
    EXPECT_EQ(level->score, c.add);
  }
  game->goalOpponent();  // the player is side A in the last case
  EXPECT_EQ(match->wynik2, 1);
  EXPECT_EQ(game->level->wynik2, 1);
}

// A goal size of 0 means that no goal is scored and the points just pile up. Taking points away
// stops the meter at 0, while the level's score may go negative: 30 less 100 leaves -70.
TEST_F(MainGameScoring, ANoSizeMeterNeverScoresAndLostPointsStopAtEmpty) {
  opponent->goalScore = 0;
  auto level = rowLevel({});
  game->addScore(5000, nullptr, nullptr);
  EXPECT_EQ(match->wynik1, 0);
  EXPECT_EQ(match->punkty, 5000);
  match->punkty = 30;
  level->score = 30;
  game->removeScore(100);
  EXPECT_EQ(match->punkty, 0);
  EXPECT_EQ(level->score, -70);
  EXPECT_EQ(particlesList->size(), 55);
}

TEST_F(MainGameScoring, MatchClockRunsWithTheClearedCards) {
  auto level = rowLevel({faceOf(1, 3), faceOf(2, 3), faceOf(1, 5), faceOf(2, 5)});
  profile->levelId = 3;
  EXPECT_EQ(game->getLevelTime(), "30:00");
  EXPECT_EQ(level->cardsCounter, 4);
  game->clickCard(level->cards[0]);
  game->clickCard(level->cards[1]);
  // One pair of two is gone, so half of this level's 15 minutes is added to its start at 30:00.
  EXPECT_EQ(game->getLevelTime(), "37:30");
  profile->levelId = 7;
  EXPECT_EQ(game->getLevelTime(), "");
  profile->levelId = 1;
  level->cardsCounter = 0;
  level->cards.clear();
  EXPECT_EQ(game->getLevelTime(), "00:00");  // nothing to count: no division by zero
  EXPECT_EQ(game->progressCount(), 0.0f);
}

}  // namespace
