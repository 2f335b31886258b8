// The text-fit check itself, on texts drawn by hand and by a small screen description.
#include <gtest/gtest.h>

#include "gui/TGui.h"
#include "platform/Font.h"
#include "platform/Gfx.h"
#include "platform/Platform.h"
#include "scenes/TextFit.h"
#include "support/HeadlessTest.h"

namespace {

class TextFitCheckTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    pf::openGraphics(1024, 768, 0, 60);
    pf::resetDrawState();
    font = pf::loadImageFont("gfx/fonts/bluehigh.ttf", 30);
    ASSERT_NE(font, nullptr);
    pf::setImageFont(font);
  }
  pf::FontPtr font;
};

TEST_F(TextFitCheckTest, NamesTheScreenTheTextAndHowFarItSpillsPastTheEdges) {
  TextFitCheck check;
  pf::cls();
  const float w = pf::textWidth("Wide");
  pf::drawText("Wide", 1024 - w / 2, 300);  // half of it past the right edge
  pf::drawText("Low", 100, 760);
  pf::drawText("Inside", 100, 100);
  check.checkFrame("screen.png");
  ASSERT_EQ(check.spills().size(), 2u) << check.report();
  const TextSpill& right = check.spills()[0];
  EXPECT_EQ(right.screen, "screen.png");
  EXPECT_EQ(right.text, "Wide");
  EXPECT_EQ(right.side, "right");
  EXPECT_NEAR(right.by, w / 2, 4);
  EXPECT_EQ(check.spills()[1].text, "Low");
  EXPECT_EQ(check.spills()[1].side, "bottom");
  EXPECT_NE(check.report().find("screen.png: \"Wide\" spills"), std::string::npos) << check.report();
  EXPECT_NE(check.report().find("px past the right edge of the picture"), std::string::npos) << check.report();
}

TEST_F(TextFitCheckTest, MeasuresScaledAndTurnedTextWhereItsPixelsGo) {
  TextFitCheck check;
  pf::cls();
  // Unscaled it fits; at twice the size it cannot.
  const float w = pf::textWidth("Big");
  pf::setScale(2, 2);
  pf::drawText("Big", 1020 - w, 100);
  pf::setScale(1, 1);
  // Turned a quarter, a line written at the bottom edge runs up the screen and fits.
  pf::setRotation(-90);
  pf::drawText("Up", 500, 767);
  pf::setRotation(0);
  check.checkFrame("scaled.png");
  ASSERT_EQ(check.spills().size(), 1u) << check.report();
  EXPECT_EQ(check.spills()[0].text, "Big");
  EXPECT_EQ(check.spills()[0].side, "right");
}

TEST_F(TextFitCheckTest, LooksOnlyAtVisibleTextsOfThePictureOnShow) {
  TextFitCheck check;
  pf::drawText("Cleared away", 1000, 100);
  pf::cls();
  pf::setAlpha(0);
  pf::drawText("Invisible", 1000, 100);
  pf::setAlpha(1);
  check.checkFrame("clean.png");
  EXPECT_TRUE(check.spills().empty()) << check.report();

  // In motion a text may cross the edges; each spill is kept once, at its largest.
  pf::drawText("Sliding", 1000, 100);
  check.checkFrame("moving.png", true);
  EXPECT_TRUE(check.spills().empty()) << check.report();
  check.checkFrame("still.png");
  pf::drawText("Sliding", 1010, 100);
  check.checkFrame("still.png");
  ASSERT_EQ(check.spills().size(), 1u) << check.report();
  EXPECT_GT(check.spills()[0].by, 10);
  EXPECT_EQ(check.framesChecked(), 4);
}

TEST_F(TextFitCheckTest, AWidgetsTextMustStayInsideTheWidget) {
  TempDir folder;
  folder.write("screen.gui",
               "FONT f {\n\tURL = \"" + pf::absolutePath("gfx/fonts/bluehigh.ttf") +
                   "\"\n\tSIZE = 30\n}\n"
                   "TEXT narrow {\n\tPOSITION = \"100 100 60\"\n\tFONT = f\n\tTXT = \"Unbreakable\"\n}\n"
                   "TEXT wide {\n\tPOSITION = \"100 200 400\"\n\tFONT = f\n\tTXT = \"Fits well\"\n}\n"
                   "BUTTON caption {\n\tTYP = TEXT_BUTTON\n\tFONT = f\n\tTXT = \"Play\"\n\tPOSITION = \"512 400\"\n}\n");
  TGuiPtr gui = loadGui(folder.file("screen.gui"));
  ASSERT_EQ(gui->_listaObiektow.size(), 3u);
  TextFitCheck check;
  pf::cls();
  gui->draw();
  check.checkFrame("widgets.png");
  ASSERT_EQ(check.spills().size(), 1u) << check.report();
  const TextSpill& s = check.spills()[0];
  EXPECT_EQ(s.text, "Unbreakable");
  EXPECT_EQ(s.side, "right");
  EXPECT_NE(s.place.find("\"narrow\""), std::string::npos) << s.place;
  EXPECT_NE(s.place.find("screen.gui"), std::string::npos) << s.place;
  EXPECT_NEAR(s.by, pf::textWidth("Unbreakable") - 60, 4);
}

}  // namespace
