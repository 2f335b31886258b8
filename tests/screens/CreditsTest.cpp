// The credits: the markers that pick a line's size, the scroll with its wrap, and the exit.
#include <string>
#include <vector>

#include "ExtrasTestSupport.h"
#include "platform/Font.h"
#include "platform/Input.h"
#include "screens/TCredits.h"
#include "support/LeftoverInput.h"

namespace {

class Credits : public ExtrasTest {
 protected:
  void SetUp() override {
    ExtrasTest::SetUp();
    credits.setup();
  }
  TCredits credits;
};

TEST_F(Credits, MarkersPickTheFontAndLoseBothEnds) {
  struct Case {
    const char* line;
    int font;  // 1 plain, 2 "#", 3 "$"
    const char* text;
  };
  // A leading marker picks the font and costs the line its first and last character, whatever the
  // last one is: "#Cut" becomes "Cu", and "#Heading\r" loses its carriage return. Markers nest, so
  // "#$Big$#" first becomes "$Big$" and then "Big" in font 3. A line of a single marker ends up
  // empty but is kept.
  const Case cases[] = {
      {"Plain line", 1, "Plain line"},
      {"#Heading#", 2, "Heading"},
      {"$Title$", 3, "Title"},
      {"#$Big$#", 3, "Big"},
      {" ", 1, " "},
      {"#", 2, ""},
      {"$", 3, ""},
      {"#Cut", 2, "Cu"},
      {"Windows line\r", 1, "Windows line\r"},
      {"#Heading\r", 2, "Heading"},
      // The last character goes whole, however many bytes it takes.
      {"#Caf\u00e9", 2, "Caf"},
      {"$\u00a9", 3, ""},
  };
  std::vector<std::string> lines;
  for (const Case& c : cases) lines.push_back(c.line);
  // Put in the middle so that a kept empty line would both raise the count and shift the later
  // items against their cases.
  lines.insert(lines.begin() + 2, "");
  // The unused first slot lets the font numbers 1 to 3 of the table serve as indexes.
  const pf::FontPtr fonts[] = {nullptr, credits.font1, credits.font2, credits.font3};
  const auto items = TCredits::creditLines(lines, credits.font1, credits.font2, credits.font3);
  ASSERT_EQ(items.size(), std::size(cases)) << "the empty line is dropped";
  for (size_t i = 0; i < items.size(); ++i) {
    SCOPED_TRACE(cases[i].line);
    EXPECT_EQ(items[i]->txt, cases[i].text);
    EXPECT_EQ(items[i]->font, fonts[cases[i].font]);
  }
}

TEST_F(Credits, ShippedLinesKeepTheirLastLetters) {
  ASSERT_FALSE(credits.lista.empty());
  EXPECT_EQ(credits.lista.front()->txt, "PITCHDEAL");
  EXPECT_EQ(credits.lista.front()->font, credits.font3);
  int headings = 0;
  // A marker or carriage return left in a shown text would mean that a line was written without
  // its closing marker or read with the wrong line ending.
  for (const auto& item : credits.lista) {
    EXPECT_FALSE(item->txt.empty());
    EXPECT_EQ(item->txt.find_first_of("#$\r"), std::string::npos) << item->txt;
    if (item->font == credits.font2) ++headings;
  }
  EXPECT_GE(headings, 4);
  EXPECT_TRUE(messageBoxes().empty());
}

TEST_F(Credits, TheTextScrollsUpOnePixelPerFrameFromBelowTheScreen) {
  std::vector<float> ys;
  // Samples the position once per frame; returning true keeps the callback going. The first sample
  // is 767 and the hundredth is 99 pixels higher, 668.
  everyFrame(2, [&] {
    ys.push_back(credits.y);
    return true;
  });
  script.at(200).key(pf::VK_SPACE);
  auto result = run([&] { return credits.mainLoop(); }, 400);
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, 0);
  ASSERT_GE(ys.size(), 200u);
  EXPECT_EQ(ys[0], 767.0f);
  EXPECT_EQ(ys[99], 668.0f);
}

TEST_F(Credits, AfterTheLastLineHasLeftTheTopTheTextComesInAgainAt800) {
  // textHeight measures in the current font, so it has to be set first for the line height to
  // match the lines built below.
  pf::setImageFont(credits.font1);
  const float line = pf::textHeight("x") + 2;
  // Two lines end at y + 2 * line. At -2 * line + 1 one pixel is still on screen and y stays; half
  // a pixel past the top, y jumps to 800. Calling _drawCredits directly keeps the scroll step out
  // of these values.
  credits.lista = TCredits::creditLines({"one", "two"}, credits.font1, credits.font2, credits.font3);
  // Both lines still show: nothing changes.
  credits.y = -2 * line + 1;
  credits._drawCredits();
  EXPECT_EQ(credits.y, -2 * line + 1);
  // The last one has just gone.
  credits.y = -2 * line - 0.5f;
  credits._drawCredits();
  EXPECT_EQ(credits.y, 800.0f);
}

TEST_F(Credits, AClickOrAKeyEndsItAfterAFadeToBlackEvenDuringTheFadeIn) {
  struct Case {
    const char* name;
    std::function<void(InputScript::Step)> input;
    int at;
  };
  const Case cases[] = {
      {"click during the fade-in", [](InputScript::Step s) { s.click(100, 100); }, 4},
      {"Enter", [](InputScript::Step s) { s.key(pf::VK_RETURN); }, 50},
      {"Space", [](InputScript::Step s) { s.key(pf::VK_SPACE); }, 50},
      {"Escape", [](InputScript::Step s) { s.key(pf::VK_ESCAPE); }, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    script.clear();
    // The frame count runs on from one case to the next, so all times are taken relative to this
    // start.
    const int start = frameNow();
    // A fade of 1 is black and 0 is fully shown, so the lowest value tells how far the fade-in
    // got.
    float lowest = 1;
    everyFrame(start + 1, [&] {
      lowest = std::min(lowest, credits.fade);
      return true;
    });
    c.input(script.at(start + c.at));
    auto result = run([&] { return credits.mainLoop(); }, 200);
    ASSERT_TRUE(result);
    EXPECT_EQ(credits.fade, 1.0f);
    const int frames = pf::headless::frameCount() - start + 1;
    // An early click turns the fade round where it stands: after about 4 frames in, about as many
    // lead back to black. Once the credits are fully shown the way back takes the whole 20 frames,
    // hence the bounds of 19 to 21.
    if (c.at < 20) {
      EXPECT_GT(lowest, 0.0f) << "never fully shown";
      EXPECT_LE(frames, c.at + 6);
    } else {
      EXPECT_EQ(lowest, 0.0f);
      EXPECT_GE(frames, c.at + 19);
      EXPECT_LE(frames, c.at + 21);
    }
  }
}

TEST_F(Credits, LeavesNoClickOrKeyOfItsFadeOutForTheMenu) {
  script.at(30).click(100, 100);
  inputWhileClosing(script, 31, [&] { return credits.dFade == 1; });
  ASSERT_TRUE(run([&] { return credits.mainLoop(); }, 200));
  expectNoInputLeft("credits");
}

TEST_F(Credits, OtherKeysDoNotEndIt) {
  script.at(30).key('A').key(pf::VK_TAB).key(pf::VK_LEFT);
  script.at(31).mouseDown(pf::MOUSE_RIGHT);
  // A dFade of 0 at frame 60 shows that none of the earlier input began a fade-out; Escape then
  // ends the loop before the limit of 200 frames.
  script.at(60).call([&] { EXPECT_EQ(credits.dFade, 0.0f); });
  script.at(61).key(pf::VK_ESCAPE);
  ASSERT_TRUE(run([&] { return credits.mainLoop(); }, 200));
}

}  // namespace
