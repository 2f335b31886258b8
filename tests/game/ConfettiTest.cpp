// The confetti shower of the celebration screens: pieces come only while it is updated, one per
// 50 ms, fall, spin and keep flipping until they leave the bottom, and a reset starts it again.
#include <cmath>
#include <set>

#include "frame/globals.h"
#include "game/TKonfetti.h"
#include "platform/Clock.h"
#include "platform/Headless.h"
#include "support/ScreenTest.h"

namespace {

class ResultConfetti : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    TKonfetti::setup();
    ASSERT_TRUE(messageBoxes().empty());
    TKonfetti::reset();
  }
  void TearDown() override {
    TKonfetti::reset();
    ScreenTest::TearDown();
  }
  static std::vector<TKonfettiPtr> pieces() { return TKonfetti::konfettiList.items(); }
};

TEST_F(ResultConfetti, PiecesComeOnlyWhileTheShowerIsUpdatedOneEveryFiftyMilliseconds) {
  TKonfetti::createNew();
  const float y = pieces()[0]->y;
  for (int i = 0; i < 30; ++i) {
    pf::headless::advanceTime(17);
    drawKonfetti();
  }
  // Drawing alone freezes the shower.
  ASSERT_EQ(pieces().size(), 1u);
  EXPECT_EQ(pieces()[0]->y, y);
  resetKonfetti();
  EXPECT_TRUE(TKonfetti::konfettiList.empty());
  // After a reset the first piece comes at the next update, then one every 50 ms: at 17 ms a
  // frame every third frame, twenty a second.
  updateKonfetti();
  EXPECT_EQ(TKonfetti::konfettiList.size(), 1);
  for (int i = 1; i < 60; ++i) {
    pf::headless::advanceTime(17);
    updateKonfetti();
  }
  EXPECT_EQ(TKonfetti::konfettiList.size(), 20);
}

TEST_F(ResultConfetti, ANewPieceStartsAboveTheTopWithItsImagesSpeedsSizeAndSpin) {
  std::set<int> images, spins;
  for (int seed = 1; seed <= 300; ++seed) {
    pf::seedRandom(seed);
    TKonfetti::reset();
    TKonfetti::createNew();
    const TKonfettiPtr p = pieces()[0];
    images.insert(p->n);
    spins.insert(static_cast<int>(p->ar));
    ASSERT_GE(p->n, 0);
    ASSERT_LE(p->n, 5);
    EXPECT_EQ(p->y, -static_cast<float>(pf::imageHeight(TKonfetti::konfettiImages[static_cast<size_t>(p->n)])));
    EXPECT_GE(p->x, 0);
    EXPECT_LE(p->x, 1024);
    EXPECT_EQ(p->x, std::floor(p->x));
    // The blurred pieces and the last image fall slowly.
    EXPECT_GE(p->ay, p->n >= 3 ? 1 : 3);
    EXPECT_LT(p->ay, p->n >= 3 ? 3 : 5);
    EXPECT_GE(p->s, 0.5f);
    EXPECT_LT(p->s, 1.0f);
    EXPECT_EQ(p->ax, 0);
    EXPECT_EQ(p->a, 1);
    EXPECT_EQ(p->sx, 1);
    EXPECT_EQ(p->dsx, -1);
    EXPECT_EQ(p->r, 0);
  }
  EXPECT_EQ(images, (std::set<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(spins, (std::set<int>{3, 4, 5}));
}

TEST_F(ResultConfetti, PiecesFallSpinAndFlipUntilTheyLeaveTheBottom) {
  for (int i = 0; i < 3; ++i) TKonfetti::createNew();
  auto list = pieces();
  // Two fast pieces leave in the same frame while a slow one goes on.
  for (int i = 0; i < 2; ++i) {
    list[static_cast<size_t>(i)]->y = -20;
    list[static_cast<size_t>(i)]->ay = 5;
  }
  const TKonfettiPtr slow = list[2];
  slow->y = 0;
  slow->ay = 1;
  slow->ar = 4;
  std::vector<float> flips;
  int frames = 0;
  while (TKonfetti::konfettiList.size() == 3) {
    TKonfetti::konfettiList.walk([](const TKonfettiPtr& p) { p->update(); });
    flips.push_back(slow->sx);
    ASSERT_LT(++frames, 1000);
  }
  // A fast piece crosses the screen in under three seconds.
  EXPECT_EQ(frames, 165);
  EXPECT_EQ(TKonfetti::konfettiList.size(), 1);
  EXPECT_EQ(slow->y, 165);
  EXPECT_EQ(slow->r, 660);
  // A whole flip takes 40 frames each way, and it never stops.
  EXPECT_NEAR(flips[19], 0, 0.001);
  EXPECT_EQ(flips[39], -1);
  EXPECT_EQ(flips[79], 1);
  EXPECT_EQ(flips[119], -1);
  EXPECT_EQ(flips[159], 1);
}

}  // namespace
