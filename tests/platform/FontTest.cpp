// TrueType image fonts: loading, measuring and drawing.
#include <gtest/gtest.h>

#include <string>

#include "GfxTestSupport.h"
#include "platform/Files.h"
#include "platform/Font.h"
#include "platform/Gfx.h"
#include "platform/Headless.h"
#include "platform/Utf8.h"
#include "support/TempDir.h"

namespace {

using namespace gfxtest;

// The font the layer falls back to when the game's own is missing (Debian's fonts-dejavu-core).
const char* const kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Opens a 160 x 80 screen and makes the font at size 20 the current one. Without the font file the
// tests are skipped, because their bounds are chosen for this face.
class ImageFontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (pf::fileType(kFont) != 1) GTEST_SKIP() << kFont << " is not installed";
    openScreen(160, 80);
    font = pf::loadImageFont(kFont, 20);
    ASSERT_TRUE(font);
    pf::setImageFont(font);
  }
  pf::FontPtr font;
};

TEST_F(ImageFontTest, MeasuresUnscaledInTheCurrentFont) {
  EXPECT_EQ(pf::fontSize(font), 20);
  EXPECT_EQ(pf::textWidth(""), 0);
  const float a = pf::textWidth("A"), ab = pf::textWidth("AB");
  EXPECT_GT(a, 8);
  EXPECT_LT(a, 20);
  EXPECT_GT(ab, a);
  // Exact comparison of floats works here: adding a number to itself and doubling it give the same
  // float.
  EXPECT_EQ(pf::textWidth("mm"), 2 * pf::textWidth("m"));
  // Control characters take no room.
  EXPECT_EQ(pf::textWidth("A\tB\n"), ab);
  // The height is the line height whatever the text.
  const float line = pf::textHeight("Ag");
  EXPECT_GE(line, 20);
  EXPECT_LT(line, 30);
  EXPECT_EQ(pf::textHeight(""), line);
  EXPECT_EQ(pf::textHeight("..."), line);
  // Measures stay those of scale 1, so code that lays out scaled text must multiply by the scale
  // itself.
  pf::setScale(3, 3);
  EXPECT_EQ(pf::textWidth("AB"), ab);
  EXPECT_EQ(pf::textHeight("AB"), line);

  pf::FontPtr big = pf::loadImageFont(kFont, 40);
  pf::setImageFont(big);
  // The factor is 1.8 and not 2 to leave room for measures that do not grow exactly with the size.
  EXPECT_GT(pf::textWidth("AB"), 1.8f * ab);
  EXPECT_GT(pf::textHeight("AB"), 1.8f * line);
}

TEST_F(ImageFontTest, DrawsFromTheTopLeftInTheColour) {
  pf::setColor(255, 0, 0);
  pf::drawText("HH", 10, 20);
  const Box box = litBox();
  // Stops the test when nothing was drawn. The right and bottom edges of the box are exclusive, as
  // the loops below use them.
  ASSERT_GT(box.x1, 0);
  EXPECT_GE(box.x0, 10);
  EXPECT_LE(box.x0, 13);
  EXPECT_GE(box.y0, 20);
  EXPECT_LE(box.x1, 10 + static_cast<int>(pf::textWidth("HH")));
  EXPECT_LE(box.y1, 20 + static_cast<int>(pf::textHeight("HH")));
  // Capitals stand most of the size tall.
  EXPECT_GT(box.height(), 12);
  bool red = false;
  for (int y = box.y0; y < box.y1; ++y)
    for (int x = box.x0; x < box.x1; ++x) {
      const Rgba c = canvasAt(x, y);
      EXPECT_EQ(c.g, 0);
      // Smoothed edges are darker than the set colour, so one pixel of full red is enough, while
      // green must be 0 in the whole box.
      red = red || c.r == 255;
    }
  EXPECT_TRUE(red);
}

TEST_F(ImageFontTest, ScaleAlphaAndRotationApplyToText) {
  pf::drawText("H", 10, 10);
  const Box plain = litBox();
  pf::cls();
  pf::setScale(2, 2);
  pf::drawText("H", 10, 10);
  const Box doubled = litBox();
  EXPECT_NEAR(doubled.width(), 2 * plain.width(), 2);
  EXPECT_NEAR(doubled.height(), 2 * plain.height(), 2);
  // The gap above the letter scales too: a top at 14 in the plain draw, 4 below y, belongs at 18
  // when doubled.
  EXPECT_NEAR(doubled.y0 - 10, 2 * (plain.y0 - 10), 2);

  pf::cls();
  pf::setScale(1, 1);
  pf::setAlpha(0.5f);
  pf::drawText("H", 10, 10);
  // Half of 255 over black is about 128. Edge pixels are covered only in part and come out darker,
  // so the brightest pixel is the one to compare.
  int brightest = 0;
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 160; ++x) brightest = std::max(brightest, canvasAt(x, y).r);
  EXPECT_NEAR(brightest, 128, 2);

  pf::cls();
  pf::setAlpha(1);
  pf::setRotation(90);  // the line runs down, the letters lie left of x
  pf::drawText("HHHH", 80, 10);
  const Box turned = litBox();
  // With y pointing down, a quarter turn takes an offset (dx, dy) to (-dy, dx), so the length of
  // the line becomes height.
  EXPECT_GT(turned.height(), turned.width());
  EXPECT_LE(turned.x1, 80);
}

TEST_F(ImageFontTest, ControlCharactersDrawNothingAndUtf8IsRead) {
  // \x7f is a control character too, although it lies above the printable ASCII range.
  pf::drawText("\t\n\r\x7f", 10, 10);
  EXPECT_EQ(litCount(), 0);
  pf::drawText("\xc3\xa9", 10, 10);  // é
  EXPECT_GT(litCount(), 0);
  EXPECT_GT(pf::textWidth("\xc3\xa9"), 0);
  // A byte that starts no UTF-8 sequence is read as Latin-1.
  EXPECT_EQ(pf::textWidth("\xe9"), pf::textWidth("\xc3\xa9"));
  EXPECT_GT(pf::textWidth("\xe2\x82\xac"), 0);  // a three-byte character: €
}

TEST_F(ImageFontTest, ManyGlyphsOutgrowTheAtlas) {
  // At this size the glyphs fill the largest atlas, which then starts over.
  pf::setImageFont(pf::loadImageFont(kFont, 120));
  std::string text;
  // These are 1024 characters, with no surrogates among them, so each has a valid UTF-8 form.
  for (char32_t c = 0x100; c < 0x500; ++c) pf::appendUtf8(text, c);
  const float wide = pf::textWidth(text);
  EXPECT_GT(wide, 10000);
  const float h = pf::textWidth("H");
  // Starting at -wide puts the long text left of the screen and the final H at its left edge, so
  // the H must still draw after all those glyphs. The negative y lifts the large letter into the
  // 80 rows.
  pf::drawText(text + "H", -wide, -40);
  EXPECT_GT(litCount(), 100);
  EXPECT_EQ(pf::textWidth("H"), h);
  pf::cls();
  pf::drawText("H", 10, -20);
  EXPECT_GT(litCount(), 100);
}

TEST(ImageFontLoad, BadFilesGiveNone) {
  TempDir dir;
  EXPECT_FALSE(pf::loadImageFont(dir.file("missing.ttf"), 16));
  EXPECT_FALSE(pf::loadImageFont(dir.write("text.ttf", "no font here"), 16));
  if (pf::fileType(kFont) == 1) {
    const std::string bytes = pf::readBytes(kFont);
    // The first 200 bytes keep the real signature but lack the font's tables, so a check of the
    // signature alone would let this file pass.
    EXPECT_FALSE(pf::loadImageFont(dir.write("cut.ttf", bytes.substr(0, 200)), 16));
    EXPECT_FALSE(pf::loadImageFont(kFont, 0));
  }
  EXPECT_EQ(pf::fontSize(nullptr), 0);
}

// The screens make dozens of fonts from four files; each file is held once while a font of it
// lives, which shows in a file that went away after the first of them.
TEST(ImageFontLoad, FontsOfOneFileShareItsBytes) {
  if (pf::fileType(kFont) != 1) GTEST_SKIP() << kFont << " is not installed";
  TempDir dir;
  const std::string path = dir.write("Shared.ttf", pf::readBytes(kFont));
  pf::FontPtr first = pf::loadImageFont(path, 16);
  ASSERT_TRUE(first);
  ASSERT_TRUE(pf::deleteFile(path));
  pf::FontPtr second = pf::loadImageFont(path, 40, pf::FONT_SMOOTH | pf::FONT_BOLD);
  ASSERT_TRUE(second);
  EXPECT_EQ(pf::fontSize(second), 40);
  first.reset();
  second.reset();
  EXPECT_FALSE(pf::loadImageFont(path, 16));
}

TEST(ImageFontDefault, WithNoFontSetTheDefaultOneDraws) {
  if (pf::fileType(kFont) != 1) GTEST_SKIP() << kFont << " is not installed";
  openScreen(100, 40);
  // Null selects the default font rather than none, so getImageFont below must return one, at size
  // 16.
  pf::setImageFont(nullptr);
  ASSERT_TRUE(pf::getImageFont());
  EXPECT_EQ(pf::fontSize(pf::getImageFont()), 16);
  EXPECT_GT(pf::textWidth("A"), 0);
  pf::drawText("Hello", 2, 2);
  EXPECT_GT(litCount(), 10);
}

}  // namespace
