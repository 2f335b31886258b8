// Drawing onto the canvas, checked pixel by pixel. Each case runs on the CPU canvas of the headless
// backend and on a render-target canvas (the path of an accelerated window), which must agree.
#include <gtest/gtest.h>

#include "GfxTestSupport.h"
#include "platform/Font.h"
#include "platform/Gfx.h"
#include "platform/Headless.h"

namespace {

using namespace gfxtest;

// Draws small pictures and shapes on a 64 x 48 canvas and reads the pixels back to check
// placement, colour, blending and clipping. Each case of the fixture runs twice, once per canvas
// kind, and SetUp opens a fresh black screen, so colour, scale or viewport set by one case doesn't
// reach the next. Within a case that state does persist from one draw to the following ones.
// Pixels are read from the canvas itself, so no flip is needed. The two cases after the fixture's
// set up their own screens.
class GfxDraw : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override { openScreen(64, 48, GetParam()); }
  // SDL's software triangle blitter, which stands in for the GPU here, samples turned and
  // mirrored pictures a texel off; the placement still has to match.
  bool exactTexels() const { return !GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(Canvas, GfxDraw, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "RenderTarget" : "Software"; });

// The handle is the point of the picture that lands on the given position: 10 - 1 = 9 on both
// axes. The box's upper ends are exclusive, so 4 x 3 texels end at 13 and 12.
TEST_P(GfxDraw, AnImageLandsByItsHandle) {
  pf::ImagePtr image = filledImage(4, 3, {255, 0, 0});
  pf::setImageHandle(image, 1, 1);
  pf::drawImage(image, 10, 10);
  EXPECT_EQ(litBox().x0, 9);
  EXPECT_EQ(litBox().y0, 9);
  EXPECT_EQ(litBox().x1, 13);
  EXPECT_EQ(litBox().y1, 12);
  EXPECT_EQ(canvasAt(9, 9), (Rgba{255, 0, 0}));
}

TEST_P(GfxDraw, EveryTexelOfAnUprightPictureIsCopiedExactly) {
  for (int flags : {0, int(pf::IMG_FILTERED)}) {
    // Without this clear the filtered pass could succeed on pixels left by the unfiltered one.
    // Unscaled and at whole positions, filtering must not mix neighbours either.
    pf::cls();
    pf::ImagePtr image = gradientImage(5, 4, flags);
    pf::drawImage(image, 20, 30);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 5; ++x) EXPECT_EQ(canvasAt(20 + x, 30 + y), gradientColour(x, y)) << x << "," << y;
  }
}

TEST_P(GfxDraw, ColourTintsAndAlphaFades) {
  pf::ImagePtr white = filledImage(8, 8, {255, 255, 255});
  pf::setColor(255, 128, 0);
  pf::drawImage(white, 0, 0);
  // Tinting multiplies by channel: 255 * 128 / 255 = 128 for green. `near` also compares alpha,
  // and the wanted colour's alpha defaults to 255, so the canvas has to stay opaque.
  EXPECT_TRUE(near(canvasAt(4, 4), {255, 128, 0}));

  pf::setColor(255, 255, 255);
  pf::setAlpha(0.5f);
  pf::drawImage(white, 20, 0);
  EXPECT_TRUE(near(canvasAt(24, 4), {128, 128, 128}));

  // The picture's own alpha and the drawing alpha multiply.
  pf::drawImage(filledImage(8, 8, {255, 255, 255, 128}), 40, 0);
  // 255 * (128 / 255) * 0.5 = 64 over black.
  EXPECT_TRUE(near(canvasAt(44, 4), {64, 64, 64}));

  pf::setAlpha(0);
  pf::drawImage(white, 0, 20);
  EXPECT_FALSE(litAt(4, 24));
}

TEST_P(GfxDraw, LightBlendingAddsAndSaturates) {
  pf::ImagePtr dim = filledImage(4, 4, {100, 50, 200});
  pf::setBlend(pf::BLEND_LIGHT);
  pf::drawImage(dim, 0, 0);
  pf::drawImage(dim, 0, 0);
  // Twice the same picture gives (200, 100, 400), and blue stops at 255 instead of wrapping.
  EXPECT_TRUE(near(canvasAt(1, 1), {200, 100, 255}));
  // In light mode alpha scales the source before it is added, so over black (100, 50, 200) gives
  // (50, 25, 100).
  pf::setAlpha(0.5f);
  pf::drawImage(dim, 10, 0);
  EXPECT_TRUE(near(canvasAt(11, 1), {50, 25, 100}));
}

TEST_P(GfxDraw, SolidIgnoresAlphaAndMaskCutsAtHalf) {
  pf::ImagePtr image = pf::createImage(2, 1, 1, 0);
  setTexel(*image, 0, 0, 0, {200, 100, 50, 100});
  setTexel(*image, 0, 1, 0, {200, 100, 50, 200});
  image->changed();
  // On a blue canvas a texel that is cut out shows as blue and can't be confused with one drawn
  // black.
  pf::setClsColor(0, 0, 255);
  pf::cls();

  pf::setBlend(pf::BLEND_SOLID);
  // This alpha stays set for the mask draw as well. There, 200 * 0.3 would fall under half, so the
  // texel at (1, 5) shows that the cut looks at the picture's own alpha alone and paints at full
  // strength.
  pf::setAlpha(0.3f);
  pf::drawImage(image, 0, 0);
  EXPECT_TRUE(near(canvasAt(0, 0), {200, 100, 50}, 3));
  EXPECT_TRUE(near(canvasAt(1, 0), {200, 100, 50}, 3));

  pf::setBlend(pf::BLEND_MASK);
  pf::drawImage(image, 0, 5);
  EXPECT_EQ(canvasAt(0, 5), (Rgba{0, 0, 255}));
  EXPECT_TRUE(near(canvasAt(1, 5), {200, 100, 50}, 3));
}

TEST_P(GfxDraw, TheViewportClipsDrawingAndClearing) {
  pf::setViewport(10, 12, 5, 4);
  pf::drawRect(0, 0, 64, 48);
  EXPECT_EQ(litBox().x0, 10);
  EXPECT_EQ(litBox().y0, 12);
  EXPECT_EQ(litBox().x1, 15);
  EXPECT_EQ(litBox().y1, 16);
  // 5 x 4 pixels, so the box is filled without gaps.
  EXPECT_EQ(litCount(), 20);

  pf::setViewport(0, 0, 64, 48);
  pf::drawRect(0, 0, 64, 48);
  // The canvas is now fully lit and the clear may darken only [10, 15) x [12, 16). The columns 9
  // and 15 are the nearest ones outside.
  pf::setViewport(10, 12, 5, 4);
  pf::cls();
  EXPECT_FALSE(litAt(12, 13));
  EXPECT_TRUE(litAt(9, 13));
  EXPECT_TRUE(litAt(15, 13));

  pf::setViewport(5, 5, 0, 10);  // no room: nothing at all
  // Clearing obeys the viewport, so it has to cover the whole canvas again before cls can remove
  // the earlier rectangle.
  pf::setViewport(0, 0, 64, 48);
  pf::cls();
  pf::setViewport(5, 5, 0, 10);
  pf::drawRect(0, 0, 64, 48);
  EXPECT_EQ(litCount(), 0);
}

TEST_P(GfxDraw, RotationTurnsClockwiseAroundTheHandle) {
  // A quarter turn sends texel (u, v) of a picture at (20, 20) to pixel (19 - v, 20 + u).
  pf::ImagePtr image = gradientImage(4, 2);
  // For example texel (3, 1) goes to pixel (18, 23). The handle is (0, 0), so the 4 x 2 picture
  // ends up 2 wide and 4 tall, left of and below the point (20, 20).
  pf::setRotation(90);
  pf::drawImage(image, 20, 20);
  for (int v = 0; v < 2; ++v)
    for (int u = 0; u < 4; ++u) {
      EXPECT_TRUE(litAt(19 - v, 20 + u));
      if (exactTexels()) {
        EXPECT_EQ(canvasAt(19 - v, 20 + u), gradientColour(u, v)) << u << "," << v;
      }
    }
  EXPECT_EQ(litCount(), 8);
}

TEST_P(GfxDraw, NegativeScaleMirrorsAndZeroDrawsNothing) {
  pf::ImagePtr image = gradientImage(4, 2);
  // The picture flips over its handle at x = 20 and covers 16 to 19, with texel column 0 nearest
  // the handle at 19.
  pf::setScale(-1, 1);
  pf::drawImage(image, 20, 20);
  EXPECT_EQ(litBox().x0, 16);
  EXPECT_EQ(litBox().x1, 20);
  if (exactTexels()) {
    for (int u = 0; u < 4; ++u) EXPECT_EQ(canvasAt(19 - u, 20), gradientColour(u, 0)) << u;
  }
  pf::cls();
  // Two rows at twice the height reach up from 20 to 16: row 0 fills y 19 and 18, row 1 fills 17
  // and 16.
  pf::setScale(1, -2);
  pf::drawImage(image, 20, 20);
  EXPECT_EQ(litBox().y0, 16);
  EXPECT_EQ(litBox().y1, 20);
  if (exactTexels()) {
    EXPECT_EQ(canvasAt(20, 19), gradientColour(0, 0));
    EXPECT_EQ(canvasAt(20, 18), gradientColour(0, 0));
    EXPECT_EQ(canvasAt(20, 17), gradientColour(0, 1));
  }
  pf::cls();
  // One zero factor is enough to make a picture, rectangle or oval vanish, whichever axis it is
  // on.
  for (auto [sx, sy] : {std::pair{0.0f, 1.0f}, std::pair{1.0f, 0.0f}}) {
    pf::setScale(sx, sy);
    pf::drawImage(image, 20, 20);
    pf::drawRect(0, 0, 10, 10);
    pf::drawOval(0, 0, 10, 10);
  }
  EXPECT_EQ(litCount(), 0);
}

TEST_P(GfxDraw, ScaleGrowsAroundTheHandle) {
  pf::ImagePtr image = gradientImage(2, 2);
  pf::midHandle(image);  // (1, 1)
  // The handle's offset is scaled too: the left edge is 30 - 1 * 3 = 27 and the top is 30 - 1 * 2
  // = 28. Texel (1, 1) then covers x 30 to 32 and y 30 to 31.
  pf::setScale(3, 2);
  pf::drawImage(image, 30, 30);
  EXPECT_EQ(litBox().x0, 27);
  EXPECT_EQ(litBox().x1, 33);
  EXPECT_EQ(litBox().y0, 28);
  EXPECT_EQ(litBox().y1, 32);
  EXPECT_EQ(canvasAt(32, 31), gradientColour(1, 1));
}

TEST_P(GfxDraw, NoneImagesAndMissingFramesDrawNothing) {
  pf::drawImage(nullptr, 0, 0);
  pf::drawSubImageRect(nullptr, 0, 0, 4, 4, 0, 0, 4, 4);
  // Two frames, numbered 0 and 1, so 2 and -1 are the nearest numbers outside on either side.
  pf::ImagePtr strip = filledImage(4, 4, {255, 255, 255}, 0, 2);
  pf::drawImage(strip, 0, 0, 2);
  pf::drawImage(strip, 0, 0, -1);
  EXPECT_EQ(litCount(), 0);
}

TEST_P(GfxDraw, FramesOfAStripDrawTheirOwnCell) {
  pf::ImagePtr strip = pf::createImage(2, 2, 3, 0);
  for (int f = 0; f < 3; ++f)
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 2; ++x) setTexel(*strip, f, x, y, {60 * (f + 1), 0, 0});
  strip->changed();
  pf::drawImage(strip, 0, 0, 1);
  EXPECT_EQ(canvasAt(0, 0), (Rgba{120, 0, 0}));
  EXPECT_EQ(canvasAt(1, 1), (Rgba{120, 0, 0}));
  // Frames lie one after another in the pixel buffer. A height of 2 shows that the neighbouring
  // frames weren't drawn along with frame 1.
  EXPECT_EQ(litBox().height(), 2);
}

TEST_P(GfxDraw, ChangedPixelsReachTheNextDraw) {
  pf::ImagePtr image = filledImage(2, 2, {255, 0, 0});
  pf::drawImage(image, 0, 0);
  // The picture has been drawn once already, so anything the drawing code keeps of it is out of
  // date until changed() is called. Pixels already on the canvas keep the old colour.
  setTexel(*image, 0, 0, 0, {0, 255, 0});
  image->changed();
  pf::drawImage(image, 10, 0);
  EXPECT_EQ(canvasAt(10, 0), (Rgba{0, 255, 0}));
  EXPECT_EQ(canvasAt(0, 0), (Rgba{255, 0, 0}));
}

TEST_P(GfxDraw, SubImageRectStretchesAPartWithoutTheHandle) {
  pf::ImagePtr image = gradientImage(4, 4);
  // If this handle counted, the part would land at (7, 7) or further off instead of at (10, 10).
  pf::setImageHandle(image, 3, 3);
  pf::drawSubImageRect(image, 10, 10, 4, 2, 1, 2, 2, 1);  // texels (1..2, 2) twice as wide
  EXPECT_EQ(canvasAt(10, 10), gradientColour(1, 2));
  EXPECT_EQ(canvasAt(11, 11), gradientColour(1, 2));
  EXPECT_EQ(canvasAt(12, 10), gradientColour(2, 2));
  EXPECT_EQ(canvasAt(13, 11), gradientColour(2, 2));
  EXPECT_EQ(litCount(), 8);
  pf::cls();
  // A part reaching past the frame keeps to the frame.
  pf::drawSubImageRect(image, 10, 10, 8, 8, 2, 2, 8, 8);
  // Only 2 x 2 texels remain from (2, 2) in a 4 x 4 frame. The destination shrinks by the same
  // share, so the scale stays 1 and the rest isn't stretched over 8 x 8.
  EXPECT_EQ(litBox().width(), 2);
  EXPECT_EQ(litBox().height(), 2);
}

TEST_P(GfxDraw, OriginMovesEverything) {
  pf::setOrigin(5, 7);
  pf::drawRect(0, 0, 1, 1);
  pf::drawImage(filledImage(1, 1, {255, 255, 255}), 10, 0);
  EXPECT_TRUE(litAt(5, 7));
  EXPECT_TRUE(litAt(15, 7));
  EXPECT_EQ(litCount(), 2);
}

TEST_P(GfxDraw, ShapesAreScaledButNotRotated) {
  pf::setColor(0, 255, 0);
  // This rotation stays set for the oval and the line below, which have to ignore it as well.
  pf::setRotation(45);
  pf::setScale(2, 1);
  // Only the size is scaled, not the position: 3 * 2 = 6 columns from x = 5, two rows, 12 pixels.
  pf::drawRect(5, 5, 3, 2);
  EXPECT_EQ(litBox().x0, 5);
  EXPECT_EQ(litBox().x1, 11);
  EXPECT_EQ(litBox().y0, 5);
  EXPECT_EQ(litBox().y1, 7);
  EXPECT_EQ(litCount(), 12);
  EXPECT_EQ(canvasAt(6, 6), (Rgba{0, 255, 0}));

  pf::cls();
  pf::setScale(1, 1);
  pf::drawOval(10, 10, 20, 10);
  EXPECT_TRUE(litAt(20, 15));  // centre
  EXPECT_TRUE(litAt(11, 15));  // left end of the long axis
  EXPECT_FALSE(litAt(10, 10));  // corner of the box
  EXPECT_FALSE(litAt(29, 19));
  const Box oval = litBox();
  // A curved edge may come out a pixel different on the two canvases, hence the tolerance of 1.
  EXPECT_NEAR(oval.x0, 10, 1);
  EXPECT_NEAR(oval.x1, 30, 1);
  EXPECT_NEAR(oval.y0, 10, 1);
  EXPECT_NEAR(oval.y1, 20, 1);

  pf::cls();
  pf::setScale(2, 2);
  // The end becomes 10 + (15 - 10) * 2 = 20, so pixel 19 is lit. The scale lengthens the line but
  // doesn't thicken it.
  pf::drawLine(10, 10, 15, 10);  // the far end is scaled from the start
  EXPECT_TRUE(litAt(10, 10));
  EXPECT_TRUE(litAt(19, 10));
  EXPECT_FALSE(litAt(10, 11));
  EXPECT_EQ(litBox().height(), 1);
}

TEST_P(GfxDraw, RectanglesBlendLikeImages) {
  pf::setClsColor(0, 0, 100);
  pf::cls();
  pf::setColor(200, 0, 0);
  pf::setAlpha(0.5f);
  pf::drawRect(0, 0, 4, 4);
  // Half of each: red 200 * 0.5 = 100, blue 100 * 0.5 = 50. Light blending below leaves the blue
  // background whole and adds only the red 100.
  EXPECT_TRUE(near(canvasAt(1, 1), {100, 0, 50}));
  pf::setBlend(pf::BLEND_LIGHT);
  pf::drawRect(10, 0, 4, 4);
  EXPECT_TRUE(near(canvasAt(11, 1), {100, 0, 100}));
}

// Smoothing itself, on the CPU canvas: a stretched picture blends neighbouring texels, and its
// border fades into the transparent outside.
TEST(GfxSmoothing, FilteredPicturesBlendWhenStretchedAndNearestOnesDoNot) {
  openScreen(32, 16);
  pf::ImagePtr smooth = pf::createImage(2, 1, 1, pf::IMG_FILTERED);
  setTexel(*smooth, 0, 0, 0, {255, 0, 0});
  setTexel(*smooth, 0, 1, 0, {0, 0, 255});
  smooth->changed();
  pf::setScale(4, 1);
  pf::drawImage(smooth, 10, 10);
  // The centre of pixel 10 falls at 0.5 / 4 = 0.125 in texel units, 0.375 short of the first
  // texel's centre at 0.5. So red weighs 0.625: 255 * 0.625 = 159. Pixel 13 falls at 0.875 and
  // mixes 0.625 red with 0.375 blue, which is 96.
  EXPECT_TRUE(near(canvasAt(10, 10), {159, 0, 0}, 3));
  EXPECT_TRUE(near(canvasAt(13, 10), {159, 0, 96}, 3));
  EXPECT_TRUE(near(canvasAt(14, 10), {96, 0, 159}, 3));
  EXPECT_TRUE(near(canvasAt(17, 10), {0, 0, 159}, 3));

  pf::ImagePtr sharp = pf::createImage(2, 1, 1, 0);
  // The same pixels under other flags, with the scale of 4 still set, so only the filter flag can
  // make the difference.
  sharp->pixels = smooth->pixels;
  sharp->changed();
  pf::drawImage(sharp, 10, 12);
  for (int x = 10; x < 14; ++x) EXPECT_EQ(canvasAt(x, 12), (Rgba{255, 0, 0})) << x;
  for (int x = 14; x < 18; ++x) EXPECT_EQ(canvasAt(x, 12), (Rgba{0, 0, 255})) << x;
}

}  // namespace

namespace {

TEST(GfxNoPixels, DrawingChangesNothingButMeasuringStillWorks) {
  pf::headless::Options o;
  o.drawPixels = false;
  pf::headless::start(o);
  ASSERT_TRUE(pf::openGraphics(1024, 768, 0, 60));
  pf::setClsColor(0, 0, 0);
  pf::cls();
  pf::resetDrawState();
  pf::drawRect(0, 0, 100, 100);
  auto img = pf::createImage(4, 4);
  // Opaque white, which would light (12, 12) if pixels were drawn, as would the rectangle before
  // it.
  std::fill(img->pixels.begin(), img->pixels.end(), 255);
  img->changed();
  pf::drawImage(img, 10, 10);
  pf::drawText("Goal", 20, 20);
  // The shift drops the alpha byte, so only red, green and blue have to be zero.
  EXPECT_EQ(pf::headless::canvasPixel(12, 12) >> 8, 0u);
  EXPECT_GT(pf::textWidth("Goal"), 0);
}

}  // namespace
