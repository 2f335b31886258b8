// The no-moves dialog, headless: its buttons and captions for the counters left, the pointless
// reshuffle, the choice made by a click, and the card game opening it when no move is left.
#include "RulesTestSupport.h"
#include "game/TDecision.h"
#include "gui/TButton.h"
#include "gui/TGui.h"
#include "platform/Input.h"

namespace {

using rules_test::faceOf;

class DecisionTest : public rules_test::RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    dialog = std::make_shared<TDecision>();
    dialog->setup();
    ASSERT_TRUE(messageBoxes().empty());
  }

  // The card game behind, without its two full-screen pictures: they cost most of a frame
  // headless and play no part here.
  std::shared_ptr<TLevel> behind(const std::vector<int>& ids) {
    auto level = playing(ids);
    level->backGround = nullptr;
    game->mask = nullptr;
    return level;
  }

  // Gives nullptr while the dialog has no Gui or when the item is not a TButton. buttonY uses the
  // result unchecked, so its id must name an existing button.
  TButtonPtr button(const std::string& id) const {
    return std::dynamic_pointer_cast<TButton>(dialog->Gui ? dialog->Gui->getItem(id) : nullptr);
  }

  // The screen positions of the buttons, from the dialog's own description.
  float buttonY(const std::string& id) const { return button(id)->dim->y; }

  TDecisionPtr dialog;
};

TEST_F(DecisionTest, ButtonsShowTheCountersLeftAndAPointlessReshuffleIsNotOffered) {
  struct Case {
    const char* name;
    int reshuffles, retries;
    std::vector<int> field, deck, reserve, fan;
    bool shuffleShown, shuffleActive, retryActive;
  } cases[] = {
      {"both left", 2, 1, {faceOf(1, 7), faceOf(2, 9)}, {faceOf(3, 9)}, {}, {}, true, true, true},
      {"none left", 0, 0, {faceOf(1, 7), faceOf(2, 9)}, {faceOf(3, 9)}, {}, {}, true, false, false},
      {"no two cards of a rank anywhere", 3, 1, {faceOf(1, 7), faceOf(2, 9)}, {faceOf(3, 5)}, {}, {}, false, false, true},
      {"the same face twice in the deck", 3, 1, {faceOf(1, 7)}, {faceOf(3, 5), faceOf(3, 5)}, {}, {}, true, true, true},
      {"a reserve card and its rank in the deck", 1, 1, {faceOf(1, 7)}, {faceOf(3, 5)}, {faceOf(4, 5)}, {}, true, true, true},
      {"a collected card and its rank on the field", 1, 1, {faceOf(1, 7)}, {}, {}, {faceOf(4, 7)}, true, true, true},
      {"a lock on show and a key in the deck", 1, 1, {kLockCardId, faceOf(2, 9)}, {kKeyCardId}, {}, {}, true, true, true},
      {"special faces are no pair", 1, 1, {kReserveCardId, kReserveCardId}, {kEventCardId, kEventCardId}, {}, {}, false, false, true},
  };
  for (const Case& c : cases) {
    profile->specCards.clear();
    auto level = playing(c.field);
    for (int id : c.deck) level->deck.push_back(getCardData(id));
    for (int id : c.reserve) reserveCard(level, id);
    for (int id : c.fan) collected(id);
    profile->CReshuffle = c.reshuffles;
    profile->CRetry = c.retries;
    dialog->prepare();
    EXPECT_EQ(dialog->wynik, "END") << c.name;
    EXPECT_EQ(button("shuffle")->_v, c.shuffleShown ? 1 : 0) << c.name;
    EXPECT_EQ(button("shuffle")->_a, c.shuffleActive ? 1 : 0) << c.name;
    EXPECT_EQ(button("shufflePlate")->_v, c.shuffleShown ? 1 : 0) << c.name;
    EXPECT_EQ(button("retry")->_v, 1) << c.name;
    EXPECT_EQ(button("retry")->_a, c.retryActive ? 1 : 0) << c.name;
    EXPECT_EQ(button("end")->_a, 1) << c.name;
    EXPECT_EQ(button("shuffle")->_txt, "Reshuffle (" + std::to_string(c.reshuffles) + " left)") << c.name;
    EXPECT_EQ(button("retry")->_txt, "Retry the level (" + std::to_string(c.retries) + " left)") << c.name;
  }
}

TEST_F(DecisionTest, AClickChoosesTheDialogFadesOutAndKeysDoNotLeaveIt) {
  struct Case {
    const char* id;
    const char* result;
  } cases[] = {{"end", "END"}, {"shuffle", "SHUFFLE"}, {"retry", "RETRY"}};
  for (const Case& c : cases) {
    // The 9 on the field and the 9 in the deck make a pair, and both counters are set to 1, so all
    // three buttons can be chosen.
    behind({faceOf(1, 7), faceOf(2, 9)})->deck = {getCardData(faceOf(3, 9))};
    profile->CReshuffle = profile->CRetry = 1;
    dialog->prepare();
    const float y = buttonY(c.id);
    int clickedAt = 0;
    script.clear();
    script.after(25).key(pf::VK_ESCAPE).key(pf::VK_RETURN);
    script.after(30).click(530, y).call([&] { clickedAt = pf::headless::frameCount(); });
    // This click falls into the fade, which lasts at least 19 frames. An answer of END in the
    // shuffle or retry row would mean that it had replaced the first choice.
    script.after(32).click(530, buttonY("end"));  // too late: the first choice counts
    const int start = pf::headless::frameCount();
    auto result = run([&] { return dialog->mainLoop(); }, 200);
    ASSERT_TRUE(result) << c.id;
    EXPECT_EQ(*result, c.result) << c.id;
    // Had either key at 25 closed the dialog, the click at 30 would not have come and clickedAt
    // would still be 0.
    EXPECT_GE(clickedAt - start, 29);
    EXPECT_GE(pf::headless::frameCount() - clickedAt, 19) << "it fades out";
    EXPECT_EQ(dialog->alpha, 0);
  }
  // A greyed-out button is no choice.
  behind({faceOf(1, 7), faceOf(2, 9)})->deck = {getCardData(faceOf(3, 9))};
  // With no retry left the first click must not end the dialog; the second one gives END. That
  // cannot be left over from the loop above, whose last answer was RETRY.
  profile->CRetry = 0;
  script.clear();
  script.after(25).click(530, 452);
  script.after(35).click(530, 502);
  auto result = run([&] { return dialog->mainLoop(); }, 200);
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, "END");
}

TEST_F(DecisionTest, TheCardGameOpensItWhenNoMoveIsLeftAndRetriesOnItsAnswer) {
  // Ranks 7, 9 and 12 make no pair, and with no restore left no card can be brought back, so the
  // game has no move to offer.
  behind({faceOf(1, 7), faceOf(2, 9), faceOf(4, 12)});
  profile->CRestore = 0;
  profile->CRetry = 1;
  int opened = 0;
  // The card game calls this to open the dialog. The click is scripted inside it because the frame
  // of the opening is not known beforehand.
  game->screens.decisionScreen = [&] {
    ++opened;
    script.after(30).click(530, buttonY("retry"));
    return dialog->mainLoop();
  };
  auto result = run([&] { return game->mainLoop(0); }, 600);
  ASSERT_TRUE(result);
  // The game turns the dialog's RETRY into its own answer and pays for it with the one retry left.
  EXPECT_EQ(*result, "RESTART-LEVEL");
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(profile->CRetry, 0);
}

}  // namespace
