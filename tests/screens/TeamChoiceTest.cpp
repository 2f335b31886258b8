// The national-team choice runs headless over 40 teams: pages of 32 and 8, the edges of the
// cells the mouse picks from, "exit" only after a pick, the pick kept across pages, page turns
// only while nothing fades, Escape leaving the choice (not the program), and a second campaign
// finding every team in the grid again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MenuTestSupport.h"
#include "platform/Input.h"
#include "tournament/TLevelManager.h"
#include "tournament/TWorldCup.h"

namespace {

using namespace menu_test;

class TeamChoice : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    // The menu behind is drawn by the choice but tells these tests nothing.
    mainMenuScreen = nullptr;
    smallPictures({"gfx/gui/wyborKraju/back.png"});
    savedTeams = teamsList;
    teamsList.clear();
    pf::ImagePtr flag = pf::createImage(36, 24);
    pf::midHandle(flag);
    for (int id = 1; id <= 40; ++id) {
      auto team = std::make_shared<TTeam>();
      team->id = id;
      team->name = "Team " + std::to_string(id);
      team->flag = flag;
      teamsList.push_back(team);
    }
    wyborKrajuScreen = std::make_shared<TWyborKraju>();
    wyborKrajuScreen->setup();
    ASSERT_TRUE(messageBoxes().empty()) << messageBoxes().front();
  }
  void TearDown() override {
    teamsList = savedTeams;
    MenuTest::TearDown();
  }

  TWyborKraju& choice() { return *wyborKrajuScreen; }
  TButtonPtr button(const std::string& id) { return widget(choice().Gui, id); }
  void clickButton(int frame, const std::string& id) {
    auto b = button(id);
    script.at(frame).click(centreX(b), centreY(b));
  }
  void clickCell(int frame, int i) {
    script.at(frame).click(static_cast<float>(TWyborKraju::cellX(i)), static_cast<float>(TWyborKraju::cellY(i)));
  }
  std::optional<TTeamPtr> runChoice() {
    return run([this] { return choice().mainLoop(); });
  }
  static std::vector<int> ids(const TTeamList& teams) {
    std::vector<int> out;
    for (const auto& t : teams) out.push_back(t->id);
    return out;
  }

  TTeamList savedTeams;
  // Frames after which the 20-frame fade-in is surely over.
  static constexpr int kIn = 24;
};

TEST_F(TeamChoice, FortyTeamsMakePagesOf32And8AndNextComesBackToTheFirst) {
  const int s = frameNow();
  std::vector<int> page1, page2, page3;
  script.at(s + kIn).call([&] { page1 = ids(choice().listaDruzyn); });
  clickButton(s + kIn, "next");
  script.at(s + kIn + 30).call([&] { page2 = ids(choice().listaDruzyn); });
  clickButton(s + kIn + 30, "next");
  script.at(s + kIn + 60).call([&] { page3 = ids(choice().listaDruzyn); });
  script.at(s + kIn + 60).key(pf::VK_ESCAPE);
  ASSERT_TRUE(runChoice());
  ASSERT_EQ(page1.size(), 32u);
  EXPECT_EQ(page1.front(), 1);
  EXPECT_EQ(page1.back(), 32);
  ASSERT_EQ(page2.size(), 8u);
  EXPECT_EQ(page2.front(), 33);
  EXPECT_EQ(page2.back(), 40);
  EXPECT_EQ(page3, page1);
  EXPECT_EQ(choice().startI, 0);
}

TEST_F(TeamChoice, TheMousePicksACellWithin27PixelsOfItsCentre) {
  struct Case {
    int x, y;
    int want;  // id of the team under the mouse, 0 for none
  };
  // Cell i is centred at (380 + 55 c, 280 + 40 r) and reaches 27 left, 28 right, 20 up and down.
  const Case cases[] = {
      {380, 280, 1},  {353, 280, 1},  {352, 280, 0},  {380, 260, 1},  {380, 259, 0},
      {407, 280, 1},  {408, 280, 2},  {683, 280, 6},  {684, 280, 0},  {380, 300, 7},
      {380, 299, 1},  {435, 480, 32}, {435, 500, 32}, {435, 501, 0},  {490, 480, 0},
  };
  const int s = frameNow();
  std::vector<int> seen;
  int f = s + kIn;
  for (const Case& c : cases) {
    script.at(f).move(static_cast<float>(c.x), static_cast<float>(c.y));
    // The team under the mouse follows it one frame later; a call sees the frame before.
    script.at(f + 3).call([&] { seen.push_back(choice().overT ? choice().overT->id : 0); });
    f += 3;
  }
  script.at(f + 1).key(pf::VK_ESCAPE);
  ASSERT_TRUE(runChoice());
  ASSERT_EQ(seen.size(), std::size(cases));
  for (size_t i = 0; i < seen.size(); ++i)
    EXPECT_EQ(seen[i], cases[i].want) << "at " << cases[i].x << ", " << cases[i].y;
}

TEST_F(TeamChoice, ExitWorksOnlyAfterAPickWhichStaysAcrossPages) {
  const int s = frameNow();
  int exitActiveBefore = -1, exitVisibleBefore = -1;
  script.at(s + kIn).call([&] {
    exitActiveBefore = button("exit")->_a;
    exitVisibleBefore = button("exit")->_v;
  });
  clickButton(s + kIn, "exit");  // nothing picked yet: nothing happens
  clickCell(s + kIn + 5, 4);     // team 5
  clickButton(s + kIn + 10, "next");
  int pickedOnPage2 = 0, exitActiveOnPage2 = -1;
  script.at(s + kIn + 40).call([&] {
    pickedOnPage2 = choice().pickedTeam ? choice().pickedTeam->id : 0;
    exitActiveOnPage2 = button("exit")->_a;
  });
  clickButton(s + kIn + 40, "exit");
  auto picked = runChoice();
  ASSERT_TRUE(picked);
  EXPECT_EQ(exitVisibleBefore, 1);
  EXPECT_EQ(exitActiveBefore, 0);
  EXPECT_EQ(pickedOnPage2, 5);
  EXPECT_EQ(exitActiveOnPage2, 1);
  ASSERT_TRUE(*picked);
  EXPECT_EQ((*picked)->id, 5);
  EXPECT_EQ(choice().startI, 32) << "the pick is on the other page";
  EXPECT_GE(pf::headless::frameCount() - (s + kIn + 40), 19) << "the choice fades out before it returns";
  // The picked team stays in the list every lookup uses.
  EXPECT_EQ(teamsList.size(), 40u);
  EXPECT_EQ(getTeam(5), *picked);
}

TEST_F(TeamChoice, NextWaitsWhileAPageOrTheScreenIsFading) {
  const int s = frameNow();
  clickButton(s + 5, "next");  // still fading in
  int afterEarly = -1, afterTwo = -1;
  script.at(s + kIn).call([&] { afterEarly = choice().startI; });
  clickButton(s + kIn, "next");
  clickButton(s + kIn + 5, "next");  // the page change still fades
  script.at(s + kIn + 30).call([&] { afterTwo = choice().startI; });
  script.at(s + kIn + 30).key(pf::VK_ESCAPE);
  ASSERT_TRUE(runChoice());
  EXPECT_EQ(afterEarly, 0);
  EXPECT_EQ(afterTwo, 32) << "only the first of two quick clicks turns the page";
}

TEST_F(TeamChoice, EscapeLeavesTheChoiceWithoutATeamAndTheProgramGoesOn) {
  const int s = frameNow();
  clickCell(s + kIn, 0);
  script.at(s + kIn + 5).key(pf::VK_ESCAPE);
  std::optional<TTeamPtr> left;
  EXPECT_NO_THROW(left = runChoice());
  ASSERT_TRUE(left);
  EXPECT_EQ(*left, nullptr) << "a pick made before Escape is not taken";
  EXPECT_GE(pf::headless::frameCount() - (s + kIn + 5), 19) << "it fades out";
  EXPECT_EQ(teamsList.size(), 40u);
}

TEST_F(TeamChoice, OnePageOfTeamsHasNoPageToTurnTo) {
  teamsList.resize(32);
  const int s = frameNow();
  int nextShown = -1;
  script.at(s + kIn).call([&] { nextShown = button("next")->_v; });
  script.at(s + kIn).key(pf::VK_ESCAPE);
  ASSERT_TRUE(runChoice());
  EXPECT_EQ(nextShown, 0);
}

// The shipped teams and match templates: a campaign started with the picked team leaves the
// grid of the next choice complete.
TEST_F(TeamChoice, ASecondCampaignShowsEveryTeamAgain) {
  loadTeams();
  ASSERT_EQ(teamsList.size(), 32u);
  levelManager = std::make_shared<TLevelManager>();
  levelManager->setup();
  auto player = std::make_shared<TProfile>();
  int firstPick = 0;
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    const int s = frameNow();
    std::vector<int> grid;
    script.at(s + kIn).call([&] { grid = ids(choice().listaDruzyn); });
    clickCell(s + kIn, round == 1 ? 9 : 3);
    clickButton(s + kIn + 3, "exit");
    auto picked = runChoice();
    ASSERT_TRUE(picked && *picked);
    ASSERT_EQ(grid.size(), 32u) << "every team is offered";
    if (round == 1) firstPick = (*picked)->id;
    else EXPECT_NE(std::find(grid.begin(), grid.end(), firstPick), grid.end()) << "the team of the last campaign too";
    player->team = *picked;
    player->QUEST_startNew();
    ASSERT_TRUE(player->worldCup);
    EXPECT_EQ(player->team->id, (*picked)->id);
    script.clear();
  }
  levelManager = nullptr;
}

}  // namespace
