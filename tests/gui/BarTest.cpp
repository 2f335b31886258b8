// Menu bars: opening, choosing a command, closing, switching menus.
#include <gtest/gtest.h>

#include "GuiTestSupport.h"
#include "gui/TBelka.h"
#include "gui/TButton.h"

namespace {

// Drives a menu bar with scripted mouse positions and checks its layout, opening, switching,
// closing and how chosen commands are reported. barGui loads the description and keeps the widget
// set and its bar in the fixture; menu, entry, pointAt and frames all work on those two, so barGui
// has to run first. A test sets the mouse with pointAt or point and then calls gui->update(),
// which is when the bar reacts.
class Bars : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    // The description names t/theme.txt beside itself, so the theme has to be on disk before
    // barGui loads it.
    writeTheme("t");
  }
  // barY moves the bar and the button declared after it together, with the button 40 lower. With 0
  // it sits at y 40, with 100 at y 140, so an opened box can cover it in both cases.
  TGuiPtr barGui(int barY = 0) {
    gui = loadText("THEME bars { URL = \"t/theme.txt\" }\n"
                   "FONT f { URL = \"" + contentFont() + "\" SIZE = 16 }\n"
                   "FONT g { URL = \"" + contentFont() + "\" SIZE = 24 }\n"
                   "BAR bar {\n POSITION = \"0 " + std::to_string(barY) + "\"\n WIDTH = 600\n FONT = f\n TEMAT = BARS\n"
                   " MENU match { TITLE = Match COMMAND = \"new|New match\" COMMAND = \"quit|Quit|g\"\n"
                   "   SUB options { TITLE = \"  Options\" COMMAND = \"sound|Sound\" } }\n"
                   " MENU team { TITLE = Team FONT = g COMMAND = \"pick|Pick\" }\n"
                   "}\n"
                   "BUTTON under { TYP = TEXT_BUTTON TXT = \"XXXXXXXXXXXXXXXXXXXXXXXX\" POSITION = \"100 " +
                   std::to_string(barY + 40) + "\" }\n");
    bar = std::dynamic_pointer_cast<TBelka>(gui->getItem("bar"));
    return gui;
  }
  // at() throws on a wrong index, and a negative one turns into a huge size_t, so a mistake fails
  // the test instead of reading past the list.
  TMenuPtr menu(int i) { return bar->_menusList.at(static_cast<size_t>(i)); }
  TBarTitlePtr entry(int m, int e) { return menu(m)->_barTitles.at(static_cast<size_t>(e)); }
  // The centre of an entry's title, on the screen.
  void pointAt(const TBarTitlePtr& t, bool press = false) {
    // Title rectangles are relative to the bar, so the bar's own position is added to get screen
    // coordinates.
    point(static_cast<int>(t->dim->x + bar->dim->x + 10), static_cast<int>(t->dim->y + bar->dim->y + 8), press);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      gui->update();
      // Clearing the press after the update lets at most the first of the n updates see a press
      // set beforehand; the rest only advance the animation.
      mouse->leftPressed = 0;
    }
  }
  TGuiPtr gui;
  TBelkaPtr bar;
};

TEST_F(Bars, LayoutFollowsTheThemeAndFonts) {
  barGui();
  ASSERT_TRUE(bar);
  EXPECT_TRUE(messageBoxes().empty());
  EXPECT_EQ(bar->dim->h, 20);
  // The end caps of the theme are 6 and 8 wide, which leaves 586 of the 600 for the stretched
  // middle.
  EXPECT_EQ(bar->_widthScale, 600 - 14);
  EXPECT_EQ(menu(0)->dim->x, 10);
  EXPECT_GT(menu(1)->dim->x, menu(0)->dim->x + 30);
  EXPECT_EQ(menu(0)->_font, bar->_font) << "a menu without FONT takes the bar's";
  EXPECT_NE(menu(1)->_font, bar->_font) << "a menu keeps its own FONT";
  EXPECT_NE(entry(0, 1)->_font, bar->_font) << "a command may name its font";
  // The two leading blanks keep room for the check mark, which caption() shows as "* New match".
  EXPECT_EQ(entry(0, 0)->title, "  New match");
  // A SUB is stored among the entries of its menu, here third after the two commands, so it is
  // reached by casting the entry.
  auto sub = std::dynamic_pointer_cast<TMenu>(entry(0, 2));
  ASSERT_TRUE(sub);
  EXPECT_GT(sub->_comRect->x, menu(0)->_comRect->x) << "a sub-menu opens to the side";
}

TEST_F(Bars, ClickOpensAndACommandIsReportedInTheSameFrameAndTakesThePress) {
  barGui();
  pointAt(menu(0), true);
  gui->update();
  EXPECT_EQ(bar->_actualMenu, menu(0).get());
  EXPECT_EQ(menu(0)->_dBoxA, 1);
  // Twenty frames are enough for the entries to fade in completely, and the alpha has to end at
  // exactly 1.
  frames(20);
  EXPECT_EQ(entry(0, 0)->_alpha, 1);
  pointAt(entry(0, 1));
  gui->update();
  EXPECT_EQ(gui->_over, "quit") << "a pointed command is the hovered identifier";
  EXPECT_EQ(snd->overs, 1);
  // The command lies over the button declared after the bar: the bar takes the click.
  auto under = gui->getItem("under");
  pointAt(entry(0, 0), true);
  // Makes sure the press is not above the button's top edge; otherwise the button staying
  // unclicked would prove nothing.
  ASSERT_GE(mouse->y, under->dim->y1);
  gui->update();
  EXPECT_EQ(gui->clickedItem("new"), 1);
  EXPECT_EQ(under->_clicked, 0);
  EXPECT_EQ(menu(0)->_dBoxA, 0) << "choosing a command closes every menu";
  EXPECT_EQ(bar->_actualMenu, nullptr);
  EXPECT_TRUE(bar->_clickedOp.empty()) << "the set clears the options it took";
}

TEST_F(Bars, HoveringAnotherTitleSwitchesTheOpenMenu) {
  barGui();
  pointAt(menu(0), true);
  gui->update();
  // There is no press here: while one menu is open, pointing at another title is enough to switch.
  pointAt(menu(1));
  gui->update();
  EXPECT_EQ(bar->_actualMenu, menu(1).get());
  EXPECT_EQ(menu(1)->_dBoxA, 1);
  EXPECT_EQ(menu(0)->_dBoxA, 0);
  EXPECT_TRUE(sawTrace("JHHHHH"));
}

TEST_F(Bars, AClickOutsideClosesButInsideTheBoxDoesNot) {
  // A bar away from y 0 brings its offset into the hit tests; the same 100 is added by hand to the
  // point below.
  barGui(100);
  pointAt(menu(0), true);
  gui->update();
  frames(20);
  // Inside the box, between entries' highlight rectangles: the box stays.
  point(static_cast<int>(menu(0)->_comRect->x + menu(0)->_comRect->w), static_cast<int>(entry(0, 1)->dim->y + 100 + 4),
        true);
  gui->update();
  EXPECT_EQ(menu(0)->_dBoxA, 1);
  point(900, 700, true);
  gui->update();
  EXPECT_EQ(menu(0)->_dBoxA, 0);
  EXPECT_EQ(bar->_actualMenu, nullptr);
}

TEST_F(Bars, SubMenuOpensUnderTheMouseAndClosesWhenLeft) {
  barGui();
  pointAt(menu(0), true);
  gui->update();
  frames(20);
  auto sub = std::dynamic_pointer_cast<TMenu>(entry(0, 2));
  pointAt(sub);
  // The mouse only rests on the entry, without a press, and that alone has to open the sub-menu
  // while its parent stays unfolded.
  frames(20);
  EXPECT_EQ(sub->_dBoxA, 1);
  EXPECT_EQ(sub->_barTitles[0]->_alpha, 1);
  EXPECT_EQ(menu(0)->_rozwiniety, 1);
  pointAt(sub->_barTitles[0], true);
  gui->update();
  EXPECT_EQ(gui->clickedItem("sound"), 1);
}

TEST_F(Bars, CheckedEntriesAndLookupsByPath) {
  barGui();
  entry(0, 0)->checked = 1;
  EXPECT_EQ(entry(0, 0)->caption(), "* New match");
  // The menu part of the path ignores case, while the entry part after the colon has to match
  // exactly.
  EXPECT_EQ(bar->getBarTitle("MATCH:new"), entry(0, 0));
  EXPECT_EQ(bar->getBarTitle("match:options:sound"), std::dynamic_pointer_cast<TMenu>(entry(0, 2))->_barTitles[0]);
  EXPECT_FALSE(bar->getBarTitle("match:NEW")) << "entries match exactly";
  EXPECT_FALSE(bar->getBarTitle("nothing:new"));
  EXPECT_TRUE(sawMessageBox("Nie znaleziono nothing w belce :bar"));
  // Draws an open menu that holds a checked entry; the test only needs this to run through.
  pointAt(menu(0), true);
  gui->update();
  frames(20);
  gui->draw();
}

TEST_F(Bars, ABarWithoutThemeIsReportedFlatAndSilent) {
  // "broken" has no bar between identifier and title, so it is reported, while the valid command
  // before it is still read.
  auto g = loadText("BAR b { WIDTH = 100 MENU m { TITLE = M COMMAND = \"x|X\" COMMAND = broken } }\n");
  EXPECT_TRUE(sawMessageBox("No theme asigned for bar object!"));
  EXPECT_TRUE(sawMessageBox("Nieprawidlowy wpis :broken"));
  auto b = std::dynamic_pointer_cast<TBelka>(g->getItem("b"));
  ASSERT_TRUE(b);
  EXPECT_EQ(b->dim->h, 0);
  // Without a theme there are no pieces to take a height from, yet a press and a draw still have
  // to run through.
  point(12, 5, true);
  g->update();
  g->draw();
}

}  // namespace
