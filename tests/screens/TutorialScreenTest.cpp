// The help screen: two pages that fade through black on a click or a key, the shipped texts, and
// the developer keys that move the text anchors.
#include <algorithm>
#include <string>

#include "ExtrasTestSupport.h"
#include "datafile/TTxtFile.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "screens/TTutorialScreen.h"

namespace {

class TutorialScreen : public ExtrasTest {
 protected:
  void SetUp() override {
    ExtrasTest::SetUp();
    help.setup();
  }
  // The page and fade seen at every frame of the run, from the first one on.
  struct Seen {
    std::vector<int> page;
    std::vector<float> fade;
  };
  void record(Seen& seen, int first = 2) {
    everyFrame(first, [this, &seen] {
      seen.page.push_back(help.page);
      seen.fade.push_back(help.fade);
      return true;
    });
  }
  TTutorialScreen help;
};

TEST_F(TutorialScreen, ShippedTextsAndPicturesAreAllThere) {
  EXPECT_TRUE(help.img[0]);
  EXPECT_TRUE(help.img[1]);
  EXPECT_TRUE(help.font && help.font2 && help.titleFont);
  for (const std::string* title : {&help.txtPage0Title1, &help.txtPage0Title2, &help.txtPage1Title1,
                                   &help.txtPage1Title2, &help.txtPage1Title3, &help.txtContinue}) {
    EXPECT_FALSE(title->empty());
    EXPECT_EQ(title->find("BEYOND"), std::string::npos) << *title;
  }
  for (const auto* block : {&help.txtPage0Info1, &help.txtPage0Info2, &help.txtPage0Info3, &help.txtPage1Info1,
                            &help.txtPage1Info2, &help.txtPage1Info3, &help.txtPage1Info4, &help.txtPage1Info5}) {
    EXPECT_FALSE(block->empty());
    for (const auto& line : *block) EXPECT_EQ(line.find('\r'), std::string::npos) << line;
  }
  EXPECT_TRUE(messageBoxes().empty());
}

TEST_F(TutorialScreen, AClickTurnsThePageAndASecondOneEndsTheScreen) {
  Seen seen;
  record(seen);
  script.at(40).click(500, 400);
  script.at(100).click(500, 400);
  auto result = run([&] { return help.mainLoop(); }, 400);
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, "");
  EXPECT_EQ(help.page, 1);
  EXPECT_EQ(help.fade, 1.0f);
  // Page 0 comes out of black in 20 frames and is shown until the click.
  ASSERT_GE(seen.fade.size(), 60u);
  EXPECT_EQ(*std::min_element(seen.fade.begin(), seen.fade.begin() + 38), 0.0f);
  EXPECT_EQ(seen.page[38], 0);
  // The fade to black takes 20 frames, then page 1 comes out of it.
  const auto flip = std::find(seen.page.begin(), seen.page.end(), 1) - seen.page.begin();
  EXPECT_GE(flip, 58);
  EXPECT_LE(flip, 61);
  EXPECT_EQ(seen.fade[static_cast<size_t>(flip) - 1], 1.0f);
  // The second click fades page 1 out; the loop returns in the frame the fade reaches black.
  EXPECT_GE(pf::headless::frameCount(), 119);
  EXPECT_LE(pf::headless::frameCount(), 121);
}

TEST_F(TutorialScreen, EveryExitInputWorksOnBothPagesEvenDuringTheFadeIn) {
  struct Case {
    const char* name;
    std::function<void(InputScript::Step)> input;
  };
  const Case cases[] = {
      {"click", [](InputScript::Step s) { s.click(10, 10); }},
      {"Escape", [](InputScript::Step s) { s.key(pf::VK_ESCAPE); }},
      {"Space", [](InputScript::Step s) { s.key(pf::VK_SPACE); }},
      {"Enter", [](InputScript::Step s) { s.key(pf::VK_RETURN); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    script.clear();
    Seen seen;
    const int start = frameNow();
    record(seen, start + 1);
    // Both inputs come while a page is still coming out of black: the first page is back at
    // black by start + 10 and the second one starts to show a frame later.
    c.input(script.at(start + 5));
    c.input(script.at(start + 20));
    auto result = run([&] { return help.mainLoop(); }, 200);
    ASSERT_TRUE(result);
    // Neither page was ever fully shown.
    ASSERT_GE(seen.fade.size(), 25u);
    for (float f : seen.fade) EXPECT_GT(f, 0.0f);
    EXPECT_EQ(help.page, 1);
  }
}

TEST_F(TutorialScreen, OtherKeysDoNotCloseIt) {
  script.at(30).key('A').key(pf::VK_TAB).key(pf::VK_F1);
  script.at(60).call([&] { EXPECT_EQ(help.page, 0); EXPECT_EQ(help.fade, 0.0f); });
  script.at(61).key(pf::VK_ESCAPE);
  script.at(100).key(pf::VK_ESCAPE);
  ASSERT_TRUE(run([&] { return help.mainLoop(); }, 300));
}

TEST_F(TutorialScreen, TabSelectsTheAnchorsOfThePageShown) {
  ASSERT_EQ(help.dimN, 0);
  help.page = 0;
  const int onPage0[] = {1, 2, 0, 1};
  for (int expected : onPage0) {
    help.nextDim();
    EXPECT_EQ(help.dimN, expected);
  }
  help.page = 1;
  help.dimN = 0;
  const int onPage1[] = {1, 2, 3, 4, 0};
  for (int expected : onPage1) {
    help.nextDim();
    EXPECT_EQ(help.dimN, expected);
  }
}

TEST_F(TutorialScreen, HeldArrowsMoveTheSelectedAnchorOnePixelPerFrame) {
  // Tab selects the second anchor of page 0; Right is held for 10 frames, Up for 4.
  script.at(25).key(pf::VK_TAB);
  script.at(26).keyDown(pf::VK_RIGHT);
  script.at(36).keyUp(pf::VK_RIGHT).keyDown(pf::VK_UP);
  script.at(40).keyUp(pf::VK_UP);
  script.at(45).key(pf::VK_ESCAPE);
  script.at(75).key(pf::VK_ESCAPE);
  ASSERT_TRUE(run([&] { return help.mainLoop(); }, 300));
  EXPECT_EQ(help.dim1[1].x, 84 + 10);
  EXPECT_EQ(help.dim1[1].y, 237 - 4);
  EXPECT_EQ(help.dim1[0].x, 235);
  EXPECT_EQ(help.dim2[1].x, 104);
  // The anchors and the selection stay for the next opening.
  EXPECT_EQ(help.dimN, 1);
  help.prepare();
  EXPECT_EQ(help.dim1[1].x, 94);
  EXPECT_EQ(help.dimN, 1);
  EXPECT_EQ(help.page, 0);
}

TEST_F(TutorialScreen, ASelectionPastThePageLeavesItsAnchorsAlone) {
  help.page = 1;
  help.dimN = 4;
  help.page = 0;
  const auto before = help.dim1;
  help.moveLeft();
  help.moveRight();
  help.moveUp();
  help.moveUp();
  for (size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(help.dim1[i].x, before[i].x);
    EXPECT_EQ(help.dim1[i].y, before[i].y);
  }
  EXPECT_EQ(help.dim2[4].y, 555);
}

TEST_F(TutorialScreen, SPrintsEveryAnchor) {
  help.dim2[3].x = 180;
  clearSeen();
  help.showData();
  ASSERT_EQ(traceLines().size(), 8u);
  EXPECT_EQ(traceLines()[0], "dim1[0] = createSimpleDim( 235.0, 100.0 )");
  EXPECT_EQ(traceLines()[2], "dim1[2] = createSimpleDim( 570.0, 291.0 )");
  EXPECT_EQ(traceLines()[6], "dim2[3] = createSimpleDim( 180.0, 612.0 )");
  EXPECT_EQ(traceLines()[7], "dim2[4] = createSimpleDim( 544.0, 555.0 )");
}

TEST_F(TutorialScreen, AnEmptyTextFileGivesAnEmptyBlockAndAMissingOneIsFatal) {
  ASSERT_TRUE(pf::writeTextFile("txt/page-2-text4.txt", ""));
  TTutorialScreen other;
  other.setup();
  EXPECT_TRUE(other.txtPage1Info4.empty());
  other.page = 1;
  pf::cls();
  other.draw();
  ASSERT_TRUE(pf::deleteFile("txt/page-1-text3.txt"));
  TTutorialScreen broken;
  EXPECT_THROW(broken.setup(), pf::FileError);
}

}  // namespace
