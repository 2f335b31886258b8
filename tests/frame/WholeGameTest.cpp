// The whole program, headless, played by a scripted player: the logo, the loading, the first
// player's name, a new world cup (team choice, help, tables), a few pairs in the card game, the
// in-game menu back to the main menu and out; then a second start on the same data folder that
// resumes the saved level; and a whole world cup from the first level to the cup, with a knockout
// match decided on penalties. The player tells which screen is up from the globals, never from
// frame numbers, and writes what it saw as "PLAYER : " trace lines for the test to read.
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
#include "game/TEnemyGoal.h"
#include "game/TMainGame.h"
#include "game/TPenaltyKick.h"
#include "game/TRemis.h"
#include "gui/TGui.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/Trace.h"
#include "screens/TEnterText.h"
#include "screens/TFazaPucharowa.h"
#include "screens/TInGameMenu.h"
#include "screens/TMainMenu.h"
#include "screens/TMatchEndInfo.h"
#include "screens/TQuestContinue.h"
#include "screens/TTabele.h"
#include "screens/TTutorialScreen.h"
#include "screens/TWinCup.h"
#include "screens/TWinScreen.h"
#include "screens/TWyborKraju.h"
#include "support/HeadlessTest.h"
#include "support/PairClicker.h"
#include "support/PenaltyTaker.h"
#include "tournament/ProfileID.h"
#include "tournament/TMecz.h"
#include "tournament/TProfile.h"
#include "tournament/TProfileManager.h"
#include "tournament/TTeam.h"
#include "tournament/TWorldCup.h"

namespace {

namespace hl = pf::headless;

constexpr const char* kName = "Ann";
// Pairs played before the player leaves the level.
constexpr int kPairs = 3;
// The cell of the team choice the player picks.
constexpr int kTeamCell = 7;
// A run still going after this many frames is stuck.
constexpr int kMaxFrames = 9000;
// The same for a whole world cup.
constexpr int kMaxCampaignFrames = 60000;

// The final score of each match of the whole world cup, the player's goals first: the group won,
// the round of 16 drawn (and so decided on penalties), the later rounds won.
struct Score {
  int player, opponent;
};
constexpr Score kCampaignScores[] = {{3, 0}, {2, 0}, {4, 1}, {1, 1}, {2, 1}, {3, 2}, {2, 0}};
constexpr int kCampaignMatches = static_cast<int>(std::size(kCampaignScores));

// The screens that the card game and the flow open through hooks, innermost last.
std::vector<std::string>& overlays() {
  static std::vector<std::string> stack;
  return stack;
}

// Wraps a screen hook so that the player knows when that screen is up.
template <class R, class... A>
void watch(std::function<R(A...)>& hook, const std::string& name) {
  if (!hook) return;
  hook = [inner = hook, name](A... a) {
    overlays().push_back(name);
    struct Pop {
      ~Pop() { overlays().pop_back(); }
    } pop;
    return inner(a...);
  };
}

// Wraps a screen hook so that what it returns is written down as "PLAYER : <what> <result>".
template <class R, class... A>
void logResult(std::function<R(A...)>& hook, const std::string& what, std::function<std::string()> more = nullptr) {
  if (!hook) return;
  hook = [inner = hook, what, more](A... a) {
    const R result = inner(a...);
    std::ostringstream line;
    line << "PLAYER : " << what << " " << result;
    if (more) line << " " << more();
    pf::trace(line.str());
    return result;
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
  // Plays a whole world cup: every level won with the developer key, each match ending at its
  // score of kCampaignScores, the shoot-out kicked; then leaves from the main menu.
  Campaign,
};

// The player, inside the child process. It acts once per frame on what is up.
class Player {
 public:
  Player(InputScript& script, Plan plan)
      : plan_(plan), maxFrames_(plan == Plan::Campaign ? kMaxCampaignFrames : kMaxFrames), script_(script) {}

  void start() {
    script_.everyFrame(1, [this] {
      tick();
      return true;
    });
  }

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
    if (where == "FAZA-PUCHAROWA-START") return "KNOCKOUT-REACHED";
    if (where == "WIN-ALL") return "CUP-WON";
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
    watch(penaltyShootOut, "SHOOT-OUT");
    logResult(penaltyShootOut, "shoot-out");
    TRemisScreens& kicks = remisScreen->screens;
    watch(kicks.playerKick, "PENALTY-KICK");
    logResult(kicks.playerKick, "kick", [this] {
      std::ostringstream aim;
      aim << "aim " << (taker_ ? taker_->aim : 0.0f);
      return aim.str();
    });
    watch(kicks.opponentKick, "OPPONENT-KICK");
    logResult(kicks.opponentKick, "opponent kick");
  }

  void tick() {
    if (hl::frameCount() > maxFrames_) {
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
    } else if (s == "LEVEL-SUMMARY" && winScreen->alpha == 1 && winScreen->ending == 0 && frames % 10 == 5) {
      clickWidget(*winScreen, "OK");
    } else if (s == "MATCH-END") {
      if (frames == 1) reportMatchEnd();
      closePanel(*matchEndInfoScreen, frames);
    } else if (s == "KNOCKOUT-REACHED") {
      closePanel(*fazaPucharowaScreen, frames);
    } else if (s == "CUP-WON") {
      closePanel(*winCupScreen, frames);
    } else if (s == "PENALTY-KICK") {
      if (frames == 1) taker_ = std::make_unique<PenaltyTaker>(*penaltyKickGame);
      taker_->step();
    } else if (s == "OPPONENT-KICK") {
      const TEnemyGoal& r = *enemyGoalPanel;
      if (r.state == "RANDOM" && r.gAlpha == 1 && frames % 10 == 5) clickWidget(r, "stop");
      if (r.state == "MOVE" && r.ps == 1 && frames % 10 == 5) clickWidget(r, "ok");
    }
  }

  // A result panel is left with its "ok" once it is all in.
  static void closePanel(const TResultPanel& panel, int frames) {
    if (panel.in == 1 && panel.per == 1 && panel.alpha == 1 && frames % 10 == 5) clickWidget(panel, "ok");
  }

  // The match that has just ended, from the player's side.
  void reportMatchEnd() const {
    const TProfilePtr profile = currentProfile();
    const TMeczPtr& m = profile->mecz;
    const bool sideA = m->sideA == profile->team;
    std::ostringstream line;
    line << "PLAYER : match " << profile->meczID << " ended " << (sideA ? m->wynik1 : m->wynik2) << ":"
         << (sideA ? m->wynik2 : m->wynik1);
    pf::trace(line.str());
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
      if (plan_ == Plan::Campaign && !reported_) {
        reported_ = true;
        pf::trace("PLAYER : resume " + std::to_string(currentProfile()->canResumeQuest()));
      }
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
    if (plan_ == Plan::Campaign) {
      if (open) winCampaignLevel(frames);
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

  // Gives the match its final score and wins the level with the developer key; a key the game
  // did not take is pressed again.
  void winCampaignLevel(int frames) {
    const TProfilePtr profile = currentProfile();
    if (mainGame->level == wonLevel_ && frames % 30 != 0) return;
    if (mainGame->level != wonLevel_) {
      wonLevel_ = mainGame->level;
      report("playing");
    }
    const int match = profile->meczID;
    if (match < 1 || match > kCampaignMatches) {
      pf::trace("PLAYER : no score for match " + std::to_string(match));
      std::_Exit(97);
    }
    const Score score = kCampaignScores[match - 1];
    TMecz& m = *profile->mecz;
    const bool sideA = m.sideA == profile->team;
    m.wynik1 = sideA ? score.player : score.opponent;
    m.wynik2 = sideA ? score.opponent : score.player;
    hl::keyPress('W');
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
  const int maxFrames_;
  InputScript& script_;
  std::unique_ptr<PairClicker> clicker_;
  std::unique_ptr<PenaltyTaker> taker_;
  std::string shown_;
  int frames_ = 0;
  int idle_ = 0;
  bool hooked_ = false;
  bool named_ = false;
  bool played_ = false;
  bool reported_ = false;
  // The level won with the developer key (the last one, in a campaign); the next one is another.
  std::shared_ptr<TLevel> wonLevel_;
};

class WholeGame : public HeadlessTest {
 protected:
  // Thousands of frames under the sanitizers: the flow is what is tested, not the pixels.
  pf::headless::Options headlessOptions() const override {
    pf::headless::Options o = HeadlessTest::headlessOptions();
    o.drawPixels = false;
    // The player tells a stuck run by its frames; a whole world cup takes more than the default.
    o.frameLimit = 0;
    return o;
  }

  // Runs the program in a child process with the player; its output goes to `<run>.out` and
  // `<run>.err`.
  int runChild(const std::string& run, Plan plan, unsigned seconds = 60) {
    std::fflush(stdout);
    std::fflush(stderr);
    pid_t pid = fork();
    if (pid == 0) {
      // A run that stops presenting frames ends here instead of hanging the test.
      alarm(seconds);
      std::freopen(out.file(run + ".out").c_str(), "w", stdout);
      std::freopen(out.file(run + ".err").c_str(), "w", stderr);
      player = std::make_unique<Player>(script, plan);
      player->start();
      std::exit(runProgram(Backend::Headless));
    }
    // The child played the script.
    script.clear();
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

// A whole world cup is some thirty levels: played at 30 frames a second, which the game's frame
// clock allows for, it takes half the frames.
class WholeWorldCup : public WholeGame {
 protected:
  pf::headless::Options headlessOptions() const override {
    pf::headless::Options o = WholeGame::headlessOptions();
    o.frameMs = 1000.0 / 30.0;
    return o;
  }
};

TEST_F(WholeWorldCup, APlayerWinsEveryMatchOneOfThemOnPenaltiesAndLiftsTheCup) {
  // The developer key wins each level at once; the player sets each match's score.
  ASSERT_TRUE(pf::writeTextFile(contentFolder() + "/cheats.txt", ""));
  std::vector<int> levels;
  for (int m = 1; m <= kCampaignMatches; ++m) {
    const TDaxFilePtr match = loadDaxFile("data/matches/mecz" + std::to_string(m) + ".dat");
    ASSERT_TRUE(match) << m;
    levels.push_back(static_cast<int>(match->getFloat("mecz::i", 0, 0)));
    ASSERT_GT(levels.back(), 0) << m;
  }
  ASSERT_EQ(runChild("cup", Plan::Campaign, 120), 0) << failureText("cup");

  // Every level of every match in turn, the tables between the matches, the knockout phase
  // announced after the group, the cup after the final.
  std::vector<std::string> where = {"MAIN-MENU", "START-NEW-WORLD-CUP", "TABELE"};
  std::vector<std::string> seenExpected = {"LOGO",       "LOADING", "MAIN-MENU", "NAME-ENTRY", "MAIN-MENU",
                                           "TEAM-CHOICE", "HELP 1",  "HELP 2",    "TABLES"};
  std::vector<std::string> played, ended;
  for (int m = 1; m <= kCampaignMatches; ++m) {
    for (int l = 1; l <= levels[static_cast<size_t>(m - 1)]; ++l) {
      where.insert(where.end(), {"MAIN-GAME", "GET-NEXT-LEVEL"});
      seenExpected.insert(seenExpected.end(), {"CARD-GAME", "LEVEL-SUMMARY"});
      played.push_back("level " + std::to_string(l) + " match " + std::to_string(m));
    }
    seenExpected.push_back("MATCH-END");
    const Score score = kCampaignScores[m - 1];
    ended.push_back(std::to_string(m) + " ended " + std::to_string(score.player) + ":" + std::to_string(score.opponent));
    // The kicks open over the shoot-out screen at once; it is seen on its own as it fades out.
    if (score.player == score.opponent)
      seenExpected.insert(seenExpected.end(), {"PENALTY-KICK", "OPPONENT-KICK", "SHOOT-OUT"});
    if (m == 3) {
      where.push_back("FAZA-PUCHAROWA-START");
      seenExpected.push_back("KNOCKOUT-REACHED");
    }
    if (m < kCampaignMatches) {
      where.push_back("TABELE");
      seenExpected.push_back("TABLES");
    }
  }
  where.insert(where.end(), {"WIN-ALL", "MAIN-MENU", "END"});
  seenExpected.insert(seenExpected.end(), {"CUP-WON", "MAIN-MENU"});
  EXPECT_EQ(lines("cup", "WHERE : "), where) << failureText("cup");

  const std::vector<std::string> seen = screens("cup");
  EXPECT_TRUE(inOrder(seen, seenExpected));
  const auto count = [&](const std::string& s) { return std::count(seen.begin(), seen.end(), s); };
  EXPECT_EQ(count("LEVEL-SUMMARY"), static_cast<long>(played.size()));
  EXPECT_EQ(count("MATCH-END"), kCampaignMatches);
  EXPECT_EQ(count("TABLES"), kCampaignMatches);
  EXPECT_EQ(count("KNOCKOUT-REACHED"), 1);
  EXPECT_EQ(count("CUP-WON"), 1);
  for (const std::string& s : seen)
    EXPECT_TRUE(s != "NO-MOVES" && s != "LOST-LEVEL" && s != "RESUME-DIALOG" && s != "EVENT-ROULETTE" &&
                s != "ATTACK-ROULETTE" && s != "IN-GAME-MENU" && s != "LOSE-THE-WHOLE-GAME" &&
                s != "FAZA-PUCHAROWA-LOSE")
        << s;

  // Each level was played once, in order, with the team picked; each match ended at its score.
  const std::string team = report("cup", "team");
  ASSERT_FALSE(team.empty()) << failureText("cup");
  std::vector<std::string> playedSeen;
  for (const std::string& l : lines("cup", "PLAYER : playing ")) {
    EXPECT_NE(l.find(" team " + team + " "), std::string::npos) << l;
    EXPECT_NE(l.find(" same 1"), std::string::npos) << l;
    playedSeen.push_back(l.substr(0, l.find(" team ")));
  }
  EXPECT_EQ(playedSeen, played);
  EXPECT_EQ(lines("cup", "PLAYER : match "), ended);

  // The one drawn match went to the real shoot-out, which the player won scoring every kick.
  EXPECT_EQ(lines("cup", "PLAYER : shoot-out "), std::vector<std::string>{"WIN"}) << failureText("cup");
  const std::vector<std::string> kicks = lines("cup", "PLAYER : kick ");
  const std::vector<std::string> saves = lines("cup", "PLAYER : opponent kick ");
  EXPECT_GE(kicks.size(), 5u);
  EXPECT_EQ(saves.size(), kicks.size()) << "the player kicks first and the opponent answers each kick";
  for (const std::string& k : kicks) EXPECT_EQ(k.rfind("1 aim ", 0), 0u) << k;
  const std::vector<std::string> tally = lines("cup", "REMIS : ");
  EXPECT_EQ(tally.size(), kicks.size() + saves.size());

  // The campaign is over: the cup was won in the final, nothing is left to resume.
  EXPECT_EQ(report("cup", "resume"), "0");
  EXPECT_EQ(saved("profile.dat", "Profile::questLevel"), "0");
  EXPECT_EQ(saved("profile.dat", "Profile::meczID"), std::to_string(kCampaignMatches));
  EXPECT_EQ(saved("profile.dat", "Profile::team"), team);
  EXPECT_EQ(saved("profile.dat", "Profile::worldCup::faza"), "1");
  EXPECT_EQ(saved("profile.dat", "Profile::worldCup::poziom"), "4");
  EXPECT_EQ(out.read("cup.err"), "");
}

}  // namespace
