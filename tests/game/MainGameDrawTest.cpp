// Where the card-game screen draws its moving parts: the ball of the pass gauge, the sliding
// score panel and the restore mark under the deck (solid test pictures stand in for the art).
#include "MainGameTestSupport.h"

namespace {

// The handle is moved to the middle, so the position a test probes is the centre of the drawn
// picture.
pf::ImagePtr solid(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
  auto img = pf::createImage(w, h);
  for (size_t i = 0; i < img->pixels.size(); i += 4) {
    img->pixels[i] = r;
    img->pixels[i + 1] = g;
    img->pixels[i + 2] = b;
    img->pixels[i + 3] = 255;
  }
  img->changed();
  pf::midHandle(img);
  return img;
}

// Canvas pixels carry red in the top byte and alpha in the lowest; the cast drops the channels
// above the wanted one.
uint8_t red(uint32_t rgba) { return static_cast<uint8_t>(rgba >> 24); }
uint8_t green(uint32_t rgba) { return static_cast<uint8_t>(rgba >> 16); }
uint8_t blue(uint32_t rgba) { return static_cast<uint8_t>(rgba >> 8); }

using MainGameDraw = MainGameTest;

TEST_F(MainGameDraw, BallRunsAlongTheGaugeFromLeftSmallToRightFull) {
  rowLevel({});
  game->kickAnim = nullptr;
  game->pilka = solid(20, 20, 0, 0, 255);
  struct Case {
    float pass;
    int x, y, halfSize;
  } cases[] = {{0.0f, 372, 722, 4}, {2.0f, 681, 718, 10}};
  for (const Case& c : cases) {
    game->pass = c.pass;
    pf::setClsColor(0, 0, 0);
    pf::cls();
    game->_drawPass();
    EXPECT_EQ(blue(pf::headless::canvasPixel(c.x, c.y)), 255) << c.pass;
    // Two pixels past the expected edge must still be black: at pass 0 that is x 378, which a ball
    // drawn at full size would cover.
    EXPECT_EQ(blue(pf::headless::canvasPixel(c.x + c.halfSize + 2, c.y)), 0) << c.pass;
    EXPECT_EQ(blue(pf::headless::canvasPixel(c.x, c.y - c.halfSize - 2)), 0) << c.pass;
  }
}

TEST_F(MainGameDraw, ScorePanelSlidesDownOnlyOutsideTheEditorsTest) {
  rowLevel({});
  game->panelWynikow = solid(40, 40, 255, 0, 0);
  game->scoreFont = nullptr;
  struct Case {
    float wP;
    int testing;
    bool shown;
  } cases[] = {{1.0f, 0, true}, {0.0f, 0, false}, {1.0f, 1, false}};
  for (const Case& c : cases) {
    game->wP = c.wP;
    game->testing = c.testing;
    pf::setClsColor(0, 0, 0);
    pf::cls();
    game->_drawWyniki();
    EXPECT_EQ(red(pf::headless::canvasPixel(512, 47)), c.shown ? 255 : 0) << c.wP << " " << c.testing;
    // The 40 pixel panel centred on 47 ends near 67, so row 69 stays black even when it is fully
    // out.
    EXPECT_EQ(red(pf::headless::canvasPixel(512, 47 + 22)), 0);
  }
}

TEST_F(MainGameDraw, RestoreMarkShowsWhetherARestoreIsLeftAtHalfAlpha) {
  auto level = rowLevel({});
  game->imgRestore[0] = solid(30, 30, 0, 255, 0);
  game->imgRestore[1] = solid(30, 30, 255, 0, 0);
  for (int left : {1, 0}) {
    profile->CRestore = left;
    pf::setClsColor(0, 0, 0);
    pf::cls();
    // Drawing settings left by the previous round must not tint or fade this one.
    pf::resetDrawState();
    game->_drawRestore();
    const uint32_t px = pf::headless::canvasPixel(level->deckX, level->deckY);
    // Half of 255 over black is about 128; the tolerance of 2 allows for rounding in the blend.
    EXPECT_NEAR(left ? green(px) : red(px), 128, 2) << left;
    EXPECT_EQ(left ? red(px) : green(px), 0) << left;
  }
}

TEST_F(MainGameDraw, AWholeFrameDrawsWithTheShippedPicturesAndNoComplaint) {
  game->setLevel(fixtureLevel(), match);
  game->prepare(0);
  frames(60);
  pf::cls();
  game->draw();
  EXPECT_TRUE(messageBoxes().empty());
  // The text shows one plus the pass, so a pass of 0 reads 1.0.
  EXPECT_EQ(game->getPassTxt(), "1.0");
}

}  // namespace
