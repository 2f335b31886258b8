// The campaign's shipped levels: every level of every match loads, has a layout that the rules
// can play (plain faces that can pair, cards that cover one another, a deck, two spots) and
// reads back exactly as the game itself writes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "TournamentTestSupport.h"
#include "game/TBackground.h"
#include "game/TCardData.h"
#include "game/TLevel.h"
#include "platform/Files.h"
#include "support/TempDir.h"
#include "tournament/TLevelManager.h"
#include "tournament/TTeam.h"

namespace {

class LevelContentTest : public TournamentTest {
 protected:
  void SetUp() override {
    TournamentTest::SetUp();
    loadCardsData();
    loadBackgrounds();
    manager.setup();
  }
  TLevelManager manager;
};

TEST_F(LevelContentTest, EveryLevelOfEveryMatchLoadsWithPlayableCardsDeckAndSpots) {
  ASSERT_EQ(manager.mecze.size(), 7u);
  std::set<std::string> files;
  for (const auto& match : manager.mecze) {
    for (const auto& entry : match->levels) {
      SCOPED_TRACE(entry->url);
      files.insert(entry->url);
      ASSERT_EQ(pf::fileType(entry->url), 1);
      const std::shared_ptr<TLevel> level = loadLevel(entry->url);
      ASSERT_TRUE(level);
      ASSERT_GE(level->cards.size(), 16u);
      EXPECT_EQ(level->countPlayableCardsWin(), static_cast<int>(level->cards.size()));
      EXPECT_EQ(level->allCards.size(), level->cards.size());
      ASSERT_EQ(level->spot.size(), 2u);
      ASSERT_TRUE(level->backGround);
      EXPECT_FALSE(level->deck.empty());
      EXPECT_LE(level->listaRezerwowych.size(), 2u);
      for (const auto& reserve : level->listaRezerwowych) {
        ASSERT_TRUE(reserve->cd);
        EXPECT_EQ(reserve->cd->id, kReserveCardId);
      }
      // Layout cards: plain faces (or the lock and its key) on the field, above the deck row;
      // each rank can pair.
      std::map<std::string, int> ranks;
      for (const auto& face : level->deck) {
        ASSERT_TRUE(isPlainFace(face));
        ++ranks[face->nazwa];
      }
      for (const auto& card : level->cards) {
        ASSERT_TRUE(isPairableFace(card->cd));
        EXPECT_EQ(card->helpDeck, 0);
        EXPECT_EQ(card->spec, 0);
        EXPECT_GT(card->dim->x, 40);
        EXPECT_LT(card->dim->x, 984);
        EXPECT_GT(card->dim->y, 110);
        // The card's turned half-size: it must stay above the bottom panel and off the deck row. The
        // box of a turned card is larger than the card, so its corner may graze the deck row's box.
        const float r = card->rot * 3.14159265f / 180.0f;
        const float hx = 37 * std::fabs(std::cos(r)) + 49 * std::fabs(std::sin(r));
        const float hy = 37 * std::fabs(std::sin(r)) + 49 * std::fabs(std::cos(r));
        EXPECT_LE(card->dim->y + hy, 638) << entry->url;
        EXPECT_FALSE(card->dim->x + hx > level->deckX - 140 && card->dim->y + hy > level->deckY - 57 + 3)
            << entry->url << " card at " << card->dim->x << "," << card->dim->y << " turned " << card->rot;
        ++ranks[card->cd->nazwa];
      }
      for (const auto& card : level->cards) EXPECT_GE(ranks[card->cd->nazwa], 2) << card->cd->nazwa;
      EXPECT_GE(level->wildShotMax, level->wildShotMin);
      EXPECT_GE(level->bonusRestoreMax, level->bonusRestoreMin);
      EXPECT_EQ(level->cardsCounter, 0);
      // Cards lie on one another: some start face down, some free.
      level->checkCards(1);
      int up = 0;
      for (const auto& card : level->cards) up += card->side;
      EXPECT_GT(up, 0);
      EXPECT_LT(up, static_cast<int>(level->cards.size()));
    }
  }
  EXPECT_GE(files.size(), 25u);
}

TEST_F(LevelContentTest, EveryLevelFileReadsBackAsTheGameWritesIt) {
  TempDir out;
  for (const auto& match : manager.mecze) {
    for (const auto& entry : match->levels) {
      SCOPED_TRACE(entry->url);
      const std::shared_ptr<TLevel> level = loadLevel(entry->url);
      ASSERT_TRUE(level);
      const std::string copy = out.file("copy.lvl");
      level->save(copy);
      EXPECT_EQ(pf::readBytes(copy), pf::readBytes(entry->url));
    }
  }
}

TEST_F(LevelContentTest, LevelsGrowThroughTheCampaign) {
  // The first match is small; the final is the biggest on average.
  auto average = [](const TMeczPtr& match) {
    double sum = 0;
    for (const auto& entry : match->levels) sum += static_cast<double>(loadLevel(entry->url)->cards.size());
    return sum / static_cast<double>(match->levels.size());
  };
  const double first = average(manager.mecze.front());
  const double last = average(manager.mecze.back());
  EXPECT_LT(first, 26);
  EXPECT_GT(last, 40);
  for (const auto& match : manager.mecze) EXPECT_LE(average(match), last + 0.01) << match->id;
}

TEST_F(LevelContentTest, AStrongerTeamHasABiggerMeterAndNoFewerAttackCards) {
  loadTeams();
  ASSERT_EQ(teamsList.size(), 32u);
  TTeamList teams = teamsList;
  std::sort(teams.begin(), teams.end(), [](const TTeamPtr& a, const TTeamPtr& b) { return a->goalScore < b->goalScore; });
  for (size_t i = 1; i < teams.size(); ++i) {
    SCOPED_TRACE(teams[i]->name);
    EXPECT_GT(teams[i]->goalScore, teams[i - 1]->goalScore);
    EXPECT_GE(teams[i]->bramkiMin, teams[i - 1]->bramkiMin);
    EXPECT_GE(teams[i]->bramkiMax, teams[i - 1]->bramkiMax);
  }
  // Simulated matches keep their upsets: the random part spans the meters' spread.
  EXPECT_GE(maxGoalScore, teams.back()->goalScore - teams.front()->goalScore);
}

TEST_F(LevelContentTest, LayoutsOfAPackOrLessShowNoFaceTwice) {
  for (const auto& match : manager.mecze) {
    for (const auto& entry : match->levels) {
      SCOPED_TRACE(entry->url);
      const std::shared_ptr<TLevel> level = loadLevel(entry->url);
      ASSERT_TRUE(level);
      std::map<int, int> faces;
      std::map<int, int> ranks;
      for (const auto& card : level->cards) {
        ++faces[card->cd->id];
        if (isPlainFace(card->cd)) ++ranks[card->cd->seqN];
      }
      if (level->cards.size() <= 52) {
        for (const auto& [id, n] : faces) EXPECT_EQ(n, 1) << "face " << id;
      } else {
        // A bigger layout spreads its repeats over every rank.
        ASSERT_EQ(ranks.size(), 13u);
        int least = 99, most = 0;
        for (const auto& [rank, n] : ranks) least = std::min(least, n), most = std::max(most, n);
        EXPECT_LE(most - least, 2);
      }
    }
  }
}

TEST_F(LevelContentTest, LaterLevelsHoldALockWithItsKeyAndThePresetsVary) {
  int locked = 0, firstLocked = 0, number = 0;
  std::set<std::string> presets;
  std::string last;
  for (const auto& match : manager.mecze) {
    for (const auto& entry : match->levels) {
      ++number;
      SCOPED_TRACE(entry->url);
      const std::shared_ptr<TLevel> level = loadLevel(entry->url);
      ASSERT_TRUE(level);
      int locks = 0, keys = 0;
      for (const auto& card : level->cards) {
        locks += card->cd->id == kLockCardId;
        keys += card->cd->id == kKeyCardId;
      }
      EXPECT_EQ(locks, keys);
      EXPECT_LE(locks, 1);
      if (locks && !firstLocked) firstLocked = number;
      locked += locks;
      // Event cards, collectible marks and power-ups: neighbouring levels differ.
      const std::string preset = std::to_string(level->wildShotMin) + "-" + std::to_string(level->wildShotMax) + " " +
                                 std::to_string(level->wildCardsMin) + "-" + std::to_string(level->wildCardsMax) + " " +
                                 std::to_string(level->bonusShuffleMin) + std::to_string(level->bonusShuffleMax) +
                                 std::to_string(level->bonusUndoMin) + std::to_string(level->bonusUndoMax) +
                                 std::to_string(level->bonusRetryMin) + std::to_string(level->bonusRetryMax) +
                                 std::to_string(level->bonusRestoreMin) + std::to_string(level->bonusRestoreMax);
      EXPECT_NE(preset, last);
      last = preset;
      presets.insert(preset);
    }
  }
  EXPECT_GE(locked, 3);
  EXPECT_GT(firstLocked, 13);  // not in the group matches
  EXPECT_GE(presets.size(), 8u);
}

}  // namespace
