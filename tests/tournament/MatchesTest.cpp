// Match templates: the shipped index and match files, a small index with a missing match file,
// levels numbered out of order, keys in capitals, and the score seen from the player's side.
#include <gtest/gtest.h>

#include <string>

#include "TournamentTestSupport.h"
#include "game/TCardData.h"
#include "game/TLevel.h"
#include "tournament/TLevelManager.h"
#include "tournament/TMecz.h"

namespace {

// Reads match templates and looks up their levels, then checks the score a match reports for the
// player. Some tests use the shipped index; others first call useFixture(), which puts a small
// index and two match files in place, and read through TLevelManager::setup() or loadMatch(). The
// rest build a TMecz by hand. A failed lookup shows as an empty pointer, so callers must test the
// result. The score tests also lean on shared state: wynikGracza() and wynikWroga() depend on the
// profile that play() made current.
class MatchesTest : public TournamentTest {
 protected:
  // Must run before setup() or loadMatch(), which read these paths. The small index also names a
  // third match file that is deliberately not installed here.
  void useFixture() {
    install("mecze.dat", "data/mecze.dat");
    install("match-a.dat", "data/fixture-match-a.dat");
    install("match-b.dat", "data/fixture-match-b.dat");
  }
};

TEST_F(MatchesTest, ShippedTemplatesAreTheSevenMatchesInIdOrder) {
  TLevelManager manager;
  manager.setup();
  ASSERT_EQ(manager.mecze.size(), 7u);
  EXPECT_TRUE(manager.zestawy.empty());
  for (int k = 0; k < 7; ++k) {
    const TMeczPtr& match = manager.mecze[k];
    EXPECT_EQ(match->id, k + 1);
    EXPECT_EQ(manager.getMecz(k + 1), match);
    EXPECT_FALSE(match->sideA || match->sideB);
    // The match clock knows six levels; a level counter runs from 1 to the number of levels.
    ASSERT_GE(match->levels.size(), 3u) << match->id;
    ASSERT_LE(match->levels.size(), 6u) << match->id;
    for (size_t j = 0; j < match->levels.size(); ++j) {
      // Ids count from 1 while the list counts from 0, so the entry at place 0 has id 1 and
      // getLevel(1) returns that same object.
      EXPECT_EQ(match->levels[j]->id, static_cast<int>(j) + 1);
      EXPECT_EQ(match->getLevel(static_cast<int>(j) + 1), match->levels[j]);
      EXPECT_EQ(pf::fileType(pf::resolvePath(match->levels[j]->url)), 1) << match->levels[j]->url;
    }
  }
  EXPECT_FALSE(manager.getMecz(8));
}

TEST_F(MatchesTest, SmallIndexKeepsFileOrderAndAMissingMatchFileGivesAnEmptyTemplate) {
  useFixture();
  TLevelManager manager;
  manager.setup();
  ASSERT_EQ(manager.mecze.size(), 3u);
  EXPECT_TRUE(sawTrace("Nie znaleziono pliku : data/fixture-match-missing.dat"));
  // The template of the missing file keeps its place in the list with the default id 0, so the
  // entries after it do not move up.
  EXPECT_EQ(manager.mecze[1]->id, 0);
  EXPECT_TRUE(manager.mecze[1]->levels.empty());
  // Two templates share id 4: the first in file order answers.
  EXPECT_EQ(manager.getMecz(4), manager.mecze[0]);
  // Id 0 is not treated as "none": it finds the empty template, because the lookup compares plain
  // ids.
  EXPECT_EQ(manager.getMecz(0), manager.mecze[1]);
  EXPECT_FALSE(manager.getMecz(1));
}

TEST_F(MatchesTest, LevelsAreFoundByTheirIdNotTheirPlace) {
  useFixture();
  const TMeczPtr match = loadMatch("data/fixture-match-a.dat");
  ASSERT_EQ(match->levels.size(), 3u);
  struct Case {
    int id;
    const char* url;
  };
  for (const Case& c : {Case{2, "data/levels/a-two.lvl"}, Case{5, "data/levels/a-five.lvl"}}) {
    // Id 5 is found in a list of three, so the id cannot be serving as an index.
    ASSERT_TRUE(match->getLevel(c.id)) << c.id;
    EXPECT_EQ(match->getLevel(c.id)->url, c.url);
  }
  EXPECT_EQ(match->getLevel(5)->dogrywka, 1);
  // Ids 1 and 3 would be valid places in a list of three, yet they give nothing because no entry
  // carries them.
  for (int id : {0, 1, 3, 4, 6}) EXPECT_FALSE(match->getLevel(id)) << id;
  // A level counter that asks for level 1 gets nothing to load.
  EXPECT_FALSE(match->loadActLevel(1));
  EXPECT_TRUE(sawTrace("no level 1"));
}

TEST_F(MatchesTest, KeysInCapitalsReadAndAMissingLevelGroupGivesAnEmptyEntry) {
  useFixture();
  const TMeczPtr match = loadMatch("data/fixture-match-b.dat");
  EXPECT_EQ(match->id, 4);
  ASSERT_EQ(match->levels.size(), 2u);
  EXPECT_EQ(match->levels[0]->id, 1);
  EXPECT_EQ(match->levels[0]->url, "data/levels/b-one.lvl");
  EXPECT_EQ(match->levels[0]->dogrywka, 0);
  // The index of levels promises two entries, and the one without a group stays in the list with
  // id 0 and no url.
  EXPECT_EQ(match->levels[1]->id, 0);
  EXPECT_EQ(match->levels[1]->url, "");
}

TEST_F(MatchesTest, LoadActLevelReadsTheLevelFileOfTheEntry) {
  loadCardsData();
  TLevelManager manager;
  manager.setup();
  const TMeczPtr first = manager.getMecz(1);
  ASSERT_TRUE(first);
  const std::shared_ptr<TLevel> level = first->loadActLevel(1);
  ASSERT_TRUE(level);
  EXPECT_FALSE(level->cards.empty());
  // Each call reads a new level object.
  EXPECT_NE(first->loadActLevel(1), level);
}

TEST_F(MatchesTest, PlayerGoalsFollowTheCurrentProfilesTeamByIdentity) {
  auto home = std::make_shared<TTeam>();
  auto away = std::make_shared<TTeam>();
  auto twin = std::make_shared<TTeam>();  // same id as home, another object
  home->id = twin->id = 3;
  away->id = 5;
  TMecz match;
  match.sideA = home;
  match.sideB = away;
  match.wynik1 = 2;
  match.wynik2 = 1;

  auto profile = std::make_shared<TProfile>();
  play(profile);
  struct Case {
    TTeamPtr team;
    int player, opponent;
  };
  // Side A's score goes to the player when the team is the very object in sideA. The twin has the
  // same id 3 but is another object, so it gets wynik2 = 1, just as the away team and a null team
  // do.
  for (const Case& c : {Case{home, 2, 1}, Case{away, 1, 2}, Case{twin, 1, 2}, Case{nullptr, 1, 2}}) {
    profile->team = c.team;
    EXPECT_EQ(match.wynikGracza(), c.player);
    EXPECT_EQ(match.wynikWroga(), c.opponent);
  }
  // The player stays side B: the sides are never swapped.
  profile->team = away;
  match.swapSides();
  EXPECT_EQ(match.sideA, home);
  EXPECT_EQ(match.wynikGracza(), 1);
}

TEST_F(MatchesTest, WithoutAProfileTheOpponentIsSideA) {
  TMecz match;
  match.sideA = std::make_shared<TTeam>();
  match.wynik1 = 4;
  match.wynik2 = 0;
  // With no current profile the player falls to side B as well: 0 from wynik2, against 4 from
  // wynik1.
  EXPECT_EQ(match.wynikGracza(), 0);
  EXPECT_EQ(match.wynikWroga(), 4);
}

TEST_F(MatchesTest, ACopiedLevelListSharesTheEntriesAndDropsEmptyOnes) {
  TMecz match;
  auto a = std::make_shared<TLevelData>();
  auto b = std::make_shared<TLevelData>();
  match.levels = {a, nullptr, b};
  const TLevelDataList copy = cloneList(match.levels);
  // Three entries with a null in the middle become two, in the same order. Clearing the source
  // afterwards leaves the copy's own list alone.
  ASSERT_EQ(copy.size(), 2u);
  EXPECT_EQ(copy[0], a);
  EXPECT_EQ(copy[1], b);
  match.levels.clear();
  EXPECT_EQ(copy.size(), 2u);
}

TEST_F(MatchesTest, NewMatchIsEmpty) {
  TMecz match;
  EXPECT_EQ(match.id, 0);
  EXPECT_TRUE(match.name.empty() && match.data.empty() && match.miasto.empty());
  EXPECT_TRUE(match.levels.empty());
  EXPECT_EQ(match.wynik1 + match.wynik2 + match.roztrzygniety + match.fake + match.punkty + match.allScore, 0);
}

}  // namespace
