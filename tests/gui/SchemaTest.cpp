// Animation schemas of animated buttons and of animation widgets, on the test clock.
#include <gtest/gtest.h>

#include <climits>

#include "GuiTestSupport.h"
#include "gui/TButton.h"
#include "gui/TQelAnimation.h"
#include "gui/TTextEntry.h"
#include "platform/Headless.h"

namespace {

class Schemas : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    // With a fixed start, a later advanceTime is an exact distance from the moment a widget was
    // created.
    pf::headless::setTime(10000);
    auto image = pf::createImage(40, 10);
    pf::savePng(*image, picture = scratch.file("strip.png"));
  }
  TButtonPtr animButton(const std::string& schema, int x = 100) {
    auto b = createAnimButton("a", picture, x, 100, schema, 0, 1, 1);
    // Replaces the rectangle with one of 10 by 10 around (x, 100), so pointing does not depend on
    // the size of the picture.
    b->dim = createDim(x - 5, 95, 10, 10);
    return b;
  }
  // Points at (100, 100) or far to the right, then runs one update. With an x more than 5 away
  // from 100 in animButton, "over" would miss the button.
  void frame(const TButtonPtr& b, bool over, bool pressed = false) {
    point(over ? 100 : 900, 100, pressed);
    b->update(0, 0);
  }
  std::string picture;
};

// The schema holds two animations, 0 and 1. ACTIVE and UNACTIVE are not named, so they fall back
// to index 0, and that animation takes on their rules as well.
TEST_F(Schemas, UnnamedRolesShareTheFirstAnimation) {
  auto b = animButton("NORMAL 1 2 OVER 3 4");
  EXPECT_EQ(b->frames, 4);
  EXPECT_EQ(b->_animNormal, 0);
  EXPECT_EQ(b->_animOver, 1);
  EXPECT_EQ(b->_animActive, 0);
  EXPECT_EQ(b->_animUnActive, 0);
  frame(b, true);
  EXPECT_EQ(b->aktAnim, 0) << "NORMAL answers to the ACTIVE rule: it waits for its end";
  // No delay is given, so the default of 500 applies. Two frames take two steps, 0 to 1 and back
  // to 0; the return sets _wykonano, and only the update after that may change to OVER.
  pf::headless::advanceTime(500);
  frame(b, true);
  EXPECT_EQ(b->aktFrame, 1);
  pf::headless::advanceTime(500);
  frame(b, true);
  EXPECT_EQ(b->aktFrame, 0);
  EXPECT_EQ(b->_wykonano, 1);
  frame(b, true);
  EXPECT_EQ(b->aktAnim, 1);
  frame(b, false);
  EXPECT_EQ(b->aktAnim, 0) << "leaving switches back at once";
}

TEST_F(Schemas, RolesPlayOnHoverClickAndWhenInactive) {
  // The number in brackets after a name is its delay in milliseconds; ACTIVE has none and gets
  // 500. Frame numbers in a button schema count from 1.
  auto b = animButton("NORMAL(80) 1 OVER(60) 2 ACTIVE 3 UNACTIVE 4 4");
  EXPECT_EQ(b->_animData->frameDelta[b->_animNormal], 80);
  EXPECT_EQ(b->_animData->frameDelta[b->_animOver], 60);
  EXPECT_EQ(b->_animData->frameDelta[b->_animActive], 500);
  // ACTIVE has an index of its own here, so NORMAL need not finish and OVER starts at the first
  // update.
  frame(b, true);
  EXPECT_EQ(b->aktAnim, b->_animOver);
  frame(b, true, true);
  EXPECT_EQ(b->aktAnim, b->_animActive);
  // ACTIVE has a single frame of 500 ms. One update lets it run out and a second one picks the
  // next animation.
  pf::headless::advanceTime(500);
  frame(b, true);
  pf::headless::advanceTime(1);
  frame(b, true);
  EXPECT_EQ(b->aktAnim, b->_animOver) << "after the click animation, back to OVER while pointed at";
  b->setState(1, 0);
  frame(b, false);
  frame(b, false);
  EXPECT_EQ(b->aktAnim, b->_animUnActive);
  b->setState(1, 1);
  // UNACTIVE has two frames of 500 ms and plays to its end before NORMAL returns, so three
  // half-second steps are enough.
  for (int i = 0; i < 3; ++i) {
    pf::headless::advanceTime(500);
    frame(b, false);
  }
  EXPECT_EQ(b->aktAnim, b->_animNormal);
}

TEST_F(Schemas, ButtonSchemaErrors) {
  struct Case {
    const char* schema;
    const char* message;
  };
  // The rows cover a missing NORMAL, a number before any name, a name without numbers, frame 0, an
  // empty schema and too many animations: NORMAL and A to J make 11 where 10 are allowed.
  for (const Case c : {Case{"OVER 1 2", "Nie okreslono znacznika animacji [NORMAL]"},
                       Case{"1 NORMAL 2", "Nieprawidlowy schemat :1 NORMAL 2"},
                       Case{"NORMAL", "Nieprawidlowy schemat :NORMAL"},
                       Case{"NORMAL 0 1", "Nieprawidlowy schemat :NORMAL 0 1"},
                       Case{"", "Nieprawidlowy schemat :"},
                       Case{"NORMAL 1 A 1 B 1 C 1 D 1 E 1 F 1 G 1 H 1 I 1 J 1",
                            "Nie mozna dodac wiecej niz 10 animacji!"}}) {
    // Forgets the messages of the previous row; several rows share the same opening words, so an
    // old message could otherwise satisfy the check.
    clearSeen();
    auto b = animButton(c.schema);
    EXPECT_TRUE(sawMessageBox(c.message)) << c.schema;
    // Even a rejected schema must survive use. The middle round points and presses, the outer two
    // point elsewhere, and 600 ms is longer than the default delay.
    for (int i = 0; i < 3; ++i) {
      pf::headless::advanceTime(600);
      frame(b, i == 1, i == 1);
      b->draw(0, 0);
    }
  }
  // 150 entries are more than the table takes; the count is cut at kMaxFrames.
  std::string longSchema = "NORMAL";
  for (int i = 0; i < 150; ++i) longSchema += " 1";
  auto b = animButton(longSchema);
  EXPECT_EQ(b->_animData->frames[0], TAnimData::kMaxFrames);
}

TEST_F(Schemas, AnimationWidgetShowsTheFramesAfterTheFirstEntry) {
  auto a = createAnimation("a", picture, 10, 20, "[NORMAL 100 LOOP] 0 1 2", 1, 1);
  EXPECT_EQ(a->allFrames, 3);
  ASSERT_TRUE(a->gfx);
  EXPECT_EQ(a->gfx->frames(), 3);
  EXPECT_EQ(a->gfx->handleX, 0);
  std::vector<int> positions;
  // The position runs from 0 up to and including the count. Three frames therefore give the four
  // positions 0, 1, 2, 3 before the loop starts again, and each step needs 101 ms because the
  // interval is 100.
  for (int i = 0; i < 6; ++i) {
    pf::headless::advanceTime(101);
    a->update(0, 0);
    positions.push_back(a->_frame);
  }
  EXPECT_EQ(positions, (std::vector<int>{1, 2, 3, 0, 1, 2}));
  a->_frame = 3;
  EXPECT_EQ(a->aktAnim->frame[3], 0) << "the position at the count shows strip frame 0";
}

TEST_F(Schemas, AnimationClockStepsOnlyWhenStrictlyPast) {
  // At exactly 100 ms nothing moves, at 101 ms it does; buttons, by contrast, step at exactly
  // their delay. Without LOOP the position stops at the count, here 2 for two frames.
  auto a = createAnimation("a", picture, 0, 0, "[NORMAL 100] 0 1", 1, 1);
  pf::headless::advanceTime(100);
  a->update(0, 0);
  EXPECT_EQ(a->_frame, 0);
  pf::headless::advanceTime(1);
  a->update(0, 0);
  EXPECT_EQ(a->_frame, 1);
  for (int i = 0; i < 5; ++i) {
    pf::headless::advanceTime(101);
    a->update(0, 0);
  }
  EXPECT_EQ(a->_frame, 2) << "a sequence without LOOP stays on its last position";
  EXPECT_EQ(a->_wykonano, 1);
}

TEST_F(Schemas, AnimationsAndTheCaretKeepTheirPaceHoweverLongTheClockHasRun) {
  // Steps of a button, an animation widget and the caret over two seconds of 17 ms frames.
  const auto steps = [this](int start) {
    pf::headless::setTime(start);
    auto b = animButton("NORMAL(80) 1 2 3 4 5");
    auto a = createAnimation("a", picture, 10, 20, "[NORMAL 100 LOOP] 0 1 2", 1, 1);
    auto e = createTextEntry("e", nullptr, 0, 0, 300, 20, nullptr, 1, 1);
    int buttonSteps = 0, widgetSteps = 0, blinks = 0;
    for (int t = 0; t < 2000; t += 17) {
      pf::headless::advanceTime(17);
      const int shown = b->aktFrame, position = a->_frame, caret = e->_trigger;
      frame(b, false);
      a->update(0, 0);
      e->update(0, 0);
      buttonSteps += b->aktFrame != shown;
      widgetSteps += a->_frame != position;
      blinks += e->_trigger != caret;
    }
    return std::vector<int>{buttonSteps, widgetSteps, blinks};
  };
  const std::vector<int> atStart = steps(10000);
  EXPECT_EQ(atStart, (std::vector<int>{22, 19, 6}));
  // Two days, past the turn to negative values at 24.8 days, and past the wrap at 49.7 days.
  for (int start : {172800000, INT_MAX - 1000, -1000}) EXPECT_EQ(steps(start), atStart) << start;
}

TEST_F(Schemas, AnimationFrameNumbersCountAsWritten) {
  // The list is cut at each blank, so two in a row enclose an empty entry, which counts as frame
  // 0.
  auto doubled = createAnimation("a", picture, 0, 0, "[NORMAL 0] 0  1", 1, 1);
  EXPECT_EQ(doubled->allFrames, 3) << "two blanks give an extra frame 0";
  EXPECT_EQ(doubled->aktAnim->maxFrames, 3);
  // Words inside the brackets may come in any order and case. Four entries that use only frames 0
  // and 1 give an allFrames of 2.
  auto repeated = createAnimation("b", picture, 0, 0, "[loop 20 normal] 0 1 0 1", 1, 1);
  EXPECT_EQ(repeated->allFrames, 2);
  EXPECT_EQ(repeated->aktAnim->loop, 1);
  EXPECT_EQ(repeated->aktAnim->interwal, 20);
  // An interval of 0 still needs the clock to move, since the comparison is strict; after 16 ms
  // the position goes on by one.
  auto fast = createAnimation("c", picture, 0, 0, "[NORMAL 0 LOOP] 0 1", 1, 1);
  fast->update(0, 0);
  EXPECT_EQ(fast->_frame, 0) << "no time has passed";
  pf::headless::advanceTime(16);
  fast->update(0, 0);
  EXPECT_EQ(fast->_frame, 1);
}

TEST_F(Schemas, AnimationSchemaErrorsDrawNothingAndNeverCrash) {
  auto noNormal = createAnimation("a", picture, 0, 0, "[OVER 10] 0 1", 1, 1);
  EXPECT_TRUE(sawMessageBox("nie uwzglednil animacji NORMAL!"));
  EXPECT_FALSE(noNormal->aktAnim);
  auto noBracket = createAnimation("b", picture, 0, 0, "NORMAL 10 0 1", 1, 1);
  EXPECT_TRUE(sawMessageBox("Nieprawidlowa definicja schematu : NORMAL 10 0 1"));
  auto empty = createAnimation("c", picture, 0, 0, "[NORMAL 10]", 1, 1);
  EXPECT_FALSE(empty->gfx);
  std::string many = "[NORMAL 0]";
  for (int i = 0; i < 150; ++i) many += " " + std::to_string(i % 4);
  auto tooLong = createAnimation("d", picture, 0, 0, many, 1, 1);
  EXPECT_EQ(tooLong->aktAnim->maxFrames, TQelAnim::kMaxFrames);
  auto beyond = createAnimation("e", picture, 0, 0, "[NORMAL 0 LOOP] 0 7", 1, 1);
  // Asking for an unknown name is reported. The message is checked after the loop, once all five
  // widgets have been updated and drawn.
  beyond->playAnim("missing");
  for (auto& a : {noNormal, noBracket, empty, tooLong, beyond})
    for (int i = 0; i < 120; ++i) {
      pf::headless::advanceTime(16);
      a->update(0, 0);
      a->draw(0, 0);
    }
  EXPECT_TRUE(sawMessageBox("Animacja ktora chcesz wyswietlic, nie istnieje!"));
}

}  // namespace
