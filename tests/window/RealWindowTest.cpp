// The window backend on real X desktops: full screen and window show the
// whole 1024 x 768 picture at the largest size that fits, centred on black, the pointer maps back
// through the same box, and the options' switch keeps both right, with a window manager and
// without one; on both drawing paths.
#include <SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "XDesktop.h"
#include "frame/TOptions.h"
#include "platform/App.h"
#include "platform/Gfx.h"
#include "platform/Input.h"
#include "platform/Platform.h"
#include "platform/detail/Backend.h"
#include "platform/detail/Video.h"

// OpenGL and the X libraries keep a few allocations until the process ends.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libGLX\nleak:libGL.so\nleak:libGLdispatch\nleak:swrast_dri\nleak:libLLVM\nleak:libX11\n"
         "leak:libxcb\nleak:libdbus\nleak:libSDL2\n";
}

namespace pf::detail {
// Names the drawing path in the test list.
void PrintTo(WindowCanvas canvas, std::ostream* os) {
  *os << (canvas == WindowCanvas::Renderer ? "renderer canvas" : canvas == WindowCanvas::Cpu ? "CPU canvas" : "automatic");
}
}  // namespace pf::detail

namespace {

// Libraries that SDL and OpenGL open stay loaded to the end, so that the leak report can name
// them and the suppressions above apply.
void keepLibrariesLoaded() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        if (info->dlpi_name && *info->dlpi_name) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}

using pf::detail::WindowCanvas;

constexpr int kLogicalW = 1024, kLogicalH = 768;
constexpr unsigned kWatchdogSeconds = 60;
constexpr uint32_t kBody = 0x2860c8;
// Corner squares of 32 logical pixels, in the order top left, top right, bottom left, bottom right.
constexpr uint32_t kCorners[4] = {0xff0000, 0x00ff00, 0xffff00, 0xff00ff};

void setColour(uint32_t c) { pf::setColor(static_cast<int>(c >> 16), (c >> 8) & 255, c & 255); }

void drawKnownPicture() {
  pf::setClsColor(0, 0, 0);
  pf::cls();
  pf::resetDrawState();
  setColour(kBody);
  pf::drawRect(0, 0, kLogicalW, kLogicalH);
  const float xs[2] = {0, kLogicalW - 32}, ys[2] = {0, kLogicalH - 32};
  for (int i = 0; i < 4; ++i) {
    setColour(kCorners[i]);
    pf::drawRect(xs[i % 2], ys[i / 2], 32, 32);
  }
  pf::resetDrawState();
}

struct Box {
  double x = 0, y = 0, w = 0, h = 0;
  double scale() const { return w / kLogicalW; }
};

std::ostream& operator<<(std::ostream& os, const Box& b) {
  return os << b.w << " x " << b.h << " at (" << b.x << ", " << b.y << ")";
}

// The picture in an area of the screen: the largest 4:3 box that fits, centred.
Box fitIn(int x, int y, int w, int h) {
  const double scale = std::min(w / double(kLogicalW), h / double(kLogicalH));
  return {x + (w - kLogicalW * scale) / 2, y + (h - kLogicalH * scale) / 2, kLogicalW * scale, kLogicalH * scale};
}

bool lit(uint32_t c) { return (c >> 16) > 24 || ((c >> 8) & 255) > 24 || (c & 255) > 24; }

bool near(uint32_t got, uint32_t want, int tolerance = 12) {
  for (int shift : {16, 8, 0}) {
    if (std::abs(static_cast<int>((got >> shift) & 255) - static_cast<int>((want >> shift) & 255)) > tolerance) {
      return false;
    }
  }
  return true;
}

// What the screen shows of the picture inside an area: the lit box must be the expected one, the
// rest black, and the body and the four corners in their scaled places.
::testing::AssertionResult showsPicture(const XDesktop::Shot& shot, int ax, int ay, int aw, int ah, const Box& want) {
  int x0 = ax + aw, y0 = ay + ah, x1 = ax - 1, y1 = ay - 1;
  for (int y = ay; y < ay + ah; ++y)
    for (int x = ax; x < ax + aw; ++x)
      if (lit(shot.at(x, y))) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
  const Box got{double(x0), double(y0), double(x1 + 1 - x0), double(y1 + 1 - y0)};
  if (std::abs(got.x - want.x) > 1 || std::abs(got.y - want.y) > 1 || std::abs(got.w - want.w) > 1.5 ||
      std::abs(got.h - want.h) > 1.5) {
    return ::testing::AssertionFailure() << "the lit part is " << got << ", the picture should be " << want;
  }
  const auto at = [&](double lx, double ly) {
    return shot.at(static_cast<int>(want.x + lx * want.scale()), static_cast<int>(want.y + ly * want.scale()));
  };
  const double spots[4][2] = {{16, 16}, {kLogicalW - 16, 16}, {16, kLogicalH - 16}, {kLogicalW - 16, kLogicalH - 16}};
  for (int i = 0; i < 4; ++i) {
    if (!near(at(spots[i][0], spots[i][1]), kCorners[i])) {
      return ::testing::AssertionFailure() << "corner " << i << " shows " << std::hex << at(spots[i][0], spots[i][1]);
    }
  }
  for (const auto& p : {std::pair{512.0, 384.0}, {100.0, 600.0}, {900.0, 100.0}}) {
    if (!near(at(p.first, p.second), kBody)) {
      return ::testing::AssertionFailure() << "the body at (" << p.first << ", " << p.second << ") shows " << std::hex
                                           << at(p.first, p.second);
    }
  }
  return ::testing::AssertionSuccess();
}

// Desktop width and height, whether a window manager runs, and the drawing path.
class RealWindow : public ::testing::TestWithParam<std::tuple<int, int, bool, WindowCanvas>> {
 protected:
  void SetUp() override {
    // SDL waits without end for a window manager that loses a window; a stuck test ends soon.
    alarm(kWatchdogSeconds);
    const auto [w, h, manager, canvas] = GetParam();
    std::string why;
    desktop = XDesktop::start(w, h, why, manager);
    if (!desktop) GTEST_SKIP() << "no X desktop for this test: " << why;
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("SDL_RENDER_DRIVER");
    pf::detail::chooseWindowCanvas(canvas);
    ASSERT_TRUE(pf::startWindowBackend());
    pf::setAppTitle("Pitchdeal window test");
  }
  void TearDown() override {
    keepLibrariesLoaded();
    pf::shutdownPlatform();
    pf::detail::chooseWindowCanvas(WindowCanvas::Automatic);
    desktop.reset();
    alarm(0);
  }

  // Presents the known picture until `ready` holds, at most about four seconds (the window
  // manager takes its time); false when it never did.
  bool presentUntil(const std::function<bool()>& ready) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(4);
    for (int frame = 0; std::chrono::steady_clock::now() < deadline; ++frame) {
      pf::pollSystem();
      drawKnownPicture();
      pf::flip();
      if (frame % 6 == 5 && ready()) return true;
    }
    return false;
  }

  // Where the game's window is on the screen now.
  bool gameWindow(int& x, int& y, int& w, int& h) const {
    const unsigned long window = XDesktop::windowOf(pf::detail::sdlWindow());
    return window && desktop->windowBox(window, x, y, w, h);
  }

  // The picture fills the game's window as the box of `expected`, which is given the window.
  void checkPicture(const std::function<bool(int, int, int, int)>& windowIsAsExpected) {
    int x = 0, y = 0, w = 0, h = 0;
    XDesktop::Shot shot;
    const bool settled = presentUntil([&] {
      if (!gameWindow(x, y, w, h) || !windowIsAsExpected(x, y, w, h)) return false;
      shot = desktop->shot();
      return static_cast<bool>(showsPicture(shot, x, y, w, h, fitIn(x, y, w, h)));
    });
    ASSERT_TRUE(gameWindow(x, y, w, h));
    ASSERT_TRUE(windowIsAsExpected(x, y, w, h)) << "the window is " << w << " x " << h << " at (" << x << ", " << y << ")";
    if (!settled) shot = desktop->shot();
    EXPECT_TRUE(showsPicture(shot, x, y, w, h, fitIn(x, y, w, h)));
    checkPointer(fitIn(x, y, w, h));
  }

  // The pointer over a logical point's scaled place reads as that point.
  void checkPointer(const Box& box) {
    for (const auto& [lx, ly] : {std::pair{10, 20}, {512, 384}, {1013, 757}}) {
      desktop->movePointer(static_cast<int>(box.x + (lx + 0.5) * box.scale()),
                           static_cast<int>(box.y + (ly + 0.5) * box.scale()));
      presentUntil([&] { return std::abs(pf::mouseX() - lx) <= 1 && std::abs(pf::mouseY() - ly) <= 1; });
      EXPECT_NEAR(pf::mouseX(), lx, 1) << "pointer over logical (" << lx << ", " << ly << ") in " << box;
      EXPECT_NEAR(pf::mouseY(), ly, 1) << "pointer over logical (" << lx << ", " << ly << ") in " << box;
    }
  }

  bool coversTheDesktop(int x, int y, int w, int h) const {
    return x == 0 && y == 0 && w == desktop->width() && h == desktop->height();
  }

  std::unique_ptr<XDesktop> desktop;
};

TEST_P(RealWindow, FullScreenAndWindowShowTheWholePictureAfterEverySwitch) {
  TOptions options;
  options.fullScreen = 1;
  options.openScreen();
  ASSERT_TRUE(pf::isFullScreen());
  {
    SCOPED_TRACE("full screen at the first start");
    checkPicture([&](int x, int y, int w, int h) { return coversTheDesktop(x, y, w, h); });
  }
  options.switchScreen();
  ASSERT_FALSE(pf::isFullScreen());
  {
    SCOPED_TRACE("switched to a window");
    checkPicture([](int, int, int w, int h) { return w == kLogicalW && h == kLogicalH; });
  }
  options.switchScreen();
  ASSERT_TRUE(pf::isFullScreen());
  {
    SCOPED_TRACE("switched back to full screen");
    checkPicture([&](int x, int y, int w, int h) { return coversTheDesktop(x, y, w, h); });
  }
}

std::string caseName(const ::testing::TestParamInfo<RealWindow::ParamType>& info) {
  const auto [w, h, manager, canvas] = info.param;
  return std::to_string(w) + "x" + std::to_string(h) + (manager ? "" : "_NoWindowManager") +
         (canvas == WindowCanvas::Renderer ? "_RendererCanvas" : "_CpuCanvas");
}

const auto kBothPaths = ::testing::Values(WindowCanvas::Renderer, WindowCanvas::Cpu);
INSTANTIATE_TEST_SUITE_P(Desktops, RealWindow,
                         ::testing::Combine(::testing::Values(1920), ::testing::Values(1080), ::testing::Values(true),
                                            kBothPaths),
                         caseName);
INSTANTIATE_TEST_SUITE_P(SquarerDesktops, RealWindow,
                         ::testing::Combine(::testing::Values(1280), ::testing::Values(1024), ::testing::Values(true),
                                            kBothPaths),
                         caseName);
// Nobody carries the full screen request out: the game places its window over the display.
INSTANTIATE_TEST_SUITE_P(BareDesktops, RealWindow,
                         ::testing::Combine(::testing::Values(1920), ::testing::Values(1080), ::testing::Values(false),
                                            kBothPaths),
                         caseName);

// Threads of this process whose name holds `part`.
int threadsNamed(const std::string& part) {
  int n = 0;
  DIR* tasks = opendir("/proc/self/task");
  if (!tasks) return 0;
  while (dirent* e = readdir(tasks)) {
    if (e->d_name[0] == '.') continue;
    std::ifstream comm(std::string("/proc/self/task/") + e->d_name + "/comm");
    std::string name;
    std::getline(comm, name);
    n += name.find(part) != std::string::npos;
  }
  closedir(tasks);
  return n;
}

double processSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec + t.tv_nsec / 1e9;
}

// An X server without a GPU has OpenGL only on a rasteriser that runs on the CPU with a thread
// per core; left alone the game composes its picture itself and stays under one core.
TEST(RealWindowChoice, WhereOpenGlDrawsOnTheCpuTheGameComposesThePictureItselfUnderOneCore) {
  alarm(kWatchdogSeconds);
  std::string why;
  auto desktop = XDesktop::start(1920, 1080, why);
  if (!desktop) GTEST_SKIP() << "no X desktop for this test: " << why;
  unsetenv("SDL_VIDEODRIVER");
  unsetenv("SDL_RENDER_DRIVER");
  pf::detail::chooseWindowCanvas(WindowCanvas::Automatic);
  const int rasteriserThreads = threadsNamed("llvmpipe");
  ASSERT_TRUE(pf::startWindowBackend());
  ASSERT_TRUE(pf::openGraphics(kLogicalW, kLogicalH, 32, 60));
  for (int i = 0; i < 30; ++i) {
    pf::pollSystem();
    drawKnownPicture();
    pf::flip();
  }
  EXPECT_FALSE(pf::detail::video().rendererCanvas);
  SDL_RendererInfo info{};
  ASSERT_EQ(SDL_GetRendererInfo(pf::detail::video().renderer, &info), 0);
  EXPECT_STREQ(info.name, "software");
  EXPECT_EQ(threadsNamed("llvmpipe"), rasteriserThreads);

  const double cpuBefore = processSeconds();
  const auto wallBefore = std::chrono::steady_clock::now();
  for (int i = 0; i < 60; ++i) {
    pf::pollSystem();
    drawKnownPicture();
    pf::flip();
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
  EXPECT_LT(processSeconds() - cpuBefore, 0.9 * wall) << "over " << wall << " s of frames";
  pf::shutdownPlatform();
  desktop.reset();
  alarm(0);
}

}  // namespace
