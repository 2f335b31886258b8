// The find-three-cards game runs headless over the card game: the ball and both player cards
// must all be found with five clicks, in any order; the result is 1 exactly when the win message
// was shown.
#include "MiniGamesTestSupport.h"
#include "game/TFind3Cards.h"

namespace {

using namespace minigames_test;

using Find3Cards = FindGameTest<TFind3Cards>;

TEST_F(Find3Cards, EveryShowingHidesTheBallAndTwoDifferentPlayers) {
  for (int seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    pf::seedRandom(seed);
    findGame->prepare();
    int kinds[4] = {0, 0, 0, 0};
    for (const auto& row : findGame->pole)
      for (const auto& c : row) {
        ASSERT_GE(c->t, 0);
        ASSERT_LE(c->t, 3);
        ++kinds[c->t];
        // Its own faces: the second player has a picture of its own.
        EXPECT_EQ(c->faceImage(), TFindCard2::findFaceImages[static_cast<size_t>(c->t)]);
      }
    EXPECT_EQ(kinds[0], 7);
    EXPECT_EQ(kinds[1], 1);
    EXPECT_EQ(kinds[2], 1);
    EXPECT_EQ(kinds[3], 1);
    EXPECT_EQ(findGame->foundPlayer, 0);
    EXPECT_EQ(findGame->foundBall, 0);
    EXPECT_EQ(findGame->liczba, 5);
  }
  EXPECT_NE(TFindCard2::findFaceImages[2], TFindCard2::findFaceImages[3]);
}

TEST_F(Find3Cards, BothPlayersFirstAndTheBallWithTheFifthClickWin) {
  pf::seedRandom(21);
  clickInTurn({{2, 0}, {3, 0}, {0, 0}, {0, 1}, {1, 0}});
  auto result = run([&] { return findGame->mainLoop(); }, 600);
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, 1);
  EXPECT_EQ(popUp->texts, std::vector<std::string>{findGame->txtWin});
  EXPECT_EQ(findGame->foundPlayer, 2);
  EXPECT_EQ(findGame->foundBall, 1);
  EXPECT_EQ(findGame->liczba, 0);
  // The players burst no sparks.
  EXPECT_EQ(particlesList->size(), 0);
  EXPECT_EQ(snd->count("spec-card-use"), 3);
  EXPECT_EQ(snd->count("spec-card-over"), 2);
}

TEST_F(Find3Cards, TheBallFoundFirstDoesNotEndTheGameTheLastOfTheThreeDoes) {
  pf::seedRandom(22);
  clickInTurn({{1, 0}});
  bool stillPlaying = false;
  when([&] { return card(1) && card(1)->state == "LIE"; }, [&] {
    stillPlaying = popUp->texts.empty() && findGame->dAlpha == 1 && findGame->foundBall == 1;
    TFindCardPtr first = card(2), second = card(3);
    script.after(5).click(first->xC, first->yC);
    script.after(6).click(second->xC, second->yC);
  });
  auto result = run([&] { return findGame->mainLoop(); }, 600);
  ASSERT_TRUE(result);
  EXPECT_TRUE(stillPlaying);
  EXPECT_EQ(*result, 1);
  EXPECT_EQ(popUp->texts, std::vector<std::string>{findGame->txtWin});
  EXPECT_EQ(findGame->liczba, 2);
}

TEST_F(Find3Cards, TwoOfTheThreeWithAllFiveClicksLose) {
  pf::seedRandom(23);
  clickInTurn({{1, 0}, {0, 0}, {3, 0}, {0, 1}, {0, 2}});
  int hoveredAfterTheLastClick = -1;
  script.at(12).call([&] {
    // No click is left: an idle card under the mouse is not hovered.
    TFindCardPtr idle = card(2);
    pf::headless::mouseMoveTo(idle->xC, idle->yC);
    script.after(2).call([&] { hoveredAfterTheLastClick = findGame->over != nullptr; });
  });
  auto result = run([&] { return findGame->mainLoop(); }, 600);
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, 0);
  EXPECT_EQ(popUp->texts, std::vector<std::string>{findGame->txtLose});
  EXPECT_EQ(hoveredAfterTheLastClick, 0);
  EXPECT_EQ(findGame->foundBall, 1);
  EXPECT_EQ(findGame->foundPlayer, 1);
  EXPECT_EQ(findGame->udaloSie(), 0);
}

}  // namespace
