// The mini-games and the shoot-out leave no click or key of their last frames for the screen
// they return to.
#include "MiniGamesTestSupport.h"
#include "game/TFind3Cards.h"
#include "game/TPenaltyKick.h"
#include "game/TRemis.h"
#include "support/LeftoverInput.h"

namespace {

using namespace minigames_test;
using MiniGameInput = MiniGameTest;

// Clicks the cards of a find game in turn, each once the last has turned, while clicks are left.
void clickAllCards(InputScript& script, TFindBall& g) {
  script.after(1).call([&script, &g] {
    int frame = pf::headless::frameCount() + 2;
    for (const auto& row : g.pole)
      for (const auto& c : row) {
        script.at(frame).call([&g, c] {
          if (g.liczba > 0) pf::headless::click(c->xC, c->yC);
        });
        frame += 30;
      }
  });
}

TEST_F(MiniGameInput, EachLeavesNoClickOrKeyOfItsLastFramesBehind) {
  struct Case {
    const char* name;
    std::function<void()> play;
  } cases[] = {
      {"find the ball",
       [this] {
         TFindBall g;
         g.setup();
         clickAllCards(script, g);
         inputWhileClosing(script, frameNow() + 1, [&g] { return g.dAlpha == 0 && g.alpha < 1; });
         script.mayEndEarly();  // the cards past the end of the game are not clicked
         ASSERT_TRUE(run([&] { return g.mainLoop(); }, 1200));
       }},
      {"find three cards",
       [this] {
         TFind3Cards g;
         g.setup();
         clickAllCards(script, g);
         inputWhileClosing(script, frameNow() + 1, [&g] { return g.dAlpha == 0 && g.alpha < 1; });
         script.mayEndEarly();
         ASSERT_TRUE(run([&] { return g.mainLoop(); }, 1200));
       }},
      {"penalty kick",
       [this] {
         TPenaltyKick kick;
         kick.setup();
         script.at(frameNow() + 3).mouseDown();
         script.at(frameNow() + 30).mouseUp();
         inputWhileClosing(script, frameNow() + 1, [&kick] { return kick.dAlpha == 0 && kick.alpha < 1; });
         ASSERT_TRUE(run([&] { return kick.mainLoop(nullptr); }, 900));
       }},
      {"shoot-out",
       [this] {
         TRemis remis;
         remis.setup();
         remis.screens.playerKick = [](TEkran*) { return 1; };
         remis.screens.opponentKick = [](TEkran*) { return 0; };
         inputWhileClosing(script, frameNow() + 1, [&remis] { return remis.dFade == 1; });
         ASSERT_TRUE(run([&] { return remis.mainLoop(); }, 900));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    script.clear();
    c.play();
    expectNoInputLeft(c.name);
  }
}

}  // namespace
