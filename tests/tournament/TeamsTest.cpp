// The teams file: the shipped teams, and a small file with a repeated id, a missing flag, a names
// line past the end and a team without entries.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "TournamentTestSupport.h"
#include "tournament/TTeam.h"

namespace {

// The team list is global, so it is emptied on both sides of a test. It is cleared after the base
// set-up and before the base tear-down, in mirrored order.
class TeamsTest : public TournamentTest {
 protected:
  void SetUp() override {
    TournamentTest::SetUp();
    teamsList.clear();
  }
  void TearDown() override {
    teamsList.clear();
    TournamentTest::TearDown();
  }
  // Replaces the teams and the names together, since the teams refer to their names by line. Call
  // it before loadTeams, which reads both from the content view.
  void useFixture() {
    install("teams.dat", "data/teams.dat");
    install("names.txt", "txt/fixture-names.txt");
  }
};

TEST_F(TeamsTest, ShippedFileHoldsThirtyTwoDistinctTeamsWithFlags) {
  loadTeams();
  ASSERT_EQ(teamsList.size(), 32u);
  EXPECT_TRUE(sawTrace("TEAMS : 32"));
  EXPECT_GT(maxGoalScore, 0);
  EXPECT_GT(minGoalScore, 0);
  std::set<int> ids;
  std::set<std::string> names;
  for (const auto& team : teamsList) {
    ids.insert(team->id);
    names.insert(team->name);
    EXPECT_EQ(team->nameShort.size(), 3u) << team->name;
    // This is part of the text that stands in for a names line past the end, so finding it would
    // mean a team points outside the names file.
    EXPECT_EQ(team->name.find("BEYOND"), std::string::npos) << team->id;
    EXPECT_GE(team->goalScore, 500) << team->name;
    EXPECT_LE(team->bramkiMin, team->bramkiMax) << team->name;
    EXPECT_GE(team->bramkiMin, 0) << team->name;
    ASSERT_TRUE(team->img && team->flag) << team->name;
    // The handle is the middle in whole pixels: a width of 55 gives 27, not 27.5.
    EXPECT_EQ(team->img->handleX, static_cast<float>(team->img->width() / 2));
    EXPECT_EQ(team->flag->handleY, static_cast<float>(team->flag->height() / 2));
    EXPECT_LE(team->flag->width(), 55) << team->name;
    EXPECT_LE(team->flag->height(), 40) << team->name;
  }
  // Thirty-two different whole numbers with 1 as the lowest and 32 as the highest leave no gap, so
  // the ids are exactly 1 to 32. The draw tests rely on that range.
  EXPECT_EQ(ids.size(), 32u);
  EXPECT_EQ(*ids.begin(), 1);
  EXPECT_EQ(*ids.rbegin(), 32);
  EXPECT_EQ(names.size(), 32u);
}

TEST_F(TeamsTest, SmallFileReadsNumbersTruncatedAndLeavesOutARepeatedId) {
  useFixture();
  loadTeams();
  EXPECT_EQ(maxGoalScore, 900);
  EXPECT_EQ(minGoalScore, 150);
  ASSERT_EQ(teamsList.size(), 4u);
  EXPECT_TRUE(sawTrace("repeats id 7"));
  EXPECT_TRUE(sawTrace("TEAMS : 4"));

  const TTeamPtr first = teamsList[0];
  EXPECT_EQ(first->id, 7);
  EXPECT_EQ(first->goalScore, 1200);
  EXPECT_EQ(first->name, "Atlantis");
  EXPECT_EQ(first->nameShort, "ATL");
  EXPECT_EQ(first->bramkiMin, 1);
  EXPECT_EQ(first->bramkiMax, 3);
  EXPECT_TRUE(first->img && first->flag);
  EXPECT_EQ(first->points, 0);

  // A flag that is not there loads as nothing; nothing is reported.
  EXPECT_EQ(teamsList[1]->id, 9);
  EXPECT_FALSE(teamsList[1]->img);
  EXPECT_FALSE(teamsList[1]->flag);
  EXPECT_TRUE(messageBoxes().empty());

  EXPECT_EQ(teamsList[2]->name, "(BEYOND TEXT ARRAY LENGTH!)");
  // A team without entries: line 0 for its name, so its short name is line 1.
  EXPECT_EQ(teamsList[3]->goalScore, 0);
  EXPECT_EQ(teamsList[3]->name, "(BEYOND TEXT ARRAY LENGTH!)");
  EXPECT_EQ(teamsList[3]->nameShort, "Atlantis");
}

TEST_F(TeamsTest, GetTeamFindsTheFirstTeamOfAnIdAndNothingForAnUnknownOne) {
  useFixture();
  loadTeams();
  struct Case {
    int id;
    const char* name;
  };
  for (const Case& c : {Case{7, "Atlantis"}, Case{9, "Borduria"}, Case{11, "(BEYOND TEXT ARRAY LENGTH!)"}}) {
    ASSERT_TRUE(getTeam(c.id)) << c.id;
    EXPECT_EQ(getTeam(c.id)->name, c.name);
  }
  // 8 falls between the ids 7 and 9 of the small file, so a near match must not count. The others
  // lie below and above its ids.
  for (int id : {0, -1, 8, 33, 100000}) EXPECT_FALSE(getTeam(id)) << id;
}

TEST_F(TeamsTest, LoadingAgainGivesNewTeamsAndKeepsTheListComplete) {
  loadTeams();
  // Holding the old team keeps its memory in use during the second load. Without that a new team
  // could get the same address and the pointer comparison would prove nothing.
  const TTeamPtr old = getTeam(5);
  ASSERT_TRUE(old);
  old->punkty = 3;
  loadTeams();
  ASSERT_EQ(teamsList.size(), 32u);
  ASSERT_TRUE(getTeam(5));
  EXPECT_NE(getTeam(5), old);
  EXPECT_EQ(getTeam(5)->punkty, 0);
  for (const auto& team : teamsList) EXPECT_NE(team, old);
}

TEST_F(TeamsTest, MissingTeamsFileGivesNoTeams) {
  // The first load fills the list and the goal constants, so the empty list and the zero below
  // show that a failed load also clears what was there.
  loadTeams();
  remove("data/teams.dat");
  loadTeams();
  EXPECT_TRUE(teamsList.empty());
  EXPECT_EQ(maxGoalScore, 0);
  EXPECT_TRUE(sawTrace("Nie znaleziono pliku : data/teams.dat"));
  EXPECT_TRUE(sawTrace("TEAMS : 0"));
  EXPECT_FALSE(getTeam(1));
}

TEST_F(TeamsTest, ResetClearsOnlyTheTableFigures) {
  TTeam team;
  team.id = 4;
  team.name = "Borduria";
  team.goalScore = 900;
  team.bramkiMin = 1;
  team.bramkiMax = 2;
  // The figures fit together: 2 wins, 1 loss and 1 draw make 4 matches and 2 x 3 + 1 = 7 points.
  // All are nonzero, so each one has something to clear.
  team.zwyciestwa = 2, team.porazki = 1, team.remisy = 1, team.bramki1 = 5, team.bramki2 = 3;
  team.punkty = 7, team.mecze = 4;
  team.reset();
  EXPECT_EQ(team.zwyciestwa + team.porazki + team.remisy + team.bramki1 + team.bramki2 + team.mecze, 0);
  EXPECT_EQ(team.punkty, 0);
  EXPECT_EQ(team.id, 4);
  EXPECT_EQ(team.name, "Borduria");
  EXPECT_EQ(team.goalScore, 900);
  EXPECT_EQ(team.bramkiMax, 2);
}

}  // namespace
