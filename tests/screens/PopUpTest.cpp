// The pop-up question and message run headless: the answer comes in the frame of the input,
// the window follows the text's height, the input that opened it does not answer it, and a close
// request waits for the next screen that runs the housekeeping.
#include <gtest/gtest.h>

#include <string>

#include "DialogTestSupport.h"
#include "datafile/TTxtFile.h"
#include "gui/GuiLookup.h"
#include "platform/App.h"
#include "platform/Input.h"
#include "screens/TPopUp.h"

namespace {

using namespace dialog_test;

const char* kQuestion = "Do you really want to restart this level?";

// Gives every test a fresh popUpScreen, the global that askYesNo and showMessage depend on. SetUp
// stops the test if building it raised a message box, since the later checks need its widgets
// loaded.
class PopUp : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    popUpScreen = std::make_shared<TPopUp>();
    popUpScreen->setup();
    ASSERT_TRUE(messageBoxes().empty()) << messageBoxes().front();
  }
  void TearDown() override {
    popUpScreen = nullptr;
    // A close request outlives the screen that received it. Without this reset it would stay
    // pending, and the next updateSystem in a later test would throw ProgramExit.
    pf::headless::resetTerminate();
    DialogTest::TearDown();
  }
  TGuiObjectPtr widget(const std::string& id) { return popUpScreen->gui->getItem(id); }
  // Where a button lies once the pop-up is laid out for the text.
  std::pair<float, float> buttonAt(const std::string& id, const std::string& text) {
    // prepare places the buttons below the text, so a position holds only for the text it was
    // asked with. Pass the same text that will be shown afterwards.
    popUpScreen->prepare(text, nullptr, 1);
    auto w = widget(id);
    return {centreX(w), centreY(w)};
  }
};

TEST_F(PopUp, AnswersInTheFrameOfTheInput) {
  struct Case {
    const char* name;
    int withNo;
    const char* button;  // clicked, or nullptr for the key
    int key;
    int want;
  };
  const Case cases[] = {
      {"question, yes", 1, "yes", 0, 1},          {"question, no", 1, "no", 0, 0},
      {"question, Enter", 1, nullptr, pf::VK_RETURN, 1}, {"question, Escape", 1, nullptr, pf::VK_ESCAPE, 0},
      {"message, yes", 0, "yes", 0, 1},           {"message, Enter", 0, nullptr, pf::VK_RETURN, 1},
      {"message, Escape", 0, nullptr, pf::VK_ESCAPE, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Counted from the current frame because the cases run one after another on a counter that
    // keeps going. If frameNow() is 10, the input lands in frame 13 and the call must return in
    // frame 13.
    const int at = frameNow() + 3;
    if (c.button) {
      const auto [x, y] = buttonAt(c.button, kQuestion);
      script.at(at).click(x, y);
    } else {
      script.at(at).key(c.key);
    }
    auto answer = run([&] { return c.withNo ? askYesNo(kQuestion, &behind) : showMessage(kQuestion, &behind); });
    ASSERT_TRUE(answer);
    EXPECT_EQ(*answer, c.want);
    EXPECT_EQ(pf::headless::frameCount(), at) << "no fade after the answer";
    // The answering key is not seen again by the screen below.
    EXPECT_EQ(pf::keyHit(c.key ? c.key : pf::VK_RETURN), 0);
    // The typed character is read separately from the key hit, so the pop-up has to use up both.
    // In the click cases key is 0, and the check above looks for Enter instead.
    EXPECT_EQ(pf::getChar(), 0);
  }
}

// The place of "no" comes from a question layout, and the click there is sent two frames in. Had
// it answered, the loop would have ended well before Escape, and the frame check below would fail.
TEST_F(PopUp, AMessageHasNoNoButton) {
  const auto [x, y] = buttonAt("no", kQuestion);
  // Starting at -1 makes the checks for 0 fail if the scripted look never runs.
  int visible = -1, active = -1;
  script.at(frameNow() + 2).click(x, y);
  script.at(frameNow() + 4).call([&] {
    visible = widget("no")->_v;
    active = widget("no")->_a;
  });
  const int escape = frameNow() + 6;
  script.at(escape).key(pf::VK_ESCAPE);
  auto answer = run([&] { return showMessage(kQuestion, &behind); });
  ASSERT_TRUE(answer);
  EXPECT_EQ(*answer, 0);
  EXPECT_EQ(pf::headless::frameCount(), escape) << "the click where no would be answers nothing";
  EXPECT_EQ(visible, 0);
  EXPECT_EQ(active, 0);
}

TEST_F(PopUp, TheWindowAndButtonsFollowTheTextHeight) {
  const std::string word = "Penalty ";
  std::string text;
  int lastHeight = 0;
  // The word has 8 characters, so the texts are 8, 96, 240 and 480 characters long. Each step has
  // to wrap onto more lines than the one before, or the strict height check fails.
  for (int words : {1, 12, 30, 60}) {
    text.clear();
    for (int i = 0; i < words; ++i) text += word;
    SCOPED_TRACE(words);
    popUpScreen->prepare(text, nullptr, 1);
    const int h = requireText(popUpScreen->gui, "t1")->countH();
    EXPECT_GT(h, lastHeight) << "a longer text takes more lines";
    lastHeight = h;
    auto window = requireWindow(popUpScreen->gui, "main");
    EXPECT_EQ(window->dim->h, h + 200);
    EXPECT_EQ(window->dim->y2, window->dim->y + h + 200);
    for (const char* id : {"yes", "no"}) {
      auto b = requireButton(popUpScreen->gui, id);
      // With a text 40 high the window is 240 high and both buttons sit at y 360. The top edge y1
      // lies handleY above that point, and y2 is one image height below y1.
      EXPECT_EQ(b->dim->y, h + 320) << id;
      EXPECT_EQ(b->dim->y1, h + 320 - b->_image->handleY) << id;
      EXPECT_EQ(b->dim->y2, b->dim->y1 + b->_image->height()) << id;
    }
  }
  EXPECT_TRUE(messageBoxes().empty());
}

TEST_F(PopUp, TheClickAndKeyThatOpenedItDoNotAnswerIt) {
  const auto [x, y] = buttonAt("yes", kQuestion);
  // Pending when the pop-up opens: a click on where "yes" will be, and Enter.
  pf::headless::click(x, y);
  pf::headless::keyPress(pf::VK_RETURN);
  // Polling takes the click and the key in before askYesNo starts, so both are already current
  // input when the pop-up opens. If either were accepted the answer would be 1 at once; 0 in the
  // Escape frame shows that both were dropped.
  pf::pollSystem();
  const int escape = frameNow() + 4;
  script.at(escape).key(pf::VK_ESCAPE);
  auto answer = run([&] { return askYesNo(kQuestion, &behind); });
  ASSERT_TRUE(answer);
  EXPECT_EQ(*answer, 0);
  EXPECT_EQ(pf::headless::frameCount(), escape);
}

TEST_F(PopUp, TheScreenBehindIsDrawnEachFrameButNeverUpdated) {
  script.at(frameNow() + 10).key(pf::VK_RETURN);
  const int start = pf::headless::frameCount();
  ASSERT_TRUE(run([&] { return askYesNo(kQuestion, &behind); }));
  EXPECT_EQ(behind.draws, pf::headless::frameCount() - start);
  EXPECT_EQ(behind.updates, 0);
}

TEST_F(PopUp, AWindowCloseWaitsForTheNextHousekeeping) {
  script.at(frameNow() + 2).close();
  // Three frames pass between the close request and Enter, so the loop is seen to run on with the
  // request pending. Only updateSystem, called afterwards, turns it into ProgramExit.
  script.at(frameNow() + 5).key(pf::VK_RETURN);
  auto answer = run([&] { return askYesNo(kQuestion, &behind); });
  ASSERT_TRUE(answer) << "the pop-up itself does not end the program";
  EXPECT_EQ(*answer, 1);
  EXPECT_TRUE(pf::appTerminate());
  EXPECT_THROW(updateSystem(), pf::ProgramExit);
}

TEST_F(PopUp, WithoutThePopUpTheAnswerChangesNothing) {
  // With no pop-up both calls return 0 without running a loop, which a caller cannot tell from a
  // "no".
  popUpScreen = nullptr;
  EXPECT_EQ(askYesNo(kQuestion, &behind), 0);
  EXPECT_EQ(showMessage(kQuestion, &behind), 0);
}

TEST_F(PopUp, TheProfileTextsAreThere) {
  // The name prompt, a second prompt and the delete question.
  auto texts = loadTxtFile("txt/popup.txt");
  ASSERT_GE(texts->lines(), 3);
  for (int n = 1; n <= 3; ++n) {
    const std::string line = getTxtLine(texts, n);
    EXPECT_FALSE(line.empty()) << n;
    EXPECT_EQ(line.find('\r'), std::string::npos) << n;
  }
}

}  // namespace
