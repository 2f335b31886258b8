// Score, spinning and image captions: layout, drawing, their lives by frames and by the clock,
// the caption pictures, and removals during walks.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>

#include "game/EffectsTestSupport.h"
#include "platform/GfxTestSupport.h"

namespace {

using gfxtest::canvasAt;
using gfxtest::filledImage;
using gfxtest::Rgba;

// The picture lists these tests fill are shared by the whole program, not owned by the fixture.
// Each test therefore picks its pictures, creates captions, moves the fake clock by hand and
// watches captionsList until the captions drop out of it.
class CaptionTest : public EffectsTest {
 protected:
  // Empties the shared picture lists before the base class tears down, so that fake or loaded
  // pictures do not carry over into the next test.
  void TearDown() override {
    captionDigitImages.clear();
    captionLabelImages.clear();
    captionPlusImage.reset();
    effectImages.clear();
    EffectsTest::TearDown();
  }
  // Digits 12 wide in colours of their own, a plus 20 x 10 hung 10 below, labels 40 + 10 n wide.
  static void fakePictures() {
    captionDigitImages.clear();
    // Green rises and blue falls by 20 per digit, so a pixel tells which digit was drawn: 5 gives
    // green 120 and blue 155, 0 gives 20 and 255.
    for (int d = 0; d < 10; ++d) captionDigitImages.push_back(filledImage(12, 20, {0, 20 * d + 20, 255 - 20 * d, 255}));
    captionPlusImage = filledImage(20, 10, {255, 0, 0, 255});
    pf::setImageHandle(captionPlusImage, 0, -10);
    captionLabelImages.clear();
    for (int n = 0; n < 8; ++n) captionLabelImages.push_back(filledImage(40 + 10 * n, 20, {255, 255, 0, 255}));
  }
  // One frame of the card game's captions.
  static void frame(int ms = 16) {
    // The clock moves before the update, so captions compare their times with the end of the
    // frame.
    advance(ms);
    updateAllCaptions();
  }
  // Frames until the list is empty, at most `limit`; how many it took.
  static int framesUntilEmpty(int ms = 16, int limit = 10000) {
    // The limit keeps a caption that does not end from hanging the test; a return value equal to
    // the limit can mean the list is still filled.
    int n = 0;
    while (!captionsList->empty() && n < limit) {
      frame(ms);
      ++n;
    }
    return n;
  }
};

TEST_F(CaptionTest, AScoreCaptionLaysOutItsDigitsAndStaysBetweenFiftyAndNineHundredFifty) {
  fakePictures();
  // The right edge is held at 950 by moving x: 125 with label 1 is 20 + 36 + 10 + 50 = 116 wide,
  // so x 900 becomes 834. The two cases of 300, 106 wide, sit on either side of that limit: 844
  // stays and 845 is pulled back to 844. A value of 0 still needs one digit.
  struct Case {
    int value, label;
    float x, wantX;
    std::vector<int> digits;
  };
  // width = plus 20 + 12 per digit + 10 + label (40 + 10 n)
  for (const Case& c : {Case{50, 2, 300, 300, {5, 0}}, Case{0, 2, 10, 50, {0}}, Case{1, 3, 940, 950 - 112, {1}},
                        Case{125, 1, 900, 950 - 116, {1, 2, 5}}, Case{75, 0, 50, 50, {7, 5}},
                        Case{300, 0, 844, 844, {3, 0, 0}}, Case{300, 0, 845, 844, {3, 0, 0}}}) {
    SCOPED_TRACE(c.value);
    auto caption = createScoreCaption(c.label, c.value, c.x, 400, 0);
    EXPECT_FLOAT_EQ(caption->x, c.wantX);
    ASSERT_EQ(caption->valueList.size(), c.digits.size());
    for (size_t i = 0; i < c.digits.size(); ++i)
      EXPECT_EQ(caption->valueList[i], captionDigitImages[static_cast<size_t>(c.digits[i])]);
  }
}

TEST_F(CaptionTest, AScoreCaptionDrawsThePlusTheDigitsAndTheLabelInARow) {
  ASSERT_TRUE(pf::openGraphics(1024, 768, 0, 60));
  fakePictures();
  pf::setClsColor(0, 0, 0);
  pf::cls();
  createScoreCaption(2, 50, 300, 200, 0);
  drawAllCaptions();
  // From x 300 the plus covers 20 pixels, the digits run from 320 to 344, the gap to 354 and the
  // label to 414. The sample points lie just inside or outside these borders.
  EXPECT_EQ(canvasAt(305, 205), (Rgba{0, 0, 0, 255})) << "the plus hangs 10 below the top";
  EXPECT_EQ(canvasAt(305, 215), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(canvasAt(325, 205), (Rgba{0, 120, 155, 255})) << "digit 5";
  EXPECT_EQ(canvasAt(337, 205), (Rgba{0, 20, 255, 255})) << "digit 0";
  EXPECT_EQ(canvasAt(348, 205), (Rgba{0, 0, 0, 255})) << "10 between the digits and the label";
  EXPECT_EQ(canvasAt(355, 205), (Rgba{255, 255, 0, 255}));
  EXPECT_EQ(canvasAt(413, 205), (Rgba{255, 255, 0, 255})) << "label 2 is 60 wide";
  EXPECT_EQ(canvasAt(415, 205), (Rgba{0, 0, 0, 255}));
}

// Steps of 0.01 in single precision land on the target one step late.
constexpr int kHundredSteps = 101;

TEST_F(CaptionTest, AScoreCaptionRisesAndFadesOutInAHundredFrames) {
  fakePictures();
  auto caption = createScoreCaption(3, 1, 500, 300, 250);
  EXPECT_EQ(caption->time, now() + 250);
  EXPECT_EQ(caption->imageNumber, 3);
  // The 250 ms passed at creation do not hold the animation back: after 99 frames alpha is already
  // 1 - 0.99 = 0.01 and the caption has risen 99 * 0.1 = 9.9 pixels.
  for (int i = 0; i < 99; ++i) frame();
  EXPECT_EQ(captionsList->size(), 1);
  EXPECT_NEAR(caption->a, 0.01f, 1e-4);
  EXPECT_NEAR(caption->y, 300 - 9.9f, 1e-3);
  // Two more frames are needed, not one, because rounding leaves a trace of alpha after the
  // hundredth step.
  EXPECT_EQ(framesUntilEmpty(), kHundredSteps - 99);
  EXPECT_FLOAT_EQ(caption->a, 0);
}

TEST_F(CaptionTest, ASpinningCaptionSpinsInHoldsUntilItsTimeAndFadesOutInTwentyFiveFrames) {
  ASSERT_TRUE(pf::openGraphics(1024, 768, 0, 60));
  auto image = filledImage(40, 20, {255, 255, 255, 255});
  pf::midHandle(image);
  auto caption = createSpecImgCaption(image, 512, 384, 3000);
  const int t0 = now();
  for (int i = 0; i < 50; ++i) frame();
  caption->draw();
  // Scale, alpha and turn follow the sine of a quarter circle, not p itself: at p 0.5 the sine is
  // about 0.707, giving scale 1.293, alpha 0.707 and a turn of about 509 degrees.
  const float s = static_cast<float>(std::sin(std::numbers::pi / 4));  // halfway: p 0.5
  float sx, sy;
  pf::getScale(sx, sy);
  EXPECT_NEAR(sx, 2 - s, 1e-3);
  EXPECT_NEAR(pf::getAlpha(), s, 1e-3);
  EXPECT_NEAR(pf::getRotation(), 720 * s, 0.05);

  while (now() - t0 <= 3000) {
    ASSERT_EQ(captionsList->size(), 1) << "gone at " << now() - t0;
    frame();
    // The frame above may be the one that passes 3000 ms and starts the fade, so full alpha is
    // expected only while the time has not run out.
    if (now() - t0 <= 3000) {
      caption->draw();
      if (caption->p == 1) {
        EXPECT_FLOAT_EQ(pf::getAlpha(), 1) << "fully visible until its time";
      }
    }
  }
  EXPECT_EQ(caption->dp, 0);
  const int fading = framesUntilEmpty();
  EXPECT_EQ(fading, 24) << "25 frames of fading out, the first of them the one that passed its time";
  // The list has let go of the caption, but the test's own pointer keeps it alive, so its final
  // scale of 0.5 can still be read by drawing it.
  caption->draw();
  pf::getScale(sx, sy);
  EXPECT_NEAR(sx, 1 - 25 * 0.02f, 1e-3);
}

TEST_F(CaptionTest, AnImageCaptionGrowsInThenLeavesItsTimeLaterWhateverItsAlpha) {
  auto caption = createImgCaption(nullptr, 512, 184, 2000);
  EXPECT_TRUE(sawTrace("DODALEM"));
  EXPECT_FLOAT_EQ(caption->a, 0);
  EXPECT_FLOAT_EQ(caption->sx, 1.4f);
  for (int i = 0; i < kHundredSteps - 1; ++i) frame();
  EXPECT_EQ(caption->dp, 1);
  frame();
  EXPECT_EQ(caption->dp, 0) << "fully grown after about 100 frames";
  EXPECT_FLOAT_EQ(caption->a, 1);
  const int grown = now();
  // The 2000 ms are counted from the end of the growth, not from creation, so a slow growth does
  // not shorten the stay.
  EXPECT_EQ(caption->time, grown + 2000);
  while (now() - grown <= 2000) {
    ASSERT_EQ(captionsList->size(), 1) << "gone " << now() - grown << " ms after growing in";
    frame();
  }
  EXPECT_TRUE(captionsList->empty());
  EXPECT_FLOAT_EQ(caption->a, 0) << "it had faded out before its time";
}

TEST_F(CaptionTest, EveryCaptionLeavesTheListAtAnyFrameRateEvenWithoutItsPicture) {
  for (float delta : {1.0f, 0.5f, 40.0f}) {
    SCOPED_TRACE(delta);
    frameDelta = delta;
    const int ms = static_cast<int>(delta * 1000 / 60);
    createScoreCaption(0, 50, 100, 100, 0);
    createSpecImgCaption(nullptr, 512, 384, 3000);
    createImgCaption(nullptr, 512, 184, 2000);
    // Long frames step the clock by 666 ms and short ones by 8 ms; the lower bound of 1 keeps time
    // moving for any smaller delta, since captions that wait for the clock would otherwise stay.
    const int frames = framesUntilEmpty(std::max(1, ms));
    EXPECT_TRUE(captionsList->empty());
    EXPECT_LT(frames * ms, 7000) << "the level end would wait";
  }
}

// A caption that counts its updates and, once, runs a modal loop over the same list that ends
// every other caption, adds a new one and walks again.
struct CountingCaption : TTextCaption {
  std::function<void()> onUpdate;
  int updates = 0;
  void update() override {
    ++updates;
    if (onUpdate) {
      // The callback is taken out and cleared before it runs, because it walks the list again and
      // re-enters this very update; left in place it would call itself without end.
      auto run = std::move(onUpdate);
      onUpdate = nullptr;
      run();
    }
    TTextCaption::update();
  }
};

TEST_F(CaptionTest, CaptionsEndingInsideAModalLoopAreSkippedByTheWalkTheyLeft) {
  std::vector<std::shared_ptr<CountingCaption>> all;
  for (int i = 0; i < 9; ++i) {
    auto c = std::make_shared<CountingCaption>();
    // A speed of 0.25 ends a caption on its fourth update, while the opener in the middle fades so
    // slowly that it outlives every walk here.
    c->aSpeed = i == 4 ? 0.0001f : 0.25f;
    // These captions are built without a create function, so the link to their list has to be set
    // by hand.
    c->list = captionsList;
    captionsList->add(c);
    all.push_back(c);
  }
  TCaptionPtr added;
  all[4]->onUpdate = [&] {
    // The outer walk has updated captions 0 to 3 once, so they end in the third inner walk (1 +
    // 3), while 5 to 8 need all four.
    for (int i = 0; i < 4; ++i) updateAllCaptions();
    // The clock stands still in this test, so the new caption's 10 ms do not run out and it must
    // remain.
    added = createSpecImgCaption(nullptr, 1, 1, 10);
    updateAllCaptions();
  };
  updateAllCaptions();
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(i);
    // The opener: once outside, four times in the modal walks and once more after the addition.
    // Those after it ended in the modal loop and the walk they left does not reach them again.
    EXPECT_EQ(all[static_cast<size_t>(i)]->updates, i == 4 ? 6 : 4);
  }
  EXPECT_EQ(captionsList->items(), (std::vector<TCaptionPtr>{all[4], added}));
}

TEST_F(CaptionTest, ShippedPicturesLoadWithTheirHandles) {
  loadEffectImages();
  ASSERT_EQ(effectImages.size(), 15u);
  for (int i = 0; i < 15; ++i) {
    SCOPED_TRACE(i);
    auto image = effectImage(i);
    ASSERT_TRUE(image);
    EXPECT_FLOAT_EQ(image->handleX, image->width() / 2.0f);
    EXPECT_FLOAT_EQ(image->handleY, image->height() / 2.0f);
  }
  // Indexes outside 0 to 14 give an empty pointer instead of reading past the list.
  EXPECT_FALSE(effectImage(-1));
  EXPECT_FALSE(effectImage(15));
  ASSERT_EQ(captionDigitImages.size(), 10u);
  for (const auto& digit : captionDigitImages) {
    ASSERT_TRUE(digit);
    EXPECT_FLOAT_EQ(digit->handleX, 0);
  }
  ASSERT_TRUE(captionPlusImage);
  EXPECT_FLOAT_EQ(captionPlusImage->handleX, 0);
  EXPECT_FLOAT_EQ(captionPlusImage->handleY, -10);
  ASSERT_EQ(captionLabelImages.size(), 8u);
  for (const auto& label : captionLabelImages) ASSERT_TRUE(label);
  EXPECT_EQ(captionLabelImages[5]->width(), captionLabelImages[4]->width()) << "4 to 7 are one picture";
  EXPECT_FALSE(sawTrace("NIE MA"));
  EXPECT_TRUE(messageBoxes().empty());
}

TEST_F(CaptionTest, AMissingEffectPictureIsTracedByItsIndexAndTheRestLoad) {
  std::filesystem::remove(contentFolder() + "/gfx/effects/goal.png");
  std::filesystem::remove(contentFolder() + "/gfx/captions/cyfry/7.png");
  loadEffectImages();
  EXPECT_TRUE(sawTrace("NIE MA : 6"));
  EXPECT_FALSE(effectImage(6));
  EXPECT_TRUE(effectImage(7));
  // A picture that fails to load keeps its slot as an empty pointer, so the digits after it stay
  // at their own index.
  EXPECT_FALSE(captionDigitImages[7]);
  // Both digits of 77 lack their picture, yet they still count as two entries and the caption
  // lives its full 101 frames.
  auto caption = createScoreCaption(2, 77, 100, 100, 0);
  EXPECT_EQ(caption->valueList.size(), 2u);
  EXPECT_EQ(framesUntilEmpty(), kHundredSteps);
}

}  // namespace
