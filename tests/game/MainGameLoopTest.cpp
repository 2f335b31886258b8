// The card-game screen's modal loop, headless: from the deal to the win with a scripted player,
// leaving by Escape, retry and the in-game menu, the editor's test mode, nothing carried from
// one level into the next, and lists that survive removals and modal screens.
#include <algorithm>

#include "MainGameTestSupport.h"
#include "game/TBonusBow.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "scenes/LevelPlayer.h"
#include "scenes/LevelStats.h"
#include "scenes/LevelTrial.h"

namespace {

class MainGameLoop : public MainGameTest {
 protected:
  // Frame at which the card game is being played: the deal and the fade-in are over.
  void whenPlaying(std::function<void()> action) { script.after(0).call([this, action] { waitToPlay(action); }); }
  void waitToPlay(std::function<void()> action) {
    if (game->state == "GAME" && game->fade == 0) {
      action();
    } else {
      script.after(1).call([this, action] { waitToPlay(action); });
    }
  }
  int gameEntries() const {
    return static_cast<int>(std::count(traceLines().begin(), traceLines().end(), "STATE : GAME"));
  }
};

TEST_F(MainGameLoop, FixtureLevelIsPlayedFromTheDealToTheWin) {
  auto level = fixtureLevel();
  ASSERT_EQ(level->cards.size(), 6u);
  game->setLevel(level, match);
  int summaries = 0;
  game->screens.winScreen = [&] {
    ++summaries;
    EXPECT_EQ(game->state, "WIN");
    EXPECT_TRUE(captionsList->empty());  // the summary waits for the captions
    return std::string("GET-NEXT-LEVEL");
  };
  ScriptedPlayer player(*game);
  player.attach(script);
  auto result = run([&] { return game->mainLoop(0); }, 3000);
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, "GET-NEXT-LEVEL");
  EXPECT_EQ(summaries, 1);
  EXPECT_EQ(game->state, "END");
  EXPECT_EQ(game->allreadyWin, 1);
  EXPECT_EQ(player.pairClicks, 6);
  // Three pairs of different colours at no pass: 50 each, all arrived.
  EXPECT_EQ(level->score, 150);
  EXPECT_EQ(match->punkty, 150);
  EXPECT_EQ(gameEntries(), 1);
  EXPECT_TRUE(messageBoxes().empty());
}

TEST_F(MainGameLoop, ClicksDuringTheDealAreIgnoredAndEscapeLeavesAtOnce) {
  auto level = fixtureLevel();
  game->setLevel(level, match);
  const TCardPtr first = level->cards[1];
  script.at(3).click(first->dim->x, first->dim->y);
  script.at(5).call([&] {
    EXPECT_EQ(game->state, "BEGIN");
    EXPECT_FALSE(game->picked);
  });
  int frameOfEscape = 0;
  whenPlaying([&] {
    frameOfEscape = pf::headless::frameCount();
    pf::headless::keyPress(pf::VK_ESCAPE);
  });
  auto result = run([&] { return game->mainLoop(0); }, 600);
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, "MAIN-MENU");
  EXPECT_LE(pf::headless::frameCount() - frameOfEscape, 2);  // no fade-out
}

// Each case on a card game of its own: the second level of one screen would find it still playing.
class DeveloperKeys : public MainGameLoop, public testing::WithParamInterface<bool> {};

TEST_P(DeveloperKeys, WorkOnlyWithTheCheatsFile) {
  const bool cheats = GetParam();
  if (cheats) {
    ASSERT_TRUE(pf::writeTextFile("cheats.txt", ""));
  }
  game->setLevel(fixtureLevel(), match);
  int summaries = 0;
  game->screens.winScreen = [&] {
    ++summaries;
    return std::string("GET-NEXT-LEVEL");
  };
  size_t deckCards = 0;
  whenPlaying([&] {
    // A goal for each side and five more deck cards, then the win.
    for (int key : {'G', 'V', 'D'}) pf::headless::keyPress(key);
    script.after(2).call([&] {
      deckCards = game->additionalCards->size();
      pf::headless::keyPress('W');
    });
    script.after(400).key(pf::VK_ESCAPE);
  });
  if (cheats) script.mayEndEarly();  // the win ends the level before the Escape
  auto result = run([&] { return game->mainLoop(0); }, 900);
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, cheats ? "GET-NEXT-LEVEL" : "MAIN-MENU");
  EXPECT_EQ(summaries, cheats ? 1 : 0);
  EXPECT_EQ(match->wynik1, cheats ? 1 : 0);
  EXPECT_EQ(match->wynik2, cheats ? 1 : 0);
  EXPECT_EQ(deckCards, cheats ? 5u : 0u);
}

INSTANTIATE_TEST_SUITE_P(CardGame, DeveloperKeys, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "WithCheatsTxt" : "WithoutIt";
                         });

TEST_F(MainGameLoop, RetryEndsTheLevelAndTakesItsPointsBackButKeepsItsGoals) {
  auto level = fixtureLevel();
  game->setLevel(level, match);
  opponent->goalScore = 400;
  match->punkty = 100;
  whenPlaying([&] {
    game->addScore(500, nullptr, nullptr);  // a goal, and 200 left in the meter
    EXPECT_EQ(match->wynik1, 1);
    EXPECT_EQ(match->punkty, 200);
    script.after(1).click(100, 750);  // the retry button
  });
  auto result = run([&] { return game->mainLoop(0); }, 900);
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, "RESTART-LEVEL");
  EXPECT_EQ(profile->CRetry, 0);
  EXPECT_EQ(match->wynik1, 1);
  EXPECT_EQ(match->punkty, 0);  // 200 less the level's 500, never below empty
  EXPECT_EQ(level->score, 0);
}

TEST_F(MainGameLoop, RetryButtonIsDeadWithoutRetriesLeft) {
  game->setLevel(fixtureLevel(), match);
  profile->CRetry = 0;
  whenPlaying([&] {
    script.after(1).click(100, 750);
    script.after(30).call([&] {
      EXPECT_EQ(game->state, "GAME");
      pf::headless::keyPress(pf::VK_ESCAPE);
    });
  });
  auto result = run([&] { return game->mainLoop(0); }, 900);
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, "MAIN-MENU");
  EXPECT_EQ(profile->CRetry, 0);
}

TEST_F(MainGameLoop, InGameMenuAnswersLeadWhereTheySay) {
  struct Case {
    const char* answer;
    const char* result;
  } cases[] = {{"main-menu", "MAIN-MENU"}, {"RESTART", "RESTART-LEVEL"}};
  for (const Case& c : cases) {
    game->setLevel(fixtureLevel(), match);
    profile->CRetry = 1;
    int opened = 0;
    game->screens.inGameMenu = [&] {
      ++opened;
      return std::string(c.answer);
    };
    whenPlaying([&] { script.after(1).click(30, 24); });
    auto result = run([&] { return game->mainLoop(0); }, 900);
    ASSERT_TRUE(result) << c.answer;
    EXPECT_EQ(*result, c.result);
    EXPECT_EQ(opened, 1);
    script.clear();
  }
}

TEST_F(MainGameLoop, EditorTestModeEndsWithItsMessageAndNoSummary) {
  game->setLevel(fixtureLevel(), match);
  int summaries = 0;
  game->screens.winScreen = [&] {
    ++summaries;
    return std::string();
  };
  whenPlaying([&] { game->WIN(); });
  auto result = run([&] { return game->mainLoop(1); }, 900);
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, "");
  EXPECT_TRUE(sawMessageBox("KONIEC LEVELU"));
  EXPECT_EQ(summaries, 0);
}

TEST_F(MainGameLoop, NothingFromOneLevelPaysIntoTheNext) {
  auto first = fixtureLevel();
  game->setLevel(first, match);
  whenPlaying([&] {
    // A pair scored, a power-up trail and captions on their way, a collected card selected:
    // then the player leaves.
    game->clickCard(first->cards[4]);
    game->clickCard(first->cards[5]);
    createBonusTrail(300, 300, 77, 715, 1);
    createSpecImgCaption(effectImage(3), 512, 384, 3000);
    game->specClicked = first->cards[1];
    EXPECT_FALSE(game->bowsList->empty());
    pf::headless::keyPress(pf::VK_ESCAPE);
  });
  auto result = run([&] { return game->mainLoop(0); }, 900);
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, "MAIN-MENU");

  auto next = std::make_shared<TMecz>();
  next->sideA = player;
  next->sideB = opponent;
  profile->mecz = next;
  game->setLevel(fixtureLevel(), next);
  const int reshuffles = profile->CReshuffle;
  script.after(1).call([&] {  // the first frame of the next level
    EXPECT_TRUE(game->bowsList->empty());
    EXPECT_TRUE(captionsList->empty());
    EXPECT_FALSE(game->specClicked);
    EXPECT_TRUE(game->erasedCards->empty());
  });
  script.after(200).key(pf::VK_ESCAPE);
  result = run([&] { return game->mainLoop(0); }, 900);
  ASSERT_TRUE(result);
  EXPECT_EQ(next->punkty, 0);
  EXPECT_EQ(next->allScore, 0);
  EXPECT_EQ(profile->CReshuffle, reshuffles);
}

TEST_F(MainGameLoop, ListsSurviveRemovalsAndAModalScreenInsideTheirWalk) {
  // The top of the deck is an attack card: it lands on its spot inside the walk over the field,
  // and the attack screen opens there, animates the game behind itself and changes its lists.
  auto level = fixtureLevel();
  level->deck.push_back(getCardData(kAttackCardId));
  game->setLevel(level, match);
  int attacks = 0;
  game->screens.enemyGoalPanel = [&] {
    ++attacks;
    for (int i = 0; i < 5; ++i) {
      game->level->updateCards_off();
      updateAllCaptions();
      updateAllParticles();
      updateAllBows(game->bowsList);
    }
    // Cards, captions, bows and particles go while they are being walked outside.
    game->level->cards.erase(game->level->cards.begin());
    captionsList->clear();
    game->bowsList->clear();
    particlesList->clear();
    return 1;
  };
  whenPlaying([&] {
    game->clickCard(level->cards[4]);  // a pair first, so bows and captions are in flight
    game->clickCard(level->cards[5]);
    const TDimPtr deck = level->getDeckDim();
    script.after(2).click(deck->x, deck->y);
    script.after(120).key(pf::VK_ESCAPE);
  });
  auto result = run([&] { return game->mainLoop(0); }, 900);
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, "MAIN-MENU");
  EXPECT_EQ(attacks, 1);
  EXPECT_EQ(match->wynik2, 1);  // the opponent scored
}

TEST_F(MainGameLoop, AnEventPassesThroughNormalAndBlowsTheWhistleAgain) {
  game->setLevel(fixtureLevel(), match);
  int events = 0;
  game->screens.eventPanel = [&] {
    ++events;
    return 0;
  };
  whenPlaying([&] {
    game->specialEvent(nullptr);
    script.after(10).call([&] {
      EXPECT_EQ(game->state, "GAME");
      pf::headless::keyPress(pf::VK_ESCAPE);
    });
  });
  auto result = run([&] { return game->mainLoop(0); }, 900);
  ASSERT_TRUE(result);
  EXPECT_EQ(events, 1);
  EXPECT_EQ(gameEntries(), 2);
}

TEST_F(MainGameLoop, EmptyDeckWithoutRestoreEndsTheLevelOnce) {
  auto level = fixtureLevel();
  level->deck.clear();
  game->setLevel(level, match);
  profile->CRestore = 0;
  int summaries = 0;
  game->screens.winScreen = [&] {
    ++summaries;
    return std::string();
  };
  whenPlaying([&] {
    game->giveDeckCard();  // the deck holds nothing and no restore is left
    game->giveDeckCard();
    EXPECT_EQ(game->state, "WIN");
  });
  auto result = run([&] { return game->mainLoop(0); }, 900);
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, "GET-NEXT-LEVEL");
  EXPECT_EQ(summaries, 1);
}

// What lies where on a level that does not end: the states of its cards and what is picked.
std::string describe(TLevel& level) {
  std::string out = "deck " + std::to_string(level.deck.size()) + ", field:";
  for (const TCardPtr& c : level.cards)
    out += " " + (c->cd ? c->cd->nazwa : std::string("?")) + "/" + std::to_string(c->side) + "/" + c->state +
           (c->helpDeck ? "/spot" : "") + (c->spec ? "/spec" : "");
  out += "; reserve:";
  for (const TCardPtr& c : level.listaRezerwowych) out += " " + (c->cd ? c->cd->nazwa : std::string("?")) + "/" + c->state;
  out += "; picked " + std::string(mainGame->picked && mainGame->picked->cd ? mainGame->picked->cd->nazwa : "none");
  out += "; quiet " + std::to_string(mainGame->nothingIsHappening()) + " " + mainGame->textTwo;
  return out;
}

// Every shipped level, dealt as the campaign deals it, is cleared by the measuring player on one
// of its first deals, played in the card-game screen's loop to the level summary. One test per
// match, each level of it in turn.
class ShippedMatch : public MainGameTest, public ::testing::WithParamInterface<int> {
 protected:
  // The deals tried; tools/levels tunes every level so that one of them is cleared.
  static constexpr unsigned kTries = 3;

  // Rules only, as the generator measures them: drawing plays no part in them and is most of a
  // frame under the sanitizers.
  pf::headless::Options headlessOptions() const override {
    return measuringOptions(MainGameTest::headlessOptions());
  }
  void SetUp() override {
    MainGameTest::SetUp();
    useMeasuringGame();
    game = mainGame;
  }

  // Plays the level's first deals until one is cleared; what was left on those that were not.
  ::testing::AssertionResult clearsOneOfItsFirstDeals(const LevelPlace& place) {
    TrialSetup setup;
    setup.meczID = place.meczID;
    setup.levelId = place.levelId;
    std::string tried;
    for (unsigned seed = 1; seed <= kTries; ++seed) {
      LevelTrial trial(place.file, seed, setup);
      if (trial.result().layoutCards == 0) return ::testing::AssertionFailure() << "no layout";
      auto live = std::make_shared<bool>(true);
      script.everyFrame(pf::headless::frameCount() + 1, [live, &trial] {
        if (*live) trial.step();
        return *live;
      });
      auto result = run([&] { return trial.play(); }, LevelTrial::kMaxFrames + 600);
      *live = false;
      if (!result) return ::testing::AssertionFailure() << "still in " << game->state << " with " << describe(*game->level);
      const TrialResult r = trial.result();
      if (*result != "GET-NEXT-LEVEL" || !r.ended)
        return ::testing::AssertionFailure() << "deal " << seed << " ended with \"" << *result << "\"";
      if (r.cleared) return ::testing::AssertionSuccess();
      tried += " deal " + std::to_string(seed) + ": " + std::to_string(r.cardsLeft) + " cards left;";
    }
    return ::testing::AssertionFailure() << "not cleared on any of its first deals:" << tried;
  }
};

TEST_P(ShippedMatch, EveryLevelIsClearedByTheScriptedPlayer) {
  int levels = 0;
  for (const LevelPlace& place : shippedCampaign()) {
    if (place.meczID != GetParam()) continue;
    ++levels;
    EXPECT_TRUE(clearsOneOfItsFirstDeals(place)) << place.file;
  }
  EXPECT_GE(levels, 4);
}

INSTANTIATE_TEST_SUITE_P(Campaign, ShippedMatch, ::testing::Range(1, 8));

}  // namespace
