// The penalty kick runs headless with a scripted mouse: the hold sets the power, a shot into the
// goal counts silently, a save or a wide shot is a miss with a message, the net and the keeper
// turn the ball, and the developer keys need "cheats.txt".
#include <cmath>
#include <limits>

#include "MiniGamesTestSupport.h"
#include "game/TPenaltyKick.h"
#include "platform/App.h"
#include "platform/Files.h"

namespace {

using namespace minigames_test;

// The keeper can be held still at a place, so a shot's outcome does not hang on its random run.
class HeldKeeperKick : public TPenaltyKick {
 public:
  bool held = false;
  float heldX = 512;
  void _updateGoalKeeper() override {
    if (!held) return TPenaltyKick::_updateGoalKeeper();
    px = heldX;
    py = 200;
  }
};

// A screen that only paints itself and counts its frames.
class Backdrop : public TEkran {
 public:
  int draws = 0;
  void draw() override {
    ++draws;
    pf::resetDrawState();
    pf::setColor(20, 40, 160);
    pf::drawRect(0, 0, 1024, 768);
  }
};

class PenaltyKick : public MiniGameTest {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    kick = std::make_shared<HeldKeeperKick>();
    kick->setup();
    ASSERT_TRUE(messageBoxes().empty()) << messageBoxes().front();
  }

  // From the second frame the arrow stands still at `angle`; the button goes down at frame 3 and
  // comes up after `powerFrames` frames of power.
  void shoot(float angle, int powerFrames) {
    script.at(2).call([this, angle] {
      kick->kSpeed = 0;
      kick->k = angle;
    });
    script.at(3).mouseDown();
    script.at(5 + powerFrames).mouseUp();
  }
  void holdKeeper(float x) {
    kick->held = true;
    kick->heldX = x;
  }
  // The ball's velocity at full speed when it was shot.
  void watchShot() {
    when([this] { return kick->state == "MOVE"; }, [this] {
      shotAx = kick->ax;
      shotAy = kick->ay;
      shotFrame = frameNow() - 1;
    });
  }
  float shotLength() const { return std::hypot(shotAx, shotAy); }

  std::shared_ptr<HeldKeeperKick> kick;
  float shotAx = 0, shotAy = 0;
  int shotFrame = 0;
};

TEST_F(PenaltyKick, TheHoldSetsThePowerAndWrapsToTheWeakestPastFull) {
  struct Case {
    int powerFrames;
    float length;  // 15 x (0.4 + 0.6 x power)
  };
  // The power grows by 0.01 a frame and passes 1 on the 101st frame.
  const Case cases[] = {{0, 6.0f}, {100, 15.0f}, {101, 6.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.powerFrames);
    script.clear();
    shotAx = shotAy = 0;
    holdKeeper(455);
    const int base = pf::headless::frameCount();
    script.at(base + 2).call([this] {
      kick->kSpeed = 0;
      kick->k = 0;
    });
    script.at(base + 3).mouseDown();
    script.at(base + 5 + c.powerFrames).mouseUp();
    float arrowAtHalf = -1;
    // Only a hold that lasts past its middle has one.
    if (c.powerFrames > 50)
      script.at(base + 5 + 50).call([&] {
        if (kick->state == "POWER") arrowAtHalf = kick->sy;
      });
    watchShot();
    // Once shot, the kick fades out at once.
    when([this] { return kick->state == "MOVE"; }, [this] {
      kick->state = "END";
      kick->dAlpha = 0;
    });
    auto result = run([&] { return kick->mainLoop(nullptr); }, 600);
    ASSERT_TRUE(result);
    EXPECT_NEAR(shotLength(), c.length, 0.02f);
    EXPECT_NEAR(shotAx, 0, 1e-4);
    EXPECT_LT(shotAy, 0);
    if (c.powerFrames > 50) {
      EXPECT_NEAR(arrowAtHalf, 0.5f, 0.011f);
    }
  }
}

TEST_F(PenaltyKick, TheArrowSwingsUntilThePressAndTheShotFollowsIt) {
  pf::seedRandom(9);
  float angleAtPress = 1000, swingMin = 0, swingMax = 0;
  everyFrame(2, [&] {
    if (kick->state == "WAIT") {
      swingMin = std::min(swingMin, kick->k);
      swingMax = std::max(swingMax, kick->k);
    }
    if (kick->state == "POWER" && angleAtPress == 1000) angleAtPress = kick->k;
    return kick->state != "END";
  });
  // Long enough to swing from side to side first.
  script.at(100).mouseDown();
  script.at(103).mouseUp();
  watchShot();
  auto result = run([&] { return kick->mainLoop(nullptr); }, 600);
  ASSERT_TRUE(result);
  EXPECT_EQ(swingMin, -45);
  EXPECT_EQ(swingMax, 45);
  ASSERT_NE(angleAtPress, 1000);
  EXPECT_EQ(kick->k, angleAtPress);
  const float shotAngle = static_cast<float>(std::atan2(shotAx, -shotAy) * 180 / 3.14159265358979);
  EXPECT_NEAR(shotAngle, angleAtPress, 0.01f);
  EXPECT_EQ(snd->played.size(), 1u);
  EXPECT_EQ(snd->played[0].rfind("kick", 0), 0u);
  EXPECT_GE(snd->played[0].back(), '0');
  EXPECT_LE(snd->played[0].back(), '4');
}

TEST_F(PenaltyKick, AShotPastTheKeeperScoresSilentlyAndTheNetStopsIt) {
  holdKeeper(455);
  shoot(0, 80);
  float highest = 1000;
  everyFrame(2, [&] {
    highest = std::min(highest, kick->bally);
    return kick->state != "END";
  });
  auto result = run([&] { return kick->mainLoop(nullptr); }, 600);
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, 1);
  EXPECT_EQ(kick->trafiono, 1);
  EXPECT_TRUE(popUp->texts.empty());
  // Turned at the back of the net.
  EXPECT_GT(highest, 161 - 20);
  EXPECT_GT(kick->ay, 0);
  EXPECT_EQ(kick->alpha, 0);
  // Drawn over the card game, which was not updated.
  EXPECT_GT(game->draws, 60);
  EXPECT_EQ(game->updates, 0);
}

TEST_F(PenaltyKick, AShotIntoTheSideNettingStillCountsAfterItRebounds) {
  holdKeeper(455);
  // In just inside the right post, then off the side netting.
  shoot(20, 100 - 1);
  bool turnedBack = false;
  everyFrame(2, [&] {
    if (kick->state == "MOVE" && kick->ax < 0) turnedBack = true;
    return kick->state != "END";
  });
  auto result = run([&] { return kick->mainLoop(nullptr); }, 600);
  ASSERT_TRUE(result);
  EXPECT_TRUE(turnedBack);
  EXPECT_EQ(*result, 1);
  EXPECT_TRUE(popUp->texts.empty());
}

TEST_F(PenaltyKick, AShotAtTheKeeperBouncesBackStopsAndIsAMiss) {
  holdKeeper(512);
  shoot(0, 60);
  watchShot();
  int stoppedFrame = 0;
  when([this] { return kick->state == "END-WAIT"; }, [&] { stoppedFrame = frameNow() - 1; });
  auto result = run([&] { return kick->mainLoop(nullptr); }, 600);
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, 0);
  EXPECT_EQ(kick->trafiono, 0);
  EXPECT_GT(kick->ay, 0);
  EXPECT_EQ(kick->speed, 0);
  EXPECT_GT(kick->bally, 229);
  EXPECT_EQ(popUp->texts, std::vector<std::string>{kick->txtLose});
  EXPECT_EQ(popUp->over, std::vector<TEkran*>{kick.get()});
  EXPECT_GT(stoppedFrame, shotFrame);
}

TEST_F(PenaltyKick, AWideShotIsAMissAfterASecondAndTheKeeperKeepsToItsBand) {
  pf::seedRandom(4);
  shoot(-45, 80);
  float keeperMin = 1000, keeperMax = 0;
  int leftFrame = 0, messageFrame = 0;
  everyFrame(2, [&] {
    keeperMin = std::min(keeperMin, kick->px);
    keeperMax = std::max(keeperMax, kick->px);
    if (kick->state == "END-WAIT" && !leftFrame) leftFrame = frameNow() - 1;
    return kick->state != "END";
  });
  popUp->onOpen = [&, previous = popUp->onOpen] {
    messageFrame = frameNow();
    previous();
  };
  auto result = run([&] { return kick->mainLoop(nullptr); }, 600);
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, 0);
  EXPECT_EQ(kick->trafiono, 0);
  EXPECT_TRUE(kick->ballX < 0 || kick->bally < 0);
  EXPECT_EQ(popUp->texts, std::vector<std::string>{kick->txtLose});
  ASSERT_GT(leftFrame, 0);
  EXPECT_GE(messageFrame - leftFrame, 60);
  EXPECT_LE(messageFrame - leftFrame, 62);
  // 72 pixels wide: the centre stays within 419 + 36 and 607 - 36, and reaches both ends.
  EXPECT_EQ(keeperMin, 455);
  EXPECT_EQ(keeperMax, 571);
}

TEST_F(PenaltyKick, TheKeeperTurnsOnlyABallThatIsComingAtIt) {
  kick->prepare(nullptr);
  kick->state = "MOVE";
  kick->px = 512;
  // Below the keeper's centre inside its box: coming up it bounces, going down it goes on.
  struct Case {
    float y, ay;
    bool turned;
  };
  for (const Case& c : {Case{215, -6, true}, Case{215, 6, false}, Case{190, 6, true}, Case{190, -6, false}}) {
    SCOPED_TRACE(testing::Message() << c.y << " " << c.ay);
    kick->ballX = 512;
    kick->bally = c.y;
    kick->ax = 0;
    kick->ay = c.ay;
    kick->speed = 1;
    kick->dSpeed = 1;
    kick->_update_paletka_collision();
    EXPECT_EQ(kick->ay, c.turned ? -c.ay : c.ay);
    EXPECT_EQ(kick->dSpeed, c.turned ? 0 : 1);
  }
  // A save still under a moving keeper is not knocked back into the goal the next frame.
  kick->bally = 226;
  kick->ay = -10;
  kick->_update_paletka_collision();
  ASSERT_GT(kick->ay, 0);
  for (int i = 0; i < 5; ++i) {
    kick->px += 3;
    kick->_update_paletka_collision();
    EXPECT_GT(kick->ay, 0);
  }
}

TEST_F(PenaltyKick, TheNetTurnsTheBallOncePerSideWhateverTheNumberOfSamplesBeyondIt) {
  kick->prepare(nullptr);
  struct Case {
    float x, y, ax, ay;
    bool turnsX, turnsY;
  };
  // 14, 13 and 12 of the 22 samples beyond the back of the net; 12 beyond the side netting.
  const Case cases[] = {{512, 166.5f, 0, -15, false, true},
                        {512, 167.3f, 0, -15, false, true},
                        {512, 168.2f, 0, -15, false, true},
                        {616, 190, 15, 0, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << " " << c.y);
    kick->ballX = c.x;
    kick->bally = c.y;
    kick->ax = c.ax;
    kick->ay = c.ay;
    kick->speed = kick->dSpeed = 1;
    kick->trafiono = 0;
    kick->_update_bramka_collision();
    EXPECT_EQ(kick->wBramce, 1);
    EXPECT_EQ(kick->trafiono, 1);
    EXPECT_EQ(kick->ax, c.turnsX ? -c.ax : c.ax);
    EXPECT_EQ(kick->ay, c.turnsY ? -c.ay : c.ay);
    EXPECT_EQ(kick->dSpeed, 0);
  }
  // Out of the goal again, the kick still counts.
  kick->ballX = 700;
  kick->bally = 400;
  kick->_update_bramka_collision();
  EXPECT_EQ(kick->wBramce, 0);
  EXPECT_EQ(kick->trafiono, 1);
}

TEST_F(PenaltyKick, ABallAtRestEndsTheKickWithoutDividingByZero) {
  kick->prepare(nullptr);
  kick->state = "MOVE";
  kick->ax = kick->ay = 0;
  kick->speed = kick->dSpeed = 0;
  kick->_update_move();
  EXPECT_EQ(kick->state, "END-WAIT");
  EXPECT_TRUE(std::isfinite(kick->ballX));
  EXPECT_TRUE(std::isfinite(kick->bally));
  EXPECT_EQ(kick->ballX, 512);
  EXPECT_EQ(kick->bally, 504);
}

TEST_F(PenaltyKick, TheBallFadesOverTwentyPixelsOutsideThePitch) {
  kick->prepare(game.get());
  kick->alpha = 1;
  // No arrow over the ball.
  kick->state = "MOVE";
  board.reset();
  auto centre = [&](float x, float y) {
    kick->ballX = x;
    kick->bally = y;
    pf::cls();
    kick->draw();
    const int half = static_cast<int>(x);
    return static_cast<int>((pf::headless::canvasPixel(half, static_cast<int>(y)) >> 24) & 0xFF);
  };
  // The centre of the ball is dark; outside the pitch it lets the card game's red through.
  const int inside = centre(130, 400);
  const int halfOut = centre(105, 400);
  const int gone = centre(94, 400);
  EXPECT_LT(inside, 80);
  EXPECT_NEAR(halfOut, (inside + 0xA0) / 2, 12);
  EXPECT_EQ(gone, 0xA0);
}

TEST_F(PenaltyKick, ItDrawsTheScreenItWasGivenAndNoneMeansTheCardGame) {
  Backdrop backdrop;
  holdKeeper(455);
  shoot(0, 80);
  auto result = run([&] { return kick->mainLoop(&backdrop); }, 600);
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, 1);
  EXPECT_EQ(kick->ekran, &backdrop);
  EXPECT_GT(backdrop.draws, 60);
  EXPECT_EQ(game->draws, 0);
  kick->prepare(nullptr);
  EXPECT_EQ(kick->ekran, game.get());
}

TEST_F(PenaltyKick, DeveloperKeysNeedTheCheatsFile) {
  holdKeeper(455);
  // Without the file Space and Escape change nothing.
  shoot(0, 80);
  script.at(40).key(pf::VK_SPACE).key(pf::VK_ESCAPE);
  auto result = run([&] { return kick->mainLoop(nullptr); }, 600);
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, 1);

  ASSERT_TRUE(pf::writeTextFile("cheats.txt", ""));
  script.clear();
  const int base = pf::headless::frameCount();
  script.at(base + 3).mouseDown();
  script.at(base + 10).mouseUp();
  std::string stateAfterSpace;
  when([this] { return kick->state == "MOVE"; }, [&] {
    pf::headless::keyPress(pf::VK_SPACE);
    // Keys are read after each frame is shown.
    script.after(2).call([&] {
      stateAfterSpace = kick->state;
      pf::headless::keyPress(pf::VK_ESCAPE);
    });
  });
  bool hookRan = false;
  pf::onProgramEnd([&] { hookRan = true; });
  try {
    run([&] { return kick->mainLoop(nullptr); }, 600);
    ADD_FAILURE() << "Escape did not end the program";
  } catch (const pf::ProgramExit& e) {
    EXPECT_EQ(e.code, 0);
  }
  EXPECT_EQ(stateAfterSpace, "WAIT");
  EXPECT_EQ(kick->bally, 504);
  EXPECT_TRUE(hookRan);
}

}  // namespace
