#include "frame/Control.h"

#include "frame/globals.h"
#include "platform/App.h"
#include "platform/Input.h"
#include "platform/Trace.h"
#include "platform/Utf8.h"

std::string Control::WHERE;
std::string Control::GAME_TYPE = "QUEST";

namespace {

// Locations whose screens are not in the game yet end the run instead of spinning.
std::string notBuiltYet(const char* location) {
  pf::trace(std::string("Location not available yet : ") + location);
  return "END";
}

void defaultAfterLocation() {
  saveProfiles();
  pf::pollSystem();
  pf::flushKeys();
  if (mouse) {
    mouse->clear();
  } else {
    pf::flushMouse();
  }
}

std::vector<Control::Route> defaultRoutes() {
  return {
      {"MAIN-MENU", [] { return notBuiltYet("MAIN-MENU"); }},
      {"MAIN-GAME", [] { return notBuiltYet("MAIN-GAME"); }},
      {"STORY", [] { return notBuiltYet("STORY"); }},
      {"TABELE", [] { return notBuiltYet("TABELE"); }},
      {"EDITOR", [] { return notBuiltYet("EDITOR"); }},
      {"FAZA-PUCHAROWA-START", [] { return notBuiltYet("FAZA-PUCHAROWA-START"); }},
      {"LOSE-THE-WHOLE-GAME", [] { return notBuiltYet("LOSE-THE-WHOLE-GAME"); }},
      {"FAZA-PUCHAROWA-LOSE", [] { return notBuiltYet("FAZA-PUCHAROWA-LOSE"); }},
      {"WIN-ALL", [] { return notBuiltYet("WIN-ALL"); }},
      {"MORE", [] { return notBuiltYet("MORE"); }},
      {"TUTORIAL", [] { return notBuiltYet("TUTORIAL"); }},
      {"NEW-QUEST", [] { return Control::NEW_Quest(); }},
      {"RESUME-QUEST", [] { return Control::RESUME_Quest(); }},
      {"GET-NEXT-LEVEL", [] { return Control::QUEST_getNextLevel(); }},
      {"RESTART-LEVEL", [] { return Control::RESTART_Level(); }},
      {"START-NEW-WORLD-CUP", [] { return Control::START_NEW_WORLD_CUP(); }},
      {"END", nullptr},
  };
}

}  // namespace

std::vector<Control::Route>& Control::routes() {
  static std::vector<Route> table = defaultRoutes();
  return table;
}

std::function<void()> Control::afterLocation = defaultAfterLocation;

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
    if (row && row->location == "END") return 0;
    if (!row) {
      // Nothing may leave the loop without a screen: an unknown place goes to the main menu.
      pf::trace("Unknown location : " + where);
      WHERE = "MAIN-MENU";
    } else if (row->location == "MORE") {
      WHERE = "MAIN-MENU";
      row->run();
    } else {
      WHERE = row->run();
    }
    if (afterLocation) afterLocation();
  }
}

std::string Control::NEW_Quest() {
  GAME_TYPE = "QUEST";
  return notBuiltYet("NEW-QUEST");
}

std::string Control::START_NEW_WORLD_CUP() { return notBuiltYet("START-NEW-WORLD-CUP"); }

std::string Control::RESUME_Quest() {
  GAME_TYPE = "QUEST";
  return notBuiltYet("RESUME-QUEST");
}

int Control::QUEST_PrepareNextLevel() { return 0; }

std::string Control::QUEST_getNextLevel() { return notBuiltYet("GET-NEXT-LEVEL"); }

std::string Control::RESTART_Level() {
  pf::trace("GAME_TYPE : " + GAME_TYPE);
  return notBuiltYet("RESTART-LEVEL");
}
