// The draw of a new world cup: every team once, the player first in its group with its three
// matches at positions 1, 3 and 6, the campaign reset, and a campaign refused when the data
// cannot fill the groups.
#include <gtest/gtest.h>

#include <set>

#include "CampaignTestSupport.h"

namespace {

using WorldCupDraw = CampaignTest;

TEST_F(WorldCupDraw, EveryTeamIsDrawnOnceAndThePlayerOpensItsGroup) {
  // Several seeds are tried because one lucky draw could hide a team drawn twice or a player put
  // in the wrong slot.
  for (int seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    pf::seedRandom(seed);
    // Values a new campaign must not keep. Without them the checks of level 0 and of the power-ups
    // at the end of the loop could pass with no reset at all.
    profile->CRetry = profile->CUndo = 0;
    profile->levelId = 4;
    profile->QUEST_startNew();
    const TWorldCupPtr& cup = profile->worldCup;
    ASSERT_TRUE(cup);
    // Every tournament starts from fresh team objects, the player's being the list's own.
    const TTeamPtr player = getTeam(1);
    EXPECT_EQ(profile->team, player);
    EXPECT_EQ(teamsList.size(), 32u);  // which keeps the player's team
    // The cup's own list is the pool the draw takes from. Eight groups of four use up all 32
    // teams, so nothing may be left in it.
    EXPECT_TRUE(cup->teams.empty());
    std::set<int> ids;
    for (int g = 0; g < 8; ++g) {
      const TGrupa& group = *cup->grupa[g];
      EXPECT_EQ(group.nazwa, std::string("Group ") + static_cast<char>('A' + g));
      for (const TTeamPtr& t : group.team) {
        ASSERT_TRUE(t);
        // The group must hold the very object of the global list, not a copy, so that table
        // figures are seen through both.
        EXPECT_EQ(getTeam(t->id), t);
        EXPECT_TRUE(ids.insert(t->id).second) << "team " << t->id << " drawn twice";
        EXPECT_EQ(t->punkty + t->mecze + t->bramki1 + t->zwyciestwa, 0);
      }
      // Four teams, each meeting the others once, make 4 x 3 / 2 = 6 matches.
      ASSERT_EQ(group.mecze.size(), 6u);
    }
    EXPECT_EQ(ids.size(), 32u);
    ASSERT_TRUE(cup->grupaGracza);
    EXPECT_EQ(cup->grupaGracza->team[0], player);
    EXPECT_EQ(cup->grupa[cup->getProfileGroupI()], cup->grupaGracza);
    // The player's matches take the first three templates with copies of their level lists.
    const TMeczList& own = cup->grupaGracza->mecze;
    // Each two rows form a round in which all four teams play. Slot 0, the player, is in rows 0, 2
    // and 5, which are positions 1, 3 and 6, and is side A each time.
    const int slots[6][2] = {{0, 1}, {2, 3}, {0, 2}, {3, 1}, {1, 2}, {0, 3}};
    int next = 1;
    for (int m = 0; m < 6; ++m) {
      EXPECT_EQ(own[m]->sideA, cup->grupaGracza->team[slots[m][0]]);
      EXPECT_EQ(own[m]->sideB, cup->grupaGracza->team[slots[m][1]]);
      const bool players = m == 0 || m == 2 || m == 5;
      EXPECT_EQ(own[m]->fake, players ? 0 : 1) << m;
      if (!players) {
        EXPECT_EQ(own[m]->id, 0);
        EXPECT_TRUE(own[m]->levels.empty());
        continue;
      }
      // The templates go to the player's matches in order: row 0 takes template 1, row 2 takes
      // template 2 and row 5 takes template 3.
      const TMeczPtr tmpl = levelManager->getMecz(next);
      EXPECT_EQ(own[m]->id, next++);
      EXPECT_EQ(own[m]->levels, tmpl->levels);
      // Equal contents at different addresses: taking a level off the campaign's match leaves the
      // template's list whole for the next campaign.
      EXPECT_NE(&own[m]->levels, &tmpl->levels);
      EXPECT_NE(own[m], tmpl);
    }
    for (const auto& group : cup->grupa) {
      if (group == cup->grupaGracza) continue;
      for (const auto& m : group->mecze) EXPECT_EQ(m->fake, 1);
    }
    EXPECT_EQ(cup->liczbaMeczyGrupowych(), 3);
    ASSERT_EQ(cup->mecze.size(), 4u);  // the knockout templates are left
    EXPECT_EQ(cup->mecze[0]->id, 4);
    // Four empty knockout rounds.
    ASSERT_EQ(cup->poziomy.size(), 4u);
    // The round sizes halve from 8, enough for the two best teams of each of the eight groups,
    // down to a single final.
    const size_t sizes[] = {8, 4, 2, 1};
    for (int r = 0; r < 4; ++r) {
      EXPECT_EQ(cup->poziomy[r]->id, r + 1);
      ASSERT_EQ(cup->poziomy[r]->mecze.size(), sizes[r]);
      EXPECT_EQ(cup->poziomy[r]->mecze[0]->id, r == 0 ? 4 : 5);
      EXPECT_EQ(cup->poziomy[r]->mecze[0]->fake, 1);
      EXPECT_FALSE(cup->poziomy[r]->mecze[0]->sideA);
    }
    EXPECT_EQ(cup->faza, 0);
    EXPECT_EQ(profile->levelId, 0);
    EXPECT_EQ(profile->meczID, 1);
    // Two of these were set to 0 above, so a sum of 4 fits one of each, as in a new profile.
    EXPECT_EQ(profile->CRetry + profile->CUndo + profile->CReshuffle + profile->CRestore, 4);
    // Two different objects stand for match 1: the template from the level manager here, and the
    // group's own match with the teams and the score below.
    EXPECT_EQ(profile->meczLM, levelManager->getMecz(1));
    EXPECT_EQ(profile->mecz, own[0]);
  }
}

TEST_F(WorldCupDraw, TheDrawFollowsTheSeed) {
  // Seeds again before each draw and lists the ids group by group and slot by slot, so two results
  // are equal only if every team landed in the same place.
  auto drawOrder = [&](int seed) {
    pf::seedRandom(seed);
    profile->QUEST_startNew();
    std::vector<int> ids;
    for (const auto& group : profile->worldCup->grupa)
      for (const auto& t : group->team) ids.push_back(t->id);
    return ids;
  };
  // The second draw with seed 5 follows a finished one, so it also shows that the earlier campaign
  // does not affect the next.
  EXPECT_EQ(drawOrder(5), drawOrder(5));
  EXPECT_NE(drawOrder(5), drawOrder(6));
}

TEST_F(WorldCupDraw, APlayerTeamBeyondTheDrawIdsLeavesOnePoolTeamOut) {
  std::vector<int> ids;
  for (int i = 1; i <= 32; ++i) ids.push_back(i);
  ids.push_back(40);
  writeTeams(teamsFileText(33, [](int i) { return 300 + 10 * i; }, 400, 100, ids));
  loadTeams();
  // Loading creates new team objects, so the player's team has to be looked up afterwards.
  profile->team = getTeam(40);
  ASSERT_TRUE(profile->team);
  profile->QUEST_startNew();
  const TWorldCupPtr& cup = profile->worldCup;
  ASSERT_TRUE(cup);
  EXPECT_EQ(cup->grupaGracza->team[0]->id, 40);
  // The player's id 40 takes one of the 32 places, which leaves 31 for the ids 1 to 32, and one of
  // those stays in the pool.
  ASSERT_EQ(cup->teams.size(), 1u);
  EXPECT_LE(cup->teams[0]->id, 32);
  EXPECT_EQ(cup->liczbaMeczyGrupowych(), 3);
}

TEST_F(WorldCupDraw, DataThatCannotFillTheGroupsRefusesTheCampaign) {
  struct Case {
    const char* what;
    int teams;
    bool withTemplates;
  } cases[] = {{"too few teams", 30, true}, {"no match templates", 32, false}};
  // The two cases fail for different reasons: 30 teams cannot fill 8 x 4 places, and with 32 teams
  // there are no templates for the player's matches.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The message of the first case would otherwise satisfy the check in the second.
    clearSeen();
    writeTeams(teamsFileText(c.teams, [](int) { return 500; }));
    if (!c.withTemplates) levelManager->mecze.clear();
    profile->team = nullptr;
    loadTeams();
    profile->team = getTeam(1);
    profile->worldCup = nullptr;
    // A campaign that starts sets this counter to 1, so 0 afterwards shows that the refusal came
    // before the reset.
    profile->CRetry = 0;
    int helps = 0;
    Control::showHelp = [&] { ++helps; };
    EXPECT_EQ(Control::START_NEW_WORLD_CUP(), "MAIN-MENU");
    EXPECT_TRUE(sawMessageBox("A new world cup cannot start"));
    EXPECT_FALSE(profile->worldCup);
    EXPECT_EQ(profile->CRetry, 0);  // the profile is left as it was
    EXPECT_EQ(helps, 0);
    // The second case empties the templates, so a new manager loads them again for whatever
    // follows.
    levelManager = std::make_shared<TLevelManager>();
    levelManager->setup();
  }
  // Without a team chosen there is nothing to draw for either.
  profile->team = nullptr;
  writeTeams(teamsFileText(32, [](int) { return 500; }));
  EXPECT_EQ(Control::NEW_Quest(), "MAIN-MENU");
  EXPECT_FALSE(profile->worldCup);
}

}  // namespace
