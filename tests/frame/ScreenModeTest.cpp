/*
 * Checks which graphics mode the settings open for a given desktop, and how the fixed 1024 x 768
 * drawing area is mapped onto it. Each test starts the headless platform with its own desktop size
 * before opening a screen, because the choice depends on that size. The mapping's borders are read
 * from the global letterbox.
 */
#include <gtest/gtest.h>

#include "frame/ScreenMode.h"
#include "frame/TOptions.h"
#include "platform/Gfx.h"
#include "platform/Headless.h"

namespace {

struct ModeCase {
  int fullScreen;
  int desktopHeight;
  int width, height;
  bool full;
};

class OpenScreen : public testing::TestWithParam<ModeCase> {};

TEST_P(OpenScreen, PicksTheModeFromTheSettingAndTheDesktop) {
  ModeCase c = GetParam();
  pf::headless::Options o;
  o.desktopHeight = c.desktopHeight;
  // Keeps the desktop at 16:9, so a height of 720 gives a width of 1280.
  o.desktopWidth = c.desktopHeight * 16 / 9;
  pf::headless::start(o);
  TOptions settings;
  settings.fullScreen = c.fullScreen;
  settings.openScreen();
  EXPECT_EQ(pf::graphicsWidth(), c.width);
  EXPECT_EQ(pf::graphicsHeight(), c.height);
  EXPECT_EQ(pf::isFullScreen(), c.full);
  // The game always draws in 1024 x 768.
  EXPECT_FLOAT_EQ(pf::virtualWidth(), 1024);
  EXPECT_FLOAT_EQ(pf::virtualHeight(), 768);
}

// Full screen takes the big mode. A window takes it too when the desktop is at least as high as
// the picture, 768 included; at 720 it drops to 640 x 480.
INSTANTIATE_TEST_SUITE_P(Table, OpenScreen,
                         testing::Values(ModeCase{1, 1080, 1024, 768, true}, ModeCase{0, 1080, 1024, 768, false},
                                         ModeCase{0, 768, 1024, 768, false}, ModeCase{0, 720, 640, 480, false}));

TEST(SmallWindow, TheLastLogicalPixelLandsInTheLastWindowPixel) {
  pf::headless::Options o;
  o.desktopWidth = 1280;
  o.desktopHeight = 720;
  pf::headless::start(o);
  TOptions settings;
  settings.fullScreen = 0;
  settings.openScreen();
  ASSERT_EQ(pf::graphicsWidth(), 640);
  pf::setClsColor(0, 0, 0);
  pf::cls();
  pf::resetDrawState();
  // 1023 / 1.6 = 639.375 and 767 / 1.6 = 479.375, so the square covers only part of the last
  // window pixel. That is why the check below asks for a minimum brightness and not full white.
  pf::drawRect(1023, 767, 1, 1);
  pf::flip();
  // Scaled down by 1.6 the white pixel shows in the window's last pixel and nowhere before it.
  EXPECT_GT(pf::headless::screenPixel(639, 479) >> 24, 0x60u);
  EXPECT_EQ(pf::headless::screenPixel(637, 477) >> 8, 0u);
  EXPECT_EQ(letterbox.xOffset, 0.0f);
  EXPECT_EQ(letterbox.yOffset, 0.0f);
}

TEST(SmallWindow, SwitchingBackToTheBigModeRestoresTheIdentityMapping) {
  pf::headless::Options o;
  o.desktopHeight = 720;
  pf::headless::start(o);
  TOptions settings;
  settings.fullScreen = 0;
  settings.openScreen();
  // Switching turns the windowed setting into full screen, which opens 1024 x 768 even on this low
  // desktop.
  settings.switchScreen();
  EXPECT_EQ(pf::graphicsWidth(), 1024);
  EXPECT_TRUE(pf::isFullScreen());
  EXPECT_FLOAT_EQ(pf::virtualWidth(), 1024);
}

TEST(VirtualGraphics, AWideModeGetsCentredBorders) {
  pf::headless::start();
  ASSERT_TRUE(pf::openGraphics(1280, 720, 0, 60));
  setVirtualGraphics(1024, 768, 3);
  // Scale 720/768: the virtual screen is 1365.33 x 768 with the picture in its middle.
  EXPECT_NEAR(pf::virtualWidth(), 1365.33f, 0.01f);
  // The spare width is split evenly: (1365.33 - 1024) / 2 = 170.67. The viewport below holds whole
  // numbers, so its x is 170. The height fits exactly and gets no border.
  EXPECT_NEAR(letterbox.xOffset, 170.67f, 0.01f);
  EXPECT_EQ(letterbox.yOffset, 0.0f);
  int x, y, w, h;
  pf::getViewport(x, y, w, h);
  EXPECT_EQ(x, 170);
  EXPECT_EQ(w, 1024);
}

}  // namespace
