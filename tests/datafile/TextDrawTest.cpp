// Clipped, wrapped and outlined text with a monospaced TrueType font on the headless backend.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "datafile/TextDraw.h"
#include "platform/Gfx.h"
#include "platform/Headless.h"

namespace {

// Checks text layout by recording draw calls: the fixture installs an observer that appends the
// text, position and current colour of each one to drawn. The tests then compare that list, in
// drawing order, with positions worked out from the character width cw and the line height lh.
// Since the observer only appends, a test that draws again clears the list first. One test reads
// canvas pixels instead, to show that the text really gets there.
struct Drawn {
  std::string text;
  float x, y;
  int r, g, b;
  bool operator==(const Drawn&) const = default;
};

// GoogleTest uses this to print readable values when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Drawn& d) {
  return out << "\"" << d.text << "\" at (" << d.x << ", " << d.y << ") rgb " << d.r << "," << d.g << "," << d.b;
}

class TextDraw : public ::testing::Test {
 protected:
  void SetUp() override {
    pf::headless::start();
    ASSERT_TRUE(pf::openGraphics(1024, 768, 0, 60));
    font = pf::loadImageFont(PD_FIXTURES_DIR "/datafile/DejaVuSansMono.ttf", 16);
    ASSERT_TRUE(font);
    // Width and height are measured with the current font, so it has to be set before cw and lh
    // are taken.
    pf::setImageFont(font);
    cw = pf::textWidth("a");
    lh = pf::textHeight("A");
    ASSERT_GT(cw, 0);
    // The layout sums below rely on every character having the same advance.
    ASSERT_FLOAT_EQ(pf::textWidth("abcdefghij"), 10 * cw);
    ASSERT_FLOAT_EQ(pf::textWidth("a b"), 3 * cw);
    setTextDrawObserver([this](const std::string& text, float x, float y) {
      int r, g, b;
      pf::getColor(r, g, b);
      drawn.push_back({text, x, y, r, g, b});
    });
  }
  // The observer captures this fixture, which is destroyed after the test; left installed, it
  // would write into a dead object on the next draw.
  void TearDown() override { setTextDrawObserver(nullptr); }

  // What was drawn, colours left out.
  std::vector<Drawn> texts() const {
    std::vector<Drawn> out;
    // Each element is copied, so blanking the colours leaves drawn intact.
    for (auto d : drawn) {
      d.r = d.g = d.b = 0;
      out.push_back(d);
    }
    return out;
  }
  static Drawn at(const std::string& text, float x, float y) { return {text, x, y, 0, 0, 0}; }

  pf::FontPtr font;
  float cw = 0, lh = 0;
  std::vector<Drawn> drawn;
};

TEST_F(TextDraw, WrapsLeftAndReturnsTheHeightUsed) {
  // "aaa bbb" is exactly seven characters wide, so a line that just fills the width still fits;
  // adding " ccc" would make eleven.
  const int h = drawWrappedText("aaa bbb ccc ddd", 10, 20, 7 * cw, "left", -1, nullptr, 0);
  EXPECT_EQ(texts(), (std::vector<Drawn>{at("aaa bbb", 10, 20), at("ccc ddd", 10, 20 + lh)}));
  EXPECT_EQ(h, static_cast<int>(2 * lh));
}

TEST_F(TextDraw, UnknownAlignmentIsLeftAndSpacingAddsToTheLineHeight) {
  const int h = drawWrappedText("aa bb", 0, 0, 2 * cw, " weird ", -1, nullptr, 3);
  // " aa" is wider than two characters, so each word takes its own line.
  EXPECT_EQ(texts(), (std::vector<Drawn>{at("aa", 0, 0), at("bb", 0, lh + 3)}));
  // Spacing is counted after the last line too: 2 * (lh + 3), not 2 * lh + 3.
  EXPECT_EQ(h, static_cast<int>(2 * (lh + 3)));
}

TEST_F(TextDraw, RightAndCenter) {
  drawWrappedText("aaa bb", 100, 0, 5 * cw, "RIGHT", -1, nullptr, 0);
  // Five characters of room leave two in front of "aaa" and three in front of "bb".
  EXPECT_EQ(texts(), (std::vector<Drawn>{at("aaa", 100 + 2 * cw, 0), at("bb", 100 + 3 * cw, lh)}));
  drawn.clear();
  const int h = drawWrappedText("aaa bb cccc ddddd eeeeee", 330, 270, 400, " center", -1, nullptr, 0);
  ASSERT_EQ(drawn.size(), 1u);
  const float width = 24 * cw;
  // The middle of the area is 330 + 400 / 2 = 530. The width is cut to an integer and halved as an
  // integer, so a width of 231.5 would move the text left by 115, not 115.75.
  EXPECT_EQ(texts()[0], at("aaa bb cccc ddddd eeeeee", 530 - static_cast<float>(static_cast<int>(width) / 2), 270));
  EXPECT_EQ(h % static_cast<int>(lh), 0);
  drawn.clear();
  const int h2 = drawWrappedText(std::string(60, 'x') + " y z", 330, 270, 400, "CENTER", -1, nullptr, 0);
  EXPECT_GT(h2, h);
  EXPECT_EQ(h2 % static_cast<int>(lh), 0);
}

TEST_F(TextDraw, JustifySpreadsAllButTheLastLine) {
  // "aa bb cc" takes eight of the ten characters and " dd" would make eleven, so the first line
  // holds three words and two gaps. The last line keeps ordinary blanks.
  const int h = drawWrappedText("aa bb cc dd ee", 50, 0, 10 * cw, "Justify", -1, nullptr, 0);
  // gap = (10 - 6) / 2 characters; word k at x + k * gap + the words before it.
  EXPECT_EQ(texts(), (std::vector<Drawn>{at("aa", 50, 0), at("bb", 50 + 4 * cw, 0), at("cc", 50 + 8 * cw, 0),
                                         at("dd ee", 50, lh)}));
  EXPECT_EQ(h, static_cast<int>(2 * lh));
  drawn.clear();
  // A line with a single word has no gaps to share the free space, so the word stays at the left
  // edge.
  drawWrappedText("abcdefgh xy", 50, 0, 9 * cw, "JUSTIFY", -1, nullptr, 0);
  EXPECT_EQ(texts(), (std::vector<Drawn>{at("abcdefgh", 50, 0), at("xy", 50, lh)}));
}

TEST_F(TextDraw, OverWideWordGetsItsOwnLineAndTheWrapEnds) {
  // The twelve-character word can't fit a width of five; it is drawn whole past the edge, and
  // wrapping resumes with "bb" below it.
  const int h = drawWrappedText("aa verylongword bb", 0, 0, 5 * cw, "LEFT", -1, nullptr, 0);
  EXPECT_EQ(texts(), (std::vector<Drawn>{at("aa", 0, 0), at("verylongword", 0, lh), at("bb", 0, 2 * lh)}));
  EXPECT_EQ(h, static_cast<int>(3 * lh));
  drawn.clear();
  // Nothing fits a width of 0; every word still gets one line.
  EXPECT_EQ(drawWrappedText("a b c", 0, 0, 0, "JUSTIFY", -1, nullptr, 0), static_cast<int>(3 * lh));
  EXPECT_EQ(drawn.size(), 3u);
}

TEST_F(TextDraw, BlanksAndEmptyText) {
  drawWrappedText("a  b", 0, 0, 100, "LEFT", -1, nullptr, 0);
  // Both blanks survive inside a line, so the text is drawn unchanged.
  EXPECT_EQ(texts(), std::vector<Drawn>{at("a  b", 0, 0)});
  drawn.clear();
  // Empty text still counts as one line of height.
  EXPECT_EQ(drawWrappedText("", 0, 0, 100, "LEFT", -1, nullptr, 0), static_cast<int>(lh));
}

TEST_F(TextDraw, GivenFontBecomesCurrentAndIsMeasured) {
  auto big = pf::loadImageFont(PD_FIXTURES_DIR "/datafile/DejaVuSansMono.ttf", 32);
  ASSERT_TRUE(big);
  // Makes the small font current again, so that only drawWrappedText can be what switches to the
  // big one.
  pf::setImageFont(font);
  const int h = drawWrappedText("a", 0, 0, 100, "LEFT", -1, big, 0);
  EXPECT_EQ(pf::getImageFont(), big);
  EXPECT_EQ(h, static_cast<int>(pf::textHeight("A")));
  EXPECT_GT(pf::textHeight("A"), lh);
}

TEST_F(TextDraw, WrappedTextReachesTheCanvas) {
  pf::setClsColor(0, 0, 0);
  pf::cls();
  pf::setColor(255, 255, 255);
  drawWrappedText("MMMM MMMM", 100, 100, 5 * cw, "LEFT", -1, nullptr, 0);
  // A pixel far from the text supplies the background value, so the test needs no knowledge of the
  // pixel format.
  const uint32_t background = pf::headless::canvasPixel(1000, 700);
  const auto litIn = [&](int x0, int y0, int x1, int y1) {
    int lit = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) lit += pf::headless::canvasPixel(x, y) != background ? 1 : 0;
    return lit;
  };
  const int line = static_cast<int>(lh);
  // Four characters per line, plus one pixel for the fraction lost in the cast.
  const int right = 100 + static_cast<int>(4 * cw) + 1;
  EXPECT_GT(litIn(100, 100, right, 100 + line), 0);
  EXPECT_GT(litIn(100, 100 + line, right, 100 + 2 * line), 0);
  // Had the second word stayed on the first line, it would light pixels here. The two-pixel margin
  // leaves room for soft glyph edges.
  EXPECT_EQ(litIn(right + 2, 90, 400, 100 + 3 * line), 0);
  EXPECT_EQ(litIn(100, 100 + 2 * line + 2, 400, 100 + 4 * line), 0);
}

TEST_F(TextDraw, ClippedTextKeepsTheEnd) {
  // Two of the six character widths go to the dots, which leaves four for the tail "ghij". One
  // pixel less, as in the next call, costs a whole character.
  EXPECT_EQ(drawClippedText("abcdefghij", 5, 6, 6 * cw), "..ghij");
  EXPECT_EQ(texts(), std::vector<Drawn>{at("..ghij", 5, 6)});
  EXPECT_EQ(drawClippedText("abcdefghij", 0, 0, 6 * cw - 1), "..hij");
  // The dots are added even when the whole text fits.
  EXPECT_EQ(drawClippedText("abc", 0, 0, 100 * cw), "..abc");
  // Characters, not bytes: the Polish letters are two bytes each.
  EXPECT_EQ(drawClippedText("za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87", 0, 0, 5 * cw), "..\xC3\xB3\xC5\x82\xC4\x87");
  drawn.clear();
  // With room for the dots alone the result is empty, without dots, yet a draw of the empty string
  // is still observed.
  EXPECT_EQ(drawClippedText("abc", 7, 8, 2 * cw), "");
  EXPECT_EQ(texts(), std::vector<Drawn>{at("", 7, 8)});
  EXPECT_EQ(drawClippedText("", 0, 0, 100), "");
}

TEST_F(TextDraw, OutlinedTextDrawsFourDiagonalCopiesThenTheText) {
  drawOutlinedText("abcd", 100, 50, nullptr, nullptr, "left");
  // Without given colours the copies are black and the text on top is white. The text has to come
  // last, or the copies would cover it.
  EXPECT_EQ(drawn, (std::vector<Drawn>{{"abcd", 99, 49, 0, 0, 0},
                                       {"abcd", 101, 49, 0, 0, 0},
                                       {"abcd", 99, 51, 0, 0, 0},
                                       {"abcd", 101, 51, 0, 0, 0},
                                       {"abcd", 100, 50, 255, 255, 255}}));
  drawn.clear();
  drawOutlinedText("abcd", 100, 50, createRGB(10, 20, 30), createRGB(200, 100, 50), "right");
  // Right alignment ends the text at x = 100, so it starts four characters earlier, and the first
  // copy sits one pixel further left and up. The first colour is the outline, the second the text.
  EXPECT_EQ(drawn.front(), (Drawn{"abcd", 100 - 4 * cw - 1, 49, 10, 20, 30}));
  EXPECT_EQ(drawn.back(), (Drawn{"abcd", 100 - 4 * cw, 50, 200, 100, 50}));
  drawn.clear();
  drawOutlinedText("abc", 100, 50, nullptr, nullptr, "Center");
  EXPECT_EQ(drawn.back().x, 100 - static_cast<float>(static_cast<int>(3 * cw) / 2));
}

// Screens draw the same texts frame after frame, and the layouts are kept; a kept one must only
// ever stand for the same text at the same place, width, alignment, spacing and font.
TEST_F(TextDraw, ALayoutDrawnAgainIsTheSameAndAnyChangeLaysItOutAfresh) {
  auto big = pf::loadImageFont(PD_FIXTURES_DIR "/datafile/DejaVuSansMono.ttf", 32);
  ASSERT_TRUE(big);
  pf::setImageFont(big);
  const float bw = pf::textWidth("a"), bh = pf::textHeight("A");
  pf::setImageFont(font);
  const auto draw = [&](const std::string& text, float x, float y, float width, const std::string& align,
                        const pf::FontPtr& f, float spacing) {
    drawn.clear();
    const int h = drawWrappedText(text, x, y, width, align, -1, f, spacing);
    pf::setImageFont(font);
    return std::make_pair(texts(), h);
  };
  const auto base = std::make_pair(std::vector<Drawn>{at("aa bb", 0, 0), at("cc", 0, lh)}, static_cast<int>(2 * lh));
  struct Case {
    const char* what;
    std::string text;
    float x, y, width;
    std::string align;
    pf::FontPtr f;
    float spacing;
    std::pair<std::vector<Drawn>, int> want;
  };
  const std::vector<Case> cases = {
      {"the same", "aa bb cc", 0, 0, 5 * cw, "LEFT", nullptr, 0, base},
      {"another text", "aa bbb cc", 0, 0, 5 * cw, "LEFT", nullptr, 0,
       {{at("aa", 0, 0), at("bbb", 0, lh), at("cc", 0, 2 * lh)}, static_cast<int>(3 * lh)}},
      {"further right", "aa bb cc", 10, 0, 5 * cw, "LEFT", nullptr, 0,
       {{at("aa bb", 10, 0), at("cc", 10, lh)}, static_cast<int>(2 * lh)}},
      {"further down", "aa bb cc", 10, 20, 5 * cw, "LEFT", nullptr, 0,
       {{at("aa bb", 10, 20), at("cc", 10, 20 + lh)}, static_cast<int>(2 * lh)}},
      {"wider", "aa bb cc", 0, 0, 8 * cw, "LEFT", nullptr, 0, {{at("aa bb cc", 0, 0)}, static_cast<int>(lh)}},
      {"aligned right", "aa bb cc", 0, 0, 5 * cw, "RIGHT", nullptr, 0,
       {{at("aa bb", 0, 0), at("cc", 3 * cw, lh)}, static_cast<int>(2 * lh)}},
      {"spaced", "aa bb cc", 0, 0, 5 * cw, "LEFT", nullptr, 2,
       {{at("aa bb", 0, 0), at("cc", 0, lh + 2)}, static_cast<int>(2 * (lh + 2))}},
      {"in another font", "aa bb cc", 0, 0, 5 * bw, "LEFT", big, 0,
       {{at("aa bb", 0, 0), at("cc", 0, bh)}, static_cast<int>(2 * bh)}},
      {"the first again", "aa bb cc", 0, 0, 5 * cw, "LEFT", nullptr, 0, base},
  };
  EXPECT_EQ(draw("aa bb cc", 0, 0, 5 * cw, "LEFT", nullptr, 0), base);
  for (const Case& c : cases) EXPECT_EQ(draw(c.text, c.x, c.y, c.width, c.align, c.f, c.spacing), c.want) << c.what;
  // Clipping keeps its results too, for the same text, width and font only.
  EXPECT_EQ(drawClippedText("abcdefghij", 0, 0, 6 * cw), "..ghij");
  EXPECT_EQ(drawClippedText("abcdefghiX", 0, 0, 6 * cw), "..ghiX");
  EXPECT_EQ(drawClippedText("abcdefghij", 0, 0, 5 * cw), "..hij");
  pf::setImageFont(big);
  EXPECT_EQ(drawClippedText("abcdefghij", 0, 0, 6 * cw), pf::textWidth("..j") <= 6 * cw ? "..j" : "");
  pf::setImageFont(font);
}

TEST_F(TextDraw, CurrentFontIsKept) {
  setCurrentFont(font);
  EXPECT_EQ(currentFont, font);
  // The reset also keeps this font from staying in currentFont for later tests.
  setCurrentFont(nullptr);
  EXPECT_EQ(currentFont, nullptr);
}

}  // namespace
