// The opponent-attack roulette, headless: the shipped outcomes and their odds, the result of a
// showing, Escape at any moment, its slower and silent spin, the screen behind it (the card game
// darkened and animating, the shoot-out neither), an empty file, and an attack card in the card
// game.
#include "EventPanelTestSupport.h"
#include "game/TCardStates.h"
#include "game/TEnemyGoal.h"
#include "gui/TGui.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "support/LeftoverInput.h"

namespace {

class EnemyGoalTest : public RouletteTest {
 protected:
  void SetUp() override {
    RouletteTest::SetUp();
    attack.setup();
    // The outcomes as setup() loaded them, held apart because tests replace attack.listaEventow
    // with their own.
    shipped = attack.listaEventow;
  }

  TEnemyGoal attack;
  TEventCardList shipped;
};

// A screen that stands for the penalty shoot-out behind the roulette: one flat colour.
class ShootOutStandIn : public TEkran {
 public:
  int draws = 0;
  void draw() override {
    ++draws;
    pf::resetDrawState();
    pf::setColor(200, 40, 40);
    pf::drawRect(0, 0, 1024, 768);
  }
};

int brightness(uint32_t rgba) {
  return static_cast<int>((rgba >> 24) & 255) + static_cast<int>((rgba >> 16) & 255) + static_cast<int>((rgba >> 8) & 255);
}

TEST_F(EnemyGoalTest, ShippedOutcomesLoadAndEveryFourthAttackScores) {
  ASSERT_EQ(shipped.size(), 8u);
  int goals = 0;
  for (const auto& o : shipped) {
    SCOPED_TRACE(o->name);
    EXPECT_TRUE(o->img);
    EXPECT_EQ(o->name.find("BEYOND"), std::string::npos);
    EXPECT_EQ(o->opis.find("BEYOND"), std::string::npos);
    if (o->id == 1) ++goals;
  }
  EXPECT_EQ(goals, 2);
  EXPECT_TRUE(messageBoxes().empty()) << messageBoxes().front();
  // Each outcome is once in every ring, so a stop at any moment scores with those odds.
  for (int k = 0; k < 5; ++k) {
    attack.prepare(nullptr);
    EXPECT_EQ(attack.events.size(), 8u);
    EXPECT_EQ(std::count_if(attack.events.begin(), attack.events.end(), [](const TEventCardPtr& e) { return e->id == 1; }), 2);
  }
}

TEST_F(EnemyGoalTest, ThePickedOutcomeDecidesAndNothingIsAppliedHere) {
  // With nothing but goals in the ring the result is 1 wherever the click stops it. The score
  // stays 0 because mainLoop only reports the goal; adding it is left to the caller.
  attack.listaEventow = {outcome(1), outcome(1)};
  stopAndOk(attack);
  auto result = run([&] { return attack.mainLoop(nullptr); }, 600);
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, 1);
  EXPECT_EQ(match->wynik1 + match->wynik2, 0);
  EXPECT_TRUE(snd->played.empty());  // no window or roulette sounds
  // Only id 1 scores; a new showing forgets the last goal.
  struct Case {
    int id;
    int result;
  };
  // One panel serves all the cases, so in the last round the check after prepare fails if the 1
  // from the goal before it survives.
  for (const Case& c : {Case{0, 0}, Case{2, 0}, Case{-1, 0}, Case{1, 1}, Case{7, 0}}) {
    attack.listaEventow = {outcome(c.id)};
    attack.prepare(nullptr);
    EXPECT_EQ(attack.goaljest, 0);
    // Setting the state by hand lets stopEvent pick without running the modal loop; with one
    // outcome in the ring the pick is certain.
    attack.state = "RANDOM";
    attack.stopEvent();
    EXPECT_EQ(attack.goaljest, c.result) << c.id;
  }
}

TEST_F(EnemyGoalTest, LeavesNoClickOrKeyOfItsLastFramesForTheCardGame) {
  attack.listaEventow = {outcome(1), outcome(2)};
  stopAndOk(attack);
  inputWhileClosing(script, 1, [&] { return attack.state == "END"; });
  ASSERT_TRUE(run([&] { return attack.mainLoop(nullptr); }, 600));
  expectNoInputLeft("attack roulette");
}

TEST_F(EnemyGoalTest, EscapeAtAnyMomentSendsThePanelAwayAndKeepsWhatWasPicked) {
  attack.listaEventow = {outcome(1, "Header!")};
  struct Case {
    const char* when;
    int result;
  };
  // The one outcome is a goal, so a 0 means Escape came before a pick and a 1 that the pick had
  // already counted.
  for (const Case& c : {Case{"BEGIN", 0}, Case{"RANDOM", 0}, Case{"MOVE", 1}}) {
    SCOPED_TRACE(c.when);
    const std::string at = c.when;
    if (at == "MOVE")
      when([&] { return attack.state == "RANDOM"; }, [] { pf::headless::click(512, 620); });
    when([&] { return attack.state == at; }, [] { pf::headless::keyPress(pf::VK_ESCAPE); });
    auto result = run([&] { return attack.mainLoop(nullptr); }, 400);
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, c.result);
    EXPECT_EQ(attack.state, "END");
    EXPECT_EQ(attack._exit, 1);
  }
}

TEST_F(EnemyGoalTest, SpinsEveryQuarterSecondAndSpaceDoesNotSlowIt) {
  ASSERT_TRUE(pf::writeTextFile("cheats.txt", ""));
  attack.listaEventow = {outcome(0, "A"), outcome(0, "B"), outcome(0, "C")};
  std::vector<int> steps;
  int lastInd = -1;
  bool stopped = false;
  everyFrame([&] {
    if (attack.state != "RANDOM") return;
    if (attack.ind != lastInd) steps.push_back(pf::millisecs());
    lastInd = attack.ind;
    pf::headless::keyPress(pf::VK_SPACE);
    if (steps.size() == 5 && !stopped) {
      stopped = true;
      pf::headless::click(512, 620);
    }
  });
  when([&] { return attack.state == "MOVE" && attack.ps == 1; }, [] { pf::headless::click(512, 620); });
  ASSERT_TRUE(run([&] { return attack.mainLoop(nullptr); }, 900));
  EXPECT_EQ(attack.stepTime, 250);
  ASSERT_GE(steps.size(), 5u);
  for (size_t i = 2; i < steps.size(); ++i) EXPECT_NEAR(steps[i] - steps[i - 1], 250, 17) << i;
}

TEST_F(EnemyGoalTest, CardsBehindAnimateOverTheCardGameOnly) {
  attack.listaEventow = {outcome(0)};
  ShootOutStandIn shootOut;
  // Null puts the card game behind the roulette. The casts give both entries one type, which the
  // braced list needs.
  for (TEkran* behind : {static_cast<TEkran*>(nullptr), static_cast<TEkran*>(&shootOut)}) {
    SCOPED_TRACE(behind ? "shoot-out" : "card game");
    // A card turning face up while the roulette is open.
    TCardPtr turning = level->cards.back();
    // Starts the turn afresh each round, because the card game round runs it to its end; a card
    // that is not animated stays in SHOW at full width.
    turning->side = 0;
    turning->sx = 1;
    turning->showUp();
    when([&] { return attack.state == "RANDOM"; }, [] { pf::headless::keyPress(pf::VK_ESCAPE); });
    ASSERT_TRUE(run([&] { return attack.mainLoop(behind); }, 400));
    if (behind) {
      EXPECT_EQ(turning->state, cardstate::SHOW);
      EXPECT_FLOAT_EQ(turning->sx, 1);
      EXPECT_GT(shootOut.draws, 0);
      EXPECT_EQ(attack.ekran, &shootOut);
    } else {
      EXPECT_EQ(attack.ekran, game.get());
      EXPECT_NE(turning->state, cardstate::SHOW);  // it has finished turning
    }
  }
}

TEST_F(EnemyGoalTest, DarkLayerLiesOverTheCardGameOnly) {
  attack.listaEventow = {outcome(0)};
  ShootOutStandIn shootOut;
  int overShootOut = -1, overGame = -1;
  for (TEkran* behind : {static_cast<TEkran*>(&shootOut), static_cast<TEkran*>(nullptr)}) {
    int& seen = behind ? overShootOut : overGame;
    when([&] { return attack.state == "RANDOM"; }, [&] {
      seen = brightness(pf::headless::screenPixel(4, 300));
      pf::headless::keyPress(pf::VK_ESCAPE);
    });
    ASSERT_TRUE(run([&] { return attack.mainLoop(behind); }, 400));
  }
  EXPECT_EQ(overShootOut, 200 + 40 + 40);
  // The card game's edge shows at less than half its brightness under the 0.7 black layer.
  pf::cls();
  game->draw();
  const int bare = brightness(pf::headless::canvasPixel(4, 300));
  // A bare pixel that was almost black would prove nothing. With 0.7 black on top about 0.3 of the
  // light is left, so 100 becomes 30, under the limit of 50.
  EXPECT_GT(bare, 60);
  EXPECT_LT(overGame, bare / 2);
}

TEST_F(EnemyGoalTest, AnEmptyFileNeverScoresAndShowsNothing) {
  attack.listaEventow.clear();
  const int before = pf::headless::frameCount();
  auto result = run([&] { return attack.mainLoop(nullptr); }, 5);
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, 0);
  EXPECT_EQ(pf::headless::frameCount(), before);
}

TEST_F(EnemyGoalTest, AnAttackOpenedWhileTheRouletteRunsIsNotASecondRoulette) {
  attack.listaEventow = {outcome(1)};
  int nested = -1;
  when([&] { return attack.state == "RANDOM"; }, [&] {
    // Runs inside a frame of the outer mainLoop. The inner call must return 0 at once and leave
    // the spin alone, or the click that follows would not pick the goal for the outer one.
    nested = attack.mainLoop(nullptr);
    pf::headless::click(512, 620);
  });
  when([&] { return attack.state == "MOVE" && attack.ps == 1; }, [] { pf::headless::click(512, 620); });
  auto result = run([&] { return attack.mainLoop(nullptr); }, 600);
  ASSERT_TRUE(result);
  EXPECT_EQ(nested, 0);
  EXPECT_EQ(*result, 1);
}

TEST_F(EnemyGoalTest, AnAttackCardInTheCardGameScoresOrIsSavedAndAlwaysFliesOff) {
  game->screens.enemyGoalPanel = [&] { return attack.mainLoop(nullptr); };
  for (int id : {1, 0}) {
    SCOPED_TRACE(id);
    attack.listaEventow = {outcome(id)};
    TCardPtr card = placeCard(level, kAttackCardId, 700, 300);
    // Queued before run, because enemyGoalHit does not return until the roulette has closed.
    stopAndOk(attack);
    ASSERT_TRUE(run([&] { game->enemyGoalHit(card); }, 600));
    EXPECT_EQ(card->state, cardstate::ERASE_4);
  }
  // Scores are not reset between rounds, so 1 in total means the goal round added one and the
  // saved round none.
  EXPECT_EQ(match->wynik2, 1);
  EXPECT_EQ(match->wynik1, 0);
}

}  // namespace
