// The card-game screen's update and draw per frame, headless (the software renderer), on the
// largest shipped level with a pair scored every 40 frames, so particles, bows and captions are
// always running.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchSupport.h"

#include "datafile/TDaxFile.h"
#include "frame/TDeltaTime.h"
#include "frame/TMouse.h"
#include "frame/globals.h"
#include "game/Captions.h"
#include "game/Particles.h"
#include "game/TBackground.h"
#include "game/TBonusBow.h"
#include "game/TCard.h"
#include "game/TLevel.h"
#include "game/TMainGame.h"
#include "platform/Clock.h"
#include "platform/Files.h"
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

struct Scene {
  std::shared_ptr<TProfile> profile = std::make_shared<TProfile>();
  std::shared_ptr<TMecz> match = std::make_shared<TMecz>();
  std::string levelFile;

  Scene() {
    pf::headless::Options o;
    o.frameLimit = 0;
    pf::headless::start(o);
    pf::openGraphics(1024, 768, 0, 60);
    pf::setVirtualResolution(1024, 768);
    pf::changeDir(PD_CONTENT_DIR);
    pf::seedRandom(5);
    frameDelta = 1;
    mouse = std::make_shared<TMouse>();
    setUpCardGameScreen();
    match->sideA = std::make_shared<TTeam>();
    match->sideB = std::make_shared<TTeam>();
    match->sideA->nameShort = "POR";
    match->sideB->nameShort = "BRA";
    match->sideB->goalScore = 800;
    profile->team = match->sideA;
    profile->mecz = match;
    profile->levelId = 1;
    sceneProfile() = profile;
    setCurrentProfileSource([] { return sceneProfile(); });
    levelFile = largestLevel();
  }

  void deal() {
    auto level = loadLevel(levelFile);
    level->prepareAtStart(match->sideB.get());
    mainGame->setLevel(level, match);
    mainGame->prepare(0);
    for (int i = 0; i < 240 && mainGame->state != "GAME"; ++i) frame();
  }

  // Scores a pair of the open cards when there is one, or a pair's worth of effects anyway.
  void score() {
    if (playFirstOpenPair()) return;
    mainGame->addScoreCaption(50, "POINTS", 400, 400);
    createScoreBow(400, 400, 923, 65, mainGame->bowsList, 25);
    for (int i = 0; i < 20; ++i) createLossParticle(900, 60);
  }

  void frame() {
    pf::headless::advanceTime(17);
    pf::cls();
    mainGame->update();
    mainGame->draw();
    pf::headless::finishDrawing();
  }
};

void BM_MainGameFrame(benchmark::State& state) {
  static Scene* scene = new Scene();
  scene->deal();
  int n = 0;
  long long allocations = 0;
  for (auto _ : state) {
    const long long before = allocationCount();
    if (n++ % 40 == 0) scene->score();  // a quick player: a pair every two thirds of a second
    scene->frame();
    allocations += allocationCount() - before;
    if (mainGame->state != "GAME") {
      state.PauseTiming();
      scene->deal();
      state.ResumeTiming();
    }
  }
  state.SetLabel(scene->levelFile);
  state.counters["particles"] = particlesList->size();
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(BM_MainGameFrame)->Name("card game")->Unit(benchmark::kMillisecond)->MinTime(3.0);
