// The tournament screens as a campaign shows them: the group tables after the first match, the
// bracket at the semi-finals and at the final, and every result screen once it has come in (the
// cup-won screen also while its panel spins in).
#include <functional>
#include <memory>
#include <string>

#include "Shots.h"
#include "scenes/Scenes.h"
#include "frame/TDeltaTime.h"
#include "frame/globals.h"
#include "game/TCardData.h"
#include "game/TKonfetti.h"
#include "platform/Clock.h"
#include "platform/Gfx.h"
#include "platform/Headless.h"
#include "screens/TFazaPucharowa.h"
#include "screens/TFlashEffect.h"
#include "screens/TLoseGame.h"
#include "screens/TMatchEndInfo.h"
#include "screens/TPucharowaLose.h"
#include "screens/TTabele.h"
#include "screens/TWinCup.h"
#include "tournament/TLevelManager.h"
#include "tournament/TProfile.h"
#include "tournament/TTeam.h"
#include "tournament/TWorldCup.h"

namespace {

// Runs n frames of a screen's update and draw, then draws one more for the shot.
void frames(int n, const std::function<void()>& update, const std::function<void()>& draw) {
  for (int i = 0; i <= n; ++i) {
    pf::cls();
    update();
    draw();
    if (i < n) pf::flip();
  }
}

bool tablesShot(const std::string& out, const std::string& file, const std::function<void(TProfile&)>& play) {
  startShot();
  frameDelta = 1;
  TProfilePtr profile = startCampaign("England", 7, "Shots");
  play(*profile);
  TTabele tables;
  tables.setup();
  tables.prepare();
  frames(2, [&] { tables.update(); }, [&] { tables.draw(); });
  const bool ok = savedShot(out, file);
  setCurrentProfileSource(nullptr);
  return ok;
}

// A result screen after `n` frames of its entrance (fade 20, panel 50, texts 20).
bool resultShot(const std::string& out, const std::string& file, TResultPanel& screen, int n) {
  screen.setup();
  screen.prepare();
  frames(n, [&] { screen.update(); }, [&] { screen.draw(); });
  return savedShot(out, file);
}

void loadConfetti() { TKonfetti::setup(); }

}  // namespace

PD_SHOT(tables_group) {
  return tablesShot(out, "tables-group.png", [](TProfile& p) { playMatch(p, 2, 1); });
}

PD_SHOT(tables_bracket) {
  return tablesShot(out, "tables-bracket.png", [](TProfile& p) {
    for (int m = 0; m < 3; ++m) playMatch(p, 3, 0);
    playMatch(p, 2, 0);
    playMatch(p, 1, 0);
  });
}

PD_SHOT(tables_final) {
  return tablesShot(out, "tables-final.png", [](TProfile& p) {
    for (int m = 0; m < 3; ++m) playMatch(p, 3, 0);
    for (int r = 0; r < 3; ++r) playMatch(p, 2, 1);
  });
}

PD_SHOT(result_knockout_reached) {
  startShot();
  loadConfetti();
  TFazaPucharowa screen;
  return resultShot(out, "result-knockout-reached.png", screen, 140);
}

PD_SHOT(result_out_in_group) {
  startShot();
  TLoseGame screen;
  return resultShot(out, "result-out-in-group.png", screen, 95);
}

PD_SHOT(result_knocked_out) {
  startShot();
  TPucharowaLose screen;
  return resultShot(out, "result-knocked-out.png", screen, 95);
}

PD_SHOT(result_match_end) {
  startShot();
  loadConfetti();
  bool ok = true;
  const struct {
    int player, opponent;
    const char* file;
  } cases[] = {{2, 1, "result-match-won.png"}, {1, 1, "result-match-drawn.png"}, {0, 1, "result-match-lost.png"}};
  for (const auto& c : cases) {
    startShot();
    TProfilePtr profile = startCampaign("Brazil", 3, "Shots");
    profile->mecz->wynik1 = c.player;
    profile->mecz->wynik2 = c.opponent;
    TMatchEndInfo screen;
    ok = resultShot(out, c.file, screen, 130) && ok;
    setCurrentProfileSource(nullptr);
  }
  return ok;
}

PD_SHOT(result_cup_won) {
  startShot();
  loadConfetti();
  loadFlashSpots("data/spots.dat");
  flashImage = pf::loadImage("gfx/gui/mainMenu/flash.png");
  if (flashImage) pf::setImageHandle(flashImage, 85, 96);
  TWinCup screen;
  bool ok = resultShot(out, "result-cup-won.png", screen, 150);
  startShot();
  TWinCup entering;
  ok = resultShot(out, "result-cup-won-entering.png", entering, 45) && ok;
  return ok;
}
