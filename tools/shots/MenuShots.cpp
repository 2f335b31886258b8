// The main menu as it opens and once it has settled (a stripe hovered), the national-team choice
// over it with a team picked, and the profiles screen with a few players. Each runs its real
// modal loop; the profile list lives in a scratch folder and is never written.
#include <cstdlib>
#include <functional>
#include <string>

#include "Shots.h"
#include "scenes/Scenes.h"
#include "frame/Paths.h"
#include "frame/globals.h"
#include "game/Particles.h"
#include "gui/TTheme.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Headless.h"
#include "platform/Input.h"
#include "screens/TFlashEffect.h"
#include "screens/TMainMenu.h"
#include "screens/TWyborKraju.h"
#include "tournament/ProfileID.h"
#include "tournament/TProfileManager.h"
#include "tournament/TTeam.h"

namespace {

void startMenuShot() {
  startShot();
  pf::seedRandom(7);
  menuScene("Zidane");
  mainMenuScreen = std::make_shared<TMainMenu>();
  mainMenuScreen->setup();
}

// Lets the menu behind a dialog come to rest, as the player sees it when opening one.
void settleMenu(int frames) {
  mainMenuScreen->prepare();
  for (int i = 0; i < frames; ++i) {
    mainMenuScreen->update();
    pf::cls();
    mainMenuScreen->draw();
    pf::flip();
  }
}

// Runs `loop`; `input(n)` runs before frame n (counted from the loop's first frame); frame `at`
// is saved as out/file and `close` then ends the loop the way a player would.
bool shootLoop(const std::string& out, const std::string& file, int at, const std::function<void(int)>& input,
               const std::function<void()>& loop, const std::function<void()>& close) {
  const int first = pf::headless::frameCount() + 1;
  bool saved = false;
  pf::headless::setFrameLimit(first + at + 900);
  pf::headless::setFrameCallback([&](int frame) {
    const int n = frame - first + 1;
    if (input) input(n);
    if (n != at + 1) return;
    saved = shotTaken(out, file);
    close();
  });
  loop();
  pf::headless::setFrameCallback(nullptr);
  return saved;
}

void pressEscape() { pf::headless::keyPress(pf::VK_ESCAPE); }

}  // namespace

PD_SHOT(main_menu) {
  startMenuShot();
  ScratchProfiles scratch;
  return shootLoop(
      out, "main-menu.png", 330,
      [](int n) {
        if (n == 1) pf::headless::mouseMoveTo(600, 740);
        if (n == 290) pf::headless::mouseMoveTo(940, 400);
      },
      [] { mainMenuScreen->mainLoop(); }, pressEscape);
}

PD_SHOT(main_menu_opening) {
  startMenuShot();
  ScratchProfiles scratch;
  return shootLoop(
      out, "main-menu-opening.png", 52, [](int n) { if (n == 1) pf::headless::mouseMoveTo(600, 740); },
      [] { mainMenuScreen->mainLoop(); }, pressEscape);
}

PD_SHOT(team_choice) {
  startMenuShot();
  ScratchProfiles scratch;
  loadTeams();
  wyborKrajuScreen = std::make_shared<TWyborKraju>();
  wyborKrajuScreen->setup();
  pf::headless::mouseMoveTo(600, 740);
  settleMenu(330);
  // The tenth team of the list, or the one with the widest name.
  int picked = 9;
  const std::string wanted = teamName(teamsList[static_cast<size_t>(picked)]->name);
  for (size_t i = 0; i < teamsList.size() && i < 32; ++i)
    if (teamsList[i]->name == wanted) picked = static_cast<int>(i);
  return shootLoop(
      out, "team-choice.png", 40,
      [picked](int n) {
        if (n == 22) pf::headless::click(static_cast<float>(TWyborKraju::cellX(picked)),
                                         static_cast<float>(TWyborKraju::cellY(picked)));
        if (n == 30) pf::headless::mouseMoveTo(static_cast<float>(TWyborKraju::cellX(20)),
                                               static_cast<float>(TWyborKraju::cellY(20)));
      },
      [] { wyborKrajuScreen->mainLoop(); }, pressEscape);
}

PD_SHOT(profiles_screen) {
  startMenuShot();
  ScratchProfiles scratch;
  for (const std::string& name : {playerName("Zidane"), std::string("Marta"), std::string("Pele"),
                                  std::string("Cruyff"), std::string("Eusebio"), std::string("Sissi"),
                                  std::string("Yashin")})
    profileManager->profiles.push_back(createProfileData(name, getProfileID(name)));
  profileManager->profile->url = profileManager->profiles.front()->url;
  pf::headless::mouseMoveTo(600, 740);
  settleMenu(330);
  const int rowY = TProfileManager::kRowY;
  return shootLoop(
      out, "profiles-screen.png", 40,
      [rowY](int n) {
        if (n == 22) pf::headless::click(400, static_cast<float>(rowY + 2 * TProfileManager::kRowStep + 10));
        if (n == 30) pf::headless::mouseMoveTo(400, static_cast<float>(rowY + 4 * TProfileManager::kRowStep + 10));
      },
      [] { profileManager->mainLoop(); }, pressEscape);
}
