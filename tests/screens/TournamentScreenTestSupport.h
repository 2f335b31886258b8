#pragma once
// Fixture of the tables and campaign result screen tests: the shared screen fixture, a sound
// manager that records the music asked for, a recorder of every text and picture the screens
// draw, and a current profile; tournament tests build a world cup of 32 made-up teams.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/TGlobalSnd.h"
#include "datafile/TextDraw.h"
#include "frame/globals.h"
#include "game/TKonfetti.h"
#include "game/TLevel.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Gfx.h"
#include "screens/ScreenDrawing.h"
#include "support/ScreenTest.h"
#include "tournament/TLevelManager.h"
#include "tournament/TProfile.h"
#include "tournament/TTeam.h"
#include "tournament/TWorldCup.h"

namespace tournament_screens {

// Records the music tracks asked for, by name; plays nothing.
class MusicRecorder : public TGlobalSnd {
 public:
  std::vector<std::string> music;
  void playMyMusic(const std::string& name, const TMusicDataPtr&) override { music.push_back(name); }
  int count(const std::string& name) const {
    int n = 0;
    for (const auto& m : music) n += m == name ? 1 : 0;
    return n;
  }
};

class TournamentScreenTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    snd = std::make_shared<MusicRecorder>();
    globalSnd = snd;
    profile = std::make_shared<TProfile>();
    shown() = profile;
    setCurrentProfileSource([] { return shown(); });
    setScreenDrawObserver([this](const DrawnItem& item) { drawn.push_back(item); });
    setTextDrawObserver([this](const std::string& text, float x, float y) { wrapped.push_back({text, x, y}); });
    resetKonfetti();
  }

  void TearDown() override {
    setScreenDrawObserver(nullptr);
    setTextDrawObserver(nullptr);
    setCurrentProfileSource(nullptr);
    shown().reset();
    resetKonfetti();
    teamsList.clear();
    levelManager.reset();
    globalSnd.reset();
    ScreenTest::TearDown();
  }

  // 32 teams "Team 1" to "Team 32" with one flag, seven match templates of one level each, and a
  // drawn world cup whose player's team is team 1, at its first match.
  void buildCup(int seed = 5) {
    teamsList.clear();
    const pf::ImagePtr flag = pf::loadImage("gfx/flags/argentina_small.png");
    pf::midHandle(flag);
    for (int i = 1; i <= 32; ++i) {
      auto team = std::make_shared<TTeam>();
      team->id = i;
      team->name = "Team " + std::to_string(i);
      team->flag = flag;
      team->goalScore = 300 + 10 * i;
      teamsList.push_back(team);
    }
    levelManager = std::make_shared<TLevelManager>();
    for (int id = 1; id <= 7; ++id) {
      auto templ = std::make_shared<TMecz>();
      templ->id = id;
      auto level = std::make_shared<TLevelData>();
      level->id = 1;
      templ->levels.push_back(level);
      levelManager->mecze.push_back(templ);
    }
    profile->team = teamsList[0];
    pf::seedRandom(seed);
    profile->worldCup = createWorldCup();
    profile->meczID = 1;
    profile->levelId = 1;
    profile->mecz = profile->worldCup->getMecz(1);
  }

  void clearDrawn() {
    drawn.clear();
    wrapped.clear();
  }

  struct Wrapped {
    std::string text;
    float x, y;
  };

  std::shared_ptr<MusicRecorder> snd;
  TProfilePtr profile;
  std::vector<DrawnItem> drawn;
  std::vector<Wrapped> wrapped;

 private:
  static TProfilePtr& shown() {
    static TProfilePtr p;
    return p;
  }
};

}  // namespace tournament_screens
