// The match end information tells the match from the player's side, wherever the player's team
// plays, and only a lost match starts the lost-match music; the match-start screen shows nothing.
#include <string>
#include <vector>

#include "TournamentScreenTestSupport.h"
#include "platform/Headless.h"
#include "platform/Input.h"
#include "screens/TMatchEndInfo.h"
#include "screens/TMatchStartInfo.h"

namespace {

using tournament_screens::TournamentScreenTest;

// Plays invented matches through the end-of-match screen and compares what it draws and plays with
// the shipped text file. Each case builds a match, makes the profile's team the same object as one
// of its sides, then scripts a draw and an Escape before starting the main loop, which blocks
// until the script ends it. Texts, wrapped lines and music are read from the recorders inherited
// from the base fixture, so they must be emptied between cases.
class MatchInfoScreen : public TournamentScreenTest {
 protected:
  void SetUp() override {
    TournamentScreenTest::SetUp();
    info.setup();
    ASSERT_TRUE(messageBoxes().empty());
  }
  TMatchEndInfo info;
};

TEST_F(MatchInfoScreen, ShowsTheTextsOfTheOutcomeForThePlayerOnEitherSide) {
  const TTxtFilePtr file = loadTxtFile("txt/matchEndInfo.txt");
  struct Case {
    int goalsA, goalsB;
    bool playerIsA;
    int title, body;
    bool lost;
  } cases[] = {
      {2, 1, true, 1, 4, false}, {1, 1, true, 3, 6, false}, {0, 1, true, 2, 5, true},
      {1, 2, false, 1, 4, false}, {1, 1, false, 3, 6, false}, {1, 0, false, 2, 5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.goalsA) + ":" + std::to_string(c.goalsB) + (c.playerIsA ? " as side A" : " as side B"));
    auto match = std::make_shared<TMecz>();
    match->sideA = std::make_shared<TTeam>();
    match->sideB = std::make_shared<TTeam>();
    match->wynik1 = c.goalsA;
    match->wynik2 = c.goalsB;
    profile->team = c.playerIsA ? match->sideA : match->sideB;
    profile->mecz = match;
    snd->music.clear();
    std::vector<std::string> titles, body;
    script.at(frameNow() + 2).call([&] {
      clearDrawn();
      info.draw();
      for (const auto& d : drawn)
        if (!d.image) titles.push_back(d.text);
      for (const auto& w : wrapped) body.push_back(w.text);
    });
    script.at(frameNow() + 2).key(pf::VK_ESCAPE);
    const auto result = run([&] { return info.mainLoop(); }, 400);
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, "TABELE");
    EXPECT_EQ(titles, std::vector<std::string>{getTxtLine(file, c.title)});
    std::string joined;
    // Wrapped lines are joined with single spaces, so the check does not depend on where the text
    // was broken.
    for (const auto& line : body) joined += (joined.empty() ? "" : " ") + line;
    EXPECT_EQ(joined, getTxtLine(file, c.body));
    EXPECT_EQ(snd->count("match-lost"), c.lost ? 1 : 0);
    // The total is checked as well, so a different track started by mistake also fails.
    EXPECT_EQ(snd->music.size(), c.lost ? 1u : 0u);
  }
}

TEST_F(MatchInfoScreen, TheMatchStartScreenReturnsAtOnceWithoutAFrame) {
  TMatchStartInfo start;
  const int before = pf::headless::frameCount();
  EXPECT_EQ(start.mainLoop(), 0);
  EXPECT_EQ(pf::headless::frameCount(), before);
}

}  // namespace
