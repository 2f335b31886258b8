// The whole program, headless, played by a scripted player: the logo, the loading, the first
// player's name, a new world cup (team choice, help, tables), a few pairs in the card game, the
// in-game menu back to the main menu and out; then a second start on the same data folder that
// resumes the saved level. The player tells which screen is up from the globals, never from frame
// numbers, and writes what it saw as "PLAYER : " trace lines for the test to read.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "datafile/TDaxFile.h"
#include "frame/Control.h"
#include "frame/Main.h"
#include "frame/TLoadingScreen.h"
#include "frame/globals.h"
#include "game/TMainGame.h"
#include "gui/TGui.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/Trace.h"
#include "screens/TEnterText.h"
#include "screens/TInGameMenu.h"
#include "screens/TMainMenu.h"
#include "screens/TQuestContinue.h"
#include "screens/TTabele.h"
#include "screens/TTutorialScreen.h"
#include "screens/TWinScreen.h"
#include "screens/TWyborKraju.h"
#include "support/HeadlessTest.h"
#include "support/PairClicker.h"
#include "tournament/ProfileID.h"
#include "tournament/TMecz.h"
#include "tournament/TProfile.h"
#include "tournament/TProfileManager.h"
#include "tournament/TTeam.h"

namespace {

namespace hl = pf::headless;

constexpr const char* kName = "Ann";
// Pairs played before the player leaves the level.
constexpr int kPairs = 3;
// The cell of the team choice the player picks.
constexpr int kTeamCell = 7;
// A run still going after this many frames is stuck.
constexpr int kMaxFrames = 9000;

// The screens that the card game and the flow open through hooks, innermost last.
std::vector<std::string>& overlays() {
  static std::vector<std::string> stack;
  return stack;
}

// Wraps a screen hook so that the player knows when that screen is up.
template <class R>
void watch(std::function<R()>& hook, const std::string& name) {
  if (!hook) return;
  hook = [inner = hook, name] {
    overlays().push_back(name);
    struct Pop {
      ~Pop() { overlays().pop_back(); }
    } pop;
    return inner();
  };
}

bool faded(const TEkran& s) { return s.alpha == 0 && s.dAlpha == 0; }

float centreX(const TGuiObjectPtr& w) { return (w->dim->x1 + w->dim->x2) / 2; }
float centreY(const TGuiObjectPtr& w) { return (w->dim->y1 + w->dim->y2) / 2; }

// Clicks a widget of a screen; a missing one is reported and stops the run.
void clickWidget(const TEkran& screen, const std::string& id) {
  const TGuiObjectPtr w = screen.Gui ? screen.Gui->getItem(id) : nullptr;
  if (!w) {
    pf::trace("PLAYER : no widget " + id);
    std::_Exit(98);
  }
  hl::click(centreX(w), centreY(w));
}

// What the player does in the card game.
enum class Plan {
  // Plays a few pairs and leaves through the in-game menu.
  LeaveThroughMenu,
  // Writes down the level it finds and leaves with Escape.
  Resume,
  // Wins the level with the developer key, closes the summary, and leaves the next level with
  // Escape.
  WinLevel,
};

// The player, inside the child process. It acts once per frame on what is up.
class Player {
 public:
  Player(InputScript& script, Plan plan) : plan_(plan), script_(script) {}

  void start() { script_.at(1).call([this] { tick(); }); }

 private:
  // What the globals say is on the screen.
  std::string screen() const {
    if (!overlays().empty()) {
      const std::string& top = overlays().back();
      return top == "HELP" ? "HELP " + std::to_string(helpScreen->page + 1) : top;
    }
    const std::string& where = Control::WHERE;
    if (where.empty()) return loadingScreen && loadingScreen->p > 0 ? "LOADING" : "LOGO";
    if (where == "MAIN-MENU") {
      if (enterTextScreen->ekran && !faded(*enterTextScreen)) return "NAME-ENTRY";
      if (questContinueScreen->ekran && questContinueScreen->_exit == 0) return "RESUME-DIALOG";
      // The menu has let its logo go up for the team choice, which fades out when it is done.
      if (mainMenuScreen->dp == 0 && !faded(*wyborKrajuScreen)) return "TEAM-CHOICE";
      return "MAIN-MENU";
    }
    if (where == "TABELE") return "TABLES";
    if (where == "MAIN-GAME") return "CARD-GAME";
    return where;
  }

  void watchHooks() {
    TMainGameScreens& s = mainGame->screens;
    watch(s.matchStartInfo, "MATCH-START");
    watch(s.eventPanel, "EVENT-ROULETTE");
    watch(s.enemyGoalPanel, "ATTACK-ROULETTE");
    watch(s.inGameMenu, "IN-GAME-MENU");
    watch(s.winScreen, "LEVEL-SUMMARY");
    watch(s.loseScreen, "LOST-LEVEL");
    watch(s.decisionScreen, "NO-MOVES");
    watch(Control::showHelp, "HELP");
    watch(Control::showMatchEndInfo, "MATCH-END");
  }

  void tick() {
    if (hl::frameCount() > kMaxFrames) {
      pf::trace("PLAYER : stuck on " + shown_);
      std::_Exit(99);
    }
    // The first frame is the logo's: the globals and their hooks exist by then.
    if (!hooked_) {
      watchHooks();
      hooked_ = true;
    }
    const std::string now = screen();
    if (now != shown_) {
      pf::trace("PLAYER : on " + now);
      shown_ = now;
      frames_ = 0;
    }
    act(++frames_);
    script_.after(1).call([this] { tick(); });
  }

  void act(int frames) {
    const std::string& s = shown_;
    if (s == "LOGO" && frames == 20) {
      hl::keyPress(pf::VK_SPACE);
    } else if (s == "NAME-ENTRY" && !named_ && enterTextScreen->alpha == 1) {
      named_ = true;
      hl::typeText(kName);
      hl::keyPress(pf::VK_RETURN);
    } else if (s == "MAIN-MENU") {
      onMainMenu();
    } else if (s == "TEAM-CHOICE" && wyborKrajuScreen->alpha == 1 && frames % 10 == 0) {
      if (!wyborKrajuScreen->pickedTeam) {
        hl::click(static_cast<float>(TWyborKraju::cellX(kTeamCell)), static_cast<float>(TWyborKraju::cellY(kTeamCell)));
      } else {
        pf::trace("PLAYER : team " + std::to_string(wyborKrajuScreen->pickedTeam->id));
        clickWidget(*wyborKrajuScreen, "exit");
      }
    } else if (s.rfind("HELP", 0) == 0 && helpScreen->fade == 0 && helpScreen->dFade == 0) {
      hl::keyPress(pf::VK_SPACE);
    } else if (s == "TABLES" && tabeleScreen->fade == 0 && tabeleScreen->dFade == 0 && frames % 20 == 10) {
      clickWidget(*tabeleScreen, "PLAY");
    } else if (s == "RESUME-DIALOG" && frames % 20 == 10) {
      clickWidget(*questContinueScreen, "resume");
    } else if (s == "CARD-GAME") {
      onCardGame(frames);
    } else if (s == "IN-GAME-MENU" && inGameMenu->state.empty() && inGameMenu->gAlpha == 1 && frames % 20 == 10) {
      clickWidget(*inGameMenu, "MAINMENU");
    } else if (s == "LEVEL-SUMMARY" && winScreen->alpha == 1 && winScreen->ending == 0 && frames % 20 == 10) {
      clickWidget(*winScreen, "OK");
    }
  }

  // Starts the campaign (a new one, or the one to resume) on the first visit; leaves the program
  // on the next one.
  void onMainMenu() {
    const TMainMenu& m = *mainMenuScreen;
    if (m.fade != 0 || m.dFade != 0 || m.guiA != 1 || !currentProfile()) {
      idle_ = 0;
      return;
    }
    if (++idle_ % 30 != 0) return;
    if (!played_) {
      clickWidget(m, "PLAYQUEST");
    } else {
      hl::keyPress(pf::VK_ESCAPE);
    }
  }

  void onCardGame(int frames) {
    TMainGame& game = *mainGame;
    played_ = true;
    const bool open = game.state == "GAME" && !game._shuffle && game.fade == 0 && game.level;
    if (plan_ == Plan::Resume || (plan_ == Plan::WinLevel && wonLevel_ && game.level != wonLevel_)) {
      if (open && !reported_) {
        reported_ = true;
        report(plan_ == Plan::Resume ? "resumed" : "next");
        hl::keyPress(pf::VK_ESCAPE);
      }
      return;
    }
    if (plan_ == Plan::WinLevel) {
      if (open && !wonLevel_) {
        wonLevel_ = game.level;
        report("won");
        hl::keyPress('W');
      }
      return;
    }
    if (!clicker_) clicker_ = std::make_unique<PairClicker>(game);
    if (clicker_->pairs < kPairs) {
      clicker_->step();
      return;
    }
    // Leaves once the points of the pairs have reached the match.
    if (open && !game.level->isCardMoving() && !game.picked && game.bowsList->empty() && frames % 20 == 0) {
      if (!reported_) report("left");
      reported_ = true;
      clickWidget(game, "MENU");
    }
  }

  // The campaign and the level on the card game, for the test to compare with the saved files.
  void report(const std::string& what) const {
    const TProfilePtr profile = currentProfile();
    std::ostringstream line;
    line << "PLAYER : " << what << " level " << profile->levelId << " match " << profile->meczID << " team "
         << (profile->team ? profile->team->id : 0) << " points " << (profile->mecz ? profile->mecz->punkty : -1)
         << " cards " << mainGame->level->cards.size() << " same " << (mainGame->level == profile->questLevel ? 1 : 0);
    pf::trace(line.str());
  }

  const Plan plan_;
  InputScript& script_;
  std::unique_ptr<PairClicker> clicker_;
  std::string shown_;
  int frames_ = 0;
  int idle_ = 0;
  bool hooked_ = false;
  bool named_ = false;
  bool played_ = false;
  bool reported_ = false;
  // The level won with the developer key; the next one is another.
  std::shared_ptr<TLevel> wonLevel_;
};

class WholeGame : public HeadlessTest {
 protected:
  // Thousands of frames under the sanitizers: the flow is what is tested, not the pixels.
  pf::headless::Options headlessOptions() const override {
    pf::headless::Options o = HeadlessTest::headlessOptions();
    o.drawPixels = false;
    return o;
  }

  // Runs the program in a child process with the player; its output goes to `<run>.out` and
  // `<run>.err`.
  int runChild(const std::string& run, Plan plan) {
    std::fflush(stdout);
    std::fflush(stderr);
    pid_t pid = fork();
    if (pid == 0) {
      // A run that stops presenting frames ends here instead of hanging the test.
      alarm(60);
      std::freopen(out.file(run + ".out").c_str(), "w", stdout);
      std::freopen(out.file(run + ".err").c_str(), "w", stderr);
      player = std::make_unique<Player>(script, plan);
      player->start();
      std::exit(runProgram(Backend::Headless));
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1000;
  }

  // The rest of every line of a run's output that starts with `prefix`.
  std::vector<std::string> lines(const std::string& run, const std::string& prefix) const {
    std::vector<std::string> found;
    std::istringstream in(out.read(run + ".out"));
    for (std::string line; std::getline(in, line);)
      if (line.rfind(prefix, 0) == 0) found.push_back(line.substr(prefix.size()));
    return found;
  }
  std::vector<std::string> screens(const std::string& run) const {
    std::vector<std::string> seen;
    for (const std::string& l : lines(run, "PLAYER : on ")) seen.push_back(l);
    return seen;
  }
  std::string report(const std::string& run, const std::string& what) const {
    for (const std::string& l : lines(run, "PLAYER : " + what + " ")) return l;
    return "";
  }
  std::string failureText(const std::string& run) const {
    return "stdout:\n" + out.read(run + ".out") + "\nstderr:\n" + out.read(run + ".err");
  }

  std::string profileFolder() const { return dataFolder() + "/Pitchdeal/Profiles/" + getProfileID(kName); }
  // A whole number of a saved file, as text.
  std::string saved(const std::string& file, const std::string& key) const {
    return std::to_string(static_cast<int>(loadDaxFile(profileFolder() + "/" + file)->getFloat(key, 0, 0)));
  }

  TempDir out;
  std::unique_ptr<Player> player;
};

// Whether `expected` appears in `seen` in this order (other screens may come between).
::testing::AssertionResult inOrder(const std::vector<std::string>& seen, const std::vector<std::string>& expected) {
  size_t next = 0;
  for (const std::string& s : seen)
    if (next < expected.size() && s == expected[next]) ++next;
  if (next == expected.size()) return ::testing::AssertionSuccess();
  auto failure = ::testing::AssertionFailure() << "\"" << expected[next] << "\" missing or out of order; seen:";
  for (const std::string& s : seen) failure << " " << s;
  return failure;
}

TEST_F(WholeGame, ANewPlayerPlaysAWorldCupLevelAndResumesItAfterARestart) {
  // First start: from the logo to the card game, and back to the main menu through the in-game menu.
  ASSERT_EQ(runChild("first", Plan::LeaveThroughMenu), 0) << failureText("first");
  EXPECT_EQ(lines("first", "WHERE : "),
            (std::vector<std::string>{"MAIN-MENU", "START-NEW-WORLD-CUP", "TABELE", "MAIN-GAME", "MAIN-MENU", "END"}))
      << failureText("first");
  const std::vector<std::string> first = screens("first");
  EXPECT_TRUE(inOrder(first, {"LOGO", "LOADING", "MAIN-MENU", "NAME-ENTRY", "MAIN-MENU", "TEAM-CHOICE", "HELP 1",
                              "HELP 2", "TABLES", "CARD-GAME", "IN-GAME-MENU",
                              "MAIN-MENU"}));
  // Nothing the player did not ask for came up.
  for (const std::string& s : first)
    EXPECT_TRUE(s != "NO-MOVES" && s != "LOST-LEVEL" && s != "LEVEL-SUMMARY" && s != "MATCH-END") << s;
  const std::string team = report("first", "team");
  ASSERT_FALSE(team.empty()) << failureText("first");
  const std::string left = report("first", "left");
  ASSERT_FALSE(left.empty()) << failureText("first");

  // What was left behind: the player in the list, the campaign at the first level of match 1
  // with the team picked, the level as it was left.
  const std::string list = pf::readTextFile(dataFolder() + "/Pitchdeal/Profiles/profiles.dat");
  EXPECT_NE(list.find(std::string("\"") + kName + "\""), std::string::npos) << list;
  EXPECT_EQ(loadDaxFile(profileFolder() + "/profile.dat")->getString("profile::name", 0), kName);
  EXPECT_EQ(saved("profile.dat", "profile::worldCup"), "1");
  EXPECT_EQ(saved("profile.dat", "Profile::questLevel"), "1");
  EXPECT_EQ(saved("profile.dat", "Profile::levelID"), "1");
  EXPECT_EQ(saved("profile.dat", "Profile::meczID"), "1");
  EXPECT_EQ(saved("profile.dat", "Profile::team"), team);
  const std::string points = saved("profile.dat", "Profile::punktyMeczu");
  EXPECT_GT(std::stoi(points), 0);
  const std::string cardsLeft = saved("questlevel.lvl", "level::cards::i");
  EXPECT_EQ(left, "level 1 match 1 team " + team + " points " + points + " cards " + cardsLeft + " same 1");
  // No content error or failure was reported.
  EXPECT_EQ(out.read("first.err"), "");

  // Second start: the menu offers to resume, and the card game comes back at the saved level.
  ASSERT_EQ(runChild("second", Plan::Resume), 0) << failureText("second");
  EXPECT_EQ(lines("second", "WHERE : "),
            (std::vector<std::string>{"MAIN-MENU", "RESUME-QUEST", "MAIN-GAME", "MAIN-MENU", "END"}))
      << failureText("second");
  const std::vector<std::string> second = screens("second");
  EXPECT_TRUE(inOrder(second, {"LOGO", "LOADING", "MAIN-MENU", "RESUME-DIALOG", "MAIN-MENU", "CARD-GAME", "MAIN-MENU"}));
  for (const std::string& s : second) EXPECT_TRUE(s != "NAME-ENTRY" && s != "TEAM-CHOICE" && s.rfind("HELP", 0) != 0) << s;
  EXPECT_EQ(report("second", "resumed"), left) << failureText("second");
  // Escape left the level at once; it is saved as it was.
  EXPECT_EQ(saved("questlevel.lvl", "level::cards::i"), cardsLeft);
  EXPECT_EQ(saved("profile.dat", "Profile::levelID"), "1");
  EXPECT_EQ(out.read("second.err"), "");
}

TEST_F(WholeGame, AWonLevelGoesThroughTheSummaryToTheNextLevelOfTheMatch) {
  // The developer key wins the level at once.
  ASSERT_TRUE(pf::writeTextFile(contentFolder() + "/cheats.txt", ""));
  ASSERT_EQ(runChild("win", Plan::WinLevel), 0) << failureText("win");
  EXPECT_EQ(lines("win", "WHERE : "), (std::vector<std::string>{"MAIN-MENU", "START-NEW-WORLD-CUP", "TABELE", "MAIN-GAME",
                                                                 "GET-NEXT-LEVEL", "MAIN-GAME", "MAIN-MENU", "END"}))
      << failureText("win");
  const std::vector<std::string> seen = screens("win");
  EXPECT_TRUE(inOrder(seen, {"NAME-ENTRY", "TEAM-CHOICE", "HELP 1", "HELP 2", "TABLES", "CARD-GAME", "LEVEL-SUMMARY",
                             "CARD-GAME", "MAIN-MENU"}));
  // The first match has more levels: no match end and no tables between them.
  for (const std::string& s : seen) EXPECT_TRUE(s != "MATCH-END" && s != "NO-MOVES" && s != "LOST-LEVEL") << s;
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "TABLES"), 1);
  const std::string team = report("win", "team");
  EXPECT_TRUE(report("win", "won").rfind("level 1 match 1 team " + team + " ", 0) == 0) << report("win", "won");
  const std::string next = report("win", "next");
  EXPECT_TRUE(next.rfind("level 2 match 1 team " + team + " ", 0) == 0) << next;
  EXPECT_NE(next.find(" same 1"), std::string::npos) << next;
  // Left with Escape on the second level, which is the one saved.
  EXPECT_EQ(saved("profile.dat", "Profile::levelID"), "2");
  EXPECT_EQ(saved("profile.dat", "Profile::meczID"), "1");
  EXPECT_EQ(saved("profile.dat", "Profile::questLevel"), "1");
  EXPECT_NE(next.find(" cards " + saved("questlevel.lvl", "level::cards::i") + " "), std::string::npos) << next;
  EXPECT_EQ(out.read("win.err"), "");
}

}  // namespace
