// The find-the-ball game runs headless over the card game: five clicks, a miss turns back and may
// be clicked again, a score card only bursts, the ball wins at once, and the game is lost only
// once every card is at rest.
#include <set>

#include "MiniGamesTestSupport.h"
#include "game/TFindBall.h"

namespace {

using namespace minigames_test;

// Fixture for the ball game. The tests plan their clicks by frame number or by a condition before
// the loop starts, because mainLoop does not return until the showing is over.
class FindBall : public FindGameTest<TFindBall> {
 protected:
  // Rest means idle (an empty state) or left open for good ("LIE"). A card that is turning or in
  // "CHECK" is not at rest.
  static bool atRest(const TFindCard& c) { return c.state.empty() || c.state == "LIE"; }
};

// Kind 1 is the ball and kind 2 a score card. Forty seeds are dealt so that the spread of deals
// can be checked after the loop, not only the shape of each one.
TEST_F(FindBall, EveryShowingDealsTenCardsWithOneBallAndOneToThreeScoreCards) {
  std::set<int> scoreCounts, ballPlaces;
  for (int seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    pf::seedRandom(seed);
    findGame->prepare();
    ASSERT_EQ(findGame->pole.size(), 2u);
    int balls = 0, scores = 0;
    for (int i = 0; i < 2; ++i) {
      ASSERT_EQ(findGame->pole[i].size(), 5u);
      for (int j = 0; j < 5; ++j) {
        const TFindCard& c = *findGame->pole[i][j];
        // 74 x 98 cards 10 pixels apart, the grid centred 40 pixels below the middle.
        EXPECT_EQ(c.x, 302 + 84 * j);
        // The grid size includes a gap after the last card, so half of 5 * 84 puts the centre at
        // 302 + 210 = 512, and half of 2 * 108 puts it at 316 + 108 = 424.
        EXPECT_EQ(c.y, 316 + 108 * i);
        EXPECT_EQ(c.xC, c.x + 37);
        EXPECT_EQ(c.yC, c.y + 49);
        EXPECT_EQ(c.side, 0);
        EXPECT_EQ(c.a, 0);
        EXPECT_TRUE(c.state.empty());
        if (c.t == 1) {
          ++balls;
          // The place is numbered row by row from 0 to 9: the third card of the second row is 1 *
          // 5 + 2 = 7.
          ballPlaces.insert(i * 5 + j);
        }
        if (c.t == 2) ++scores;
      }
    }
    EXPECT_EQ(balls, 1);
    EXPECT_GE(scores, 1);
    EXPECT_LE(scores, 3);
    scoreCounts.insert(scores);
    EXPECT_EQ(findGame->liczba, 5);
    EXPECT_EQ(findGame->foundBall, 0);
  }
  EXPECT_EQ(scoreCounts, (std::set<int>{1, 2, 3}));
  // Two of the ten places may stay unused, since forty random deals need not reach all of them.
  EXPECT_GE(ballPlaces.size(), 8u);
}

TEST_F(FindBall, TheBallFoundWithTheLastClickWins) {
  pf::seedRandom(11);
  // Each pair is a kind and an index within that kind, so this clicks four different misses and
  // then the ball.
  clickInTurn({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}});
  int liczbaAtMessage = -1;
  std::string ballState;
  // The handler already installed is copied into the capture before the new one replaces it. It is
  // called last, so the values are read before the message does anything.
  popUp->onOpen = [&, previous = popUp->onOpen] {
    liczbaAtMessage = findGame->liczba;
    ballState = card(1)->state;
    previous();
  };
  auto result = run([&] { return findGame->mainLoop(); }, 600);
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, 1);
  EXPECT_EQ(popUp->texts, std::vector<std::string>{findGame->txtWin});
  EXPECT_EQ(popUp->over, std::vector<TEkran*>{findGame.get()});
  // With no clicks left the showing could also count as lost, so this checks that the ball goes
  // first.
  EXPECT_EQ(liczbaAtMessage, 0);
  // The ball counts as soon as its card is open, while the misses are still turning.
  EXPECT_EQ(ballState, "CHECK");
  EXPECT_EQ(card(1)->state, "LIE");
  EXPECT_EQ(snd->count("spec-card-over"), 4);
  EXPECT_EQ(snd->count("spec-card-use"), 1);
  EXPECT_EQ(findGame->alpha, 0);
  // The card game is drawn behind every frame and never updated.
  EXPECT_GT(game->draws, 40);
  EXPECT_EQ(game->updates, 0);
  EXPECT_EQ(game->otherScreenUpdates, 0);
}

TEST_F(FindBall, FiveMissesLoseOnlyOnceEveryCardIsAtRestAndLaterClicksDoNothing) {
  pf::seedRandom(5);
  clickInTurn({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}});
  // A sixth click on an idle card, while the misses are still turning.
  script.at(2).call([this] {
    // Ten cards less one ball and at most three score cards leave at least six misses, so index 5
    // exists whatever the seed deals.
    TFindCardPtr spare = card(0, 5);
    script.at(frameNow() + 8).click(spare->xC, spare->yC);
  });
  bool allAtRest = false;
  std::string spareState = "?";
  popUp->onOpen = [&, previous = popUp->onOpen] {
    allAtRest = true;
    // The cards are examined when the message opens. After the run it would be too late to tell
    // whether the game had waited for them.
    for (const auto& row : findGame->pole)
      for (const auto& c : row) allAtRest = allAtRest && atRest(*c);
    spareState = card(0, 5)->state;
    previous();
  };
  auto result = run([&] { return findGame->mainLoop(); }, 600);
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, 0);
  EXPECT_EQ(popUp->texts, std::vector<std::string>{findGame->txtLose});
  EXPECT_TRUE(allAtRest);
  EXPECT_EQ(spareState, "");
  EXPECT_EQ(findGame->liczba, 0);
  EXPECT_EQ(findGame->foundBall, 0);
  EXPECT_EQ(snd->count("spec-card-over"), 5);
  // A lost game does not turn the ball over.
  EXPECT_EQ(card(1)->side, 0);
}

TEST_F(FindBall, ACardTurningOverTakesNoClickButAMissTurnedBackCostsAnother) {
  pf::seedRandom(3);
  TFindCardPtr miss;
  std::vector<int> left;
  script.at(2).call([&] {
    miss = card(0, 0);
    script.at(frameNow() + 1).click(miss->xC, miss->yC);
    // Again while it turns over, and while it shows its face.
    script.at(frameNow() + 6).click(miss->xC, miss->yC);
    script.at(frameNow() + 30).click(miss->xC, miss->yC);
    script.at(frameNow() + 40).call([&] { left.push_back(findGame->liczba); });
  });
  // The card is idle with its back up before its first click too, so the count of 4 is what tells
  // "turned back" from "not clicked yet". The null check covers the frames before the card is
  // picked.
  when([&] { return miss && findGame->liczba == 4 && miss->state.empty() && miss->side == 0; },
       [&] {
         left.push_back(findGame->liczba);
         script.after(0).click(miss->xC, miss->yC);
         script.after(2).call([&] {
           left.push_back(findGame->liczba);
           TFindCardPtr ball = card(1);
           script.after(0).click(ball->xC, ball->yC);
         });
       });
  auto result = run([&] { return findGame->mainLoop(); }, 900);
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, 1);
  // The first click takes 5 to 4, and the two clicks on the open or turning card leave it there.
  // The count is still 4 once the card is back, and the second paid click makes it 3. The ball
  // then takes the last step to 2.
  EXPECT_EQ(left, (std::vector<int>{4, 4, 3}));
  EXPECT_EQ(findGame->liczba, 2);
  EXPECT_EQ(snd->count("spec-card-over"), 2);
}

TEST_F(FindBall, AScoreCardStaysOpenWithARingOfSparksAndNoPoints) {
  pf::seedRandom(8);
  // Starting above zero lets the final check notice points lost as well as points gained.
  match->punkty = 300;
  clickInTurn({{2, 0}});
  int sparks = -1;
  bool colours = false;
  // Sparks are counted in the first frame that finds the card at rest, before they can burn out.
  when([&] { return card(2) && card(2)->state == "LIE"; }, [&] {
    sparks = particlesList->size();
    colours = true;
    for (const auto& p : particlesList->items()) {
      const bool red = p->rgb.r >= 200 && p->rgb.g <= 25 && p->rgb.b <= 25;
      // Yellow is red and green at equal strength with almost no blue.
      const bool yellow = p->rgb.r >= 200 && p->rgb.g == p->rgb.r && p->rgb.b <= 25;
      colours = colours && (red || yellow) && p->n == 3 && p->lifeTime >= 700 && p->lifeTime <= 800 &&
                p->x1 == card(2)->xC && p->y1 == card(2)->yC;
    }
    EXPECT_TRUE(popUp->texts.empty());
    TFindCardPtr ball = card(1);
    // The ball is clicked only to end the loop. With the score card that makes two clicks, so 3 of
    // 5 remain.
    script.after(30).click(ball->xC, ball->yC);
  });
  auto result = run([&] { return findGame->mainLoop(); }, 900);
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, 1);
  EXPECT_EQ(sparks, 120);
  EXPECT_TRUE(colours);
  EXPECT_EQ(card(2)->state, "LIE");
  EXPECT_EQ(card(2)->side, 1);
  EXPECT_EQ(match->punkty, 300);
  EXPECT_EQ(findGame->liczba, 3);
  EXPECT_EQ(snd->count("spec-card-use"), 2);
}

TEST_F(FindBall, TheCardsLieOnTheRoulettePanelOverTheDarkenedGameAndTheHoveredOneGlows) {
  pf::seedRandom(4);
  boardFade = 0.5f;
  uint32_t corner = 0, hovered = 0, plain = 0, backPixel = 0;
  script.at(2).call([&] {
    TFindCardPtr a = card(0, 0);
    script.at(frameNow() + 1).move(a->xC, a->yC);
  });
  script.at(40).call([&] {
    // The second card must differ from the hovered one, or the glow would be compared with itself.
    TFindCardPtr a = findGame->over, b = card(0, 1) == a ? card(0, 2) : card(0, 1);
    ASSERT_TRUE(a);
    corner = pf::headless::screenPixel(5, 5);
    hovered = pf::headless::screenPixel(static_cast<int>(a->xC) + 20, static_cast<int>(a->yC) + 30);
    plain = pf::headless::screenPixel(static_cast<int>(b->xC) + 20, static_cast<int>(b->yC) + 30);
    const pf::ImagePtr back = TFindCard::findBackImage;
    // This finds the same spot in the back picture, 20 right of and 30 below its centre, at four
    // bytes a pixel. For a 74 x 98 picture that is column 57 of row 79, so the offset is 4 * (79 *
    // 74 + 57) = 23612.
    const uint8_t* px = back->framePixels(0) + 4 * ((back->height() / 2 + 30) * back->width() + back->width() / 2 + 20);
    // The bytes are packed red first, the order in which the shifts 24, 16 and 8 read them back
    // below.
    backPixel = (uint32_t(px[0]) << 24) | (uint32_t(px[1]) << 16) | (uint32_t(px[2]) << 8) | 0xFF;
    // Hovering alone must not use up a click.
    ASSERT_EQ(findGame->liczba, 5);
    script.after(0).click(card(1)->xC, card(1)->yC);
  });
  auto result = run([&] { return findGame->mainLoop(); }, 600);
  ASSERT_TRUE(result);
  auto channel = [](uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xFF); };
  // The game's dark red at half strength outside the panel.
  EXPECT_NEAR(channel(corner, 24), 0xA0 / 2, 2);
  EXPECT_NEAR(channel(corner, 16), 0x28 / 2, 2);
  // An unhovered card shows its back; the hovered one is brighter.
  for (int shift : {24, 16, 8}) {
    EXPECT_NEAR(channel(plain, shift), channel(backPixel, shift), 3) << shift;
    EXPECT_GE(channel(hovered, shift), channel(plain, shift)) << shift;
  }
  // A single channel may already be at its maximum and unable to rise, so the clear difference is
  // asked of the sum only.
  EXPECT_GT(channel(hovered, 24) + channel(hovered, 16) + channel(hovered, 8),
            channel(plain, 24) + channel(plain, 16) + channel(plain, 8) + 30);
}

TEST_F(FindBall, WithoutTheMissPictureTheGridTakesTheSizeOfTheCardBack) {
  // The picture has to go before prepare(), which works out the grid size and places the cards.
  TFindCard::findFaceImages[0] = nullptr;
  findGame->prepare();
  EXPECT_EQ(findGame->fW, 5 * (74 + 10));
  EXPECT_EQ(findGame->fH, 2 * (98 + 10));
  EXPECT_EQ(findGame->pole[1][4]->x, 302 + 4 * 84);
  EXPECT_EQ(findGame->pole[1][4]->w, 74);
}

}  // namespace
