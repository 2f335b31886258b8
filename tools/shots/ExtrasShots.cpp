// The help pages, the credits, the more-games carousel and the logo intro, each as the player
// sees it after its fade-in (and the carousel and the logo also in motion).
#include <functional>

#include "Shots.h"
#include "frame/TDeltaTime.h"
#include "frame/globals.h"
#include "platform/Gfx.h"
#include "platform/Headless.h"
#include "screens/TCredits.h"
#include "screens/TLogoGO.h"
#include "screens/TMoreGames.h"
#include "screens/TTutorialScreen.h"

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

bool helpPage(const std::string& out, int page, const std::string& file) {
  startShot();
  frameDelta = 1;
  TTutorialScreen help;
  help.setup();
  help.prepare();
  help.page = page;
  frames(30, [&] { help.update(); }, [&] { help.draw(); });
  return savedShot(out, file);
}

bool logoAt(const std::string& out, int stage, int extraFrames, const std::string& file) {
  startShot();
  frameDelta = 1;
  pf::setClsColor(180, 200, 220);
  TLogoGO logo;
  logo.timer->reset();
  int after = 0;
  for (;;) {
    pf::cls();
    updateDelta();
    logo.Draw();
    if (logo.stage == stage && after++ >= extraFrames) break;
    pf::flip(true);
  }
  const bool ok = savedShot(out, file);
  pf::setClsColor(0, 0, 0);
  return ok;
}

}  // namespace

PD_SHOT(help_page_1) { return helpPage(out, 0, "help-page-1.png"); }

PD_SHOT(help_page_2) { return helpPage(out, 1, "help-page-2.png"); }

PD_SHOT(credits) {
  startShot();
  frameDelta = 1;
  TCredits credits;
  credits.setup();
  credits.prepare();
  frames(40, [&] { credits.update(); }, [&] { credits.draw(); });
  credits.y = -420;
  credits.draw();
  // The credits scroll: lines come in at the bottom and leave at the top.
  return savedShot(out, "credits.png", Motion::moving);
}

PD_SHOT(more_games) {
  startShot();
  frameDelta = 1;
  TMoreGames more;
  more.setup();
  more.prepare();
  pf::headless::mouseMoveTo(210, 340);
  frames(30, [&] { more.update(); }, [&] { more.draw(); });
  if (!savedShot(out, "more-games.png")) return false;
  // Half-way through a slide to the next game, the pointer on the next-game button.
  pf::headless::mouseMoveTo(280, 600);
  more.dP = -1;
  frames(10, [&] { more.update(); }, [&] { more.draw(); });
  return savedShot(out, "more-games-sliding.png");
}

PD_SHOT(logo_intro) {
  return logoAt(out, 3, 30, "logo-wipe.png") && logoAt(out, 5, 40, "logo-letters.png") &&
         logoAt(out, 7, 10, "logo.png");
}
