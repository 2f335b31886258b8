#pragma once
#include <functional>
#include <string>
#include <vector>

// The game flow: the current location and the loop that runs one screen or flow function per
// location and takes its result as the next location.
class Control {
 public:
  static std::string WHERE;
  static std::string GAME_TYPE;

  static int isPlayerPlayingLevel();
  static void start();
  static int mainLoop();
  static std::string RESTART_Level();
  static std::string RESUME_Quest();
  static std::string NEW_Quest();
  static int QUEST_PrepareNextLevel();
  static std::string QUEST_getNextLevel();
  static std::string START_NEW_WORLD_CUP();

  // One row of the location table: what runs there; its result is the next location.
  struct Route {
    std::string location;
    std::function<std::string()> run;
  };
  // The rows in the order the loop tests them; tests may replace what a row runs.
  static std::vector<Route>& routes();
  // Runs between two locations: saves the profiles and drops pending input.
  static std::function<void()> afterLocation;
  // Screens that the flow functions open before going on: the help screen of a new world cup and
  // the match end information after a match's last level. One that is not set is passed over;
  // tests may replace them.
  static std::function<void()> showHelp;
  static std::function<void()> showMatchEndInfo;
};
