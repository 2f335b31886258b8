// The two roulettes over a level of the campaign, each through its real modal loop: the event
// roulette dropping in, spinning and showing the picked penalty kick, and the opponent-attack
// roulette spinning and showing a save.
#include <functional>
#include <memory>
#include <string>

#include "Shots.h"
#include "frame/globals.h"
#include "game/TEnemyGoal.h"
#include "game/TEventPanel.h"
#include "game/TLevel.h"
#include "game/TMainGame.h"
#include "platform/Clock.h"
#include "platform/Headless.h"
#include "scenes/CardGameScene.h"
#include "scenes/Scenes.h"
#include "tournament/TMecz.h"
#include "tournament/TProfile.h"
#include "tournament/TTeam.h"

namespace {

TProfilePtr& shotProfile() {
  static TProfilePtr profile;
  return profile;
}

// A quarter-final level, dealt and at rest, with a goal each on the board.
void dealLevel() {
  pf::seedRandom(11);
  setUpCardGameScreen();
  auto match = std::make_shared<TMecz>();
  match->sideA = std::make_shared<TTeam>();
  match->sideB = std::make_shared<TTeam>();
  match->sideA->nameShort = "ENG";
  match->sideB->nameShort = "ARG";
  match->sideB->goalScore = 2100;
  match->wynik1 = match->wynik2 = 1;
  auto profile = std::make_shared<TProfile>();
  profile->team = match->sideA;
  profile->mecz = match;
  profile->meczID = 5;
  profile->levelId = 2;
  shotProfile() = profile;
  setCurrentProfileSource([] { return shotProfile(); });
  auto level = shippedLevel("data/levels/20-football.lvl");
  level->prepareAtStart(match->sideB.get());
  mainGame->setLevel(level, match);
  mainGame->prepare(0);
  for (int i = 0; i < 200; ++i) {
    pf::headless::advanceTime(17);
    mainGame->update();
  }
}

bool saved(const std::string& out, const std::string& file, Motion motion = Motion::still) {
  return shotTaken(out, file, motion);
}

// One showing: a picture while it spins, "stop" once the outcome titled `wanted` is on show
// (with time to spare before the next step), a picture of the result, then "ok". `drop`, when
// given, takes a picture while the panel bounces in.
bool showing(TRoulette& roulette, const std::function<void()>& loop, const std::string& wanted, const std::string& out,
             const std::string& spinFile, const std::string& resultFile, const std::string& dropFile = "") {
  int spinSteps = 0, lastInd = -1;
  bool ok = true, stopped = false, closed = false, dropped = dropFile.empty();
  pf::headless::setFrameLimit(pf::headless::frameCount() + 3000);
  pf::headless::setFrameCallback([&](int) {
    if (!dropped && roulette.state == "BEGIN" && roulette.jump < 100 && roulette.jump > 50 &&
        roulette.jumpPer > 0.6f) {
      ok = saved(out, dropFile) && ok;
      dropped = true;
    }
    if (roulette.state == "RANDOM") {
      if (roulette.ind != lastInd) ++spinSteps;
      lastInd = roulette.ind;
      if (spinSteps == 4) {
        ok = saved(out, spinFile) && ok;
        ++spinSteps;
      }
      const bool shown = roulette.events[static_cast<size_t>(roulette.ind)]->name == wanted;
      if (!stopped && spinSteps > 8 && shown && roulette.time - pf::millisecs() > 40) {
        pf::headless::click(512, 620);
        stopped = true;
      }
    } else if (roulette.state == "MOVE" && roulette.ps == 1 && !closed) {
      ok = saved(out, resultFile) && ok;
      pf::headless::click(512, 620);
      closed = true;
    }
  });
  pf::headless::mouseMoveTo(760, 700);
  loop();
  pf::headless::setFrameCallback(nullptr);
  return ok && closed && dropped;
}

}  // namespace

PD_SHOT(roulette_event) {
  startShot();
  dealLevel();
  TEventPanel panel;
  panel.setup();
  return showing(panel, [&] { panel.mainLoop(); }, "Penalty kick!", out, "roulette-event-spin.png",
                 "roulette-event-result.png", "roulette-event-drop.png");
}

PD_SHOT(roulette_attack) {
  startShot();
  dealLevel();
  TEnemyGoal attack;
  attack.setup();
  return showing(attack, [&] { attack.mainLoop(nullptr); }, "Great save!", out, "roulette-attack-spin.png",
                 "roulette-attack-result.png");
}
