// Text widgets (wrapping, alignment, shadow, height) and text entries.
#include <gtest/gtest.h>

#include "GuiTestSupport.h"
#include "datafile/TextDraw.h"
#include "gui/TText.h"
#include "gui/TTextEntry.h"
#include "platform/Headless.h"
#include "platform/Input.h"

namespace {

// One piece of text as it was drawn, with the colour in force at that moment.
struct Drawn {
  std::string text;
  float x, y;
  int r, g, b;
};

class Texts : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    // The observer holds a pointer to this fixture, so TearDown has to remove it before the
    // fixture is destroyed.
    setTextDrawObserver([this](const std::string& text, float x, float y) {
      int r, g, b;
      pf::getColor(r, g, b);
      drawn.push_back({text, x, y, r, g, b});
    });
  }
  void TearDown() override {
    setTextDrawObserver(nullptr);
    GuiTest::TearDown();
  }
  // The font is declared first because names are looked up while reading. The set itself ends with
  // this call; the returned pointer keeps the widget alive.
  TTextPtr text(const std::string& keys) {
    auto gui = loadText("FONT f { URL = \"" + contentFont() + "\" SIZE = 16 }\nTEXT t { FONT = f " + keys + " }\n");
    return std::dynamic_pointer_cast<TText>(gui->getItem("t"));
  }
  std::vector<Drawn> drawn;
};

const char* kLong = "The keeper stretches but the ball curls in just under the bar";

TEST_F(Texts, HeightIsTheDrawnHeightAndCountHKnowsItAtOnce) {
  auto t = text(std::string("POSITION = \"10 20 150\" TXT = \"") + kLong + "\"");
  // Loading does not work out the height, so it is 0 until countH is asked or the text is drawn.
  EXPECT_EQ(t->dim->h, 0);
  const int measured = t->countH();
  EXPECT_EQ(pf::getAlpha(), 1.0f) << "measuring leaves the alpha as it was";
  // Drops whatever was recorded while measuring, so that drawn holds exactly one entry per line of
  // the next draw.
  drawn.clear();
  t->draw(0, 0);
  EXPECT_EQ(t->dim->h, measured);
  EXPECT_GT(drawn.size(), 2u) << "wrapped into several lines";
  // textHeight measures with the current font, so the widget's own font has to be set first.
  pf::setImageFont(t->_font);
  // The line height is cut to a whole number before it is multiplied, not after; the order matters
  // when the height has a fraction.
  EXPECT_EQ(measured, static_cast<int>(pf::textHeight("A")) * static_cast<int>(drawn.size()));
  t->_txt = "Short";
  EXPECT_LT(t->countH(), measured);
  EXPECT_EQ(t->dim->h, measured) << "the rectangle follows at the next drawing";
  t->draw(0, 0);
  EXPECT_EQ(t->dim->h, t->countH());
}

TEST_F(Texts, WithoutAWidthNothingWraps) {
  auto t = text(std::string("TXT = \"") + kLong + "\"");
  // A text without a width gets this very large one, so the wrapping code needs no special case
  // for it.
  EXPECT_EQ(t->dim->w, 10000000);
  t->draw(0, 0);
  EXPECT_EQ(drawn.size(), 1u);
}

TEST_F(Texts, CentredTextStandsOnePixelLowerAndItsShadowOnlyRight) {
  auto left = text("POSITION = \"100 50 300\" TXT = Goal SHADOW = \"1 2 3\"");
  left->draw(0, 0);
  ASSERT_EQ(drawn.size(), 2u);
  // The shadow is drawn first and the text over it, so index 0 is the shadow and index 1 the text.
  EXPECT_EQ(drawn[0].x, drawn[1].x + 1);
  EXPECT_EQ(drawn[0].y, drawn[1].y + 1);
  EXPECT_EQ(drawn[0].r, 1);
  EXPECT_EQ(drawn[0].b, 3);
  EXPECT_EQ(drawn[1].y, 50);
  drawn.clear();
  auto centre = text("POSITION = \"100 50 300\" TXT = Goal SHADOW = \"0 0 0\" ALIGN = center");
  centre->draw(0, 0);
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[1].y, 51);
  EXPECT_EQ(drawn[0].y, 51) << "the shadow of a centred text is one pixel right only";
  EXPECT_EQ(drawn[0].x, drawn[1].x + 1);
}

TEST_F(Texts, AlignmentsByName) {
  struct Case {
    const char* name;
    int align;
  };
  // Case and outer blanks are ignored, and an unknown name such as middle gives LEFT.
  for (const Case c : {Case{"LEFT", ALIGN_LEFT}, Case{"right", ALIGN_RIGHT}, Case{" Center ", ALIGN_CENTER},
                       Case{"JUSTIFY", ALIGN_JUSTIFY}, Case{"middle", ALIGN_LEFT}}) {
    auto t = createText("t", "x", 0, 0, 100, nullptr, c.name, 1, 1);
    EXPECT_EQ(t->_align, c.align) << c.name;
  }
  auto t = createText("t", "Goal", 0, 0, 300, nullptr, "RIGHT", 1, 1);
  // On an existing text an unknown name changes nothing, unlike at creation, where it falls back
  // to LEFT.
  t->setAlign("sideways");
  EXPECT_EQ(t->_align, ALIGN_RIGHT);
  t->draw(0, 0);
  ASSERT_EQ(drawn.size(), 1u);
  // The text was created without a font, so its width must be measured with the default one. The
  // right edge is at 0 + 300.
  pf::setImageFont(nullptr);
  EXPECT_FLOAT_EQ(drawn[0].x, 300 - pf::textWidth("Goal"));
}

TEST_F(Texts, NoColourIsBlackAndAlphaZeroDrawsNothing) {
  auto t = text("TXT = Goal RGB = \"-1\"");
  t->draw(0, 0);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].r + drawn[0].g + drawn[0].b, 0);
  drawn.clear();
  // At alpha 0 the draw leaves before the layout, so the height set by hand is not worked out
  // again.
  t->_alpha = 0;
  t->dim->h = 77;
  t->draw(0, 0);
  EXPECT_TRUE(drawn.empty());
  EXPECT_EQ(t->dim->h, 77);
}

// Both words are wider than 10 pixels. Words are not split, and no empty line is put in front of
// the first one, so two words give two lines.
TEST_F(Texts, AWordWiderThanTheWidthGetsItsOwnLine) {
  auto t = text("POSITION = \"0 0 10\" TXT = \"Supercalifragilistic goal\"");
  t->draw(0, 0);
  EXPECT_EQ(drawn.size(), 2u);
}

TEST_F(Texts, ReferenceIsReadFromTheDescriptionsFolder) {
  write("sub/lines.txt", "first\nsecond\n");
  // The file is looked for beside deep.gui, and LINES.TXT finds lines.txt despite its case. Lines
  // count from 1; a number past the end gives a fixed marker text instead of an error.
  auto gui = loadGui(write("sub/deep.gui", "TEXT t { TXT = \"[LINES.TXT|2]\" }\nTEXT u { TXT = \"[lines.txt|9]\" }\n"));
  EXPECT_EQ(std::dynamic_pointer_cast<TText>(gui->getItem("t"))->_txt, "second");
  EXPECT_EQ(std::dynamic_pointer_cast<TText>(gui->getItem("u"))->_txt, "(BEYOND TEXT ARRAY LENGTH!)");
}

class Entries : public Texts {
 protected:
  // Typing only queues the characters. They reach an entry through pollSystem and a later update.
  void type(const std::string& s) {
    pf::headless::typeText(s);
    pf::pollSystem();
  }
  void press(int vk) {
    pf::headless::keyPress(vk);
    pf::pollSystem();
  }
};

TEST_F(Entries, TakesOneCharacterPerFrame) {
  auto gui = loadText("TEXTENTRY e { WIDTH = 4 }\n");
  auto e = std::dynamic_pointer_cast<TTextEntry>(gui->getItem("e"));
  ASSERT_TRUE(e);
  EXPECT_EQ(e->_maxZnakow, 4);
  type("abcdef");
  gui->update();
  EXPECT_EQ(e->_txt, "a");
  // The first update took a, the next three take b, c and d, and the last two take e and f out of
  // the queue without adding them. A full entry does not block the queue.
  for (int i = 0; i < 5; ++i) gui->update();
  EXPECT_EQ(e->_txt, "abcd") << "at the limit further characters are dropped";
  press(pf::VK_BACK);
  gui->update();
  EXPECT_EQ(e->_txt, "abc");
  press(pf::VK_RETURN);
  gui->update();
  EXPECT_EQ(gui->clickedItem("E"), 1) << "Enter clicks the entry";
  // Three characters are left and five are deleted, so the last two presses meet an empty text.
  for (int i = 0; i < 5; ++i) {
    press(pf::VK_BACK);
    gui->update();
  }
  EXPECT_EQ(e->_txt, "");
}

TEST_F(Entries, TwoEntriesShareTheQueueAndHiddenOnesStillTake) {
  auto gui = loadText("TEXTENTRY a { }\nTEXTENTRY b { ACTIVE = FALSE }\n");
  auto a = std::dynamic_pointer_cast<TTextEntry>(gui->getItem("a"));
  auto b = std::dynamic_pointer_cast<TTextEntry>(gui->getItem("b"));
  EXPECT_EQ(b->_v, 0) << "ACTIVE sets the visible flag of an entry";
  EXPECT_EQ(b->_a, 1);
  type("xy");
  // Each entry takes one character per update, in the order of declaration: x goes to a, then y to
  // b.
  gui->update();
  EXPECT_EQ(a->_txt, "x");
  EXPECT_EQ(b->_txt, "y");
}

TEST_F(Entries, OnlyPrintableCharactersAreTyped) {
  auto e = createTextEntry("e", nullptr, 0, 0, 300, 20, nullptr, 1, 1);
  press(pf::VK_ESCAPE);
  // The last two bytes are one accented letter in UTF-8. Both must be kept, while Escape and the
  // tab are dropped.
  type("\tz\xC3\xA9");
  for (int i = 0; i < 5; ++i) e->update(0, 0);
  EXPECT_EQ(e->_txt, "z\xC3\xA9");
}

TEST_F(Entries, CaretBlinksEveryInterval) {
  pf::headless::setTime(5000);
  auto e = createTextEntry("e", nullptr, 0, 0, 300, 20, nullptr, 1, 1);
  EXPECT_EQ(e->_trigger, 1);
  // The caret changes only when more than 300 ms have passed, so 300 leaves it and 301 turns it.
  // The count then starts again from that change.
  pf::headless::advanceTime(300);
  e->update(0, 0);
  EXPECT_EQ(e->_trigger, 1);
  pf::headless::advanceTime(1);
  e->update(0, 0);
  EXPECT_EQ(e->_trigger, 0);
  pf::headless::advanceTime(301);
  e->update(0, 0);
  EXPECT_EQ(e->_trigger, 1);
}

// The text is too wide for 60 pixels, so its beginning is cut away and the place where typing goes
// on stays visible.
TEST_F(Entries, LongTextIsShownFromItsEndBehindTwoDots) {
  auto e = createTextEntry("e", nullptr, 10, 10, 60, 100, nullptr, 1, 1);
  e->setTxt("Pitchdeal United Football Club");
  e->draw(0, 0);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].text.substr(0, 2), "..");
  EXPECT_EQ(drawn[0].text.back(), 'b');
  EXPECT_EQ(drawn[0].r + drawn[0].g + drawn[0].b, 0) << "an entry without a colour is black";
}

}  // namespace
