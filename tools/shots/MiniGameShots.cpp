// The mini-games in mid-play over a level of the campaign: find the ball with a miss turning
// back, a star bursting and a card under the mouse; find three cards with the ball and a player
// found; the penalty kick while aiming and with the ball on its way; and the penalty shoot-out on
// its own and with a kick over it.
#include <memory>
#include <string>

#include "Shots.h"
#include "datafile/TDaxFile.h"
#include "frame/globals.h"
#include "game/MiniGames.h"
#include "game/TEnemyGoal.h"
#include "game/TFind3Cards.h"
#include "game/TFindBall.h"
#include "game/TLevel.h"
#include "game/TMainGame.h"
#include "game/TPenaltyKick.h"
#include "game/TRemis.h"
#include "platform/Clock.h"
#include "platform/Gfx.h"
#include "platform/Headless.h"
#include "platform/Input.h"
#include "scenes/CardGameScene.h"
#include "tournament/TMecz.h"
#include "tournament/TProfile.h"
#include "tournament/TTeam.h"

namespace {

TProfilePtr& playing() {
  static TProfilePtr p;
  return p;
}

// The first level of the campaign dealt and a few frames into play, the roulette's panel as
// the board of the mini-games.
void cardGameBehind() {
  startShot();
  pf::seedRandom(5);
  setUpCardGameScreen();
  auto profile = std::make_shared<TProfile>();
  auto match = std::make_shared<TMecz>();
  match->sideA = std::make_shared<TTeam>();
  match->sideB = std::make_shared<TTeam>();
  match->sideA->nameShort = "NED";
  match->sideB->nameShort = "ARG";
  match->sideB->goalScore = 1000;
  profile->team = match->sideA;
  profile->mecz = match;
  profile->meczID = 1;
  profile->levelId = 2;
  playing() = profile;
  setCurrentProfileSource([] { return playing(); });
  TDaxFilePtr matches = loadDaxFile("data/mecze.dat");
  TDaxFilePtr first = loadDaxFile(matches->getString("mecze::m1", 0));
  auto level = loadLevel(first->getString("mecz::level1::url", 0));
  level->prepareAtStart(match->sideB.get());
  mainGame->setLevel(level, match);
  mainGame->prepare(0);
  for (int i = 0; i < 240; ++i) {
    pf::headless::advanceTime(17);
    mainGame->update();
  }
  static pf::ImagePtr panel;
  panel = loadCentredImage("gfx/gui/eventPanel/panel.png");
  miniGameBoard.panel = [] { return panel; };
  miniGameBoard.fade = [] { return 0.0f; };
}

// n frames of the screen's own work, without its loop's exit test.
void frames(TEkran& screen, int n) {
  for (int i = 0; i < n; ++i) {
    pf::cls();
    screen.update();
    screen.draw();
    pf::flip();
  }
}

bool saved(TEkran& screen, const std::string& out, const std::string& file) {
  pf::cls();
  screen.draw();
  return savedShot(out, file);
}

TFindCardPtr cardOfKind(const TFindBall& game, int kind) {
  for (const auto& row : game.pole)
    for (const auto& c : row)
      if (c->t == kind) return c;
  return nullptr;
}

void click(const TFindCardPtr& card) {
  if (card) pf::headless::click(card->xC, card->yC);
}

}  // namespace

PD_SHOT(minigame_find_ball) {
  cardGameBehind();
  TFindBall game;
  game.setup();
  game.prepare();
  frames(game, 30);
  click(cardOfKind(game, 0));
  frames(game, 20);
  click(cardOfKind(game, 2));
  frames(game, 42);
  // The miss is turning back, the star bursts, a third card is under the mouse.
  const TFindCardPtr hovered = game.pole[1][3]->t == 0 ? game.pole[1][3] : game.pole[1][1];
  pf::headless::mouseMoveTo(hovered->xC, hovered->yC);
  frames(game, 2);
  const bool ok = saved(game, out, "minigame-find-ball.png");
  mainGame.reset();
  return ok;
}

PD_SHOT(minigame_find_three_cards) {
  cardGameBehind();
  TFind3Cards game;
  game.setup();
  game.prepare();
  frames(game, 30);
  click(cardOfKind(game, 1));
  frames(game, 2);
  click(cardOfKind(game, 3));
  frames(game, 30);
  click(cardOfKind(game, 0));
  frames(game, 8);
  const bool ok = saved(game, out, "minigame-find-three-cards.png");
  mainGame.reset();
  return ok;
}

PD_SHOT(minigame_penalty_kick) {
  cardGameBehind();
  TPenaltyKick kick;
  kick.setup();
  kick.prepare(nullptr);
  frames(kick, 14);
  // Aiming: the button held, the power at two thirds.
  pf::headless::mouseButtonEvent(pf::MOUSE_LEFT, true);
  frames(kick, 68);
  bool ok = saved(kick, out, "minigame-penalty-aiming.png");
  pf::headless::mouseButtonEvent(pf::MOUSE_LEFT, false);
  frames(kick, 20);
  ok = saved(kick, out, "minigame-penalty-shot.png") && ok;
  mainGame.reset();
  return ok;
}

PD_SHOT(minigame_shoot_out) {
  cardGameBehind();
  TRemis remis;
  remis.setup();
  remis.prepare();
  remis.kto = 2;
  remis.ile1 = 2;
  remis.ile2 = 3;
  remis.wynik1 = 2;
  remis.wynik2 = 1;
  bool ok = saved(remis, out, "minigame-shoot-out.png");
  // The player's next kick over it.
  remis.kto = 1;
  remis.ile2 = 2;
  TPenaltyKick kick;
  kick.setup();
  kick.prepare(&remis);
  frames(kick, 40);
  ok = saved(kick, out, "minigame-shoot-out-kick.png") && ok;
  // The kick went in: the opponent's kick follows, the wheel spinning over the new score.
  remis.kto = 2;
  remis.wynik1 = 3;
  remis.ile2 = 2;
  TEnemyGoal attack;
  attack.setup();
  bool taken = false;
  pf::headless::setFrameCallback([&](int) {
    if (taken || attack.state != "RANDOM" || attack.ind < 3) return;
    taken = shotTaken(out, "minigame-shoot-out-attack.png");
    pf::headless::keyPress(pf::VK_ESCAPE);
  });
  pf::headless::setFrameLimit(pf::headless::frameCount() + 1200);
  attack.mainLoop(&remis);
  pf::headless::setFrameCallback(nullptr);
  mainGame.reset();
  return ok && taken;
}
