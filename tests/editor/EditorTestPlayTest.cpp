// Test play from the editor: the layout as a saved file holds it, in the card game's test mode,
// on a scratch profile, and back to the editor with its own layout untouched.
#include "EditorTestSupport.h"
#include "tournament/TMecz.h"
#include "tournament/TProfile.h"

namespace {

TProfilePtr& playerProfile() {
  static TProfilePtr profile;
  return profile;
}

class EditorTestPlay : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    auto match = std::make_shared<TMecz>();
    match->sideA = getTeam(5);
    match->sideB = getTeam(6);
    match->punkty = 123;
    profile = std::make_shared<TProfile>();
    profile->team = match->sideA;
    profile->mecz = match;
    profile->CRetry = 2;
    playerProfile() = profile;
    setCurrentProfileSource([] { return playerProfile(); });
  }
  void TearDown() override {
    setCurrentProfileSource(nullptr);
    playerProfile().reset();
    EditorTest::TearDown();
  }
  // Runs `action` in the first frame in which the card game is being played.
  void whenPlaying(std::function<void()> action) {
    script.after(0).call([this, action] { waitToPlay(action); });
  }
  void waitToPlay(std::function<void()> action) {
    if (mainGame->state == "GAME" && mainGame->fade == 0) {
      action();
    } else {
      script.after(1).call([this, action] { waitToPlay(action); });
    }
  }
  TProfilePtr profile;
};

TEST_F(EditorTestPlay, TheLayoutIsPlayedOnAScratchProfileAndTheEditorComesBack) {
  const std::shared_ptr<TLevel> gameLevel = mainGame->level;
  const int s = frameNow() + kIn;
  place(s, 300, 300);
  place(s + 3, 420, 300);
  place(s + 6, 540, 300);
  script.at(s + 8).move(800, 420);
  std::shared_ptr<TLevel> edited;
  script.at(s + 9).call([&] { edited = editor->level; }).key('T');
  struct Seen {
    int testing = 0;
    size_t cards = 0;
    bool sameLevel = true;
    TProfilePtr profile;
    std::string sideA, sideB;
  } seen;
  script.at(s + 12).call([&] {
    whenPlaying([&] {
      seen.testing = mainGame->testing;
      seen.cards = mainGame->level->cards.size();
      seen.sameLevel = mainGame->level == edited;
      seen.profile = currentProfile();
      seen.sideA = mainGame->mecz && mainGame->mecz->sideA ? mainGame->mecz->sideA->nameShort : "";
      seen.sideB = mainGame->mecz && mainGame->mecz->sideB ? mainGame->mecz->sideB->nameShort : "";
      // Points and a goal during the test go to the scratch match only.
      mainGame->addScore(5000, nullptr, nullptr);
      script.after(2).key(pf::VK_ESCAPE);
      // Back in the editor: it goes on placing cards.
      script.after(30).move(700, 500);
      script.after(32).click(700, 500);
      script.after(35).key(pf::VK_ESCAPE);
    });
  });
  auto result = runEditor(3000);
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, "MAIN-MENU");
  EXPECT_EQ(seen.testing, 1);
  EXPECT_EQ(seen.cards, 3u);
  EXPECT_FALSE(seen.sameLevel) << "the game plays what the file holds, not the editor's level";
  EXPECT_TRUE(seen.profile);
  EXPECT_NE(seen.profile, profile);
  EXPECT_EQ(seen.sideA, getTeam(1)->nameShort);
  EXPECT_EQ(seen.sideB, getTeam(2)->nameShort);

  EXPECT_EQ(currentProfile(), profile);
  EXPECT_EQ(profile->mecz->punkty, 123);
  EXPECT_EQ(profile->mecz->wynik1 + profile->mecz->wynik2, 0);
  EXPECT_EQ(profile->CRetry, 2);
  EXPECT_EQ(mainGame->level, gameLevel);
  EXPECT_EQ(editor->level, edited);
  ASSERT_EQ(editor->level->cards.size(), 4u);
  EXPECT_EQ(pf::fileType(contentFolder() + "/test-level.lvl"), 1);
  EXPECT_EQ(pf::fileType(dataFolder() + "/Pitchdeal/Profiles"), 0) << "nothing saved for a profile";
}

}  // namespace
