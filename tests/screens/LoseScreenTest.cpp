// The lost-level panel over the card game: set up at its first opening, centred on the screen,
// and its two answers, also as the state the card game goes to.
#include <string>
#include <vector>

#include "frame/globals.h"
#include "game/Particles.h"
#include "gui/TGui.h"
#include "platform/Headless.h"
#include "screens/TLoseScreen.h"
#include "support/OverCardGameTest.h"

namespace {

class LoseScreen : public OverCardGameTest {
 protected:
  void clickAt(int frame, const char* id) {
    script.at(frame).call([this, id] {
      const TGuiObjectPtr w = lost.Gui->getItem(id);
      pf::headless::click(centreX(w), centreY(w));
    });
  }
  TLoseScreen lost;
};

TEST_F(LoseScreen, EachButtonAnswersAfterTheFadeOut) {
  for (const auto& [button, expected] :
       std::vector<std::pair<const char*, std::string>>{{"RESTART", "RESTART"}, {"MAIN-MENU", "MAIN-MENU"}}) {
    SCOPED_TRACE(button);
    const int click = frameNow() + 5;
    clickAt(click, button);
    // Never set up by the loading: the first opening does it.
    auto result = run([&] { return lost.mainLoop(); }, 200);
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, expected);
    EXPECT_EQ(pf::headless::frameCount() - click, 20);
  }
  EXPECT_TRUE(messageBoxes().empty());
  EXPECT_EQ(game->updates, 0);
  EXPECT_GT(game->draws, 0);
}

TEST_F(LoseScreen, PanelSitsInTheMiddleOverTheDarkenedGame) {
  uint32_t middle = 0, beside = 0;
  script.at(3).call([&] {
    middle = pf::headless::screenPixel(660, 500);
    beside = pf::headless::screenPixel(40, 40);
  });
  clickAt(4, "MAIN-MENU");
  ASSERT_TRUE(run([&] { return lost.mainLoop(); }, 200));
  const auto channel = [](uint32_t rgba, int shift) { return static_cast<int>((rgba >> shift) & 0xFF); };
  // Near the lower right corner of a panel in the middle: its deep green.
  EXPECT_GT(channel(middle, 16), channel(middle, 24)) << std::hex << middle;
  // Outside it the card game lies under a dark veil.
  EXPECT_LT(channel(beside, 24), 0x50) << std::hex << beside;
  EXPECT_GT(channel(beside, 24), 0) << std::hex << beside;
  EXPECT_GT(channel(middle, 16), channel(beside, 16) + 30) << std::hex << middle << " " << beside;
}

TEST_F(LoseScreen, CardGameTakesItsAnswerAsItsNextState) {
  game->screens.loseScreen = [this] { return lost.mainLoop(); };
  clickAt(4, "RESTART");
  auto done = run([&] { game->LOSE(); }, 200);
  ASSERT_TRUE(done);
  EXPECT_EQ(game->state, "RESTART");
}

}  // namespace
