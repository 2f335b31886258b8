#include "BenchSupport.h"

#include <chrono>
#include <memory>

#include "datafile/TDaxFile.h"
#include "frame/TDeltaTime.h"
#include "frame/TMouse.h"
#include "frame/globals.h"
#include "game/TCardData.h"
#include "game/TLevel.h"
#include "game/TMainGame.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Gfx.h"
#include "platform/Headless.h"
#include "scenes/CardGameScene.h"
#include "scenes/Scenes.h"
#include "tournament/TLevelManager.h"
#include "tournament/TMecz.h"
#include "tournament/TTeam.h"
#include "tournament/TWorldCup.h"

void startBenchScreen(int seed) {
  pf::headless::Options o;
  o.frameLimit = 0;
  pf::headless::start(o);
  pf::openGraphics(1024, 768, 0, 60);
  pf::setVirtualResolution(1024, 768);
  pf::changeDir(PD_CONTENT_DIR);
  pf::resetDrawState();
  pf::seedRandom(seed);
  mouse = std::make_shared<TMouse>();
  deltaTime = TDeltaTime::Create(60);
  // The first reading measures from the clock's start; the next ones from frame to frame.
  updateDelta();
  // Set after the reading above, so the first frame starts from a step of one whatever that
  // reading measured.
  frameDelta = 1;
}

std::string largestLevel() {
  // A level leaves out the cards whose faces are unknown, so the faces come first.
  loadCardsData();
  loadSpecCardsData();
  std::string best;
  size_t most = 0;
  TDaxFilePtr list = loadDaxFile("data/mecze.dat");
  const int matches = static_cast<int>(list->getFloat("mecze::i", 0, 0));
  for (int i = 1; i <= matches; ++i) {
    TDaxFilePtr m = loadDaxFile(list->getString("mecze::m" + std::to_string(i), 0));
    const int levels = static_cast<int>(m->getFloat("mecz::i", 0, 0));
    for (int j = 1; j <= levels; ++j) {
      const std::string url = m->getString("mecz::level" + std::to_string(j) + "::url", 0);
      const size_t n = loadLevel(url)->cards.size();
      if (n > most) {
        most = n;
        best = url;
      }
    }
  }
  return best;
}

void timeFrames(benchmark::State& state, const std::function<void()>& frame, const std::function<void()>& between) {
  using Clock = std::chrono::steady_clock;
  long long allocations = 0;
  for (auto _ : state) {
    if (between) between();
    const long long before = allocationCount();
    const Clock::time_point start = Clock::now();
    pf::cls();
    frame();
    pf::headless::finishDrawing();
    const Clock::time_point end = Clock::now();
    allocations += allocationCount() - before;
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    pf::flip();
  }
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
