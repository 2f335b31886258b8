// The lost-level panel over the card game: set up at its first opening, its picture centred on
// (400, 300) and covering the screen, and its two answers, also as the state the card game goes to.
#include <algorithm>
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

TEST_F(LoseScreen, ThePictureIsCentredOn400And300) {
  // A small white picture in place of the shipped one shows where it stands.
  pf::ImagePtr square = pf::createImage(40, 40);
  std::fill(square->pixels.begin(), square->pixels.end(), 255);
  ASSERT_TRUE(pf::savePng(*square, contentFolder() + "/gfx/gui/loseScreen/panel.png"));
  uint32_t inside = 0, outside = 0, centre = 0;
  script.at(3).call([&] {
    inside = pf::headless::screenPixel(381, 281);
    outside = pf::headless::screenPixel(378, 278);
    centre = pf::headless::screenPixel(512, 384);
  });
  clickAt(4, "MAIN-MENU");
  ASSERT_TRUE(run([&] { return lost.mainLoop(); }, 200));
  EXPECT_EQ(inside, 0xFFFFFFFFu) << std::hex << inside;
  EXPECT_NE(outside, 0xFFFFFFFFu) << std::hex << outside;
  EXPECT_NE(centre, 0xFFFFFFFFu) << std::hex << centre;
}

TEST_F(LoseScreen, CardGameTakesItsAnswerAsItsNextState) {
  game->screens.loseScreen = [this] { return lost.mainLoop(); };
  clickAt(4, "RESTART");
  auto done = run([&] { game->LOSE(); }, 200);
  ASSERT_TRUE(done);
  EXPECT_EQ(game->state, "RESTART");
}

}  // namespace
