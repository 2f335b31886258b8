#pragma once
// Fixture of the widget tests: a headless backend with the content folder as the current folder,
// a mouse whose state the test sets directly, a sound manager that counts the widget sounds,
// frameDelta 1, and screen descriptions written into a scratch folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "audio/TGlobalSnd.h"
#include "frame/TDeltaTime.h"
#include "frame/TMouse.h"
#include "frame/globals.h"
#include "platform/App.h"
#include "gui/TGui.h"
#include "platform/Gfx.h"
#include "support/HeadlessTest.h"
#include "support/TempDir.h"

class CountingSnd : public TGlobalSnd {
 public:
  int clicks = 0;
  int overs = 0;
  void click() override { ++clicks; }
  void over() override { ++overs; }
};

class GuiTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    pf::openGraphics(1024, 768, 0, 60);
    pf::setVirtualResolution(1024, 768);
    pf::resetDrawState();
    mouse = std::make_shared<TMouse>();
    snd = std::make_shared<CountingSnd>();
    globalSnd = snd;
    frameDelta = 1;
    guiReloadEnabled = 1;
  }
  void TearDown() override {
    globalSnd = nullptr;
    HeadlessTest::TearDown();
  }

  // The mouse as the next update sees it.
  void point(int x, int y, bool pressed = false, bool held = false) {
    mouse->x = x;
    mouse->y = y;
    mouse->leftPressed = pressed ? 1 : 0;
    mouse->leftHolded = held ? 1 : 0;
  }
  // Writes a description (and any file) into the scratch folder; returns its path.
  std::string write(const std::string& relative, const std::string& text) { return scratch.write(relative, text); }
  TGuiPtr loadText(const std::string& text, const std::string& name = "test.gui") {
    return loadGui(write(name, text));
  }

  // A picture of w x h in one colour (red channel `level`), saved under the scratch folder.
  std::string piece(const std::string& relative, int w, int h, int level) {
    auto image = pf::createImage(w, h);
    for (size_t i = 0; i < image->pixels.size(); i += 4) {
      image->pixels[i] = static_cast<uint8_t>(level);
      image->pixels[i + 1] = 0;
      image->pixels[i + 2] = 0;
      image->pixels[i + 3] = 255;
    }
    const std::string path = scratch.file(relative);
    scratch.write(relative, "");
    pf::savePng(*image, path);
    return path;
  }
  // A theme file at folder/theme.txt whose pieces lie in folder/Pieces/: window corners 10 x 10,
  // edges 4 long, centre 4 x 4, red levels 10 (top-left) to 90 (centre) in the order of the
  // window entries; a bar 20 high of a 6-wide cap, a 1-wide middle and an 8-wide cap (levels
  // 100, 110, 120); drop-down pieces like the window's at levels 130 to 210. `withBar` false
  // leaves the BELKA group out.
  std::string writeTheme(const std::string& folder, bool withBar = true) {
    const char* okno[9] = {"leftUp", "Up", "rightUp", "right", "rightdown", "down", "leftdown", "left", "srodek"};
    const char* belka[9] = {"LU", "U", "RU", "R", "RD", "D", "LD", "L", "Middle"};
    const int w[9] = {10, 4, 10, 10, 10, 4, 10, 10, 4}, h[9] = {10, 10, 10, 4, 10, 10, 10, 4, 4};
    std::string text = "TEMAT {\n\tOKNO {\n";
    for (int i = 0; i < 9; ++i) {
      piece(folder + "/Pieces/o" + std::to_string(i) + ".png", w[i], h[i], 10 * (i + 1));
      // Spelled in capitals: paths are matched without regard to case.
      text += std::string("\t\t") + okno[i] + " = \"PIECES/O" + std::to_string(i) + ".PNG\"\n";
    }
    text += "\t}\n";
    if (withBar) {
      text += "\tBELKA {\n";
      piece(folder + "/Pieces/b0.png", 6, 20, 100);
      piece(folder + "/Pieces/b1.png", 1, 20, 110);
      piece(folder + "/Pieces/b2.png", 8, 20, 120);
      text += "\t\tlewo = \"Pieces/b0.png\"\n\t\tsrodek = \"Pieces/b1.png\"\n\t\tprawo = \"Pieces/b2.png\"\n";
      text += "\t\ttextRGB = 255, 250, 240\n\t\toutLineRGB = 1, 2, 3\n\t\tbackRGB = 242, 194, 48\n";
      for (int i = 0; i < 9; ++i) {
        piece(folder + "/Pieces/d" + std::to_string(i) + ".png", w[i], h[i], 130 + 10 * i);
        text += std::string("\t\t") + belka[i] + " = \"Pieces/d" + std::to_string(i) + ".png\"\n";
      }
      text += "\t}\n";
    }
    text += "}\n";
    return scratch.write(folder + "/theme.txt", text);
  }

  std::shared_ptr<CountingSnd> snd;
  TempDir scratch;
};

// Channels of a pixel as the headless backend reports it (0xRRGGBBAA).
inline int red(uint32_t p) { return static_cast<int>(p >> 24); }
inline int green(uint32_t p) { return static_cast<int>((p >> 16) & 0xff); }
inline int blue(uint32_t p) { return static_cast<int>((p >> 8) & 0xff); }

// The font shipped with the game, as a description names it from the scratch folder.
inline std::string contentFont() { return contentSourceFolder() + "/gfx/fonts/font.ttf"; }
