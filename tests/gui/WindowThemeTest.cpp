// Themes and the nine-slice window.
#include <gtest/gtest.h>

#include "GuiTestSupport.h"
#include "gui/TTheme.h"
#include "gui/TWindow.h"
#include "platform/Files.h"
#include "platform/Headless.h"

namespace {

class Windows : public GuiTest {
 protected:
  // The red part alone is enough to tell the pieces apart, since the fixture theme gives each one
  // its own level.
  int at(int x, int y) { return red(pf::headless::canvasPixel(x, y)); }
  // Black gives 0 wherever nothing was drawn, and the reset keeps colour or scale left by an
  // earlier drawing out of the result.
  void drawOnBlack(const TGuiObjectPtr& w) {
    pf::setClsColor(0, 0, 0);
    pf::cls();
    pf::resetDrawState();
    w->draw(0, 0);
  }
};

TEST_F(Windows, NinePiecesLandInsideTheRectangle) {
  auto theme = createTheme("fixture", writeTheme("t"), nullptr);
  auto w = createWindow("w", 100, 100, 200, 120, theme, 0, 0, 1, 1);
  // The corners take 10 pixels on each side. That leaves 200 - 20 = 180 across and 120 - 20 = 100
  // down, which is 45 and 25 times 4 pixels.
  EXPECT_FLOAT_EQ(w->skala[0], 45);
  EXPECT_FLOAT_EQ(w->skala[1], 25);
  EXPECT_FLOAT_EQ(w->skala[2], 45);
  EXPECT_FLOAT_EQ(w->skala[3], 25);
  EXPECT_EQ(w->incX, 10);
  EXPECT_EQ(w->decY, 10);
  drawOnBlack(w);
  struct Case {
    int x, y, level;
  };
  // The levels run clockwise from the top left corner, 10 to 80, with 90 in the middle. The last
  // three points lie just outside the rectangle and must stay black.
  for (const Case c : {Case{101, 101, 10}, Case{200, 102, 20}, Case{298, 101, 30}, Case{298, 160, 40},
                       Case{298, 218, 50}, Case{200, 218, 60}, Case{101, 218, 70}, Case{101, 160, 80},
                       Case{200, 160, 90}, Case{99, 160, 0}, Case{301, 160, 0}, Case{200, 221, 0}}) {
    EXPECT_EQ(at(c.x, c.y), c.level) << c.x << "," << c.y;
  }
}

TEST_F(Windows, AHeightChangeRedrawsTheFrameButKeepsThePointingRectangle) {
  auto theme = createTheme("fixture", writeTheme("t"), nullptr);
  auto w = createWindow("w", 100, 100, 200, 120, theme, 0, 0, 1, 1);
  w->dim->h = 200;
  // The stretch factors are stored, so a new height shows only after this call. The lower edge
  // moves to 300, while y2 keeps the 220 from creation.
  w->obliczSkale();
  drawOnBlack(w);
  EXPECT_EQ(at(101, 298), 70);
  EXPECT_EQ(w->dim->y2, 220);
}

TEST_F(Windows, NarrowWindowsAndMissingPiecesDrawWithoutCrashing) {
  auto theme = createTheme("fixture", writeTheme("t"), nullptr);
  // 12 - 20 and 8 - 20 are both negative, so the middle pieces get negative factors and are drawn
  // mirrored.
  auto narrow = createWindow("n", 100, 100, 12, 8, theme, 0, 0, 1, 1);
  EXPECT_LT(narrow->skala[0], 0) << "narrower than its corners";
  EXPECT_LT(narrow->skala[1], 0);
  drawOnBlack(narrow);
  EXPECT_NE(at(101, 100), 0) << "mirrored pieces still draw";
  // A theme file with an empty block still gives a theme, only without pieces; a window using it
  // must leave the canvas black.
  scratch.write("bare/theme.txt", "TEMAT {\n}\n");
  auto bare = createTheme("bare", scratch.file("bare/theme.txt"), nullptr);
  EXPECT_TRUE(sawMessageBox("NO img: "));
  auto w = createWindow("w", 0, 0, 100, 100, bare, 0, 0, 1, 1);
  drawOnBlack(w);
  EXPECT_EQ(at(50, 50), 0);
}

// Without a theme the window has no look, but it keeps its rectangle and still takes clicks.
// Drawing and obliczSkale must both cope with the null theme.
TEST_F(Windows, AWindowWithoutAnyThemeIsReportedAndDrawsNothing) {
  auto gui = loadText("WINDOW w { POSITION = \"0 0 100 100\" }\n");
  EXPECT_TRUE(sawMessageBox("No theme for window object!"));
  auto w = std::dynamic_pointer_cast<TWindow>(gui->getItem("w"));
  ASSERT_TRUE(w);
  EXPECT_FALSE(w->theme);
  drawOnBlack(w);
  w->obliczSkale();
  point(50, 50, true);
  gui->update();
  EXPECT_EQ(gui->clickedItem("w"), 1);
}

TEST_F(Windows, TheDefaultThemeIsTheOneCreatedLast) {
  auto first = createTheme("first", writeTheme("a"), nullptr);
  // The file has to exist before the load, which creates the theme while reading its declaration.
  writeTheme("b");
  auto gui = loadText("THEME second { URL = \"b/theme.txt\" }\n"
                      "WINDOW plain { POSITION = \"0 0 50 50\" }\n"
                      "WINDOW named { POSITION = \"0 0 50 50\" THEME = FIRST }\n"
                      "WINDOW unknown { POSITION = \"0 0 50 50\" THEME = nowhere }\n");
  // The second load adds another SECOND, giving two in the set and, with first, three in the
  // global list. The windows are rebuilt and take the newest as default.
  gui->reload();
  ASSERT_EQ(gui->_themes.size(), 2u) << "each load declares the theme again";
  auto second = gui->_themes.back();
  EXPECT_EQ(second->id, "SECOND");
  EXPECT_EQ(defaultTheme(), second);
  EXPECT_EQ(std::dynamic_pointer_cast<TWindow>(gui->getItem("plain"))->theme, second);
  // Asked for as FIRST: theme names ignore case, and themes made outside the set are found too.
  EXPECT_EQ(std::dynamic_pointer_cast<TWindow>(gui->getItem("named"))->theme, first);
  EXPECT_EQ(std::dynamic_pointer_cast<TWindow>(gui->getItem("unknown"))->theme, second);
  EXPECT_EQ(getTheme("First", nullptr), first);
  // Lookup by name and the default go opposite ways: the name finds the oldest match, the default
  // is the newest theme.
  EXPECT_EQ(getTheme("second", gui.get()), gui->_themes.front()) << "the first of that name is found";
  EXPECT_EQ(globalThemes().size(), 3u);
}

TEST_F(Windows, ThemeFileReadsColoursBarHeightAndPiecesFromItsOwnFolder) {
  const std::string before = pf::currentDir();
  auto theme = createTheme("t", writeTheme("deep/er"), nullptr);
  // Pieces are read relative to the theme file, yet the working folder must be the same
  // afterwards.
  EXPECT_EQ(pf::currentDir(), before);
  EXPECT_EQ(theme->barHeight, 20);
  EXPECT_EQ(theme->textRGB->g, 250);
  EXPECT_EQ(theme->backRGB->r, 242);
  EXPECT_EQ(theme->outLineRGB->b, 3);
  for (const auto& p : theme->oknoImg) EXPECT_TRUE(p);
  for (const auto& p : theme->rect) EXPECT_TRUE(p);
  EXPECT_EQ(theme->oknoImg[4]->handleX, 10) << "bottom-right corner handled at its bottom-right";
  EXPECT_EQ(theme->oknoImg[4]->handleY, 10);
  EXPECT_EQ(theme->oknoImg[5]->handleY, 10);
  EXPECT_FALSE(theme->suwak[0]) << "slider pieces are not read";
  // Written without the bar entries: the height becomes 0, and the text colour is black instead of
  // null.
  auto noBar = createTheme("n", writeTheme("nobar", false), nullptr);
  EXPECT_EQ(noBar->barHeight, 0);
  ASSERT_TRUE(noBar->textRGB);
  EXPECT_EQ(noBar->textRGB->r + noBar->textRGB->g + noBar->textRGB->b, 0);
}

TEST_F(Windows, ThemeDeclarationWithoutUrlIsReported) {
  // PATH is not the key that is looked for, so no theme is made and none is registered.
  loadText("THEME x { PATH = \"a.txt\" }\n");
  EXPECT_TRUE(sawMessageBox("No path for theme file!"));
  EXPECT_TRUE(globalThemes().empty());
}

TEST_F(Windows, ShippedThemeHasEveryPiece) {
  // Reads the theme from the program's data by a relative path, so the test depends on the working
  // folder.
  auto theme = createTheme("temat1", "gfx/gui/window/temat1.txt", nullptr);
  EXPECT_TRUE(messageBoxes().empty());
  for (const auto& p : theme->oknoImg) EXPECT_TRUE(p);
  for (const auto& p : theme->bar) EXPECT_TRUE(p);
  for (const auto& p : theme->rect) EXPECT_TRUE(p);
  EXPECT_EQ(pf::imageWidth(theme->bar[1]), 1) << "the bar's middle piece is stretched from one pixel";
  EXPECT_GT(theme->barHeight, 20);
  EXPECT_EQ(getTheme("TEMAT1", nullptr), theme);
}

}  // namespace
