// The group phase: simulated matches (which always end), the table entries, the table order and
// the qualification, and a scripted group phase of a win, a draw and a loss with the computer
// matches simulated on schedule.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "CampaignTestSupport.h"

namespace {

// Builds only what the simulation and the tables read. The figures start at zero, and the id tells
// the teams apart in the checks.
TTeamPtr team(int id, int goal, int bramkiMin = 0) {
  auto t = std::make_shared<TTeam>();
  t->id = id;
  t->goalScore = goal;
  t->bramkiMin = bramkiMin;
  return t;
}

// The match is returned by value but shares its teams with the caller, so figures entered through
// it show up in them. It is marked as a computer match.
TMecz matchOf(const TTeamPtr& a, const TTeamPtr& b) {
  TMecz m;
  m.sideA = a;
  m.sideB = b;
  m.fake = 1;
  return m;
}

// The goal constants are global and normally come from the teams file. They go back to 0 here so
// that a later test does not inherit them.
class Constants : public ::testing::Test {
 protected:
  void TearDown() override {
    maxGoalScore = 0;
    minGoalScore = 0;
  }
};

using Simulation = Constants;

TEST_F(Simulation, EveryMatchEndsWithNoMoreThanFourGoals) {
  // Equal strengths and missing constants are the cases in which a roll can keep tying, so they
  // show that the simulation stops by itself.
  struct Case {
    const char* what;
    int maxGoal, minGoal, goalA, goalB;
  } cases[] = {
      {"equal strengths", 400, 100, 800, 800},
      {"missing constants, equal strengths", 0, 0, 800, 800},
      {"missing constants, no strengths", 0, 0, 0, 0},
      {"missing constants, different strengths", 0, 0, 900, 800},
      {"strengths far apart", 400, 100, 5000, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    maxGoalScore = c.maxGoal;
    minGoalScore = c.minGoal;
    // Counts matches by their total of goals, 0 to 4. The range checks below are ASSERTs because
    // they must leave the test before a total outside the array is used as an index.
    int goals[5] = {};
    for (int seed = 1; seed <= 60; ++seed) {
      pf::seedRandom(seed);
      TMecz m = matchOf(team(1, c.goalA), team(2, c.goalB));
      simulateMatch(m);
      EXPECT_EQ(m.roztrzygniety, 1);
      ASSERT_GE(m.wynik1 + m.wynik2, 0);
      ASSERT_LE(m.wynik1 + m.wynik2, 4);
      ++goals[m.wynik1 + m.wynik2];
      // Rolls that can only tie give no goal at all.
      if (c.maxGoal == 0) {
        // Without constants chance plays no part: 800 against 800 gives no goals, while 900
        // against 800 lets only the first side score, so the total equals its own goals.
        EXPECT_EQ(m.wynik1 + m.wynik2, c.goalA == c.goalB ? 0 : m.wynik1);
      }
    }
    // Some matches end 0:0, without a chance.
    EXPECT_GT(goals[0], 0);
  }
}

TEST_F(Simulation, TheStrongerTeamWinsMostMatches) {
  maxGoalScore = 400;
  minGoalScore = 100;
  int strongWins = 0, weakWins = 0;
  for (int seed = 1; seed <= 200; ++seed) {
    pf::seedRandom(seed);
    TMecz m = matchOf(team(1, 1000, 1), team(2, 700, 1));
    simulateMatch(m);
    strongWins += m.wynik1 > m.wynik2;
    weakWins += m.wynik2 > m.wynik1;
  }
  // Both limits have to hold. For example, 80 strong and 25 weak wins pass, as 80 is over 75 and
  // 105 over 100, but 70 and 25 would not.
  EXPECT_GT(strongWins, 3 * weakWins);
  EXPECT_GT(weakWins + strongWins, 100);
}

TEST(GroupTable, ResultsEnterTheTableFigures) {
  // Wins, losses and draws are listed for side A alone. Side B is checked as its mirror, with A's
  // wins as B's losses.
  struct Case {
    int wynik1, wynik2;
    float pointsA, pointsB;
    int winsA, lossesA, drawsA;
  } cases[] = {{3, 1, 3, 0, 1, 0, 0}, {0, 2, 0, 3, 0, 1, 0}, {1, 1, 1, 1, 0, 0, 1}, {0, 0, 1, 1, 0, 0, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.wynik1) + ":" + std::to_string(c.wynik2));
    TMecz m = matchOf(team(1, 0), team(2, 0));
    // Starting from 2 goals, a 3:1 win must give 5, so a result that replaced the old figure would
    // be caught.
    m.sideA->bramki1 = 2;  // figures add up
    m.wynik1 = c.wynik1;
    m.wynik2 = c.wynik2;
    TWorldCup cup;
    cup.updateMeczData(m);
    const TTeam& a = *m.sideA;
    const TTeam& b = *m.sideB;
    EXPECT_EQ(a.bramki1, 2 + c.wynik1);
    EXPECT_EQ(a.bramki2, c.wynik2);
    EXPECT_EQ(b.bramki1, c.wynik2);
    EXPECT_EQ(b.bramki2, c.wynik1);
    EXPECT_EQ(a.mecze, 1);
    EXPECT_EQ(b.mecze, 1);
    EXPECT_EQ(a.punkty, c.pointsA);
    EXPECT_EQ(b.punkty, c.pointsB);
    EXPECT_EQ(a.zwyciestwa, c.winsA);
    EXPECT_EQ(a.porazki, c.lossesA);
    EXPECT_EQ(a.remisy, c.drawsA);
    EXPECT_EQ(b.zwyciestwa, c.lossesA);
    EXPECT_EQ(b.porazki, c.winsA);
    EXPECT_EQ(b.remisy, c.drawsA);
  }
}

// A group whose slots hold teams 1 to 4 with these points (and goals that never count).
TGrupa groupWithPoints(std::initializer_list<float> points) {
  TGrupa g;
  int i = 0;
  for (float p : points) {
    // Ids are the slot number plus one, so an expected order such as 2, 4, 1, 3 shows directly
    // which slot each team came from.
    g.team[i] = team(i + 1, 0);
    g.team[i]->punkty = p;
    g.team[i]->bramki1 = 10 - 3 * i;
    ++i;
  }
  return g;
}

std::vector<int> slotIds(const TGrupa& g) {
  std::vector<int> ids;
  for (const auto& t : g.team) ids.push_back(t->id);
  return ids;
}

TEST(GroupTable, SortsByPointsAloneAndKeepsTheOrderOfTeamsLevelOnPoints) {
  // With 3, 6, 3, 6 points the teams 2 and 4 move up and keep their order, and 1 and 3 follow in
  // theirs. A sort that is not stable could swap either pair.
  struct Case {
    std::initializer_list<float> points;
    std::vector<int> order;
  } cases[] = {
      {{3, 6, 3, 6}, {2, 4, 1, 3}},
      {{1, 1, 1, 1}, {1, 2, 3, 4}},
      {{0, 9, 4, 4}, {2, 3, 4, 1}},
      {{7, 3, 3, 3}, {1, 2, 3, 4}},
  };
  for (const auto& c : cases) {
    TGrupa g = groupWithPoints(c.points);
    g.posortuj();
    EXPECT_EQ(slotIds(g), c.order);
    // Sorting a sorted table changes nothing.
    g.posortuj();
    EXPECT_EQ(slotIds(g), c.order);
  }
  TTeam a, b;
  a.punkty = 4.0f;
  b.punkty = 4.9f;
  EXPECT_EQ(TGrupa::sortFunction(a, b), 0);  // the whole part of the difference
  EXPECT_EQ(TGrupa::sortFunction(b, a), 0);
  b.punkty = 7;
  // 7 - 4 = 3: the result is positive when the second team has more points.
  EXPECT_EQ(TGrupa::sortFunction(a, b), 3);
}

TEST(GroupTable, WinnerAndRunnerUpGoByPointsAndThenByTheirPlaceInTheTable) {
  struct Case {
    const char* what;
    std::initializer_list<float> points;
    int winner, runnerUp;
  } cases[] = {
      {"plain", {3, 9, 6, 0}, 2, 3},
      {"two level on points: the earlier first", {4, 6, 6, 1}, 2, 3},
      {"three level: the first two in table order", {5, 5, 5, 0}, 1, 2},
      {"a team without points after two matches can still come second", {7, 3, 3, 2}, 1, 2},
      {"nobody has a point", {0, 0, 0, 0}, 1, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TGrupa g = groupWithPoints(c.points);
    TWorldCup cup;
    const TTeamList through = cup.getDruzynyWyszlyZGrupy2(g);
    ASSERT_EQ(through.size(), 2u);
    EXPECT_EQ(through[0]->id, c.winner);
    EXPECT_EQ(through[1]->id, c.runnerUp);
    // The knockout draw reads them by group, the last group too.
    cup.grupa[7] = std::make_shared<TGrupa>(g);
    ASSERT_TRUE(cup.getZwyciezca1Grupy(7) && cup.getZwyciezca2Grupy(7));
    EXPECT_EQ(cup.getZwyciezca1Grupy(7)->id, c.winner);
    EXPECT_EQ(cup.getZwyciezca2Grupy(7)->id, c.runnerUp);
    EXPECT_EQ(cup.getZwyciezca1Grupy(0), nullptr);
    EXPECT_EQ(cup.getZwyciezca2Grupy(8), nullptr);
  }
}

class GroupPhase : public CampaignTest {
 protected:
  // Positions (1 to 6) of the decided matches of a group.
  static std::vector<int> decided(const TGrupa& g) {
    // Gives positions counted from 1, so the match at index 2 is reported as 3.
    std::vector<int> out;
    for (size_t m = 0; m < g.mecze.size(); ++m)
      if (g.mecze[m]->roztrzygniety) out.push_back(static_cast<int>(m) + 1);
    return out;
  }
  // Every group's decided positions must be these.
  void expectDecided(const std::vector<int>& positions) {
    // All eight groups are compared with one list, because the computer matches of the other
    // groups must keep step with the player's group.
    for (const auto& g : profile->worldCup->grupa) EXPECT_EQ(decided(*g), positions) << g->nazwa;
  }
  // Plays the current match level by level with this final score; the locations on the way.
  std::vector<std::string> playMatch(int wynik1, int wynik2) {
    std::vector<std::string> out;
    for (;;) {
      const TMeczPtr match = profile->mecz;
      // The score is written before each step, since the step that finds no level left closes the
      // match with whatever score it holds. The first number belongs to side A, which is the
      // player throughout the group phase.
      match->wynik1 = wynik1;
      match->wynik2 = wynik2;
      out.push_back(profile->setNextLevel());
      // The tables screen sorts the groups each time it opens.
      if (out.back() == "TABELE") profile->worldCup->sortujGrupy();
      // MAIN-GAME means another level of the same match, so the loop goes on. Any other location
      // ends the match and is the last entry returned.
      if (out.back() != "MAIN-GAME") return out;
      EXPECT_EQ(profile->mecz, match);
    }
  }
};

TEST_F(GroupPhase, AWinADrawAndALossLeadThroughTheTablesToTheEndOfTheGroup) {
  bool sawThrough = false, sawOut = false;
  for (int seed = 1; seed <= 30 && !(sawThrough && sawOut); ++seed) {
    SCOPED_TRACE(seed);
    pf::seedRandom(seed);
    clearSeen();
    profile->QUEST_startNew();
    const TWorldCupPtr cup = profile->worldCup;
    const TTeamPtr player = profile->team;
    ASSERT_EQ(profile->setNextLevel(), "MAIN-GAME");  // the first level of match 1
    EXPECT_EQ(profile->levelId, 1);
    ASSERT_TRUE(profile->questLevel);
    EXPECT_EQ(profile->questLevel->cards.size(), 6u);
    expectDecided({});

    // Match 1 has two levels, match 2 three, match 3 one.
    EXPECT_EQ(playMatch(2, 0), (std::vector<std::string>{"MAIN-GAME", "TABELE"}));
    EXPECT_EQ(profile->meczID, 2);
    EXPECT_EQ(profile->levelId, 1);
    EXPECT_EQ(profile->mecz, cup->grupaGracza->mecze[2]);
    EXPECT_EQ(profile->meczLM, levelManager->getMecz(2));
    expectDecided({1, 2});

    EXPECT_EQ(playMatch(1, 1), (std::vector<std::string>{"MAIN-GAME", "MAIN-GAME", "TABELE"}));
    EXPECT_EQ(profile->mecz, cup->grupaGracza->mecze[5]);
    expectDecided({1, 2, 3, 4, 5});

    const std::vector<std::string> last = playMatch(0, 3);
    ASSERT_EQ(last.size(), 1u);
    expectDecided({1, 2, 3, 4, 5, 6});
    EXPECT_EQ(cup->faza, 1);
    // Every team has played three matches, and the tables add up.
    for (const auto& g : cup->grupa) {
      int scored = 0, conceded = 0;
      for (const auto& t : g->team) {
        EXPECT_EQ(t->mecze, 3);
        EXPECT_EQ(t->zwyciestwa + t->remisy + t->porazki, 3);
        EXPECT_EQ(t->punkty, 3.0f * t->zwyciestwa + t->remisy);
        scored += t->bramki1;
        conceded += t->bramki2;
      }
      EXPECT_EQ(scored, conceded);
    }
    EXPECT_EQ(player->zwyciestwa, 1);
    EXPECT_EQ(player->remisy, 1);
    EXPECT_EQ(player->porazki, 1);
    EXPECT_EQ(player->punkty, 4.0f);
    EXPECT_EQ(player->bramki1, 3);
    EXPECT_EQ(player->bramki2, 4);
    // Qualification as the table stood when the tables screen last sorted it.
    const TTeamList through = cup->getDruzynyWyszlyZGrupy2(*cup->grupaGracza);
    const bool qualified = std::find(through.begin(), through.end(), player) != through.end();
    EXPECT_EQ(cup->graczWyszedlZgrupy(), qualified ? 1 : 0);
    if (qualified) {
      sawThrough = true;
      EXPECT_EQ(last[0], "FAZA-PUCHAROWA-START");
      EXPECT_EQ(profile->meczID, 4);
      EXPECT_TRUE(messageBoxes().empty());
    } else {
      sawOut = true;
      EXPECT_EQ(last[0], "LOSE-THE-WHOLE-GAME");
      EXPECT_TRUE(sawMessageBox("NIE WYSZEDLES Z GRUPY"));
      EXPECT_FALSE(profile->questLevel) << "the campaign is over with this step";
    }
  }
  EXPECT_TRUE(sawThrough);
  EXPECT_TRUE(sawOut);
}

TEST_F(GroupPhase, AGroupLeaderGoesThroughWhateverTheOtherGroupsDo) {
  profile->QUEST_startNew();
  profile->setNextLevel();
  playMatch(5, 0);
  playMatch(5, 0);
  // Three wins make 9 points. Each rival has lost to the player and can reach 6 at most, so the
  // simulated results cannot matter. The last match has one level, hence a single location.
  EXPECT_EQ(playMatch(5, 0), (std::vector<std::string>{"FAZA-PUCHAROWA-START"}));
  EXPECT_EQ(profile->worldCup->getZwyciezca1Grupy(profile->worldCup->getProfileGroupI()), profile->team);
  // Group indexes run from 0 to 7, and one past the end gives no team.
  EXPECT_FALSE(profile->worldCup->getZwyciezca1Grupy(8));
}

}  // namespace
