// The campaign's curve: the rule its clear shares keep, and the shipped levels measured by the
// measuring player on the first deals of the report.
#include <cstdio>
#include <string>
#include <vector>

#include "frame/TMouse.h"
#include "frame/globals.h"
#include "game/Captions.h"
#include "game/Particles.h"
#include "game/TMainGame.h"
#include "platform/Gfx.h"
#include "scenes/CardGameScene.h"
#include "scenes/LevelBatch.h"
#include "scenes/LevelStats.h"
#include "scenes/LevelTrial.h"
#include "support/HeadlessTest.h"

namespace {

// Deals per level: the first of the report's (tools/levels/tune.py tunes the levels to keep the
// rule on them too). On so few deals a level may rise one deal over the one before.
constexpr int kCurveTestDeals = 6;

// Matches of three levels each, the last one the final.
std::vector<LevelPlace> places(size_t n) {
  std::vector<LevelPlace> out;
  for (size_t i = 0; i < n; ++i)
    out.push_back({"level" + std::to_string(i + 1), static_cast<int>(i / 3) + 1, static_cast<int>(i % 3) + 1});
  return out;
}

bool mentions(const std::vector<std::string>& faults, const std::string& part) {
  for (const std::string& f : faults)
    if (f.find(part) != std::string::npos) return true;
  return false;
}

TEST(CurveRule, FlagsEachWayACurveCanBreakIt) {
  struct Case {
    const char* what;
    std::vector<double> shares;
    const char* fault;  // a part of the fault reported, or nullptr for none
  };
  const Case cases[] = {
      {"falling", {0.95, 0.93, 0.90, 0.80, 0.79, 0.75, 0.60, 0.55}, nullptr},
      {"a rise of three points is allowed", {0.95, 0.93, 0.96, 0.80, 0.79, 0.75, 0.60, 0.55}, nullptr},
      {"a rise of more than three points", {0.95, 0.90, 0.935, 0.80, 0.79, 0.75, 0.60, 0.55}, "level3"},
      {"a match cleared more often than the one before", {0.60, 0.60, 0.60, 0.63, 0.66, 0.69, 0.50, 0.40},
       "match 2"},
      {"a final as easy as a match before it", {0.95, 0.90, 0.85, 0.60, 0.58, 0.56, 0.59, 0.57}, "final"},
      {"the last level as easy as the first", {0.50, 0.50, 0.50, 0.50, 0.50, 0.50, 0.49, 0.50}, "last level"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::string> faults = curveFaults(places(c.shares.size()), c.shares);
    if (!c.fault) {
      EXPECT_TRUE(faults.empty()) << faults.front();
    } else {
      EXPECT_TRUE(mentions(faults, c.fault)) << (faults.empty() ? "no fault" : faults.front());
    }
  }
}

TEST(CurveRule, OnFewDealsALevelMayRiseOneDeal) {
  EXPECT_DOUBLE_EQ(allowedRise(200), kMaxRise);
  EXPECT_DOUBLE_EQ(allowedRise(6), 1.0 / 6);
  const std::vector<double> oneDeal{1.0, 5 / 6.0, 1.0, 4 / 6.0, 4 / 6.0, 5 / 6.0, 3 / 6.0, 2 / 6.0};
  EXPECT_TRUE(curveFaults(places(8), oneDeal, allowedRise(6)).empty());
  EXPECT_TRUE(mentions(curveFaults(places(8), oneDeal), "level3"));
  const std::vector<double> twoDeals{1.0, 4 / 6.0, 1.0, 4 / 6.0, 4 / 6.0, 4 / 6.0, 3 / 6.0, 2 / 6.0};
  EXPECT_TRUE(mentions(curveFaults(places(8), twoDeals, allowedRise(6)), "level3"));
}

TEST(CurveRule, MatchSharesAreTheMeansOfTheirLevels) {
  const std::vector<double> m = matchShares(places(7), {0.9, 0.8, 0.7, 0.6, 0.6, 0.3, 0.2});
  ASSERT_EQ(m.size(), 3u);
  EXPECT_DOUBLE_EQ(m[0], 0.8);
  EXPECT_DOUBLE_EQ(m[1], 0.5);
  EXPECT_DOUBLE_EQ(m[2], 0.2);
}

class CampaignCurve : public HeadlessTest {
 protected:
  pf::headless::Options headlessOptions() const override {
    return measuringOptions(HeadlessTest::headlessOptions());
  }
  void SetUp() override {
    HeadlessTest::SetUp();
    ASSERT_TRUE(pf::openGraphics(1024, 768, 0, 60));
    pf::setVirtualResolution(1024, 768);
    frameDelta = 1;
    mouse = std::make_shared<TMouse>();
    setUpMeasuringGame();
  }
  void TearDown() override {
    tearDownCardGameScreen();
    mouse.reset();
    HeadlessTest::TearDown();
  }
};

TEST_F(CampaignCurve, ShippedLevelsKeepTheRuleOnTheFirstDeals) {
  const std::vector<LevelPlace> campaign = shippedCampaign();
  ASSERT_GE(campaign.size(), 25u);
  BatchSetup batch;
  batch.deals = kCurveTestDeals;
  const std::vector<LevelStats> stats = measureInWorkers(campaign, batch);
  std::vector<double> shares;
  for (size_t i = 0; i < campaign.size(); ++i) {
    SCOPED_TRACE(campaign[i].file);
    EXPECT_EQ(stats[i].deals, kCurveTestDeals);
    EXPECT_EQ(stats[i].unfinished, 0);
    EXPECT_GT(stats[i].cleared, 0);
    shares.push_back(stats[i].share());
    std::printf("%-34s %s\n", campaign[i].file.c_str(), stats[i].outcomes.c_str());
  }
  for (const std::string& fault : curveFaults(campaign, shares, allowedRise(kCurveTestDeals))) ADD_FAILURE() << fault;
}

}  // namespace
