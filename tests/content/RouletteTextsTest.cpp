// The roulettes' descriptions are justified in a column 300 pixels wide: each shipped
// description must wrap into lines that fill the column, so no gap between words grows wide.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "datafile/TDaxFile.h"
#include "datafile/TTxtFile.h"
#include "datafile/TextDraw.h"
#include "platform/Font.h"
#include "platform/Platform.h"
#include "support/HeadlessTest.h"

namespace {

struct Piece {
  std::string text;
  float x, y;
};

class RouletteTexts : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    pf::openGraphics(1024, 768, 0, 60);
    font = pf::loadImageFont("gfx/gui/eventPanel/font.ttf", 22);
    ASSERT_NE(font, nullptr);
  }
  void TearDown() override {
    setTextDrawObserver(nullptr);
    HeadlessTest::TearDown();
  }

  // The widest gap between two words of a line, as the roulette draws the description.
  float widestGap(const std::string& text) {
    std::vector<Piece> pieces;
    setTextDrawObserver([&](const std::string& t, float x, float y) { pieces.push_back({t, x, y}); });
    drawWrappedText(text, 440, 260, 300, "JUSTIFY", 0, font, 0);
    setTextDrawObserver(nullptr);
    float widest = 0;
    for (size_t i = 1; i < pieces.size(); ++i)
      if (pieces[i].y == pieces[i - 1].y)
        widest = std::max(widest, pieces[i].x - (pieces[i - 1].x + pf::textWidth(pieces[i - 1].text)));
    return widest;
  }

  pf::FontPtr font;
};

TEST_F(RouletteTexts, EveryDescriptionFillsItsJustifiedLines) {
  pf::setImageFont(font);
  const float blank = pf::textWidth(" ");
  for (const char* name : {"events", "enemyGoal"}) {
    TDaxFilePtr data = loadDaxFile(std::string("data/") + name + ".dat");
    TTxtFilePtr texts = loadTxtFile(std::string("txt/") + name + ".txt");
    const int count = static_cast<int>(data->getFloat("events::i", 0, 0));
    ASSERT_GT(count, 0) << name;
    for (int i = 1; i <= count; ++i) {
      const int line = static_cast<int>(data->getFloat("events::ev" + std::to_string(i) + "::opis", 0, 0));
      const std::string opis = getTxtLine(texts, line);
      EXPECT_LE(widestGap(opis), 2 * blank) << name << " " << i << ": \"" << opis << "\"";
    }
  }
}

}  // namespace
