// The knockout phase: round 1 filled from the groups, the player's fresh match of each round,
// the computer matches played out only once the player has won the round, the shoot-out of a
// drawn match, dropping out, the player as side B, a reload in the middle of the phase and the
// developer shortcut; and whole campaigns through the location loop with the real tables and
// result screens.
#include <gtest/gtest.h>

#include <algorithm>

#include "CampaignTestSupport.h"
#include "platform/Input.h"
#include "screens/TFazaPucharowa.h"
#include "screens/TLoseGame.h"
#include "screens/TMatchEndInfo.h"
#include "screens/TPucharowaLose.h"
#include "screens/TTabele.h"
#include "screens/TWinCup.h"
#include "support/LocationLoopRig.h"

namespace {

class Knockout : public CampaignTest {
 protected:
  void SetUp() override {
    CampaignTest::SetUp();
    savedShootOut = penaltyShootOut;
  }
  void TearDown() override {
    penaltyShootOut = savedShootOut;
    CampaignTest::TearDown();
  }

  TWorldCupPtr cup() const { return profile->worldCup; }

  // Gives the current match that score from the player's side and takes the step after its
  // last level; the tables screen sorts the groups when it opens.
  std::string finishMatch(int player, int opponent) {
    const TMeczPtr match = profile->mecz;
    EXPECT_TRUE(match);
    if (!match) return "";
    const bool sideA = match->sideA == profile->team;
    match->wynik1 = sideA ? player : opponent;
    match->wynik2 = sideA ? opponent : player;
    std::string next;
    do {
      next = profile->setNextLevel();
    } while (next == "MAIN-GAME" && profile->mecz == match);
    if (next == "TABELE") cup()->sortujGrupy();
    return next;
  }

  // A new world cup won through the group stage.
  void throughTheGroup() {
    profile->QUEST_startNew();
    ASSERT_EQ(profile->setNextLevel(), "MAIN-GAME");
    ASSERT_EQ(finishMatch(5, 0), "TABELE");
    ASSERT_EQ(finishMatch(5, 0), "TABELE");
    ASSERT_EQ(finishMatch(5, 0), "FAZA-PUCHAROWA-START");
  }

  TPoziomPtr round(int r) const { return cup()->getPoziom(r); }

  static bool plays(const TMeczPtr& m, const TTeamPtr& t) { return m && t && (m->sideA == t || m->sideB == t); }

  std::function<std::string()> savedShootOut;
};

TEST_F(Knockout, RoundOneIsFilledFromTheGroupsAndThePlayerPlaysAFreshMatchOfItsOwn) {
  throughTheGroup();
  EXPECT_EQ(cup()->faza, 1);
  EXPECT_EQ(cup()->poziom, 1);
  EXPECT_EQ(profile->meczID, 4);
  EXPECT_EQ(profile->levelId, 1);
  ASSERT_EQ(cup()->poziomy.size(), 4u);
  for (int r = 1; r <= 4; ++r) EXPECT_EQ(round(r)->mecze.size(), static_cast<size_t>(16 >> r)) << r;
  const TMeczPtr own = cup()->meczGracza;
  ASSERT_TRUE(own);
  EXPECT_EQ(profile->mecz, own);
  int players = 0;
  for (int k = 1; k <= 8; ++k) {
    SCOPED_TRACE(k);
    const TMeczPtr& m = round(1)->mecze[static_cast<size_t>(k - 1)];
    // Winner of group k against its runner-up: two teams that met in the group.
    EXPECT_EQ(m->sideA, cup()->getZwyciezca1Grupy(k - 1));
    EXPECT_EQ(m->sideB, cup()->getZwyciezca2Grupy(k - 1));
    EXPECT_EQ(m->id, 4);
    EXPECT_EQ(m->wynik1 + m->wynik2, 0);
    EXPECT_EQ(m->roztrzygniety, 0);
    if (m == own) {
      ++players;
      EXPECT_EQ(m->fake, 0);
      EXPECT_EQ(m->sideA, profile->team);  // the player won its group
      EXPECT_EQ(m->levels.size(), levelManager->getMecz(4)->levels.size());
      EXPECT_NE(m, levelManager->getMecz(4));
    } else {
      EXPECT_EQ(m->fake, 1);
    }
  }
  EXPECT_EQ(players, 1);
  // Later rounds wait for their sides.
  for (const auto& m : round(2)->mecze) EXPECT_FALSE(m->sideA || m->sideB);
  // The first level of the round's match is ready to play.
  ASSERT_TRUE(profile->questLevel);
}

TEST_F(Knockout, WinningEveryRoundLeadsThroughTheTablesToTheCup) {
  throughTheGroup();
  for (int r = 1; r <= 4; ++r) {
    SCOPED_TRACE("round " + std::to_string(r));
    const TMeczPtr own = cup()->meczGracza;
    ASSERT_TRUE(plays(own, profile->team));
    EXPECT_EQ(own->id, r + 3);
    EXPECT_EQ(own->wynik1 + own->wynik2, 0);  // a fresh match at 0:0
    std::vector<float> pointsBefore;
    for (const auto& m : round(r)->mecze) {
      EXPECT_EQ(m->wynik1 + m->wynik2, 0) << "nothing is played out before the player's match";
      pointsBefore.push_back(m->sideA->punkty + m->sideB->punkty);
    }
    const std::string next = finishMatch(2, 1);
    if (r == 4) {
      EXPECT_EQ(next, "WIN-ALL");
      EXPECT_EQ(profile->meczID, 7);
      EXPECT_FALSE(profile->questLevel) << "the campaign is over with this step";
      break;
    }
    EXPECT_EQ(next, "TABELE");
    EXPECT_EQ(profile->meczID, r + 4);
    EXPECT_EQ(cup()->poziom, r + 1);
    EXPECT_EQ(profile->levelId, 1);
    // The other matches of the round got scores of 1 to 4 goals a side, left undecided, and
    // their teams' points.
    for (size_t k = 0; k < round(r)->mecze.size(); ++k) {
      const TMeczPtr& m = round(r)->mecze[k];
      if (m == own) continue;
      EXPECT_GE(std::min(m->wynik1, m->wynik2), 1);
      EXPECT_LE(std::max(m->wynik1, m->wynik2), 4);
      EXPECT_EQ(m->roztrzygniety, 0);
      EXPECT_EQ(m->sideA->punkty + m->sideB->punkty - pointsBefore[k], m->wynik1 == m->wynik2 ? 2.0f : 3.0f);
    }
    // The next round: winners of matches 2k - 1 and 2k, a level computer match sending side B.
    for (size_t k = 0; k < round(r + 1)->mecze.size(); ++k) {
      const TMeczPtr& m = round(r + 1)->mecze[k];
      const TMeczPtr& a = round(r)->mecze[2 * k];
      const TMeczPtr& b = round(r)->mecze[2 * k + 1];
      const auto winner = [&](const TMeczPtr& x) {
        if (x == own) return profile->team;
        return x->wynik1 > x->wynik2 ? x->sideA : x->sideB;
      };
      EXPECT_EQ(m->sideA, winner(a)) << k;
      EXPECT_EQ(m->sideB, winner(b)) << k;
      EXPECT_EQ(m->fake, m == cup()->meczGracza ? 0 : 1);
      EXPECT_EQ(m->id, m == cup()->meczGracza ? r + 4 : 5);
    }
    EXPECT_EQ(profile->mecz, cup()->meczGracza);
    ASSERT_TRUE(profile->questLevel);
  }
  EXPECT_TRUE(sawTrace("SIDE A :"));
}

TEST_F(Knockout, ADrawnMatchGoesToTheShootOutAtOnceAndItsResultDecides) {
  struct Case {
    const char* what;
    int roundsWonBefore;
    const char* shootOut;  // nullptr: no shoot-out connected
    const char* next;
  } cases[] = {
      {"round of 16, shoot-out won", 0, "WIN", "TABELE"},
      {"round of 16, shoot-out lost", 0, "LOSE", "FAZA-PUCHAROWA-LOSE"},
      {"final, shoot-out won", 3, "WIN", "WIN-ALL"},
      {"no shoot-out to run", 0, nullptr, "FAZA-PUCHAROWA-LOSE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pf::seedRandom(3);
    throughTheGroup();
    for (int r = 0; r < c.roundsWonBefore; ++r) ASSERT_EQ(finishMatch(1, 0), "TABELE");
    const TMeczPtr own = profile->mecz;
    int shootOuts = 0;
    if (c.shootOut) {
      penaltyShootOut = [&] {
        ++shootOuts;
        // It runs inside the step, with the match still level.
        EXPECT_EQ(own->wynik1, own->wynik2);
        return std::string(c.shootOut);
      };
    } else {
      penaltyShootOut = nullptr;
    }
    EXPECT_EQ(finishMatch(1, 1), c.next);
    EXPECT_EQ(shootOuts, c.shootOut ? 1 : 0);
    EXPECT_EQ(own->wynik1, 1);
    EXPECT_EQ(own->wynik2, 1);
    if (std::string(c.next) == "TABELE") {
      EXPECT_TRUE(plays(cup()->meczGracza, profile->team));
      EXPECT_EQ(cup()->meczGracza->id, 5);
    }
  }
  EXPECT_TRUE(sawTrace("no penalty shoot-out"));
}

TEST_F(Knockout, ALostMatchEndsTheCampaignWithoutPlayingTheRoundOut) {
  throughTheGroup();
  const TLevelPtr level = profile->questLevel;
  EXPECT_EQ(finishMatch(0, 1), "FAZA-PUCHAROWA-LOSE");
  for (const auto& m : round(1)->mecze) {
    if (m != cup()->meczGracza) {
      EXPECT_EQ(m->wynik1 + m->wynik2, 0);
    }
  }
  for (const auto& m : round(2)->mecze) EXPECT_FALSE(m->sideA);
  // No level is dealt, and the finished one is no longer in progress: the profile saved after
  // this step offers nothing to resume, even if the result screen never opens.
  EXPECT_TRUE(level);
  EXPECT_FALSE(profile->questLevel);
  EXPECT_EQ(profile->canResumeQuest(), 0);
}

TEST_F(Knockout, ARunnerUpPlaysAsSideBAndItsOwnGoalsCount) {
  struct Case {
    int sideAGoals, sideBGoals;
    const char* shootOut;
    const char* next;
  } cases[] = {{0, 2, nullptr, "TABELE"}, {2, 0, nullptr, "FAZA-PUCHAROWA-LOSE"}, {1, 1, "WIN", "TABELE"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.sideAGoals) + ":" + std::to_string(c.sideBGoals));
    throughTheGroup();
    // Another team of the group ends with more points: the player is runner-up.
    const TGrupaPtr group = cup()->grupaGracza;
    const TTeamPtr other = group->team[0] == profile->team ? group->team[1] : group->team[0];
    other->punkty = profile->team->punkty + 3;
    cup()->sortujGrupy();
    cup()->faza = 1;
    cup()->createFazaPucharowa(*profile);
    const TMeczPtr own = profile->mecz;
    ASSERT_EQ(own, cup()->meczGracza);
    EXPECT_EQ(own->sideA, other);
    EXPECT_EQ(own->sideB, profile->team);
    penaltyShootOut = [&] { return std::string(c.shootOut ? c.shootOut : "LOSE"); };
    own->wynik1 = c.sideAGoals;
    own->wynik2 = c.sideBGoals;
    EXPECT_EQ(profile->setNextLevel(), c.next);
    if (std::string(c.next) == "TABELE") {
      EXPECT_TRUE(plays(cup()->meczGracza, profile->team));
      EXPECT_EQ(cup()->getZwyciezcaPoziomu(1, static_cast<int>(
                    std::find(round(1)->mecze.begin(), round(1)->mecze.end(), own) - round(1)->mecze.begin()) + 1),
                profile->team);
    }
  }
}

TEST_F(Knockout, WinnersOfARoundAreReadFromItsScores) {
  throughTheGroup();
  // Scores by hand for round 1: a side A win, a side B win, level matches.
  const TMeczList& first = round(1)->mecze;
  const TMeczPtr own = cup()->meczGracza;
  const size_t ownAt = static_cast<size_t>(std::find(first.begin(), first.end(), own) - first.begin());
  for (size_t k = 0; k < first.size(); ++k) {
    first[k]->wynik1 = k % 3 == 0 ? 3 : 2;
    first[k]->wynik2 = k % 3 == 1 ? 3 : 2;
  }
  own->wynik1 = own->wynik2 = 0;
  for (size_t k = 0; k < first.size(); ++k) {
    SCOPED_TRACE(k);
    const TTeamPtr expected = k == ownAt ? profile->team
                              : k % 3 == 0 ? first[k]->sideA
                                           : first[k]->sideB;
    EXPECT_EQ(cup()->getZwyciezcaPoziomu(1, static_cast<int>(k) + 1), expected);
  }
  EXPECT_FALSE(cup()->getZwyciezcaPoziomu(1, 9));
  EXPECT_FALSE(cup()->getZwyciezcaPoziomu(5, 1));
  EXPECT_EQ(cup()->getMeczFromPoziom(1, 0), first[0]);
  EXPECT_FALSE(cup()->getMeczFromPoziom(1, 8));
  cup()->poziom = 2;
  cup()->updateMeczeFazyPucharowej();
  for (size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(round(2)->mecze[k]->sideA, cup()->getZwyciezcaPoziomu(1, static_cast<int>(2 * k + 1)));
    EXPECT_EQ(round(2)->mecze[k]->sideB, cup()->getZwyciezcaPoziomu(1, static_cast<int>(2 * k + 2)));
  }
  EXPECT_EQ(profile->mecz, cup()->meczGracza);
  EXPECT_NE(cup()->meczGracza, own);
}

TEST_F(Knockout, AProfileSavedInTheMiddleOfThePhaseReadsBackAndPlaysOn) {
  throughTheGroup();
  ASSERT_EQ(finishMatch(3, 1), "TABELE");
  ASSERT_EQ(profile->save(), 1);
  const TProfilePtr back = reload(profile);
  play(back);
  profile = back;
  ASSERT_TRUE(cup());
  EXPECT_EQ(cup()->faza, 1);
  EXPECT_EQ(cup()->poziom, 2);
  for (int r = 1; r <= 4; ++r) EXPECT_EQ(round(r)->mecze.size(), static_cast<size_t>(16 >> r)) << r;
  // Its match is found again; the bracket does not know it until the next round is filled.
  ASSERT_TRUE(plays(profile->mecz, profile->team));
  EXPECT_EQ(profile->mecz->id, 5);
  EXPECT_FALSE(cup()->meczGracza);
  // Matches of rounds not reached read back as the computer matches they were built as.
  for (const auto& m : round(3)->mecze) {
    EXPECT_EQ(m->fake, 1);
    EXPECT_FALSE(m->sideA);
  }
  profile->levelId = 1;
  EXPECT_EQ(finishMatch(2, 0), "TABELE");
  EXPECT_EQ(cup()->poziom, 3);
  for (const auto& m : round(2)->mecze) {
    if (m->fake == 1) {
      EXPECT_GE(m->wynik1, 1) << "the other quarter-finals were played out";
    }
  }
  EXPECT_TRUE(plays(cup()->meczGracza, profile->team));
  EXPECT_EQ(cup()->meczGracza->id, 6);
}

TEST_F(Knockout, TheDeveloperShortcutFillsTheWholeBracketWithFourTwoWins) {
  profile->QUEST_startNew();
  profile->setNextLevel();
  cup()->goToPucharowa();
  EXPECT_EQ(cup()->faza, 1);
  EXPECT_EQ(cup()->poziom, 4);
  for (const auto& g : cup()->grupa)
    for (const auto& m : g->mecze) {
      EXPECT_EQ(m->wynik1, 4);
      EXPECT_EQ(m->wynik2, 2);
      EXPECT_EQ(m->roztrzygniety, 1);
    }
  for (int r = 1; r <= 4; ++r)
    for (const auto& m : round(r)->mecze) EXPECT_TRUE(m->sideA && m->sideB) << r;
  EXPECT_TRUE(plays(round(4)->mecze[0], profile->team));
}

TEST_F(Knockout, AStepWithoutAKnockoutMatchGoesBackToTheMainMenu) {
  // Out in the group: the phase is 1 with empty rounds.
  profile->QUEST_startNew();
  profile->setNextLevel();
  cup()->faza = 1;
  profile->meczID = 4;
  EXPECT_EQ(cup()->nextMeczFazaPucharowa(*profile), "MAIN-MENU");
  EXPECT_EQ(profile->setNextLevel(), "MAIN-MENU");
}

// Whole campaigns through the location loop: the tables screen, the match end information and
// the result screens are the real ones, left with Esc by a player who presses it every few
// frames; the card game stands in by giving each level of a match the score the case asks for,
// and the shoot-out answers from the case. The profile is saved after every pass.
class WholeCampaign : public CampaignTest {
 protected:
  pf::headless::Options headlessOptions() const override {
    pf::headless::Options o = CampaignTest::headlessOptions();
    o.drawPixels = false;
    return o;
  }
  void SetUp() override {
    CampaignTest::SetUp();
    mouse = std::make_shared<TMouse>();
    for (TEkran* screen : std::initializer_list<TEkran*>{&tables, &knockoutReached, &outInGroup, &knockedOut, &cupWon,
                                                        &matchEnd})
      screen->setup();
    savedShootOut = penaltyShootOut;
    loop = std::make_unique<LocationLoopRig>();
    loop->replace("MAIN-MENU", [this] { return std::string(menuAnswers-- > 0 ? "START-NEW-WORLD-CUP" : "END"); });
    loop->replace("MAIN-GAME", [this] { return playLevel(); });
    loop->replace("TABELE", [this] { return tables.mainLoop(); });
    loop->replace("FAZA-PUCHAROWA-START", [this] { return knockoutReached.mainLoop(); });
    loop->replace("LOSE-THE-WHOLE-GAME", [this] { return outInGroup.mainLoop(); });
    loop->replace("FAZA-PUCHAROWA-LOSE", [this] { return knockedOut.mainLoop(); });
    loop->replace("WIN-ALL", [this] { return cupWon.mainLoop(); });
    loop->saveProfileAfterEachPass();
    Control::showHelp = nullptr;
    Control::showMatchEndInfo = [this] {
      ++matchEnds;
      matchEnd.mainLoop();
    };
    penaltyShootOut = [this] {
      EXPECT_FALSE(shootOuts.empty()) << "a shoot-out the case did not expect";
      if (shootOuts.empty()) return std::string("LOSE");
      const std::string result = shootOuts.front();
      shootOuts.erase(shootOuts.begin());
      return result;
    };
  }
  void TearDown() override {
    loop.reset();
    penaltyShootOut = savedShootOut;
    CampaignTest::TearDown();
  }

  // The card game: a level of the current match is played and won, the match standing at the
  // score the case gives it from the player's side.
  std::string playLevel() {
    const TProfilePtr p = currentProfile();
    EXPECT_TRUE(p->questLevel) << "the card game got no level";
    EXPECT_TRUE(p->mecz);
    if (!p->mecz) return "MAIN-MENU";
    if (p->mecz != lastMatch) {
      // Every match starts at 0:0, also those of a later tournament in the same run.
      EXPECT_EQ(p->mecz->wynik1 + p->mecz->wynik2, 0) << "match " << matchesPlayed + 1;
      lastMatch = p->mecz;
      ++matchesPlayed;
    }
    const auto index = static_cast<size_t>(matchesPlayed - 1);
    EXPECT_LT(index, scores.size()) << "more matches than the case plays";
    const auto [player, opponent] = index < scores.size() ? scores[index] : std::pair<int, int>(1, 0);
    const bool sideA = p->mecz->sideA == p->team;
    p->mecz->wynik1 = sideA ? player : opponent;
    p->mecz->wynik2 = sideA ? opponent : player;
    return "GET-NEXT-LEVEL";
  }

  // Runs the loop from the main menu; the locations it went through, those of the card game and
  // of the next-level step left out.
  std::vector<std::string> runCampaign() {
    int frame = pf::headless::frameCount() + 1;
    script.everyFrame(frame, [&] {
      if (frame++ % 4 == 0) pf::headless::keyPress(pf::VK_ESCAPE);
      return true;
    });
    clearSeen();
    Control::start();
    EXPECT_TRUE(run([] { return Control::mainLoop(); }, 6000));
    return LocationLoopRig::visited(traceLines(), {"MAIN-GAME", "GET-NEXT-LEVEL"});
  }

  TTabele tables;
  TFazaPucharowa knockoutReached;
  TLoseGame outInGroup;
  TPucharowaLose knockedOut;
  TWinCup cupWon;
  TMatchEndInfo matchEnd;
  int menuAnswers = 1;
  std::vector<std::pair<int, int>> scores;
  std::vector<std::string> shootOuts;
  TMeczPtr lastMatch;
  int matchesPlayed = 0;
  int matchEnds = 0;
  std::unique_ptr<LocationLoopRig> loop;
  std::function<std::string()> savedShootOut;
};

TEST_F(WholeCampaign, RunsFromTheDrawThroughEveryRoundToTheCupOrToTheEndOfTheRun) {
  const std::vector<std::string> groupWon = {"MAIN-MENU", "START-NEW-WORLD-CUP", "TABELE", "TABELE", "TABELE",
                                             "FAZA-PUCHAROWA-START", "TABELE"};
  const auto then = [&](std::vector<std::string> tail) {
    std::vector<std::string> all = groupWon;
    all.insert(all.end(), tail.begin(), tail.end());
    return all;
  };
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> scores;  // the player's matches, the player's goals first
    std::vector<std::string> shootOuts;
    std::vector<std::string> where;
    int roundReached;  // 0 out in the group
  } cases[] = {
      {"every match won",
       {{3, 0}, {2, 0}, {4, 1}, {2, 1}, {3, 2}, {1, 0}, {2, 0}},
       {},
       then({"TABELE", "TABELE", "TABELE", "WIN-ALL", "MAIN-MENU", "END"}),
       4},
      {"out in the group",
       {{0, 1}, {0, 2}, {0, 1}},
       {},
       {"MAIN-MENU", "START-NEW-WORLD-CUP", "TABELE", "TABELE", "TABELE", "LOSE-THE-WHOLE-GAME", "TABELE",
        "MAIN-MENU", "END"},
       0},
      {"quarter-final won on penalties, semi-final lost",
       {{3, 0}, {2, 0}, {4, 1}, {2, 1}, {1, 1}, {0, 2}},
       {"WIN"},
       then({"TABELE", "TABELE", "FAZA-PUCHAROWA-LOSE", "TABELE", "MAIN-MENU", "END"}),
       3},
      {"final lost on penalties",
       {{3, 0}, {2, 0}, {4, 1}, {2, 1}, {3, 2}, {1, 0}, {2, 2}},
       {"LOSE"},
       then({"TABELE", "TABELE", "TABELE", "FAZA-PUCHAROWA-LOSE", "TABELE", "MAIN-MENU", "END"}),
       4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pf::seedRandom(21);
    profile = newProfile("Ann " + std::to_string(&c - cases));
    play(profile);
    scores = c.scores;
    shootOuts = c.shootOuts;
    menuAnswers = 1;
    lastMatch = nullptr;
    matchesPlayed = matchEnds = 0;
    EXPECT_EQ(runCampaign(), c.where);
    EXPECT_EQ(matchesPlayed, static_cast<int>(c.scores.size()));
    EXPECT_EQ(matchEnds, matchesPlayed) << "one match end information per match";
    EXPECT_TRUE(shootOuts.empty()) << "a shoot-out the case expected was not run";
    const TWorldCupPtr cup = profile->worldCup;
    ASSERT_TRUE(cup);
    // The end of the group phase opens phase 1 also for a team that drops out, with no round.
    EXPECT_EQ(cup->faza, 1);
    EXPECT_EQ(cup->poziom, c.roundReached);
    EXPECT_EQ(profile->meczID, std::max(c.roundReached + 3, 4));
    // The campaign is over: nothing is left to resume, and the last save says so.
    EXPECT_EQ(profile->canResumeQuest(), 0);
    EXPECT_EQ(reload(profile)->canResumeQuest(), 0);
    // Out in the group, the reloaded profile has no current match (there is no knockout match
    // to find); everything else reads back as it was.
    if (c.roundReached > 0) {
      EXPECT_EQ(describe(*reload(profile)), describe(*profile));
    }
    // Dropping out of the group is told in a message box before its result screen.
    EXPECT_EQ(static_cast<bool>(sawMessageBox("NIE WYSZEDLES Z GRUPY")), c.roundReached == 0);
  }
}

}  // namespace
