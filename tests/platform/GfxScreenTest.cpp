// The screen: modes, the virtual resolution and its letterbox, presenting, grabbing, and the
// headless backend's frames.
#include <gtest/gtest.h>

#include <vector>

#include "GfxTestSupport.h"
#include "platform/Clock.h"
#include "platform/Gfx.h"
#include "platform/Headless.h"
#include "platform/Input.h"
#include "platform/Platform.h"
#include "platform/detail/Backend.h"
#include "support/TempDir.h"

namespace {

using namespace gfxtest;

// Opens headless screens and checks what flip presents, what grabbing returns and how modes, clock
// and frame count behave. Drawing goes to the canvas in logical coordinates; flip scales it into
// the window, and only then does screenAt see it, while canvasAt and grabImage read the canvas
// directly. There is no fixture, so each case starts the backend itself, which also resets frame
// count and drawing state. The window size and the virtual resolution are separate, and
// windowToLogical converts from the first to the second.
TEST(GfxScreen, ALogicalPictureScaledIntoA640WindowKeepsItsCorners) {
  for (bool target : {false, true}) {
    openScreen(640, 480, target);
    pf::setVirtualResolution(1024, 768);
    EXPECT_EQ(pf::graphicsWidth(), 640);
    EXPECT_EQ(pf::graphicsHeight(), 480);
    EXPECT_EQ(pf::virtualWidth(), 1024);
    pf::cls();
    // At a scale of 640 / 1024 = 0.625 this logical pixel covers only 639.375 to 640 of the
    // window, and it must still light the last window pixel.
    pf::drawRect(1023, 767, 1, 1);
    pf::drawRect(0, 0, 1, 1);
    pf::flip();
    EXPECT_TRUE(lit(screenAt(639, 479))) << target;
    EXPECT_TRUE(lit(screenAt(0, 0))) << target;
    EXPECT_FALSE(lit(screenAt(320, 240))) << target;

    float x = 0, y = 0;
    pf::detail::windowToLogical(639, 479, x, y);
    // 639 / 0.625 = 1022.4, so the last window pixel maps to logical column 1022 and not to 1023.
    EXPECT_FLOAT_EQ(x, 1022.4f);
    EXPECT_FLOAT_EQ(y, 766.4f);
    EXPECT_EQ(static_cast<int>(x), 1022);
    EXPECT_EQ(static_cast<int>(y), 766);
  }
}

TEST(GfxScreen, AnotherShapeGetsBlackBordersAndTheMouseSkipsThem) {
  openScreen(1280, 720);
  pf::setVirtualResolution(1024, 768);  // scale 720 / 768, the picture 960 wide from x 160
  // The clear colour fills the picture only. The borders stay black even when it is white.
  pf::setClsColor(255, 255, 255);
  pf::cls();
  pf::flip();
  EXPECT_FALSE(lit(screenAt(100, 360)));
  EXPECT_FALSE(lit(screenAt(1200, 360)));
  EXPECT_TRUE(lit(screenAt(640, 360)));
  EXPECT_TRUE(lit(screenAt(165, 5)));
  float x = 0, y = 0;
  pf::detail::windowToLogical(160, 0, x, y);
  EXPECT_NEAR(x, 0, 1e-3);
  EXPECT_NEAR(y, 0, 1e-3);
  // The border comes off before scaling: (640 - 160) / 0.9375 = 512 and 360 / 0.9375 = 384.
  pf::detail::windowToLogical(640, 360, x, y);
  EXPECT_NEAR(x, 512, 1e-3);
  EXPECT_NEAR(y, 384, 1e-3);
}

TEST(GfxScreen, TheLastFrameOutlivesTheNextClear) {
  for (bool target : {false, true}) {
    openScreen(32, 24, target);
    pf::setColor(255, 0, 0);
    pf::drawRect(0, 0, 32, 24);
    pf::flip();
    pf::cls();
    // The presented frame is kept apart from the canvas, so it is still red although cls has run
    // since the flip.
    pf::ImagePtr last = pf::grabLastFrame();
    ASSERT_TRUE(last);
    EXPECT_EQ(last->width(), 32);
    EXPECT_EQ(last->height(), 24);
    const uint8_t* p = last->framePixels(0) + (5 * 32 + 7) * 4;
    EXPECT_EQ((Rgba{p[0], p[1], p[2], p[3]}), (Rgba{255, 0, 0, 255})) << target;
    // The picture being drawn is the cleared one.
    pf::ImagePtr now = pf::grabImage(0, 0, 32, 24);
    EXPECT_EQ(now->pixels[(5 * 32 + 7) * 4], 0) << target;
  }
}

TEST(GfxScreen, GrabbingPastTheEdgeLeavesThatPartTransparent) {
  openScreen(16, 16);
  pf::setColor(0, 0, 255);
  pf::drawRect(0, 0, 16, 16);
  // The area spans x 12 to 19 and y -2 to 1, of which only x 12 to 15 and y 0 to 1 lie on the
  // canvas. The picture keeps the full 8 x 4 size, so canvas (12, 0) is its texel (0, 2).
  pf::ImagePtr part = pf::grabImage(12, -2, 8, 4);
  ASSERT_TRUE(part);
  EXPECT_EQ(part->alphaAt(0, 0, 2), 255);  // canvas (12, 0)
  EXPECT_EQ(part->framePixels(0)[(2 * 8) * 4 + 2], 255);
  EXPECT_EQ(part->alphaAt(0, 0, 1), 0);  // above the canvas
  EXPECT_EQ(part->alphaAt(0, 4, 2), 0);  // right of it
  EXPECT_FALSE(pf::grabImage(0, 0, 0, 5));

  // A grabbed picture draws back where it came from.
  pf::cls();
  pf::drawImage(part, 12, -2);
  EXPECT_TRUE(litAt(12, 0));
  EXPECT_TRUE(litAt(15, 1));
  // Only the 4 x 2 texels that came from the canvas are opaque; the transparent rest leaves no
  // trace.
  EXPECT_EQ(litCount(), 8);
}

TEST(GfxScreen, HeadlessFramesMoveTheClockBySixtiethsInWholeMilliseconds) {
  pf::headless::start();
  ASSERT_TRUE(pf::openGraphics(8, 8, 0, 60));
  std::vector<int> steps;
  for (int i = 0; i < 6; ++i) {
    const int before = pf::millisecs();
    pf::flip();
    steps.push_back(pf::millisecs() - before);
  }
  // The steps follow the running total in whole milliseconds: 16, 33, 50, 66, 83, 100. Rounding
  // each frame by itself would drift, whereas here six frames make exactly 100.
  EXPECT_EQ(steps, (std::vector<int>{16, 17, 17, 16, 17, 17}));
  EXPECT_EQ(pf::millisecs(), pf::headless::options().startMs + 100);
  EXPECT_EQ(pf::headless::frameCount(), 6);

  pf::headless::Options slow;
  // A fixed frame length replaces the sixtieths, and starting again sets the frame count back to
  // zero.
  slow.frameMs = 40;
  pf::headless::start(slow);
  const int before = pf::millisecs();
  pf::flip();  // presents nothing without a screen, yet the frame counts
  EXPECT_EQ(pf::millisecs() - before, 40);
  EXPECT_EQ(pf::headless::frameCount(), 1);
}

TEST(GfxScreen, TheFrameLimitThrowsOnceItIsPassed) {
  pf::headless::Options options;
  options.frameLimit = 3;
  pf::headless::start(options);
  for (int i = 0; i < 3; ++i) pf::flip();
  EXPECT_THROW(pf::flip(), pf::headless::FrameLimitExceeded);
  pf::headless::setFrameLimit(0);
  for (int i = 0; i < 10; ++i) pf::flip();
  // The flip that threw counts as well: 3 + 1 + 10 = 14. A limit of 0 means no limit.
  EXPECT_EQ(pf::headless::frameCount(), 14);
}

TEST(GfxScreen, TheFrameCallbackHearsOfTheFrameToCome) {
  pf::headless::start();
  std::vector<std::pair<int, int>> calls;  // (frame to come, frames presented)
  // The callback runs inside flip, after the count has gone up: the first flip reports frame 2 to
  // come with 1 presented. It refers to the local `calls`, so it has to be removed before that
  // goes away.
  pf::headless::setFrameCallback([&](int frame) { calls.push_back({frame, pf::headless::frameCount()}); });
  pf::flip();
  pf::flip();
  EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{2, 1}, {3, 2}}));
  pf::headless::setFrameCallback(nullptr);
  pf::flip();
  EXPECT_EQ(calls.size(), 2u);
}

TEST(GfxScreen, ModesAndDesktopOfTheHeadlessBackend) {
  pf::headless::Options options;
  options.desktopWidth = 1280;
  options.desktopHeight = 720;
  pf::headless::start(options);
  EXPECT_TRUE(pf::usingHeadlessBackend());
  EXPECT_FALSE(pf::graphicsOpen());
  EXPECT_EQ(pf::desktopWidth(), 1280);
  EXPECT_EQ(pf::desktopHeight(), 720);
  EXPECT_FALSE(pf::openGraphics(0, 480, 0, 60));
  EXPECT_FALSE(pf::openGraphics(640, -1, 0, 60));
  // Drawing and grabbing without a screen do nothing.
  pf::cls();
  pf::drawRect(0, 0, 5, 5);
  EXPECT_FALSE(pf::grabLastFrame());
  EXPECT_EQ(pf::headless::canvasPixel(0, 0), 0u);

  // A colour depth of 32 opens full screen and 0, further down, a window. The virtual resolution
  // and the viewport start out at the size of the new mode, even though it is taller than the
  // desktop.
  ASSERT_TRUE(pf::openGraphics(1024, 768, 32, 60));
  EXPECT_TRUE(pf::isFullScreen());
  EXPECT_EQ(pf::graphicsWidth(), 1024);
  EXPECT_EQ(pf::virtualHeight(), 768);
  int x, y, w, h;
  pf::getViewport(x, y, w, h);
  EXPECT_EQ(w, 1024);
  EXPECT_EQ(h, 768);
  // The centred pointer is read after a poll.
  pf::pollSystem();
  EXPECT_EQ(pf::mouseX(), 512);  // the pointer goes to the middle
  EXPECT_EQ(pf::mouseY(), 384);

  ASSERT_TRUE(pf::openGraphics(800, 600, 0, 60));
  EXPECT_FALSE(pf::isFullScreen());
  EXPECT_EQ(pf::virtualWidth(), 800);
}

TEST(GfxScreen, AnImageOutlivesModeSwitchesAndRestarts) {
  // Filled before this case starts any backend, so the picture can't depend on the screen that is
  // open when it is drawn.
  pf::ImagePtr image = filledImage(4, 4, {0, 255, 0});
  // Goes from the CPU canvas to the render target and back, so the same picture is drawn on either
  // kind after the other.
  for (bool target : {false, true, false}) {
    openScreen(64, 48, target);
    pf::drawImage(image, 2, 2);
    EXPECT_EQ(canvasAt(3, 3), (Rgba{0, 255, 0})) << target;
    ASSERT_TRUE(pf::openGraphics(32, 32, 0, 60));
    pf::drawImage(image, 2, 2);
    EXPECT_EQ(canvasAt(3, 3), (Rgba{0, 255, 0})) << target;
  }
}

TEST(GfxScreen, StartForgetsTheDrawingState) {
  openScreen(16, 16);
  pf::setColor(1, 2, 3);
  pf::setAlpha(0.5f);
  pf::setBlend(pf::BLEND_LIGHT);
  pf::setRotation(30);
  pf::setScale(2, 3);
  pf::setOrigin(4, 5);
  // Makes the frame count nonzero, so the zero checked after the restart means something.
  pf::flip();
  pf::headless::start();
  int r, g, b;
  pf::getColor(r, g, b);
  float sx, sy, ox, oy;
  pf::getScale(sx, sy);
  pf::getOrigin(ox, oy);
  EXPECT_EQ((Rgba{r, g, b}), (Rgba{255, 255, 255}));
  EXPECT_EQ(pf::getAlpha(), 1);
  EXPECT_EQ(pf::getBlend(), pf::BLEND_ALPHA);
  EXPECT_EQ(pf::getRotation(), 0);
  EXPECT_EQ(sx, 1);
  EXPECT_EQ(oy, 0);
  EXPECT_EQ(pf::headless::frameCount(), 0);
  EXPECT_FALSE(pf::graphicsOpen());
}

TEST(GfxScreen, TheScreenPictureSavesAsPng) {
  TempDir dir;
  openScreen(20, 10);
  pf::setColor(255, 255, 0);
  pf::drawRect(0, 0, 10, 10);
  pf::flip();
  // Saves what was presented, so the flip above has to come first.
  ASSERT_TRUE(pf::headless::saveScreenPng(dir.file("shot.png")));
  pf::ImagePtr shot = pf::loadImage(dir.file("shot.png"));
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width(), 20);
  EXPECT_EQ(shot->height(), 10);
  EXPECT_EQ(shot->framePixels(0)[0], 255);
  EXPECT_EQ(shot->framePixels(0)[2], 0);
  // Red of pixel (15, 0), to the right of the rectangle that ends at column 10.
  EXPECT_EQ(shot->framePixels(0)[15 * 4], 0);
  EXPECT_EQ(screenAt(3, 3), (Rgba{255, 255, 0}));
}

}  // namespace
