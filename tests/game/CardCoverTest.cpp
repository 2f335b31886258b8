// Which cards lie face up (the cover test on the card outline), the hover test, the turn-over
// width and the screen quarters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CardTestSupport.h"
#include "game/TCardStates.h"

namespace {

using CardCoverTest = CardTest;

// Card B's position, turn, width, state and side. covered fixes two results at once: what check
// returns, and whether A stays face down or turns up.
struct CoverCase {
  const char* what;
  float bx, by, brot, bsx;
  std::string bstate;
  int bside;
  bool covered;
};

// Card A lies at (100, 100) face down; card B comes after it in the list.
TEST_F(CardCoverTest, OnlyLaterCardsThatLieStillCover) {
  // Each outline is 74 x 98 with its centre on the card's position, so A spans x 63 to 137 and y
  // 51 to 149. B at x 130 starts at 93 and overlaps; at y 189 it starts at 140, nine pixels inside
  // A. At x 180 it starts at 143, six pixels clear, but a quarter turn swaps its sides: 180 - 49 =
  // 131 overlaps again.
  const std::vector<CoverCase> cases = {
      {"overlapping", 130, 100, 0, 1, "", 1, true},
      {"overlapping at the bottom edge", 100, 189, 0, 1, "", 1, true},
      {"a gap of six pixels", 180, 100, 0, 1, "", 1, false},
      {"the same place turned a quarter closes the gap", 180, 100, 90, 1, "", 1, true},
      {"narrowed while turning, the outline still counts at full size", 130, 100, 0, 0.05f, "", 1, true},
      {"lying face down still covers", 130, 100, 0, 1, "NORMAL", 0, true},
      {"at rest on the pile", 130, 100, 0, 1, "LIE", 1, true},
      {"being dealt onto a spot", 130, 100, 0, 1, "MOVE", 1, false},
      {"flying back to the deck", 130, 100, 0, 1, "MOVE-BACK-TO-DECK", 1, false},
      {"dealt in at the start", 130, 100, 0, 1, "MOVE-SHOW", 1, false},
      {"sent away by an event", 130, 100, 0, 1, "ERASE-4", 1, false},
      {"thrown away", 130, 100, 0, 1, "ERASE-SPEC", 1, false},
      {"paired", 130, 100, 0, 1, "ERASE", 1, false},
  };
  for (const CoverCase& c : cases) {
    SCOPED_TRACE(c.what);
    TCardPtr a = card(1, 100, 100, 0, 0);
    TCardPtr b = card(2, c.bx, c.by, c.brot, c.bside);
    b->sx = c.bsx;
    b->state = c.bstate;
    auto lvl = levelWith({a, b});
    EXPECT_EQ(a->check(lvl->cards, 1), c.covered ? 1 : 0);
    EXPECT_EQ(a->side, c.covered ? 0 : 1);
  }
}

TEST_F(CardCoverTest, EarlierCardsAndFarCardsNeverCover) {
  TCardPtr a = card(1, 100, 100, 0, 1);
  TCardPtr b = card(2, 130, 100, 0, 1);
  auto lvl = levelWith({a, b});
  lvl->checkCards(1);
  EXPECT_EQ(a->side, 0);
  EXPECT_EQ(b->side, 1);  // a lies below it

  // A wide outline touches over 160 pixels, but cards that far apart do not cover each other.
  cardMaskImage = cardPicture(255, 400, 98);
  // With the outline 400 wide each card reaches 200 pixels to either side, so both later cards
  // touch the first. The distance decides: 260 - 100 = 160 is too far to cover, 240 - 100 = 140
  // still covers.
  TCardPtr c = card(1, 100, 100, 0, 0), farOff = card(2, 260, 100), near = card(2, 240, 100);
  auto far = levelWith({c, farOff});
  c->check(far->cards, 1);
  EXPECT_EQ(c->side, 1);
  c->side = 0;
  auto close = levelWith({c, near});
  c->check(close->cards, 1);
  EXPECT_EQ(c->side, 0);
}

TEST_F(CardCoverTest, MovingOrLeavingCardsAreNotTested) {
  for (const char* state : {"ERASE", "ERASE-1", "ERASE-2", "ERASE-3", "ERASE-4", "ERASE-SPEC", "DESTROY", "MOVE",
                            "MOVE-BACK", "MOVE-BACK-TO-DECK", "MOVE-TO-DECK", "MOVE-SHOW", "SHUFFLE1", "SHUFFLE2",
                            "SHUFFLE3", "FLY-OUT", "FLY-OFF", "REZERWA"}) {
    for (int flag : {0, 1}) {
      // Free and face down, and face up under another card: neither is turned.
      TCardPtr a = card(1, 100, 100, 0, 0), b = card(2, 400, 400), c = card(3, 400, 400, 0, 1);
      a->state = b->state = state;
      auto lvl = levelWith({a, b, c});
      lvl->checkCards(flag);
      EXPECT_EQ(a->side, 0) << state << " flag " << flag;
      EXPECT_EQ(a->state, state);
      EXPECT_EQ(b->side, 1) << state << " flag " << flag;
    }
  }
}

TEST_F(CardCoverTest, AFreeCardTurnsAtOnceOrWithTheFlip) {
  TCardPtr a = card(1, 100, 100, 0, 0);
  auto lvl = levelWith({a});
  lvl->checkCards(0);
  EXPECT_EQ(a->state, "SHOW");
  EXPECT_EQ(a->side, 0);  // face up only half-way through the flip
  // The flip takes 14 frames: seven bring the width from 1 to 0, where the side changes, and seven
  // bring it back to 1. Six frames are thus the last point at which the back still shows.
  frames(a, 6);
  EXPECT_EQ(a->side, 0);
  frames(a, 1);
  EXPECT_EQ(a->side, 1);
  EXPECT_FLOAT_EQ(a->sx, 0);
  frames(a, 7);
  EXPECT_EQ(a->state, "NORMAL");
  EXPECT_FLOAT_EQ(a->sx, 1);

  TCardPtr b = card(1, 100, 100, 0, 0);
  levelWith({b})->checkCards(1);
  EXPECT_EQ(b->side, 1);
  EXPECT_EQ(b->state, "");
}

TEST_F(CardCoverTest, ACardCoveredWhileTurningUpEndsFaceDown) {
  for (int framesBefore : {3, 10}) {  // narrowing, and widening with its face already showing
    SCOPED_TRACE(framesBefore);
    TCardPtr a = card(1, 100, 100, 0, 0);
    auto lvl = levelWith({a});
    lvl->checkCards(0);
    frames(a, framesBefore);
    ASSERT_EQ(a->state, "SHOW");
    // An undone card lands on it.
    TCardPtr b = card(2, 120, 110);
    b->level = lvl;
    lvl->cards.push_back(b);
    lvl->checkCards(0);
    // After 3 frames the flip has 11 to go, after 10 only 4. Thirty frames leave room for that
    // rest and for a whole flip of 14 back down.
    frames(a, 30);
    EXPECT_EQ(a->side, 0);
    EXPECT_EQ(a->state, "NORMAL");
    EXPECT_FLOAT_EQ(a->sx, 1);
  }
}

// checkCardsShuffle tests the places in dimPam, where the cards will land, not where they are now:
// A and B stand 100 pixels apart on both axes, yet B's target at x 130 overlaps A's at 100. The
// stored side is the reverse of the one the card lands with.
TEST_F(CardCoverTest, ReshuffleTargetsStoreTheOppositeSide) {
  TCardPtr a = card(1, 500, 500), b = card(2, 600, 600), lock = card(kLockCardId, 700, 600), helper = card(3, 0, 0);
  a->dimPam = createDim(100, 100, 0, 1);
  b->dimPam = createDim(130, 100, 0, 2);
  lock->dimPam = createDim(400, 400, 0, 3);
  helper->dimPam = createDim(410, 400, 0, 4);
  helper->helpDeck = 1;
  auto lvl = levelWith({a, b, lock, helper});
  lvl->checkCardsShuffle();
  EXPECT_EQ(a->side, 1);     // its target is covered: it lands face down
  EXPECT_EQ(b->side, 0);     // free: lands face up
  EXPECT_EQ(lock->side, 1);  // a free lock lands face down, like a covered card
  // A turned target: rotation is the target's width.
  TCardPtr c = card(1, 0, 0), d = card(2, 0, 0);
  c->dimPam = createDim(100, 100, 0, 1);
  d->dimPam = createDim(180, 100, 90, 2);
  c->checkShuffle(levelWith({c, d})->cards);
  EXPECT_EQ(c->side, 1);
  d->dimPam->w = 0;
  c->checkShuffle(levelWith({c, d})->cards);
  EXPECT_EQ(c->side, 0);
}

// Mouse position, then the turn, width and side of a card at (200, 200). flag goes to updateOVER:
// with 1 a face-down card is not hit, with 0 it can be.
struct HoverCase {
  const char* what;
  float mx, my, rot, sx;
  int side, flag;
  std::string state;
  int hit;
};

TEST_F(CardCoverTest, HoverTestsTheBackAsTheCardIsDrawn) {
  // The card reaches 37 pixels from its centre, so x 236 hits and 237 misses. A quarter turn makes
  // that 49, and 240 hits. At half width it is 18.5: 215 hits, 220 lies beyond 218.5.
  const std::vector<HoverCase> cases = {
      {"centre", 200, 200, 0, 1, 1, 1, "", 1},
      {"just inside the right edge", 236, 200, 0, 1, 1, 1, "", 1},
      {"just outside", 237, 200, 0, 1, 1, 1, "", 0},
      {"turned a quarter reaches further", 240, 200, 90, 1, 1, 1, "", 1},
      {"half width", 215, 200, 0, 0.5f, 1, 1, "", 1},
      {"half width, outside", 220, 200, 0, 0.5f, 1, 1, "", 0},
      {"face down in the card game", 200, 200, 0, 1, 0, 1, "", 0},
      {"face down in the editor", 200, 200, 0, 1, 0, 0, "", 1},
      {"lying", 200, 200, 0, 1, 1, 1, "NORMAL", 1},
      {"pulled up in the fan", 200, 200, 0, 1, 1, 1, "PULL-UP", 1},
      {"pulled down in the fan", 200, 200, 0, 1, 1, 1, "PULL-DOWN", 1},
      {"moving", 200, 200, 0, 1, 1, 1, "MOVE", 0},
      {"turning", 200, 200, 0, 1, 1, 1, "SHOW", 0},
      {"on the pile", 200, 200, 0, 1, 1, 1, "LIE", 0},
  };
  for (const HoverCase& c : cases) {
    SCOPED_TRACE(c.what);
    TCardPtr a = card(1, 200, 200, c.rot, c.side);
    a->sx = c.sx;
    a->state = c.state;
    mouse->x = static_cast<int>(c.mx);
    mouse->y = static_cast<int>(c.my);
    // over starts set, so a miss has to clear it; a method that wrote nothing would fail the rows
    // that expect 0.
    a->over = 1;
    EXPECT_EQ(a->updateOVER(c.flag), c.hit);
    EXPECT_EQ(a->over, c.hit);
  }
  // A paired card keeps what it had.
  TCardPtr erased = card(1, 200, 200);
  erased->state = "ERASE";
  erased->over = 1;
  EXPECT_EQ(erased->updateOVER(1), 0);
  EXPECT_EQ(erased->over, 1);
}

TEST_F(CardCoverTest, TheLevelFindsTheTopCardUnderTheMouse) {
  TCardPtr below = card(1, 200, 200), above = card(2, 210, 200), aside = card(3, 600, 200);
  auto lvl = levelWith({below, above, aside});
  // x 205 lies within both the first card (163 to 237) and the second (173 to 247). The level must
  // pick the second, which comes later in the list and is drawn on top.
  mouse->x = 205;
  mouse->y = 200;
  lvl->updateCards();
  EXPECT_EQ(lvl->over, above);
  EXPECT_EQ(above->over, 1);
  EXPECT_EQ(below->over, 1);  // the hover frame of each card follows its own test
  lvl->updateCards_off();
  EXPECT_EQ(lvl->over, nullptr);
  EXPECT_EQ(above->over, 0);
}

TEST_F(CardCoverTest, TurnOverWidthFollowsTheAngle) {
  struct Turn {
    float angle, width;
    int side;
  };
  // The width changes in a straight line, not as a cosine: 45 degrees gives 1 - 45/90 = 0.5.
  // Angles count within one full turn, so -45 acts as 315, and 1e9 as 280, which gives (280 -
  // 270)/90 = 10/90. Exactly 90 still has side 1, exactly 270 still side 0.
  const std::vector<Turn> cases = {{0, 1, 1},      {45, 0.5f, 1},  {90, 0, 1},   {135, 0.5f, 0}, {180, 1, 0},
                                   {225, 0.5f, 0}, {270, 0, 0},    {315, 0.5f, 1}, {360, 1, 1},  {540, 1, 0},
                                   {720, 1, 1},    {-90, 0, 0},    {-45, 0.5f, 1}, {1e9f, 10.0f / 90, 1}};
  TCardPtr c = card(1, 0, 0);
  for (const Turn& t : cases) {
    EXPECT_NEAR(c->countXSCaleBYRot(t.angle, 0), t.width, 1e-5) << t.angle;
    EXPECT_EQ(c->side, t.side) << t.angle;
  }
}

TEST_F(CardCoverTest, QuartersAndFlightDirections) {
  struct Quarter {
    float x, y;
    int quarter, lo, hi;
  };
  // The quarters meet at the middle of a 1024 x 768 screen, and the dividing lines belong to the
  // left and upper ones: x 512 is still left, 513 is right. Right adds 1 and lower adds 2, so
  // (900, 700) gives 3.
  const std::vector<Quarter> cases = {
      {512, 384, 0, 300, 330}, {513, 384, 1, 30, 60}, {512, 385, 2, 210, 240}, {900, 700, 3, 120, 150}};
  for (const Quarter& q : cases) {
    TCardPtr c = card(1, q.x, q.y);
    EXPECT_EQ(c->countCwiartka(), q.quarter);
    for (int i = 0; i < 50; ++i) {
      const int a = c->randRotFromPosition();
      EXPECT_GE(a, q.lo);
      EXPECT_LE(a, q.hi);
    }
  }
}

TEST_F(CardCoverTest, ALockIsDrawnFaceUpAtFullWidth) {
  ASSERT_TRUE(pf::openGraphics(1024, 768, 0, 60));
  pf::setVirtualResolution(1024, 768);
  auto coloured = [](int r, int g, int b) {
    pf::ImagePtr image = cardPicture(255);
    for (size_t i = 0; i < image->pixels.size(); i += 4) {
      image->pixels[i] = static_cast<uint8_t>(r);
      image->pixels[i + 1] = static_cast<uint8_t>(g);
      image->pixels[i + 2] = static_cast<uint8_t>(b);
    }
    image->changed();
    return image;
  };
  const pf::ImagePtr red = coloured(255, 0, 0), blue = coloured(0, 0, 255);
  struct Case {
    int id, side;
    float sx;
    uint32_t centre;
  };
  for (const Case& c : {Case{kLockCardId, 0, 0.3f, 0xFF0000FFu}, Case{5, 0, 1, 0x0000FFFFu}, Case{5, 1, 1, 0xFF0000FFu}}) {
    pf::setClsColor(0, 0, 0);
    pf::resetDrawState();
    pf::cls();
    TCardPtr lock = card(c.id, 300, 300, 0, c.side);
    lock->cd->img = red;
    lock->revers = blue;
    lock->sx = c.sx;
    lock->draw();
    EXPECT_EQ(pf::headless::canvasPixel(300, 300), c.centre) << c.id;
    // Full width for the lock: its edge 30 pixels right of the centre is drawn.
    if (c.id == kLockCardId) {
      // At the lock's width of 0.3 the picture would end about 11 pixels from the centre, at full
      // width it ends at 37. A coloured pixel at 30 therefore shows that draw ignored sx.
      EXPECT_EQ(pf::headless::canvasPixel(330, 300), c.centre);
    }
  }
}

}  // namespace
