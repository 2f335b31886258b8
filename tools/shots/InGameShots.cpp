// The screens around a level, each over a level of the campaign in mid-play: the in-game menu
// while it bounces in, at rest and asking about a retry; the level summary spinning in and with
// all its rows; the lost-level panel; and the first and the last page of the story.
#include <memory>
#include <string>

#include "Shots.h"
#include "datafile/TDaxFile.h"
#include "frame/globals.h"
#include "game/TLevel.h"
#include "game/TMainGame.h"
#include "gui/TTheme.h"
#include "platform/Clock.h"
#include "platform/Gfx.h"
#include "platform/Headless.h"
#include "scenes/CardGameScene.h"
#include "scenes/Scenes.h"
#include "screens/TInGameMenu.h"
#include "screens/TLoseScreen.h"
#include "screens/TPopUp.h"
#include "screens/TStory.h"
#include "screens/TWinScreen.h"
#include "tournament/TMecz.h"
#include "tournament/TProfile.h"
#include "tournament/TTeam.h"

namespace {

// Level `levelNo` of match `matchNo` of the campaign, a few pairs into the game, with the match
// standing at 2:1.
void campaignLevelInPlay(int matchNo, int levelNo) {
  startShot();
  windowTheme = createTheme("temat1", "gfx/gui/window/temat1.txt", nullptr);
  pf::seedRandom(11);
  TDaxFilePtr matches = loadDaxFile("data/mecze.dat");
  TDaxFilePtr levels = loadDaxFile(matches->getString("mecze::m" + std::to_string(matchNo), 0));
  const std::string url = levels->getString("mecz::level" + std::to_string(levelNo) + "::url", 0);
  levelInPlay(url, matchNo, levelNo + 1, 3, 200);
}

// n frames of a screen's own work, as its loop runs them (the loop's checks left out).
void run(TEkran& screen, int n) {
  for (int i = 0; i < n; ++i) {
    pf::cls();
    screen.update();
    screen.draw();
    pf::flip();
  }
}

bool shot(TEkran& screen, const std::string& out, const std::string& file) {
  pf::cls();
  screen.draw();
  return savedShot(out, file);
}

// A screen just opened: `early` frames in, and then with the mouse at (x, y) `later` frames on.
bool inMotionThenSettled(TEkran& screen, const std::string& out, int early, const std::string& first, float x,
                         float y, int later, const std::string& second) {
  run(screen, early);
  bool ok = shot(screen, out, first);
  pf::headless::mouseMoveTo(x, y);
  run(screen, later);
  return shot(screen, out, second) && ok;
}

}  // namespace

PD_SHOT(ingame_menu) {
  campaignLevelInPlay(1, 2);
  TInGameMenu menu;
  menu.setup();
  menu.prepare();
  bool ok = inMotionThenSettled(menu, out, 9, "ingame-menu-falling.png", 520, 302, 90, "ingame-menu.png");
  // The retry question over the menu.
  popUpScreen = std::make_shared<TPopUp>();
  popUpScreen->setup();
  popUpScreen->prepare(menu.txtRetry1 + "3" + menu.txtRetry2, &menu, 1);
  pf::headless::mouseMoveTo(690, 372);
  run(*popUpScreen, 4);
  ok = shot(*popUpScreen, out, "ingame-menu-retry.png") && ok;
  popUpScreen.reset();
  mainGame.reset();
  return ok;
}

PD_SHOT(level_summary) {
  campaignLevelInPlay(2, 3);
  mainGame->level->wynik1 = 1;
  mainGame->bestMultiplier = 0.3f;
  mainGame->bestPass = 6;
  currentProfile()->mecz->punkty = 640;
  currentProfile()->mecz->allScore = 2375;
  TWinScreen summary;
  summary.setup();
  summary.prepare();
  const bool ok =
      inMotionThenSettled(summary, out, 9, "level-summary-spinning.png", 512, 580, 250, "level-summary.png");
  mainGame.reset();
  return ok;
}

PD_SHOT(lose_screen) {
  campaignLevelInPlay(1, 3);
  TLoseScreen lost;
  lost.setup();
  lost.prepare();
  pf::headless::mouseMoveTo(512, 392);
  run(lost, 20);
  const bool ok = shot(lost, out, "lose-screen.png");
  mainGame.reset();
  return ok;
}

PD_SHOT(story) {
  startShot();
  TStory story;
  story.setup();
  story.setStory("worldcup");
  story.prepare();
  run(story, 30);
  bool ok = shot(story, out, "story-page-1.png");
  story.goNext();
  run(story, 8);
  ok = shot(story, out, "story-crossfade.png") && ok;
  story.goNext();
  story.goNext();
  pf::headless::mouseMoveTo(958, 712);
  run(story, 30);
  ok = shot(story, out, "story-last-page.png") && ok;
  return ok;
}
