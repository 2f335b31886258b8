// The penalty shoot-out runs headless with scripted kicks: all ten regular kicks are taken, a level
// score goes to sudden death with cleared counts, pairs repeat until one is decided, the screen
// fades to black and returns "WIN" or "LOSE", and a second shoot-out starts clean. One shoot-out
// plays a kick with the real penalty kick.
#include <algorithm>

#include "MiniGamesTestSupport.h"
#include "game/TPenaltyKick.h"
#include "game/TRemis.h"

namespace {

using namespace minigames_test;

// What the shoot-out looked like when a kick began.
struct Kick {
  int kto, ile1, ile2, wynik1, wynik2, faza;
  TEkran* over;
  float fade;
  int frame;
};

class Remis : public MiniGameTest {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    remis = std::make_shared<TRemis>();
    remis->setup();
    ASSERT_TRUE(messageBoxes().empty()) << messageBoxes().front();
  }

  // Each side's kicks score as listed, in turn; kicks past the list miss.
  void kicks(std::vector<int> player, std::vector<int> opponent) {
    playerGoals = std::move(player);
    opponentGoals = std::move(opponent);
    remis->screens.playerKick = [this](TEkran* over) { return take(1, over, playerGoals); };
    remis->screens.opponentKick = [this](TEkran* over) { return take(2, over, opponentGoals); };
  }
  int take(int side, TEkran* over, const std::vector<int>& goals) {
    const int nth = static_cast<int>(std::count_if(log.begin(), log.end(), [side](const Kick& k) { return k.kto == side; }));
    log.push_back({remis->kto, remis->ile1, remis->ile2, remis->wynik1, remis->wynik2, remis->faza, over,
                   remis->fade, pf::headless::frameCount() + 1});
    return nth < static_cast<int>(goals.size()) ? goals[static_cast<size_t>(nth)] : 0;
  }
  int kickTraces() const {
    return static_cast<int>(std::count_if(traceLines().begin(), traceLines().end(),
                                          [](const std::string& l) { return l.rfind("REMIS : ", 0) == 0; }));
  }

  std::shared_ptr<TRemis> remis;
  std::vector<int> playerGoals, opponentGoals;
  std::vector<Kick> log;
};

TEST_F(Remis, FiveNilAfterThreeKicksEachStillTakesAllTenKicksThenFadesToBlack) {
  kicks({1, 1, 1, 1, 1}, {0, 0, 0, 0, 0});
  auto result = run([&] { return remis->mainLoop(); }, 200);
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, "WIN");
  ASSERT_EQ(log.size(), 10u);
  for (size_t i = 0; i < log.size(); ++i) {
    SCOPED_TRACE(i);
    const Kick& k = log[i];
    const int pair = static_cast<int>(i / 2);
    EXPECT_EQ(k.kto, i % 2 == 0 ? 1 : 2);
    // The kick is counted before it is taken.
    EXPECT_EQ(k.ile1, 4 - pair);
    EXPECT_EQ(k.ile2, i % 2 == 0 ? 5 - pair : 4 - pair);
    EXPECT_EQ(k.wynik1, i % 2 == 0 ? pair : pair + 1);
    EXPECT_EQ(k.wynik2, 0);
    EXPECT_EQ(k.over, remis.get());
    EXPECT_EQ(k.fade, 0);
    // All ten in the first frame's update, before the shoot-out was shown on its own.
    EXPECT_EQ(k.frame, 1);
  }
  EXPECT_EQ(kickTraces(), 10);
  EXPECT_EQ(remis->wynik1, 5);
  EXPECT_EQ(remis->wynik2, 0);
  EXPECT_EQ(remis->fade, 1);
  EXPECT_EQ(pf::headless::frameCount(), 21);
  EXPECT_EQ(pf::headless::screenPixel(512, 400) & 0xFFFFFF00u, 0u);
}

TEST_F(Remis, ALevelScoreGoesToSuddenDeathWithClearedCountsAndLevelPairsRepeat) {
  // 3:3, then sudden-death pairs 1:1, 0:0 and 1:0.
  kicks({1, 0, 1, 1, 0, 1, 0, 1}, {1, 1, 0, 0, 1, 1, 0, 0});
  Kick shown{};
  script.at(2).call([&] {
    shown = {remis->kto, remis->ile1, remis->ile2, remis->wynik1, remis->wynik2, remis->faza, nullptr,
             remis->fade, 0};
  });
  auto result = run([&] { return remis->mainLoop(); }, 200);
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, "WIN");
  // After the regular phase one frame shows sudden death with both sides at 1 kick and 0 goals.
  EXPECT_EQ(shown.faza, 1);
  EXPECT_EQ(shown.ile1, 1);
  EXPECT_EQ(shown.ile2, 1);
  EXPECT_EQ(shown.wynik1, 0);
  EXPECT_EQ(shown.wynik2, 0);
  EXPECT_EQ(shown.kto, 1);
  ASSERT_EQ(log.size(), 16u);
  for (size_t i = 10; i < 16; ++i) {
    SCOPED_TRACE(i);
    const Kick& k = log[i];
    EXPECT_EQ(k.faza, 1);
    EXPECT_EQ(k.frame, 2);
    EXPECT_EQ(k.kto, i % 2 == 0 ? 1 : 2);
    EXPECT_EQ(k.ile1, 0);
    EXPECT_EQ(k.ile2, i % 2 == 0 ? 1 : 0);
    // Each new pair starts from 0:0.
    if (i % 2 == 0) {
      EXPECT_EQ(k.wynik1, 0);
      EXPECT_EQ(k.wynik2, 0);
    }
  }
  EXPECT_EQ(remis->wynik1, 1);
  EXPECT_EQ(remis->wynik2, 0);
  EXPECT_EQ(kickTraces(), 16);
}

TEST_F(Remis, TheOpponentWinsTheRegularPhaseOrASuddenDeathPair) {
  struct Case {
    const char* name;
    std::vector<int> player, opponent;
    size_t kicks;
  };
  const Case cases[] = {
      {"2:4", {1, 0, 1, 0, 0}, {1, 1, 0, 1, 1}, 10},
      {"5:5, then 0:1", {1, 1, 1, 1, 1, 0}, {1, 1, 1, 1, 1, 1}, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    kicks(c.player, c.opponent);
    auto result = run([&] { return remis->mainLoop(); }, 200);
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, "LOSE");
    EXPECT_EQ(log.size(), c.kicks);
    EXPECT_EQ(log.front().kto, 1);
  }
}

TEST_F(Remis, ASecondShootOutStartsCleanAndPlaysCompletely) {
  kicks({1, 1, 1, 1, 1}, {});
  auto first = run([&] { return remis->mainLoop(); }, 200);
  ASSERT_TRUE(first);
  EXPECT_EQ(*first, "WIN");
  ASSERT_EQ(remis->fade, 1);
  log.clear();
  kicks({}, {1});
  auto second = run([&] { return remis->mainLoop(); }, 200);
  ASSERT_TRUE(second);
  EXPECT_EQ(*second, "LOSE");
  ASSERT_EQ(log.size(), 10u);
  EXPECT_EQ(log.front().ile1, 4);
  EXPECT_EQ(log.front().ile2, 5);
  EXPECT_EQ(log.front().wynik1, 0);
  EXPECT_EQ(log.front().fade, 0);
  EXPECT_EQ(remis->wynik1, 0);
  EXPECT_EQ(remis->wynik2, 1);
}

TEST_F(Remis, WithoutKickScreensTheShootOutStillEnds) {
  auto result = run([&] { return remis->mainLoop(); }, 200);
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, "WIN");
  EXPECT_EQ(remis->wynik1, 5);
  EXPECT_EQ(remis->wynik2, 0);
}

TEST_F(Remis, AKickIsARealPenaltyKickDrawnOverTheShootOut) {
  auto kick = std::make_shared<TPenaltyKick>();
  kick->setup();
  int kicksTaken = 0;
  uint32_t corner = 0;
  remis->screens.playerKick = [&](TEkran* over) {
    // The first kick is played; the others score at once.
    if (++kicksTaken > 1) return 1;
    // Aim straight past the keeper, shoot at once, and skip the wait after the ball stops.
    script.at(frameNow() + 1).call([&] {
      kick->kSpeed = 0;
      kick->k = 0;
      kick->px = 430;
    });
    script.at(frameNow() + 2).mouseDown();
    script.at(frameNow() + 5).mouseUp();
    when([&] { return kick->state == "MOVE"; }, [&] {
      kick->gSpeed = 0;
      corner = pf::headless::screenPixel(10, 740);
    });
    when([&] { return kick->state == "END-WAIT"; }, [&] { kick->time = 0; });
    return kick->mainLoop(over);
  };
  remis->screens.opponentKick = [](TEkran*) { return 0; };
  auto result = run([&] { return remis->mainLoop(); }, 400);
  ASSERT_TRUE(result);
  EXPECT_EQ(kicksTaken, 5);
  EXPECT_EQ(*result, "WIN");
  EXPECT_EQ(remis->wynik1, 5);
  EXPECT_EQ(kick->strzelono, 1);
  EXPECT_EQ(kick->ekran, remis.get());
  EXPECT_TRUE(popUp->texts.empty());
  // Beside the panel the night scene shows, a quarter darker.
  const uint8_t* px = remis->back->framePixels(0) + 4 * (740 * remis->back->width() + 10);
  for (int c = 0; c < 3; ++c) {
    const int got = static_cast<int>((corner >> (24 - 8 * c)) & 0xFF);
    EXPECT_NEAR(got, px[c] * 0.75, 3) << c;
  }
}

}  // namespace
