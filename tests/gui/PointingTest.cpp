// Pointing at widgets, the clicked and hovered identifiers of a widget set, and its sounds.
#include <gtest/gtest.h>

#include "GuiTestSupport.h"
#include "frame/TEkran.h"
#include "gui/TButton.h"
#include "gui/TGuiObject.h"
#include "platform/Headless.h"
#include "platform/Input.h"

namespace {

using Pointing = GuiTest;

// Builds a bare widget outside any set, so a test calls its update directly and sees pointing
// without sounds or other widgets. The rectangle runs from (x, y) to (x + w, y + h), not around a
// centre.
TGuiObjectPtr widgetAt(int x, int y, int w, int h) {
  auto widget = std::make_shared<TGuiObject>();
  widget->dim = createDim(x, y, w, h);
  return widget;
}

TEST_F(Pointing, EdgesCountAsInside) {
  auto w = widgetAt(100, 200, 50, 20);
  struct Case {
    int x, y, over;
  };
  // The rectangle spans 100 to 150 and 200 to 220. Both corner points belong to it, and one pixel
  // further on each side does not.
  for (const Case c : {Case{100, 200, 1}, Case{150, 220, 1}, Case{125, 210, 1}, Case{99, 210, 0}, Case{151, 210, 0},
                       Case{125, 199, 0}, Case{125, 221, 0}}) {
    point(c.x, c.y);
    w->update(0, 0);
    EXPECT_EQ(w->_over, c.over) << c.x << "," << c.y;
  }
  // The offset (10, 20) shifts the rectangle to 110 to 160 and 220 to 240, so y 240 lies on the
  // moved bottom edge.
  point(130, 240);
  w->update(10, 20);
  EXPECT_EQ(w->_over, 1) << "the container offset moves the rectangle";
}

TEST_F(Pointing, AClickIsOneFrameAndAHoldOutlivesHidingAndLeaving) {
  auto w = widgetAt(0, 0, 100, 100);
  point(50, 50, true);
  w->update(0, 0);
  EXPECT_EQ(w->_clicked, 1);
  EXPECT_EQ(w->_holded, 0);
  point(50, 50, false, true);
  w->update(0, 0);
  EXPECT_EQ(w->_clicked, 0);
  EXPECT_EQ(w->_holded, 1);
  // The button is released away from the widget, which therefore keeps _holded at 1; code that
  // reads it cannot take it as proof that the mouse is still down.
  point(500, 500, false, false);
  w->update(0, 0);
  EXPECT_EQ(w->_over, 0);
  EXPECT_EQ(w->_holded, 1) << "the hold is only seen ending over the widget";
  // Hidden but active: the press is ignored, and the earlier hold is not ended either.
  w->setState(0, 1);
  point(50, 50, true);
  w->update(0, 0);
  EXPECT_EQ(w->_over, 0);
  EXPECT_EQ(w->_clicked, 0);
  EXPECT_EQ(w->_holded, 1);
  w->setState(1, 0);
  w->update(0, 0);
  EXPECT_EQ(w->_clicked, 0) << "inactive widgets are not clicked";
  w->setState(1, 1);
  // Visible, active and under a mouse that is not held: only now does the hold end.
  point(50, 50);
  w->update(0, 0);
  EXPECT_EQ(w->_holded, 0);
}

TEST_F(Pointing, AlphaPlaysNoPartAndZeroCornersAreHitOnlyAtTheOrigin) {
  auto w = widgetAt(0, 0, 100, 100);
  w->_alpha = w->_dAlpha = 0;
  point(10, 10, true);
  w->update(0, 0);
  EXPECT_EQ(w->_clicked, 1);
  // A widget without dimensions has all corners at 0, and since edges count as inside, the single
  // point (0, 0) hits it.
  auto bare = std::make_shared<TGuiObject>();
  point(1, 0);
  bare->update(0, 0);
  EXPECT_EQ(bare->_over, 0);
  point(0, 0);
  bare->update(0, 0);
  EXPECT_EQ(bare->_over, 1);
}

TEST_F(Pointing, AKeyClicksAnActiveWidgetEvenWhenHidden) {
  auto w = widgetAt(0, 0, 10, 10);
  w->setKey(pf::VK_SPACE);
  w->setState(0, 1);
  // The mouse is kept away so that a click can come only from the key.
  point(500, 500);
  pf::headless::keyPress(pf::VK_SPACE);
  // The key press reaches the widget only after polling, so the poll has to come between the press
  // and the update.
  pf::pollSystem();
  w->update(0, 0);
  EXPECT_EQ(w->_clicked, 1);
  EXPECT_EQ(w->_over, 1);
  // Visible but inactive: the key follows the active state and not visibility, so this press does
  // nothing.
  w->setState(1, 0);
  pf::headless::keyPress(pf::VK_SPACE);
  pf::pollSystem();
  w->update(0, 0);
  EXPECT_EQ(w->_clicked, 0);
  auto none = widgetAt(0, 0, 10, 10);
  pf::headless::keyPress(pf::VK_SPACE);
  pf::pollSystem();
  none->update(0, 0);
  EXPECT_EQ(none->_clicked, 0) << "key 0 never clicks";
}

TEST_F(Pointing, EasingReachesTargetsExactly) {
  auto w = widgetAt(0, 0, 10, 10);
  w->_alpha = 0;
  w->_dAlpha = 1;
  w->_scale = 1.0f;
  w->_dScale = 0.5f;
  // A large frame step would carry both values past their targets; they have to stop exactly on 1
  // and 0.5.
  frameDelta = 40;
  w->update(0, 0);
  EXPECT_EQ(w->_alpha, 1.0f);
  EXPECT_EQ(w->_scale, 0.5f);
  frameDelta = 1;
  w->_dAlpha = 0.9f;
  w->update(0, 0);
  // One frame at frameDelta 1 moves the alpha by 0.03 towards its target, from 1 to 0.97.
  EXPECT_FLOAT_EQ(w->_alpha, 0.97f);
  // Both calls change only the targets; the current values move there in later updates.
  w->wygasAlpha();
  w->wygasScale();
  EXPECT_EQ(w->_dAlpha, 0);
  EXPECT_EQ(w->_dScale, 0);
}

TEST_F(Pointing, SetPositionMovesCornersByTheWholeDifference) {
  auto w = widgetAt(10, 20, 30, 40);
  w->setPosition(15, 18);
  EXPECT_EQ(w->dim->x, 15);
  EXPECT_EQ(w->dim->y, 18);
  EXPECT_EQ(w->dim->x1, 15);
  EXPECT_EQ(w->dim->x2, 45);
  EXPECT_EQ(w->dim->y2, 58);
  // The half pixel makes x 15.5, so the next call has a fractional distance to cover.
  w->move(0.5f, 0);
  w->setPosition(20, 18);
  EXPECT_EQ(w->dim->x, 19.5f) << "the difference 4.5 is truncated to 4";
}

TEST_F(Pointing, TheLaterWidgetWinsAndIdsMatchWithoutCase) {
  auto gui = loadText("WINDOW back { POSITION = \"0 0 400 400\" }\n"
                      "BUTTON Play { TYP = TEXT_BUTTON TXT = PLAY POSITION = \"100 100\" }\n");
  // The point lies on both the window and the caption; the button, declared later, is the one
  // reported.
  point(100, 100, true);
  gui->update();
  EXPECT_EQ(gui->_clicked, "Play");
  EXPECT_EQ(gui->_over, "Play");
  EXPECT_EQ(gui->getItem("PLAY")->_id, "Play");
  EXPECT_EQ(gui->clickedItem("play"), 1);
  EXPECT_EQ(gui->clickedItem("back"), 0);
  // This point is off the caption but still inside the window, so the click falls to the window.
  point(300, 300, true);
  gui->update();
  EXPECT_EQ(gui->clickedItem("BACK"), 1) << "a window is clicked like a button";
}

TEST_F(Pointing, OneHoverSoundPerChangeAndOneClickSoundPerMatchingQuestion) {
  auto gui = loadText("BUTTON a { TYP = TEXT_BUTTON TXT = AAAA POSITION = \"100 100\" }\n"
                      "BUTTON b { TYP = TEXT_BUTTON TXT = BBBB POSITION = \"300 100\" }\n");
  const auto frame = [&](int x, int y, bool press = false) {
    point(x, y, press);
    gui->update();
  };
  frame(100, 100);
  // Moving within the same widget is no change, so it adds no second sound.
  frame(101, 100);
  EXPECT_EQ(snd->overs, 1);
  frame(300, 100);
  EXPECT_EQ(snd->overs, 2);
  // Leaving every widget plays nothing itself, but it makes the return to the same button count as
  // a new hover.
  frame(600, 600);
  frame(300, 100);
  EXPECT_EQ(snd->overs, 3) << "back onto the same widget after leaving all";
  frame(300, 100, true);
  EXPECT_EQ(snd->clicks, 0) << "the set plays clicks only when a screen asks";
  EXPECT_EQ(gui->clickedItem("a"), 0);
  EXPECT_EQ(gui->clickedItem("b"), 1);
  // Each matching question plays the click sound, so asking twice in one frame plays it twice; a
  // screen should ask once and keep the answer.
  EXPECT_EQ(gui->clickedItem("B"), 1);
  EXPECT_EQ(snd->clicks, 2);
  // The next update without a press clears the clicked identifier, so an answer is available only
  // until then.
  frame(300, 100);
  EXPECT_EQ(gui->clickedItem("b"), 0);
  EXPECT_EQ(snd->clicks, 2);
}

TEST_F(Pointing, HiddenAndInactiveWidgetsAreNeitherHoveredNorClicked) {
  auto gui = loadText("BUTTON a { TYP = TEXT_BUTTON TXT = AAAA POSITION = \"100 100\" VISIBLE = FALSE }\n"
                      "BUTTON b { TYP = TEXT_BUTTON TXT = BBBB POSITION = \"300 100\" ACTIVE = FALSE }\n");
  point(100, 100, true);
  gui->update();
  EXPECT_EQ(gui->_clicked, "");
  // The inactive button is visible and lies under the mouse, yet it gives neither a hovered
  // identifier nor a sound.
  point(300, 100, true);
  gui->update();
  EXPECT_EQ(gui->_over, "");
  EXPECT_EQ(snd->overs, 0);
}

TEST_F(Pointing, ScreenGivesItsAlphaToEveryWidget) {
  auto gui = loadText("BUTTON a { TYP = TEXT_BUTTON TXT = A }\nTEXT t { TXT = T }\n");
  TEkran screen;
  screen.Gui = gui;
  screen.alpha = 0.25f;
  screen._updateGui();
  for (const auto& w : gui->_listaObiektow) {
    // The value and its target are set together, so the widgets' own easing has nothing left to
    // move and they follow the screen's fade exactly.
    EXPECT_EQ(w->_alpha, 0.25f);
    EXPECT_EQ(w->_dAlpha, 0.25f);
  }
}

}  // namespace
