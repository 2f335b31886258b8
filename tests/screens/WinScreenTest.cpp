// The level summary over the card game: the panel builds up, the rows come up every half second,
// "OK" fades the rows and then the panel away, and each row shows its figure.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frame/globals.h"
#include "game/Particles.h"
#include "game/TLevel.h"
#include "game/TParticle.h"
#include "gui/TGui.h"
#include "platform/Clock.h"
#include "platform/Headless.h"
#include "screens/TWinScreen.h"
#include "support/OverCardGameTest.h"

namespace {

// A particle that counts its updates and never goes away.
class CountingParticle : public TParticle {
 public:
  int updates = 0;
  void update() override { ++updates; }
};

class WinScreen : public OverCardGameTest {
 protected:
  void SetUp() override {
    OverCardGameTest::SetUp();
    summary.setup();
  }

  // One frame as the summary left it, with the clock time its update saw.
  struct Frame {
    int ms;
    float fade, alpha, aktN;
    int showScore;
  };
  // Records every frame until `stop` says the test has what it needs; then clicks "OK".
  std::vector<Frame> recordUntil(const std::function<bool(const Frame&)>& stop) {
    std::vector<Frame> seen;
    int frameTime = pf::millisecs();
    everyFrame(frameNow() + 1, [&] {
      seen.push_back({frameTime, summary.fade, summary.alpha, summary.aktN, summary.showScore});
      frameTime = pf::millisecs();
      if (!stop(seen.back())) return true;
      const TGuiObjectPtr ok = summary.Gui->getItem("OK");
      pf::headless::click(centreX(ok), centreY(ok));
      clickFrame = frameNow();
      return false;
    });
    result = run([&] { return summary.mainLoop(); }, 600);
    return seen;
  }

  TWinScreen summary;
  int clickFrame = 0;
  std::optional<std::string> result;
};

TEST_F(WinScreen, ShippedContentReadsEveryLine) {
  EXPECT_TRUE(messageBoxes().empty());
  EXPECT_TRUE(summary.img);
  EXPECT_TRUE(summary.font);
  for (const std::string* t : {&summary.txtGoalsS, &summary.txtGoalsL, &summary.txtPoints, &summary.txtCzas,
                               &summary.txtDrive, &summary.txtTotal, &summary.txtPass, &summary.txtPnkt})
    EXPECT_TRUE(!t->empty() && t->find("BEYOND") == std::string::npos) << *t;
  const std::vector<float> rows(summary.yy.begin(), summary.yy.end());
  EXPECT_EQ(rows, (std::vector<float>{240, 279, 323, 365, 407, 449, 491}));
}

TEST_F(WinScreen, RowsComeEveryHalfSecondOnceThePanelIsComplete) {
  const auto seen = recordUntil([](const Frame& f) { return f.aktN == 6; });
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, "");
  // The panel builds up in 20 frames; nothing shows before, and the texts fade in after it.
  size_t complete = 0;
  while (complete < seen.size() && seen[complete].fade < 1) ++complete;
  ASSERT_EQ(complete, 19u);
  for (size_t f = 0; f < complete; ++f) {
    EXPECT_EQ(seen[f].showScore, 0) << "frame " << f;
    EXPECT_EQ(seen[f].aktN, -1) << "frame " << f;
    EXPECT_EQ(seen[f].alpha, 0) << "frame " << f;
  }
  EXPECT_EQ(seen[complete + 20].alpha, 1);
  // Row k comes up in the first frame at least (k + 1) x 500 ms after the panel is complete.
  const int done = seen[complete].ms;
  for (size_t f = complete; f < seen.size(); ++f) {
    int expected = (seen[f].ms - done) / 500 - 1;
    if (expected > 6) expected = 6;
    EXPECT_EQ(seen[f].aktN, static_cast<float>(expected)) << "at " << seen[f].ms - done << " ms";
  }
  EXPECT_GE(seen.back().ms - done, 3500);
  EXPECT_LT(seen.back().ms - done, 3500 + 17);
  // "OK": 20 frames for the texts, 20 for the panel.
  EXPECT_EQ(pf::headless::frameCount() - clickFrame, 40);
  EXPECT_EQ(summary.fade, 0);
  EXPECT_EQ(summary.alpha, 0);
}

TEST_F(WinScreen, OkWhileRowsAreComingClosesTheSameWay) {
  recordUntil([](const Frame& f) { return f.aktN == 1; });
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, "");
  EXPECT_EQ(pf::headless::frameCount() - clickFrame, 40);
  // The rows keep their timer while the texts fade: row 2 comes up during the fade.
  EXPECT_GE(summary.aktN, 2);
}

TEST_F(WinScreen, CardGameIsDrawnAndItsParticlesMoveOncePerFrame) {
  auto particle = std::make_shared<CountingParticle>();
  particlesList->add(particle);
  recordUntil([](const Frame& f) { return f.fade == 1; });
  ASSERT_TRUE(result);
  const int frames = pf::headless::frameCount();
  EXPECT_EQ(particle->updates, frames);
  EXPECT_EQ(game->draws, frames);
  EXPECT_EQ(game->otherScreenUpdates, frames);
  EXPECT_EQ(game->updates, 0);
}

TEST_F(WinScreen, RowsShowTheMatchTheLevelAndTheFigures) {
  struct Case {
    const char* what;
    int meter;  // the opponent's goal meter
    int punkty;
    bool playerIsSideB;
    std::string toNextGoal;
  };
  const std::vector<Case> cases = {
      {"points short of a goal", 1000, 640, false, "360"},
      {"more points than the meter holds", 500, 540, false, "-40"},
      {"the player as side B", 700, 100, true, "600"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    match->wynik1 = 2;
    match->wynik2 = 1;
    match->punkty = c.punkty;
    match->allScore = 2375;
    (c.playerIsSideB ? match->sideA : match->sideB)->goalScore = c.meter;
    (c.playerIsSideB ? match->sideB : match->sideA)->goalScore = 1;
    profile->team = c.playerIsSideB ? match->sideB : match->sideA;
    game->level->wynik1 = 1;
    game->level->wynik2 = 0;
    game->bestMultiplier = 0.3f;
    game->bestPass = 6;
    summary.prepare();
    EXPECT_EQ(summary.aktN, -1);
    const std::vector<std::string> lines(summary.txtLine.begin(), summary.txtLine.end());
    const std::vector<std::string> values(summary.txtV.begin(), summary.txtV.end());
    EXPECT_EQ(lines, (std::vector<std::string>{"2:1", "1:0", summary.txtPass, summary.txtCzas, summary.txtDrive,
                                               summary.txtPoints, summary.txtTotal}));
    EXPECT_EQ(values, (std::vector<std::string>{"", "", "1.3", c.toNextGoal + summary.txtPnkt, "6",
                                                std::to_string(c.punkty), "2375"}));
    EXPECT_EQ(summary.txtLeft[0], "HOM");
    EXPECT_EQ(summary.txtRight[0], "AWY");
    EXPECT_EQ(summary.txtLeft[1], summary.txtGoalsS);
    EXPECT_EQ(summary.txtRight[1], summary.txtGoalsL);
  }
}

TEST_F(WinScreen, WithoutAProfileTheRowsStayEmptyAndOkStillCloses) {
  showProfile(false);
  game->level.reset();
  recordUntil([](const Frame& f) { return f.aktN == 0; });
  ASSERT_TRUE(result);
  EXPECT_EQ(summary.txtLine[0], "");
  EXPECT_EQ(summary.txtLine[1], "");
  EXPECT_EQ(summary.txtV[5], "0");
}

}  // namespace
