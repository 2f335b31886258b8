// The event roulette, headless: the shipped events, a whole showing through the real modal loop
// (drop and bounce, spin, "stop", the pick, "ok", the fly-out and the effect), which clicks count
// when, the first-match rule, the developer slow-down, an empty ring, every effect on a fixture
// level and the roulette opened from an event card in the card game.
#include <algorithm>
#include <set>

#include "EventPanelTestSupport.h"
#include "game/TCardStates.h"
#include "game/TEventPanel.h"
#include "gui/TGui.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "support/LeftoverInput.h"

namespace {

class EventPanelTest : public RouletteTest {
 protected:
  void SetUp() override {
    RouletteTest::SetUp();
    panel.setup();
    shipped = panel.listaEventow;
  }

  std::vector<int> ringIds() const {
    std::vector<int> ids;
    for (const auto& e : panel.events) ids.push_back(e->id);
    return ids;
  }

  TEventPanel panel;
  TEventCardList shipped;
};

TEST_F(EventPanelTest, ShippedEventsLoadWithTheirTextsAndPictures) {
  ASSERT_EQ(shipped.size(), 15u);
  std::set<std::string> titles;
  for (size_t i = 0; i < shipped.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(shipped[i]->id, static_cast<int>(i) + 1);
    ASSERT_TRUE(shipped[i]->img);
    EXPECT_EQ(shipped[i]->img->handleX, shipped[i]->img->width() / 2);
    EXPECT_EQ(shipped[i]->name.find("BEYOND"), std::string::npos);
    EXPECT_EQ(shipped[i]->opis.find("BEYOND"), std::string::npos);
    EXPECT_FALSE(shipped[i]->opis.empty());
    titles.insert(shipped[i]->name);
  }
  EXPECT_EQ(titles.size(), 15u);
  EXPECT_TRUE(panel.img && panel.fontTitle && panel.fontOpis && panel.titleFont && panel.opisFont);
  EXPECT_TRUE(messageBoxes().empty()) << messageBoxes().front();
}

TEST_F(EventPanelTest, AShowingDropsSpinsPicksFliesOutAndThenTakesEffect) {
  // Every event adds 500 points; which one is picked shows by its name.
  panel.listaEventow.clear();
  for (const char* name : {"A", "B", "C", "D", "E"}) panel.listaEventow.push_back(outcome(11, name));
  match->punkty = 100;
  std::vector<float> heights;
  std::vector<std::string> states;
  int endFrame = 0;
  TEventCardPtr shownAtClick;
  everyFrame([&] {
    if (panel.state.empty()) return;
    if (heights.empty() || heights.back() != panel.jump) heights.push_back(panel.jump);
    if (states.empty() || states.back() != panel.state) {
      states.push_back(panel.state);
      // The fly-out at the frame rate it is made for.
      if (panel.state == "MOVE") frameDelta = 1;
      if (panel.state == "END") endFrame = pf::headless::frameCount();
    }
  });
  // Wait a few steps of the ring, then click; the card on show in the frame of the click is the
  // one picked.
  when([&] { return panel.state == "RANDOM" && panel.ind >= 3; }, [&] {
    pf::headless::click(512, 620);
    script.after(1).call([&] { shownAtClick = panel.events[static_cast<size_t>(panel.ind)]; });
  });
  when([&] { return panel.state == "MOVE" && panel.ps == 1; }, [&] {
    EXPECT_EQ(match->punkty, 100);  // nothing happens before the panel has gone
    pf::headless::click(512, 620);
  });
  auto result = run([&] { return panel.mainLoop(); }, 600);
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, 0);

  const std::vector<float> drop = {400, 160, 64, 25.6f, 10.24f, 4.096f, 1.6384f, 0, 1000};
  ASSERT_EQ(heights.size(), drop.size());
  for (size_t i = 0; i < drop.size(); ++i) EXPECT_NEAR(heights[i], drop[i], 1e-3) << i;
  EXPECT_EQ(states, (std::vector<std::string>{"BEGIN", "RANDOM", "PICKED", "MOVE", "END"}));
  // The panel rises out in twenty frames or so.
  EXPECT_NEAR(pf::headless::frameCount() - endFrame, 20, 1);
  ASSERT_TRUE(panel.pickedEvent);
  EXPECT_EQ(panel.pickedEvent, shownAtClick);
  EXPECT_EQ(match->punkty, 600);
  EXPECT_FLOAT_EQ(panel.fade, 0);
  EXPECT_EQ(snd->count("window-show"), 1);
  EXPECT_EQ(snd->count("window-hide"), 1);
  EXPECT_GE(snd->count("card-random"), 3);
  // The hint starts over: none on show, the next one ten seconds away.
  EXPECT_FALSE(game->hintPair);
  EXPECT_GT(game->hintTime, pf::millisecs() + 9000);
}

TEST_F(EventPanelTest, StopCountsOnlyWhileSpinningAndOkOnlyAfterThePick) {
  panel.listaEventow = {outcome(11, "A"), outcome(11, "B")};
  script.at(6).click(512, 620);  // still dropping in
  script.at(8).call([&] {
    EXPECT_EQ(panel.state, "BEGIN");
    EXPECT_FALSE(panel.pickedEvent);
  });
  when([&] { return panel.state == "RANDOM"; }, [&] {
    auto ok = panel.Gui->getItem("ok");
    EXPECT_EQ(ok->_v, 0);
    EXPECT_EQ(ok->_a, 0);
    pf::headless::click(512, 620);
  });
  // After the pick "stop" is dead and "ok" takes the clicks.
  when([&] { return panel.state == "PICKED"; }, [&] {
    auto stop = panel.Gui->getItem("stop");
    auto ok = panel.Gui->getItem("ok");
    EXPECT_EQ(stop->_a, 0);
    EXPECT_EQ(ok->_v, 1);
    EXPECT_EQ(ok->_a, 1);
  });
  // Clicking "ok" again and again while the panel flies out never starts the flight over.
  int flyingFrames = 0;
  everyFrame([&] {
    if (panel.state != "END") return;
    ++flyingFrames;
    pf::headless::click(512, 620 - panel.jumpH);
  });
  when([&] { return panel.state == "MOVE" && panel.ps == 1; }, [] { pf::headless::click(512, 620); });
  auto result = run([&] { return panel.mainLoop(); }, 600);
  ASSERT_TRUE(result);
  EXPECT_LE(flyingFrames, 20 / 3 + 2);
  EXPECT_EQ(match->punkty, 500);  // one effect
}

TEST_F(EventPanelTest, LeavesNoClickOrKeyOfItsLastFramesForTheCardGame) {
  panel.listaEventow = {outcome(11, "A"), outcome(11, "B")};
  stopAndOk(panel);
  inputWhileClosing(script, 1, [&] { return panel.state == "END"; });
  ASSERT_TRUE(run([&] { return panel.mainLoop(); }, 600));
  expectNoInputLeft("event roulette");
}

TEST_F(EventPanelTest, TheRingHoldsEachAllowedEventOnceInRandomOrder) {
  struct Case {
    int meczID, levelId;
    bool noProfile;
    bool spared;  // events 2, 3, 12 and 13 left out
  };
  const Case cases[] = {{1, 1, false, true}, {1, 3, false, true}, {1, 4, false, false},
                        {2, 1, false, false}, {7, 2, false, false}, {0, 0, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.meczID << "/" << c.levelId << (c.noProfile ? " no profile" : ""));
    profile->meczID = c.meczID;
    profile->levelId = c.levelId;
    if (c.noProfile) currentTestProfile().reset();
    std::set<std::vector<int>> orders;
    for (int k = 0; k < 12; ++k) {
      panel.prepare();
      std::vector<int> ids = ringIds();
      orders.insert(ids);
      std::sort(ids.begin(), ids.end());
      std::vector<int> expected;
      for (int id = 1; id <= 15; ++id)
        if (!c.spared || (id != 2 && id != 3 && id != 12 && id != 13)) expected.push_back(id);
      ASSERT_EQ(ids, expected);
    }
    EXPECT_GT(orders.size(), 1u);
    currentTestProfile() = profile;
  }
}

TEST_F(EventPanelTest, SpaceSlowsTheRouletteOnlyWithTheCheatsFileAndOnlyForOneShowing) {
  auto stepAfterSpace = [&] {
    panel.listaEventow = {outcome(0, "A"), outcome(0, "B")};
    int step = 0;
    when([&] { return panel.state == "RANDOM"; }, [&] {
      pf::headless::keyPress(pf::VK_SPACE);
      script.after(2).call([&] {
        step = panel.stepTime;
        pf::headless::click(512, 620);
      });
    });
    when([&] { return panel.state == "MOVE" && panel.ps == 1; }, [] { pf::headless::click(512, 620); });
    EXPECT_TRUE(run([&] { return panel.mainLoop(); }, 600));
    return step;
  };
  EXPECT_EQ(stepAfterSpace(), 100);
  ASSERT_TRUE(pf::writeTextFile("cheats.txt", ""));
  EXPECT_EQ(stepAfterSpace(), 1000);
  panel.prepare();
  EXPECT_EQ(panel.stepTime, 100);
}

TEST_F(EventPanelTest, BitmapFontTextWrapsIntoTheWidth) {
  ASSERT_TRUE(panel.titleFont);
  const float line = panel.titleFont->lineHeight();
  const float wordW = panel.titleFont->textWidth("Goal");
  // Two words a line, and a word wider than the width on a line of its own.
  EXPECT_EQ(panel._drawWrappedText("Goal Goal Goal Goal Goal", 0, 0, wordW * 2.6f, panel.titleFont),
            static_cast<int>(3 * line));
  EXPECT_EQ(panel._drawWrappedText("Goooooooooooooooooooooal Goal", 0, 0, wordW, panel.titleFont),
            static_cast<int>(2 * line));
  EXPECT_EQ(panel._drawWrappedText("", 0, 0, 100, panel.titleFont), 0);
}

TEST_F(EventPanelTest, AnEmptyRingShowsNothingAndChangesNothing) {
  profile->meczID = 1;
  profile->levelId = 2;
  const TEventCardList onlyHarsh = {outcome(2), outcome(13)};
  for (const TEventCardList& list : {TEventCardList{}, onlyHarsh}) {
    panel.listaEventow = list;
    const int before = pf::headless::frameCount();
    auto result = run([&] { return panel.mainLoop(); }, 5);
    ASSERT_TRUE(result);
    EXPECT_EQ(pf::headless::frameCount(), before);
    EXPECT_FALSE(panel.pickedEvent);
  }
  EXPECT_EQ(match->wynik2, 0);
  EXPECT_EQ(level->deck.size(), 6u);
  EXPECT_EQ(snd->count("window-show"), 0);
}

// What the card game holds that the events change.
struct Snapshot {
  int goalsFor, goalsAgainst, points;
  float pass;
  int deck, field, leaving, additional, collection, destroyed;
};

class EventEffects : public EventPanelTest {
 protected:
  // A fresh fixture level: eight plain cards, one of them with a power-up mark and one drawn
  // from the deck (neither of which the wind may take), six faces in the deck, three collected
  // cards, 300 points in the meter and a pass bonus of 0.5.
  void freshGame() {
    level = rowLevel({2, 15, 28, 41, 5, 18, 31, 44});
    level->cards[0]->bonusC = 1;
    level->cards[1]->helpDeck = 1;
    for (int id : {7, 20, 33, 46, 9, 22}) level->deck.push_back(getCardData(id));
    match->wynik1 = match->wynik2 = 0;
    match->punkty = 300;
    game->dPass = 0.5f;
    game->additionalCards->clear();
    profile->specCards.clear();
    collect(3);
    eventMiniGames() = TEventMiniGames();
    snd->played.clear();
  }
  Snapshot now() const {
    Snapshot s{match->wynik1, match->wynik2, match->punkty, game->dPass, static_cast<int>(level->deck.size()),
               static_cast<int>(level->cards.size()), 0, static_cast<int>(game->additionalCards->size()),
               static_cast<int>(profile->specCards.size()), 0};
    for (const TCardPtr& c : level->cards)
      if (c->state == cardstate::ERASE_4) ++s.leaving;
    for (const TCardPtr& c : *game->erasedCards)
      if (c->state == cardstate::DESTROY) ++s.destroyed;
    return s;
  }
};

TEST_F(EventEffects, EveryEventChangesWhatItSaysAndNothingElse) {
  struct Case {
    int id;
    int miniGame;  // what a mini-game answers: -1 none is played
    std::function<void(Snapshot&)> change;
  };
  const Case cases[] = {
      {1, -1, [](Snapshot& s) { s.goalsFor += 1; }},
      {2, -1, [](Snapshot& s) { s.deck -= 4, s.field += 4, s.leaving += 4; }},
      {3, -1, [](Snapshot& s) { s.deck -= 2, s.field += 2, s.leaving += 2; }},
      {4, 1, [](Snapshot& s) { s.goalsFor += 1; }},
      {4, 0, [](Snapshot&) {}},
      {5, 1, [](Snapshot& s) { s.goalsFor += 1; }},
      {5, 0, [](Snapshot&) {}},
      {6, -1, [](Snapshot& s) { s.pass = 0.8f; }},
      {7, -1, [](Snapshot& s) { s.leaving += 4; }},
      {8, -1, [](Snapshot& s) { s.leaving += 2; }},
      {9, 1, [](Snapshot&) {}},
      {9, 0, [](Snapshot& s) { s.points = 0; }},
      {10, -1, [](Snapshot& s) { s.pass = 0.2f; }},
      {11, -1, [](Snapshot& s) { s.points += 500; }},
      {12, -1, [](Snapshot& s) { s.collection -= 1, s.destroyed += 1; }},
      {13, -1, [](Snapshot& s) { s.goalsAgainst += 1; }},
      {14, -1, [](Snapshot& s) { s.additional += 5; }},
      {15, -1, [](Snapshot& s) { s.collection += 1; }},
      {0, -1, [](Snapshot&) {}},
      {16, -1, [](Snapshot&) {}},
      {-3, -1, [](Snapshot&) {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "event " << c.id << " mini-game " << c.miniGame);
    freshGame();
    int games = 0;
    auto answer = [&] {
      ++games;
      return c.miniGame;
    };
    eventMiniGames().findThreeCards = c.id == 4 ? std::function<int()>(answer) : nullptr;
    eventMiniGames().penaltyKick = c.id == 5 ? std::function<int()>(answer) : nullptr;
    eventMiniGames().findBall = c.id == 9 ? std::function<int()>(answer) : nullptr;
    Snapshot expected = now();
    c.change(expected);
    runEventEffect(c.id);
    Snapshot got = now();
    EXPECT_EQ(got.goalsFor, expected.goalsFor);
    EXPECT_EQ(got.goalsAgainst, expected.goalsAgainst);
    EXPECT_EQ(got.points, expected.points);
    EXPECT_NEAR(got.pass, expected.pass, 1e-5);
    EXPECT_EQ(got.deck, expected.deck);
    EXPECT_EQ(got.field, expected.field);
    EXPECT_EQ(got.leaving, expected.leaving);
    EXPECT_EQ(got.additional, expected.additional);
    EXPECT_EQ(got.collection, expected.collection);
    EXPECT_EQ(got.destroyed, expected.destroyed);
    EXPECT_EQ(games, c.miniGame >= 0 ? 1 : 0);
    if (c.id == 6) {
      EXPECT_EQ(snd->count("good2"), 1);
    }
  }
}

TEST_F(EventEffects, TheWindTakesOnlyPlainLayoutCardsAndEachCardOnce) {
  freshGame();
  runEventEffect(7);
  runEventEffect(7);
  // Six layout cards may go: the first two runs take four and then the last two.
  std::set<TCard*> gone;
  for (const TCardPtr& c : level->cards)
    if (c->state == cardstate::ERASE_4) gone.insert(c.get());
  EXPECT_EQ(gone.size(), 6u);
  EXPECT_FALSE(gone.count(level->cards[0].get()));  // power-up mark
  EXPECT_FALSE(gone.count(level->cards[1].get()));  // drawn from the deck
  runEventEffect(8);
  EXPECT_EQ(now().leaving, 6);
}

TEST_F(EventEffects, CollectedCardsAreLostAndWonWithinTheirLimits) {
  freshGame();
  profile->specCards.clear();
  runEventEffect(12);  // none held: nothing happens
  EXPECT_TRUE(profile->specCards.empty());
  EXPECT_TRUE(game->erasedCards->empty());

  collect(13);
  runEventEffect(15);  // a full collection gets no card
  EXPECT_EQ(profile->specCards.size(), 13u);

  // The lost card leaves the collection at once, flies off and is gone when it arrives; a card
  // picked from the collection is let go.
  game->specClicked = profile->specCards[0];
  pf::seedRandom(3);
  const int draws = 30;
  std::set<TCard*> lost;
  for (int i = 0; i < draws && !profile->specCards.empty(); ++i) {
    const TCardList before = profile->specCards;
    runEventEffect(12);
    for (const TCardPtr& c : before)
      if (!containsCard(profile->specCards, c.get())) lost.insert(c.get());
  }
  EXPECT_TRUE(profile->specCards.empty());
  EXPECT_EQ(lost.size(), 13u);
  EXPECT_FALSE(game->specClicked);
  frames(90);
  EXPECT_TRUE(game->erasedCards->empty());
}

TEST_F(EventEffects, AnEventCardInTheCardGameOpensTheRouletteAndFliesOffWhenItCloses) {
  level = rowLevel({2, 15, 28, 41});
  TCardPtr event = placeCard(level, kEventCardId, 700, 300);
  game->screens.eventPanel = [&] { return panel.mainLoop(); };
  profile->meczID = 2;
  panel.listaEventow = {outcome(13, "Opponent goal")};
  when([&] { return game->state == "GAME" && game->fade == 0; }, [&] { pf::headless::click(700, 300); });
  stopAndOk(panel);
  when([&] { return panel.state == "END" && game->state == "GAME"; }, [] { pf::headless::keyPress(pf::VK_ESCAPE); });
  auto result = run([&] { return game->mainLoop(0); }, 900);
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, "MAIN-MENU");  // the Escape after the roulette reaches the game, not the roulette's
  EXPECT_EQ(match->wynik2, 1);
  EXPECT_EQ(event->state, cardstate::ERASE_4);
  EXPECT_TRUE(game->eventsCards->empty());
}

}  // namespace
