// BMFont binary files: reading, measuring, aligned drawing, and files that are cut or garbled.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "GfxTestSupport.h"
#include "platform/BitmapFont.h"
#include "platform/Gfx.h"
#include "platform/Headless.h"
#include "platform/Trace.h"
#include "support/TempDir.h"

namespace {

using namespace gfxtest;

struct Glyph {
  uint32_t id;
  int x, y, w, h, xOffset, yOffset, xAdvance, page;
};

// Writes a version 3 file block by block.
class BmfWriter {
 public:
  std::string bytes = std::string("BMF") + char(3);

  void info() {
    Block b(*this, 1);
    b.u16(22).u8(0).u8(0).u16(100).u8(1).u8(0).u8(0).u8(0).u8(0).u8(1).u8(1).u8(0);
    b.text("Test Sans");
  }
  void common(int lineHeight, int pages) {
    Block b(*this, 2);
    b.u16(lineHeight).u16(lineHeight - 4).u16(32).u16(32).u16(pages).u8(0).u8(0).u8(4).u8(4).u8(4);
  }
  void pages(const std::vector<std::string>& names) {
    Block b(*this, 3);
    for (const auto& n : names) b.text(n);
  }
  void chars(const std::vector<Glyph>& glyphs) {
    Block b(*this, 4);
    for (const Glyph& g : glyphs) {
      b.u32(g.id).u16(g.x).u16(g.y).u16(g.w).u16(g.h).u16(g.xOffset).u16(g.yOffset).u16(g.xAdvance);
      b.u8(g.page).u8(15);
    }
  }
  void kerning(uint32_t first, uint32_t second, int amount) {
    Block b(*this, 5);
    b.u32(first).u32(second).u16(amount);
  }

 private:
  // Collects a block's content and writes it with its type and size when it goes.
  class Block {
   public:
    Block(BmfWriter& w, int type) : writer(w), kind(type) {}
    ~Block() {
      writer.bytes += char(kind);
      for (int i = 0; i < 4; ++i) writer.bytes += char((content.size() >> (8 * i)) & 255);
      writer.bytes += content;
    }
    Block& u8(int v) { return put(v, 1); }
    Block& u16(int v) { return put(v, 2); }
    Block& u32(uint32_t v) { return put(static_cast<int64_t>(v), 4); }
    Block& text(const std::string& s) {
      content += s;
      content += '\0';
      return *this;
    }

   private:
    Block& put(int64_t v, int n) {
      for (int i = 0; i < n; ++i) content += char((v >> (8 * i)) & 255);
      return *this;
    }
    BmfWriter& writer;
    int kind;
    std::string content;
  };
};

// 'A' is a 4 x 6 block drawn 1 right of and 2 below the pen, 'B' 3 x 6 right at the pen; A then B
// kern by -1.
const std::vector<Glyph> kGlyphs = {
    {'A', 0, 0, 4, 6, 1, 2, 6, 0},
    {'B', 8, 0, 3, 6, 0, 2, 5, 0},
    {' ', 0, 0, 0, 0, 0, 0, 4, 0},
};

std::string fontBytes() {
  BmfWriter w;
  w.info();
  w.common(20, 1);
  w.pages({"Page_0.png"});
  w.chars(kGlyphs);
  w.kerning('A', 'B', -1);
  return w.bytes;
}

class BitmapFontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    openScreen(64, 40);
    // The page: white where the glyphs are.
    pf::ImagePtr page = pf::createImage(32, 32, 1, 0);
    for (const Glyph& g : kGlyphs)
      for (int y = 0; y < g.h; ++y)
        for (int x = 0; x < g.w; ++x) setTexel(*page, 0, g.x + x, g.y + y, {255, 255, 255});
    dir.write("fonts/small.fnt", fontBytes());
    ASSERT_TRUE(pf::savePng(*page, dir.file("fonts/page_0.png")));  // the file names it in capitals
  }
  TempDir dir;
};

TEST_F(BitmapFontTest, MeasuresWithAdvancesAndKerning) {
  auto font = pf::BitmapFont::load(dir.file("fonts/"), "small.fnt");
  ASSERT_TRUE(font);
  EXPECT_EQ(font->lineHeight(), 20);
  EXPECT_EQ(font->align, 2);
  EXPECT_EQ(font->textWidth(""), 0);
  EXPECT_EQ(font->textWidth("A"), 6);
  EXPECT_EQ(font->textWidth("AB"), 10);
  EXPECT_EQ(font->textWidth("BA"), 11);
  EXPECT_EQ(font->textWidth("A B"), 15);
  // Characters the font lacks and control characters take no room, and part A from B.
  EXPECT_EQ(font->textWidth("AxC\tB"), 11);
  // The folder may come without its slash.
  EXPECT_TRUE(pf::BitmapFont::load(dir.file("fonts"), "small.fnt"));
}

TEST_F(BitmapFontTest, DrawsAlignedInTheColour) {
  auto font = pf::BitmapFont::load(dir.file("fonts/"), "small.fnt");
  ASSERT_TRUE(font);
  pf::setColor(0, 255, 0);
  font->draw("A", 10, 5);  // left edge at x
  EXPECT_EQ(litBox().x0, 11);
  EXPECT_EQ(litBox().x1, 15);
  EXPECT_EQ(litBox().y0, 7);
  EXPECT_EQ(litBox().y1, 13);
  EXPECT_EQ(canvasAt(12, 8), (Rgba{0, 255, 0}));

  const struct {
    int align;
    int x0;
  } cases[] = {{1, 30 - 10}, {0, 30 - 5}, {2, 30}};
  for (const auto& c : cases) {
    pf::cls();
    font->align = c.align;
    font->draw("AB", 30, 5);
    EXPECT_EQ(litBox().x0, c.x0 + 1) << "align " << c.align;  // A's own offset
    EXPECT_EQ(litBox().x1, c.x0 + 5 + 3) << "align " << c.align;  // B starts at 6 - 1
  }
}

TEST_F(BitmapFontTest, ScaleAndAlphaApply) {
  auto font = pf::BitmapFont::load(dir.file("fonts/"), "small.fnt");
  ASSERT_TRUE(font);
  pf::setScale(2, 2);
  pf::setAlpha(0.5f);
  font->draw("A", 10, 5);
  EXPECT_EQ(litBox().x0, 12);
  EXPECT_EQ(litBox().width(), 8);
  EXPECT_EQ(litBox().y0, 9);
  EXPECT_EQ(litBox().height(), 12);
  EXPECT_TRUE(near(canvasAt(14, 12), {128, 128, 128}));
  // Right alignment takes the scaled width.
  pf::cls();
  font->align = 1;
  font->draw("A", 30, 5);
  EXPECT_EQ(litBox().x1, 30 - 2 * 1);
}

TEST_F(BitmapFontTest, CutFilesGiveNoneAndNeverCrash) {
  const std::string whole = fontBytes();
  int refused = 0;
  for (size_t n = 0; n < whole.size(); ++n) {
    dir.write("fonts/cut.fnt", whole.substr(0, n));
    auto font = pf::BitmapFont::load(dir.file("fonts/"), "cut.fnt");
    refused += !font;
    // A file cut between blocks may still read; it must then draw safely.
    if (font) font->draw("AB", 0, 0);
  }
  // Only the cuts right after the pages block and after the chars block leave a readable font.
  EXPECT_EQ(refused, static_cast<int>(whole.size()) - 2);
}

TEST_F(BitmapFontTest, GarbledFilesGiveNoneWithATrace) {
  BmfWriter noCommon;
  noCommon.pages({"Page_0.png"});
  BmfWriter tooManyPages;
  tooManyPages.common(20, 3);
  tooManyPages.pages({"Page_0.png"});
  BmfWriter missingPage;
  missingPage.common(20, 1);
  missingPage.pages({"nowhere.png"});
  BmfWriter badChars;
  badChars.common(20, 1);
  badChars.pages({"Page_0.png"});
  badChars.chars(kGlyphs);
  badChars.bytes.pop_back();  // the last block now claims a byte more than is left
  std::string version2 = fontBytes();
  version2[3] = 2;
  const std::vector<std::pair<std::string, std::string>> files = {
      {"text.fnt", "info face=\"Arial\" size=32\n"},
      {"version2.fnt", version2},
      {"no-common.fnt", noCommon.bytes},
      {"too-many-pages.fnt", tooManyPages.bytes},
      {"missing-page.fnt", missingPage.bytes},
      {"bad-chars.fnt", badChars.bytes},
  };
  for (const auto& [name, bytes] : files) {
    std::vector<std::string> traces;
    pf::setTraceSink([&](const std::string& l) { traces.push_back(l); });
    dir.write("fonts/" + name, bytes);
    EXPECT_FALSE(pf::BitmapFont::load(dir.file("fonts/"), name)) << name;
    pf::setTraceSink(nullptr);
    ASSERT_FALSE(traces.empty()) << name;
    EXPECT_NE(traces.back().find(name), std::string::npos) << traces.back();
  }
  EXPECT_FALSE(pf::BitmapFont::load(dir.file("fonts/"), "absent.fnt"));
}

TEST_F(BitmapFontTest, CharactersOffTheirPageAreDroppedOrCut) {
  BmfWriter w;
  w.common(20, 1);
  w.pages({"Page_0.png"});
  w.chars({{'A', 0, 0, 4, 6, 0, 0, 6, 0},
           {'P', 0, 0, 4, 6, 0, 0, 6, 5},          // page 5 does not exist
           {'W', 30, 30, 200, 200, 0, 0, 9, 0}});  // runs past the page's edge
  dir.write("fonts/odd.fnt", w.bytes);
  auto font = pf::BitmapFont::load(dir.file("fonts/"), "odd.fnt");
  ASSERT_TRUE(font);
  EXPECT_EQ(font->textWidth("P"), 0);
  EXPECT_EQ(font->textWidth("W"), 9);
  font->draw("APW", 0, 0);
  EXPECT_EQ(litBox().x0, 0);
  EXPECT_EQ(litBox().x1, 4);
}

}  // namespace
