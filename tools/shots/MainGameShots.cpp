// The card-game screen on the first level of the campaign: at the deal, in mid-play with a pair
// flying and its captions, and with the goal meter just short of a goal.
#include <cstdio>
#include <memory>

#include "Shots.h"
#include "datafile/TDaxFile.h"
#include "frame/TDeltaTime.h"
#include "frame/globals.h"
#include "game/Captions.h"
#include "game/Particles.h"
#include "game/TBackground.h"
#include "game/TCard.h"
#include "game/TDecision.h"
#include "game/TLevel.h"
#include "game/TMainGame.h"
#include "platform/Clock.h"
#include "platform/Gfx.h"
#include "platform/Headless.h"
#include "scenes/CardGameScene.h"
#include "tournament/TMecz.h"
#include "tournament/TProfile.h"
#include "tournament/TTeam.h"

namespace {

TProfilePtr& sceneProfile() {
  static TProfilePtr profile;
  return profile;
}

struct GameScene {
  std::shared_ptr<TProfile> profile = std::make_shared<TProfile>();
  std::shared_ptr<TMecz> match = std::make_shared<TMecz>();

  GameScene() {
    pf::seedRandom(3);
    frameDelta = 1;
    setUpCardGameScreen();
    match->sideA = std::make_shared<TTeam>();
    match->sideB = std::make_shared<TTeam>();
    match->sideA->nameShort = "POR";
    match->sideB->nameShort = "BRA";
    match->sideB->goalScore = 1000;
    profile->team = match->sideA;
    profile->mecz = match;
    profile->levelId = 2;
    profile->meczID = 1;
    sceneProfile() = profile;
    setCurrentProfileSource([] { return sceneProfile(); });
    TDaxFilePtr list = loadDaxFile("data/mecze.dat");
    TDaxFilePtr first = loadDaxFile(list->getString("mecze::m1", 0));
    auto level = loadLevel(first->getString("mecz::level1::url", 0));
    level->prepareAtStart(match->sideB.get());
    mainGame->setLevel(level, match);
    mainGame->prepare(0);
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      pf::headless::advanceTime(17);
      pf::cls();
      mainGame->update();
    }
  }

  bool save(const std::string& out, const std::string& file) {
    pf::cls();
    mainGame->draw();
    return savedShot(out, file);
  }
};

}  // namespace

PD_SHOT(maingame) {
  startShot();
  GameScene scene;
  scene.frames(14);
  bool ok = scene.save(out, "maingame-deal.png");

  scene.frames(200);
  playFirstOpenPair();
  scene.frames(30);
  playFirstOpenPair();
  scene.frames(14);
  ok = scene.save(out, "maingame-pair-flying.png") && ok;

  // Forty points short of a goal against a meter of 1000, the score panel down.
  scene.frames(240);
  playFirstOpenPair();
  scene.frames(70);
  scene.match->punkty = 960;
  mainGame->showWyniki();
  scene.frames(50);
  ok = scene.save(out, "maingame-meter-near-full.png") && ok;
  return ok;
}

// The hint pulsing on a pair at its widest, and the no-moves dialog over the level with no
// retry left.
PD_SHOT(rules) {
  startShot();
  GameScene scene;
  scene.frames(200);
  mainGame->hintTime = 0;
  scene.frames(20);
  bool ok = mainGame->hintPair != nullptr;
  if (!ok) std::fprintf(stderr, "rules: no pair to hint at\n");
  ok = scene.save(out, "rules-hint.png") && ok;

  auto dialog = std::make_shared<TDecision>();
  dialog->setup();
  scene.profile->CReshuffle = 2;
  scene.profile->CRetry = 0;
  dialog->prepare();
  dialog->alpha = dialog->dAlpha = 1;
  for (int i = 0; i < 3; ++i) {
    pf::headless::advanceTime(17);
    dialog->update();
  }
  pf::cls();
  dialog->draw();
  return savedShot(out, "rules-no-moves.png") && ok;
}
