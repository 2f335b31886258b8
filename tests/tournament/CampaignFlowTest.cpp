// The flow functions of the campaign with the card-game screen: a new world cup, the next level
// with the match end information, restarting and resuming a level, steps without a campaign,
// and a whole group phase played headless through the card game, quit mid-level and resumed
// from the saved profile after a restart.
#include <gtest/gtest.h>

#include <algorithm>

#include "CampaignTestSupport.h"
#include "platform/Input.h"

namespace {

class CampaignFlow : public CampaignTest {
 protected:
  void SetUp() override {
    CampaignTest::SetUp();
    setUpCardGame();
    Control::showHelp = [this] { ++helps; };
    Control::showMatchEndInfo = [this] { ++matchEnds; };
  }

  int helps = 0;
  int matchEnds = 0;
};

TEST_F(CampaignFlow, ANewWorldCupShowsTheHelpAndHandsTheFirstLevelToTheCardGame) {
  Control::showHelp = [this] {
    ++helps;
    // The help comes after the draw and before the first level is dealt.
    EXPECT_TRUE(profile->worldCup);
    EXPECT_EQ(profile->levelId, 0);
  };
  EXPECT_EQ(Control::START_NEW_WORLD_CUP(), "TABELE");
  EXPECT_EQ(helps, 1);
  EXPECT_EQ(matchEnds, 0);
  EXPECT_EQ(profile->levelId, 1);
  EXPECT_EQ(profile->meczID, 1);
  ASSERT_TRUE(profile->questLevel);
  EXPECT_EQ(mainGame->level, profile->questLevel);
  EXPECT_EQ(mainGame->mecz, profile->mecz);
  EXPECT_EQ(profile->canResumeQuest(), 1);
  // The same through the location the loop has for it, which no screen returns.
  EXPECT_EQ(Control::NEW_Quest(), "TABELE");
  EXPECT_EQ(Control::GAME_TYPE, "QUEST");
  EXPECT_EQ(profile->levelId, 0);
}

TEST_F(CampaignFlow, ANewWorldCupOverACampaignInProgressStartsWithNoLevelInProgress) {
  Control::START_NEW_WORLD_CUP();
  profile->questLevel->cards.pop_back();
  ASSERT_EQ(profile->save(), 1);
  // The window is closed on the help screen of the new world cup: the profile is saved there.
  bool resumable = true;
  Control::showHelp = [&] {
    EXPECT_FALSE(profile->questLevel);
    ASSERT_EQ(profile->save(), 1);
    resumable = reload(profile)->canResumeQuest() != 0;
  };
  profile->chosenTeam = getTeam(2);
  EXPECT_EQ(Control::START_NEW_WORLD_CUP(), "TABELE");
  EXPECT_FALSE(resumable) << "the old campaign's level would resume in the new one";
  EXPECT_EQ(profile->levelId, 1);
  ASSERT_TRUE(profile->questLevel);
  EXPECT_EQ(profile->questLevel->cards.size(), 6u);
}

TEST_F(CampaignFlow, ATeamIsTakenOnlyWithTheWorldCupDrawnForIt) {
  Control::START_NEW_WORLD_CUP();
  const TTeamPtr before = profile->team;
  const TWorldCupPtr cup = profile->worldCup;
  const TLevelPtr level = profile->questLevel;
  ASSERT_EQ(before->id, 1);
  // The draw for team 5 cannot be made: the campaign in progress goes on, with its own team.
  writeTeams(teamsFileText(30, [](int) { return 500; }));
  profile->chosenTeam = getTeam(5);
  EXPECT_EQ(Control::START_NEW_WORLD_CUP(), "MAIN-MENU");
  EXPECT_TRUE(sawMessageBox("A new world cup cannot start"));
  EXPECT_EQ(profile->team, before);
  EXPECT_EQ(getTeam(1), before) << "the teams the campaign was drawn from stay the ones looked up";
  EXPECT_EQ(profile->worldCup, cup);
  EXPECT_EQ(profile->questLevel, level);
  EXPECT_FALSE(profile->chosenTeam);
  ASSERT_EQ(profile->save(), 1);
  EXPECT_EQ(reload(profile)->team->id, 1);
  // With a draw that can be made, the team comes with it.
  writeTeams(teamsFileText(32, [](int i) { return 300 + 25 * i; }));
  profile->chosenTeam = getTeam(5);
  EXPECT_EQ(Control::START_NEW_WORLD_CUP(), "TABELE");
  ASSERT_TRUE(profile->team);
  EXPECT_EQ(profile->team->id, 5);
  EXPECT_EQ(profile->team, getTeam(5));
  EXPECT_NE(profile->worldCup, cup);
}

TEST_F(CampaignFlow, TheMatchEndInformationComesAfterTheLastLevelOfEachMatchOnly) {
  Control::START_NEW_WORLD_CUP();
  struct Step {
    int levelBefore;
    bool matchEnd;
    const char* next;
  } steps[] = {{1, false, "MAIN-GAME"}, {2, true, "TABELE"},   {1, false, "MAIN-GAME"},
               {2, false, "MAIN-GAME"}, {3, true, "TABELE"}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.levelBefore);
    EXPECT_EQ(profile->levelId, s.levelBefore);
    mainGame->pass = mainGame->dPass = 1.4f;
    mainGame->seqCombo = 3;
    const int before = matchEnds;
    profile->mecz->wynik1 = 1;
    Control::showMatchEndInfo = [&] {
      ++matchEnds;
      EXPECT_EQ(profile->mecz->roztrzygniety, 0);  // shown before the match is entered
    };
    EXPECT_EQ(Control::QUEST_getNextLevel(), s.next);
    EXPECT_EQ(matchEnds - before, s.matchEnd ? 1 : 0);
    EXPECT_EQ(mainGame->pass, 0);
    EXPECT_EQ(mainGame->dPass, 0);
    EXPECT_EQ(mainGame->seqCombo, 0);
    EXPECT_EQ(mainGame->level, profile->questLevel);
  }
  // Match 3 has a single level: its end follows at once, and so does the end of the group.
  const std::string end = Control::QUEST_getNextLevel();
  EXPECT_TRUE(end == "FAZA-PUCHAROWA-START" || end == "LOSE-THE-WHOLE-GAME") << end;
  EXPECT_EQ(matchEnds, 3);
}

TEST_F(CampaignFlow, RestartingALevelDealsItAgainAndResumingPlaysTheRestartedOne) {
  Control::START_NEW_WORLD_CUP();
  profile->mecz->wynik1 = 2;
  profile->mecz->punkty = 80;
  profile->CRetry = 0;
  const TLevelPtr first = profile->questLevel;
  first->cards.resize(2);
  clearSeen();
  EXPECT_EQ(Control::RESTART_Level(), "MAIN-GAME");
  EXPECT_TRUE(sawTrace("GAME_TYPE : QUEST"));
  ASSERT_TRUE(profile->questLevel);
  EXPECT_NE(profile->questLevel, first);
  EXPECT_EQ(profile->questLevel->cards.size(), 6u);
  EXPECT_EQ(mainGame->level, profile->questLevel);
  // The score, the counters and the place in the tournament stay.
  EXPECT_EQ(profile->mecz->wynik1, 2);
  EXPECT_EQ(profile->mecz->punkty, 80);
  EXPECT_EQ(profile->CRetry, 0);
  EXPECT_EQ(profile->levelId, 1);
  // Back from the main menu, the very level on the screen goes on.
  const auto erased = mainGame->erasedCards;
  EXPECT_EQ(Control::RESUME_Quest(), "MAIN-GAME");
  EXPECT_EQ(mainGame->level, profile->questLevel);
  EXPECT_EQ(mainGame->erasedCards, erased);  // not dealt again
}

TEST_F(CampaignFlow, ResumingAfterARestartHandsTheSavedLevelAndMatchToTheCardGame) {
  Control::START_NEW_WORLD_CUP();
  profile->questLevel->cards.pop_back();
  ASSERT_EQ(profile->save(), 1);
  const TProfilePtr back = reload(profile);
  play(back);
  EXPECT_EQ(Control::RESUME_Quest(), "MAIN-GAME");
  EXPECT_EQ(mainGame->level, back->questLevel);
  EXPECT_EQ(mainGame->mecz, back->mecz);
  EXPECT_EQ(mainGame->level->cards.size(), 5u);
}

TEST_F(CampaignFlow, StepsWithoutACampaignGoBackToTheMainMenu) {
  // A profile that has never started one.
  for (auto step : {Control::RESUME_Quest, Control::QUEST_getNextLevel, Control::RESTART_Level})
    EXPECT_EQ(step(), "MAIN-MENU");
  EXPECT_EQ(profile->setNextLevel(), "MAIN-MENU");
  // No profile at all.
  play(nullptr);
  for (auto step : {Control::RESUME_Quest, Control::QUEST_getNextLevel, Control::RESTART_Level,
                    Control::START_NEW_WORLD_CUP, Control::NEW_Quest})
    EXPECT_EQ(step(), "MAIN-MENU");
  EXPECT_EQ(helps, 0);
}

// The location loop with the screens that are not part of this test standing in: the main menu
// answers what the test wants, the tables screen sorts the groups and plays on, the end of the
// group phase ends the run. The card game is the real one, played by a scripted player, and the
// profile is saved after every pass as the profile manager does.
class WholeGroupPhase : public CampaignFlow {
 protected:
  // Thousands of frames of play: the logic is what is tested, not the pixels.
  pf::headless::Options headlessOptions() const override {
    pf::headless::Options o = CampaignFlow::headlessOptions();
    o.drawPixels = false;
    return o;
  }
  void SetUp() override {
    CampaignFlow::SetUp();
    // Small goal meters and no attacks: the player scores goals and the opponents none.
    writeTeams(teamsFileText(32, [](int) { return 60; }));
    // Short matches, since every level is played: one level, two levels (left and resumed in
    // the second), one level.
    writeMatch(1, 1);
    writeMatch(2, 2);
    levelManager = std::make_shared<TLevelManager>();
    levelManager->setup();
    savedRoutes = Control::routes();
    savedAfter = Control::afterLocation;
    replaceRoute("MAIN-MENU", [this] { return menuAnswers.empty() ? std::string("END") : takeMenuAnswer(); });
    replaceRoute("TABELE", [this] {
      ++tables;
      currentProfile()->worldCup->sortujGrupy();
      return std::string("MAIN-GAME");
    });
    for (const char* end : {"FAZA-PUCHAROWA-START", "LOSE-THE-WHOLE-GAME"})
      replaceRoute(end, [this, end] {
        groupEnd = end;
        return std::string("END");
      });
    Control::afterLocation = [this] {
      if (const TProfilePtr p = currentProfile()) {
        EXPECT_EQ(p->save(), 1);
      }
      savedAfter();
    };
  }
  void TearDown() override {
    Control::routes() = savedRoutes;
    Control::afterLocation = savedAfter;
    CampaignFlow::TearDown();
  }

  void writeMatch(int id, int levels) {
    std::string text = "mecz {\n\tid = " + std::to_string(id) + "\n\ti = " + std::to_string(levels) + "\n";
    for (int j = 1; j <= levels; ++j)
      text += "\tlevel" + std::to_string(j) + " {\n\t\tid = " + std::to_string(j) +
              "\n\t\turl = \"data/campaign/level.lvl\"\n\t\tdogrywka = 0\n\t}\n\n";
    ASSERT_TRUE(pf::writeTextFile(contentFolder() + "/data/campaign/m" + std::to_string(id) + ".dat", text + "}\n"));
  }
  void replaceRoute(const std::string& location, std::function<std::string()> run) {
    for (auto& route : Control::routes())
      if (route.location == location) route.run = std::move(run);
  }
  std::string takeMenuAnswer() {
    std::string answer = menuAnswers.front();
    menuAnswers.erase(menuAnswers.begin());
    return answer;
  }

  // Runs the location loop from the main menu; the locations it went through.
  std::vector<std::string> runLoop(std::function<void(PairClicker&)> eachFrame) {
    PairClicker clicker(*mainGame);
    script.everyFrame(pf::headless::frameCount() + 1, [&] {
      clicker.step();
      eachFrame(clicker);
      return true;
    });
    clearSeen();
    Control::start();
    EXPECT_TRUE(run([] { return Control::mainLoop(); }, 6000));
    std::vector<std::string> where;
    for (const std::string& line : traceLines())
      if (line.rfind("WHERE : ", 0) == 0) where.push_back(line.substr(8));
    return where;
  }

  std::vector<Control::Route> savedRoutes;
  std::function<void()> savedAfter;
  std::vector<std::string> menuAnswers;
  int tables = 0;
  std::string groupEnd;
};

TEST_F(WholeGroupPhase, IsPlayedThroughTheCardGameAndResumedFromTheSavedProfile) {
  // First run: a new world cup, played up to the middle of the second level of match 2, where
  // the player leaves for the main menu with a pair still flying off.
  menuAnswers = {"START-NEW-WORLD-CUP"};
  int pairsBefore = -1, quitAt = 0;
  size_t cardsAtQuit = 0;
  const std::vector<std::string> first = runLoop([&](PairClicker& clicker) {
    const TProfilePtr p = currentProfile();
    if (quitAt || p->meczID != 2 || p->levelId != 2 || mainGame->state != "GAME") return;
    if (pairsBefore < 0) pairsBefore = clicker.pairs;
    if (clicker.pairs == pairsBefore + 1) {
      quitAt = pf::headless::frameCount();
      cardsAtQuit = mainGame->level->cards.size();
      pf::headless::keyPress(pf::VK_ESCAPE);
    }
  });
  const std::vector<std::string> firstExpected = {"MAIN-MENU",      "START-NEW-WORLD-CUP", "TABELE",    "MAIN-GAME",
                                                  "GET-NEXT-LEVEL", "TABELE",              "MAIN-GAME", "GET-NEXT-LEVEL",
                                                  "MAIN-GAME",      "MAIN-MENU",           "END"};
  EXPECT_EQ(first, firstExpected);
  ASSERT_GT(quitAt, 0);
  EXPECT_EQ(helps, 1);
  EXPECT_EQ(matchEnds, 1);
  const TProfilePtr played = profile;
  ASSERT_GE(played->mecz->wynik1, 1);  // the first level of match 2 was scored in
  const TMeczPtr match1 = played->worldCup->grupaGracza->mecze[0];
  EXPECT_EQ(match1->roztrzygniety, 1);
  EXPECT_GT(match1->wynik1, match1->wynik2);
  // The pair on its way off the layout is not in the saved level.
  const TLevelPtr savedLevel = loadLevel(questLevelPath(*played));
  EXPECT_EQ(savedLevel->cards.size() + 2, cardsAtQuit) << "cards at the quit: " << cardsAtQuit;

  // The program starts again: fresh teams and card game, the profile read from its file.
  loadTeams();
  setUpCardGame();
  const TProfilePtr resumed = reload(played);
  play(resumed);
  EXPECT_EQ(resumed->meczID, 2);
  EXPECT_EQ(resumed->levelId, 2);
  EXPECT_EQ(resumed->mecz->wynik1, played->mecz->wynik1);
  EXPECT_EQ(resumed->mecz->punkty, played->mecz->punkty);
  EXPECT_EQ(resumed->questLevel->cards.size(), savedLevel->cards.size());

  // Second run: resume from the main menu and play to the end of the group phase.
  menuAnswers = {"RESUME-QUEST"};
  size_t cardsAtResume = 0;
  const std::vector<std::string> second = runLoop([&](PairClicker&) {
    if (!cardsAtResume && mainGame->level == resumed->questLevel) cardsAtResume = mainGame->level->cards.size();
  });
  const std::vector<std::string> secondExpected = {"MAIN-MENU", "RESUME-QUEST",   "MAIN-GAME", "GET-NEXT-LEVEL", "TABELE",
                                                   "MAIN-GAME", "GET-NEXT-LEVEL", groupEnd,    "END"};
  EXPECT_EQ(second, secondExpected);
  EXPECT_EQ(cardsAtResume, savedLevel->cards.size());
  EXPECT_EQ(matchEnds, 3);
  EXPECT_EQ(tables, 3);
  // Three wins against opponents who never score: through as group winner.
  EXPECT_EQ(groupEnd, "FAZA-PUCHAROWA-START");
  const TWorldCupPtr cup = resumed->worldCup;
  EXPECT_EQ(cup->faza, 1);
  EXPECT_EQ(resumed->team->punkty, 9.0f);
  for (const auto& group : cup->grupa)
    for (const auto& m : group->mecze) EXPECT_EQ(m->roztrzygniety, 1);
  for (int m : {0, 2, 5}) EXPECT_GT(cup->grupaGracza->mecze[m]->wynik1, 0) << m;
  EXPECT_EQ(cup->getZwyciezca1Grupy(cup->getProfileGroupI()), resumed->team);
  // The last save holds the end of the group phase.
  EXPECT_EQ(describe(*reload(resumed)), describe(*resumed));
}

}  // namespace
