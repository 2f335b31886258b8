// The window backend on SDL's dummy video driver: a real window and renderer without a display.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "GfxTestSupport.h"
#include "platform/App.h"
#include "platform/Gfx.h"
#include "platform/Platform.h"
#include "platform/detail/Backend.h"

namespace {

using namespace gfxtest;

class GfxWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL picks its driver when its video part starts, so the variable has to be set before
    // startWindowBackend; the 1 replaces a value already in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (!pf::startWindowBackend()) GTEST_SKIP() << "SDL has no dummy video driver";
  }
  // GoogleTest runs TearDown even when SetUp skipped the test, so this is also reached without a
  // started backend.
  void TearDown() override { pf::shutdownPlatform(); }
};

TEST_F(GfxWindow, OpensSwitchesAndPresentsAtSixtyFramesASecond) {
  pf::setAppTitle("Pitchdeal window test");
  EXPECT_FALSE(pf::usingHeadlessBackend());
  EXPECT_GT(pf::desktopHeight(), 0);
  ASSERT_TRUE(pf::openGraphics(320, 240, 0, 60));
  EXPECT_TRUE(pf::detail::sdlWindow());
  EXPECT_FALSE(pf::isFullScreen());
  pf::setVirtualResolution(640, 480);
  float x = 0, y = 0;
  // The logical area is twice the window on both axes, so 319 maps to 638 and 239 to 478.
  pf::detail::windowToLogical(319, 239, x, y);
  EXPECT_FLOAT_EQ(x, 638);
  EXPECT_FLOAT_EQ(y, 478);

  pf::ImagePtr image = filledImage(8, 8, {0, 200, 0});
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 3; ++i) {
    pf::cls();
    pf::drawImage(image, 10, 10);
    pf::flip();
  }
  const auto elapsed = std::chrono::steady_clock::now() - start;
  EXPECT_GE(elapsed, std::chrono::milliseconds(45));  // three ticks of 1/60 s
  pf::ImagePtr last = pf::grabLastFrame();
  ASSERT_TRUE(last);
  EXPECT_EQ(last->width(), 640);
  // The 8 by 8 picture at (10, 10) covers 10 to 17 on both axes, so pixel (12, 12) is inside it;
  // rows hold 640 pixels of 4 bytes, and offset 1 is green.
  EXPECT_EQ(last->framePixels(0)[(12 * 640 + 12) * 4 + 1], 200);

  // Full screen keeps the window, so the picture drawn before still draws.
  ASSERT_TRUE(pf::openGraphics(640, 480, 32, 60));
  EXPECT_TRUE(pf::isFullScreen());
  EXPECT_EQ(pf::graphicsWidth(), 640);
  pf::drawImage(image, 0, 0);
  pf::flip(true);
  ASSERT_TRUE(pf::openGraphics(320, 240, 0, 60));
  EXPECT_FALSE(pf::isFullScreen());
  pf::drawImage(image, 0, 0);
  EXPECT_EQ(pf::grabImage(1, 1, 1, 1)->framePixels(0)[1], 200);

  // TearDown calls this again, so a second shutdown in a row has to be harmless.
  pf::shutdownPlatform();
  EXPECT_FALSE(pf::detail::sdlWindow());
  EXPECT_FALSE(pf::graphicsOpen());
}

// The window backend composes on the CPU where OpenGL itself is drawn there.
TEST(OpenGlRenderer, RasterisersOnTheCpuAreToldFromGraphicsChips) {
  const std::pair<const char*, bool> names[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Software Rasterizer", true},
      {"D3D12 (Microsoft Basic Render Driver)", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", false},
      {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
      {"", false},
  };
  for (const auto& [name, onTheCpu] : names) EXPECT_EQ(pf::detail::softwareRasteriser(name), onTheCpu) << name;
}

}  // namespace
