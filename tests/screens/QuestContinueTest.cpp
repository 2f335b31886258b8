// The resume-or-new dialogs and the free-play panel run headless: the answer in the frame of
// the click or of Escape, the menu behind standing still while the particles move on.
#include <gtest/gtest.h>

#include <string>

#include "DialogTestSupport.h"
#include "game/Particles.h"
#include "platform/Input.h"
#include "screens/TFreePlay.h"
#include "screens/TFreePlayContinue.h"
#include "screens/TQuestContinue.h"

namespace {

using namespace dialog_test;

// Creates the global particle and emitter lists anew for each test and drops them before the base
// teardown, so that no particle carries over into the next test.
class QuestContinue : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    particlesList = std::make_shared<TParticleList>();
    emittersList = std::make_shared<TObjectList>();
  }
  void TearDown() override {
    particlesList = nullptr;
    emittersList = nullptr;
    DialogTest::TearDown();
  }
  static void clickOn(InputScript::Step step, const TGuiPtr& gui, const std::string& id) {
    auto w = gui->getItem(id);
    // A failed assertion here leaves only this helper, not the calling test. The step then has no
    // click, and the test goes on to run its loop without one.
    ASSERT_TRUE(w) << id;
    step.click(centreX(w), centreY(w));
  }
};

TEST_F(QuestContinue, AnswersInTheFrameOfTheClickOrOfEscape) {
  TQuestContinue dialog;
  dialog.setup();
  ASSERT_TRUE(messageBoxes().empty()) << messageBoxes().front();
  struct Case {
    const char* button;  // nullptr: Escape
    const char* want;
  };
  // One dialog object is run four times, so mainLoop must start cleanly again after each answer.
  // The exit button and Escape both give an empty string, which the caller cannot tell apart.
  for (const Case& c : {Case{"resume", "RESUME"}, Case{"new", "NEW"}, Case{"exit", ""}, Case{nullptr, ""}}) {
    SCOPED_TRACE(c.button ? c.button : "Escape");
    const int at = frameNow() + 3;
    if (c.button) clickOn(script.at(at), dialog.Gui, c.button);
    else script.at(at).key(pf::VK_ESCAPE);
    const int start = pf::headless::frameCount();
    // The screen behind is shared by all four cases, so its draw count starts again for each. The
    // update count is left alone because it must stay 0 throughout.
    behind.draws = 0;
    auto result = run([&] { return dialog.mainLoop(&behind); });
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, c.want);
    EXPECT_EQ(pf::headless::frameCount(), at) << "no fade";
    EXPECT_EQ(behind.draws, at - start);
    EXPECT_EQ(behind.updates, 0);
    // The menu behind sees nothing of the Escape (there it would end the game).
    EXPECT_EQ(pf::keyHit(pf::VK_ESCAPE), 0);
    EXPECT_EQ(pf::getChar(), 0);
  }
}

TEST_F(QuestContinue, TheParticlesBehindKeepMoving) {
  TQuestContinue dialog;
  dialog.setup();
  auto star = createParticle(0, 100, 100, 500, 100, 300, 100, TRGB(), 1, 1, 1, 1, 0, 0, 4, 0, 2000);
  script.at(frameNow() + 30).key(pf::VK_ESCAPE);
  ASSERT_TRUE(run([&] { return dialog.mainLoop(&behind); }));
  // The screen behind is never updated while a dialog is open, so the movement can only come from
  // the dialog's own loop. The pointer kept from createParticle lets the position be read after
  // that loop has ended.
  EXPECT_GT(star->x, 150) << "updated by the dialog each frame";
}

TEST_F(QuestContinue, TheFreePlayDialogIsTheSameDialogWithItsOwnDescription) {
  TFreePlayContinue dialog;
  dialog.setup();
  ASSERT_TRUE(messageBoxes().empty()) << messageBoxes().front();
  // The answers are the same as in the quest dialog, so the path of the loaded description is what
  // tells the two apart.
  EXPECT_NE(dialog.Gui->_myPath.find("resume_free_play.gui"), std::string::npos);
  const int at = frameNow() + 3;
  clickOn(script.at(at), dialog.Gui, "new");
  auto result = run([&] { return dialog.mainLoop(&behind); });
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, "NEW");
  EXPECT_EQ(pf::headless::frameCount(), at);
}

TEST_F(QuestContinue, TheFreePlayPanelFadesInAndOutAroundItsButton) {
  TFreePlay panel;
  panel.setup();
  ASSERT_TRUE(messageBoxes().empty()) << messageBoxes().front();
  ASSERT_TRUE(panel.img);
  // The click comes after the entrance, which takes about twenty frames. Unlike the dialogs above,
  // the panel does not return in the frame of the click but fades out first.
  const int click = frameNow() + 25;
  float alphaAt10 = -1;
  script.at(frameNow() + 10).call([&] { alphaAt10 = panel.alpha; });
  clickOn(script.at(click), panel.Gui, "MENU");
  auto result = run([&] { return panel.mainLoop(&behind); });
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, "");
  // At about 0.05 a frame, alpha is near 0.5 after ten frames; the bounds leave room for a few
  // frames either way. The initial -1 fails the lower bound if the sample is never taken.
  EXPECT_GT(alphaAt10, 0.3f);
  EXPECT_LT(alphaAt10, 0.7f);
  EXPECT_GE(pf::headless::frameCount() - click, 19) << "fades out after the click";
  EXPECT_LE(pf::headless::frameCount() - click, 22);
  EXPECT_EQ(behind.updates, 0);
}

}  // namespace
