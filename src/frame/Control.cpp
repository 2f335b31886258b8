#include "frame/Control.h"

#include "editor/TEditor.h"
#include "frame/InputFlush.h"
#include "frame/globals.h"
#include "game/TMainGame.h"
#include "screens/TFazaPucharowa.h"
#include "screens/TLoseGame.h"
#include "screens/TMainMenu.h"
#include "screens/TMatchEndInfo.h"
#include "screens/TMoreGames.h"
#include "screens/TPucharowaLose.h"
#include "screens/TTabele.h"
#include "screens/TWinCup.h"
#include "screens/TStory.h"
#include "screens/TTutorialScreen.h"
#include "platform/App.h"
#include "platform/Input.h"
#include "platform/Trace.h"
#include "platform/Utf8.h"
#include "tournament/TProfile.h"
#include "tournament/TWorldCup.h"

std::string Control::WHERE;
std::string Control::GAME_TYPE = "QUEST";

namespace {

void defaultAfterLocation() {
  saveProfiles();
  pf::pollSystem();
  flushInput();
}

// Names must be written in upper case, because mainLoop compares them with an upper-cased WHERE.
// The lambdas read the screen pointers when they run, not when the table is built, so the table
// may be made before the screens exist.
std::vector<Control::Route> defaultRoutes() {
  return {
      {"MAIN-MENU", [] { return mainMenuScreen->mainLoop(); }},
      {"MAIN-GAME", [] { return mainGame->mainLoop(0); }},
      {"STORY", [] { return storyScreen->mainLoop(); }},
      {"TABELE", [] { return tabeleScreen->mainLoop(); }},
      {"EDITOR", [] { return editorScreen->mainLoop(); }},
      {"FAZA-PUCHAROWA-START", [] { return fazaPucharowaScreen->mainLoop(); }},
      {"LOSE-THE-WHOLE-GAME", [] { return loseGameScreen->mainLoop(); }},
      {"FAZA-PUCHAROWA-LOSE", [] { return pucharowaLoseScreen->mainLoop(); }},
      {"WIN-ALL", [] { return winCupScreen->mainLoop(); }},
      {"MORE", [] { return moreGamesScreen->mainLoop(); }},
      {"TUTORIAL", [] { return tutorialScreen->mainLoop(); }},
      {"NEW-QUEST", [] { return Control::NEW_Quest(); }},
      {"RESUME-QUEST", [] { return Control::RESUME_Quest(); }},
      {"GET-NEXT-LEVEL", [] { return Control::QUEST_getNextLevel(); }},
      {"RESTART-LEVEL", [] { return Control::RESTART_Level(); }},
      {"START-NEW-WORLD-CUP", [] { return Control::START_NEW_WORLD_CUP(); }},
      {"END", nullptr},
  };
}

}  // namespace

// Built on the first call and handed out by reference, so a row replaced by a caller stays
// replaced for the rest of the run.
std::vector<Control::Route>& Control::routes() {
  static std::vector<Route> table = defaultRoutes();
  return table;
}

std::function<void()> Control::afterLocation = defaultAfterLocation;

// WHERE changes only after a row's function has returned, so it still reads MAIN-GAME for as long
// as that row's screen is running.
int Control::isPlayerPlayingLevel() { return pf::upperCase(WHERE) == "MAIN-GAME" ? 1 : 0; }

void Control::start() { WHERE = "MAIN-MENU"; }

int Control::mainLoop() {
  for (;;) {
    const std::string where = pf::upperCase(WHERE);
    pf::trace("WHERE : " + where);
    const Route* row = nullptr;
    for (const Route& r : routes())
      if (r.location == where) {
        row = &r;
        break;
      }
    // Tested before anything is run: the END row has an empty function, and calling it would
    // throw. Leaving here also skips afterLocation, so the last save is up to the caller.
    if (row && row->location == "END") return 0;
    if (!row) {
      // Nothing may leave the loop without a screen: an unknown place goes to the main menu.
      pf::trace("Unknown location : " + where);
      WHERE = "MAIN-MENU";
    } else if (row->location == "MORE") {
      // Set before the screen runs, and the screen's own result is dropped, so it cannot name the
      // next location by returning one.
      WHERE = "MAIN-MENU";
      row->run();
    } else {
      WHERE = row->run();
    }
    if (afterLocation) afterLocation();
  }
}

namespace {

// The profile manager's current profile.
TProfilePtr questProfile() { return currentProfile(); }

// A flow step that finds no profile, or no campaign in it, goes back to the main menu.
std::string noCampaign(const char* step) {
  pf::trace(std::string(step) + " : no campaign to play");
  return "MAIN-MENU";
}

// Starts a new world cup; false when none could be drawn (the player has been told why).
bool startCampaign(TProfile& profile) {
  // Success is judged by identity: if the profile still holds the same cup object after
  // QUEST_startNew, or holds none, no new campaign was started.
  const TWorldCupPtr before = profile.worldCup;
  profile.QUEST_startNew();
  return profile.worldCup && profile.worldCup != before;
}

}  // namespace

std::function<void()> Control::showHelp = [] {
  if (helpScreen) helpScreen->mainLoop();
};
std::function<void()> Control::showMatchEndInfo = [] {
  if (matchEndInfoScreen) matchEndInfoScreen->mainLoop();
};

std::string Control::NEW_Quest() {
  GAME_TYPE = "QUEST";
  const TProfilePtr profile = questProfile();
  if (!profile || !startCampaign(*profile)) return noCampaign("NEW-QUEST");
  return "TABELE";
}

// Unlike NEW_Quest, this leaves GAME_TYPE alone, opens the help and prepares the first level
// before the tables appear. The location that setNextLevel returns is dropped, since TABELE has to
// come first.
std::string Control::START_NEW_WORLD_CUP() {
  const TProfilePtr profile = questProfile();
  if (!profile || !startCampaign(*profile)) return noCampaign("START-NEW-WORLD-CUP");
  if (showHelp) showHelp();
  profile->setNextLevel();
  return "TABELE";
}

std::string Control::RESUME_Quest() {
  GAME_TYPE = "QUEST";
  const TProfilePtr profile = questProfile();
  if (!profile || !profile->questLevel || !profile->mecz || !mainGame) return noCampaign("RESUME-QUEST");
  // A level that mainGame already holds is not set again, so a game that was left halfway goes on
  // from where it stood.
  if (mainGame->level != profile->questLevel) mainGame->setLevel(profile->questLevel, profile->mecz);
  return "MAIN-GAME";
}

// Clears the pass values and the sequence combo that mainGame carries from one level to the next.
// The result is always 0 and carries no meaning.
int Control::QUEST_PrepareNextLevel() {
  if (!mainGame) return 0;
  mainGame->pass = 0;
  mainGame->dPass = 0;
  mainGame->seqCombo = 0;
  return 0;
}

std::string Control::QUEST_getNextLevel() {
  QUEST_PrepareNextLevel();
  const TProfilePtr profile = questProfile();
  if (!profile || !profile->worldCup) return noCampaign("GET-NEXT-LEVEL");
  // levelId counts from 1 here: in a match of 3 levels the end information opens when levelId is
  // 3. The test must stay ahead of setNextLevel, while the profile still describes the level just
  // played.
  if (profile->mecz && profile->levelId == static_cast<int>(profile->mecz->levels.size()) && showMatchEndInfo)
    showMatchEndInfo();
  return profile->setNextLevel();
}

// Only the QUEST type resets the level through the profile; with another GAME_TYPE the game screen
// is simply entered again.
std::string Control::RESTART_Level() {
  pf::trace("GAME_TYPE : " + GAME_TYPE);
  const TProfilePtr profile = questProfile();
  if (!profile || !profile->mecz) return noCampaign("RESTART-LEVEL");
  if (pf::upperCase(GAME_TYPE) == "QUEST") profile->QUEST_RestartLevel();
  return "MAIN-GAME";
}
