/*
 * Checks that the loading screen's pictures load, where its five progress marks are drawn, and
 * that progress stops at the last one. Plain coloured squares replace the marks so that single
 * pixels tell lit from unlit.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "frame/TLoadingScreen.h"
#include "platform/Gfx.h"
#include "platform/Headless.h"
#include "support/HeadlessTest.h"

namespace {

// An opaque 30 x 30 square drawn around its centre, so it reaches about 15 pixels each way.
pf::ImagePtr solid(uint8_t r, uint8_t g, uint8_t b) {
  auto img = pf::createImage(30, 30);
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

using LoadingScreen = HeadlessTest;

TEST_F(LoadingScreen, ShippedPicturesLoadWithoutComplaint) {
  TLoadingScreen screen;
  EXPECT_TRUE(screen.back);
  EXPECT_TRUE(screen.dot[0]);
  EXPECT_TRUE(screen.dot[1]);
  EXPECT_TRUE(messageBoxes().empty());
}

TEST_F(LoadingScreen, MarksSitInARowAtNineTenthsOfTheHeight) {
  ASSERT_TRUE(pf::openGraphics(1024, 768, 0, 60));
  TLoadingScreen screen;
  screen.back = nullptr;
  screen.dot[0] = solid(255, 0, 0);
  screen.dot[1] = solid(0, 255, 0);
  for (int i = 0; i < 3; ++i) screen.p = screen.p + 1;
  pf::cls();
  screen.draw();
  const uint32_t lit = 0x00FF00FFu, unlit = 0xFF0000FFu;
  // The marks are 80 apart around the middle, 512, and 0.9 * 768 gives row 691.
  const int centres[] = {352, 432, 512, 592, 672};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(pf::headless::canvasPixel(centres[i], 691), i < 3 ? lit : unlit) << i;
  // Halfway between two marks, and on the next line just above one, the canvas must stay black;
  // the shift drops alpha.
  EXPECT_EQ(pf::headless::canvasPixel(392, 691) >> 8, 0u);
  EXPECT_EQ(pf::headless::canvasPixel(352, 691 - 16) >> 8, 0u);
}

TEST_F(LoadingScreen, ProgressStopsAtTheLastMark) {
  ASSERT_TRUE(pf::openGraphics(1024, 768, 0, 60));
  TLoadingScreen screen;
  for (int i = 0; i < 6; ++i) screen.progress();
  EXPECT_EQ(screen.p, 5);
}

}  // namespace
