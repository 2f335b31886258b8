// Bonus bows and bonus trails on the headless fake clock: roads by the Bezier rule, delivery
// through the effect hooks, removals during walks and nothing left for the next level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "game/EffectsTestSupport.h"
#include "game/TBonusBow.h"

namespace {

float curve(float a, float m, float b, float t) { return (1 - t) * (1 - t) * a + 2 * t * (1 - t) * m + t * t * b; }

// An entry that is not an emitter becomes null, so check before use. The pointers are borrowed and
// last only as long as the bow's list holds the emitters.
std::vector<TEmitter*> emittersOf(const TBonusBow& bow) {
  std::vector<TEmitter*> out;
  for (const auto& o : bow.lista->items()) out.push_back(dynamic_cast<TEmitter*>(o.get()));
  return out;
}

class BowTest : public EffectsTest {
 protected:
  TObjectListPtr bowsList = std::make_shared<TObjectList>();

  // One frame of the card game's effects.
  void frame(int ms = 16) {
    // The clock moves first so that the updates below all see the same new time.
    advance(ms);
    updateAllEmitters();
    updateAllParticles();
    updateAllBows(bowsList);
  }
  // Frames until `done`, at most `limit` ms; the time it took.
  template <class Done>
  int runUntil(Done done, int limit = 5000) {
    // The limit counts fake time. Reaching it ends the loop without a failure, so callers must
    // check the outcome themselves.
    const int start = now();
    while (!done() && now() - start < limit) frame();
    return now() - start;
  }
};

// Here span is the time from the first emitter's start to the last one's, and duration is how long
// each lives. A bow therefore arrives after their sum: 500 + 300 = 800 ms for score and bonus, 200
// + 200 = 400 ms for a pass.
struct RoadCase {
  const char* name;
  std::function<TBonusBowPtr(const TObjectListPtr&)> make;
  int typ, inter, duration, span;
};

TEST_F(BowTest, EveryBowLaysSixtyEightEmittersAlongItsArcOnItsFirstUpdate) {
  const std::vector<RoadCase> cases = {
      {"score", [](const TObjectListPtr& l) { return createScoreBow(100, 500, 923, 65, l, 27); }, 3, 50, 300, 500},
      {"bonus", [](const TObjectListPtr& l) { return createBonusBow(100, 500, 923, 65, l, 2); }, 2, 50, 300, 500},
      {"pass", [](const TObjectListPtr& l) { return createPassBow(524, 688, 370, 724, l); }, 1, 20, 200, 200},
  };
  for (const RoadCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto bow = c.make(bowsList);
    EXPECT_TRUE(bowsList->contains(bow.get()));
    EXPECT_TRUE(bow->lista->empty()) << "the road is laid on the first update";
    const int t0 = now();
    bow->update();
    EXPECT_EQ(bow->poczatek, 1);
    auto road = emittersOf(*bow);
    ASSERT_EQ(road.size(), 68u);
    // Repeats the road's own steps of 0.015, since the truncated start times depend on float
    // rounding. Step 66 is about 0.99 and step 67 is cut from 1.005 to 1, which makes 68 emitters.
    float per = 0;
    for (size_t i = 0; i < road.size(); ++i) {
      SCOPED_TRACE(i);
      ASSERT_TRUE(road[i]);
      EXPECT_EQ(road[i]->typ, c.typ);
      EXPECT_EQ(road[i]->inter, c.inter);
      EXPECT_EQ(road[i]->startTime, t0 + static_cast<int>(per * static_cast<float>(c.span)));
      EXPECT_EQ(road[i]->endTime - road[i]->startTime, c.duration);
      EXPECT_NEAR(road[i]->x, curve(bow->x1, bow->mx, bow->x2, per), 1e-3);
      EXPECT_NEAR(road[i]->y, curve(bow->y1, bow->my, bow->y2, per), 1e-3);
      per = std::min(1.0f, per + 0.015f);
    }
    EXPECT_FLOAT_EQ(road.back()->x, bow->x2);
    EXPECT_FLOAT_EQ(road.back()->y, bow->y2);
    EXPECT_EQ(road.back()->startTime, t0 + c.span);
    bowsList->clear();
  }
}

TEST_F(BowTest, ControlPointsAreTheCornersOrTheirStretchedKinFromAPass) {
  std::set<std::pair<float, float>> score, pass;
  // The control point varies between calls, so many bows are made to see both choices; the sets
  // drop the repeats.
  for (int i = 0; i < 60; ++i) {
    auto s = createScoreBow(100, 500, 923, 65, bowsList, 1);
    score.insert({s->mx, s->my});
    auto p = createPassBow(524, 688, 370, 724, bowsList);
    pass.insert({p->mx, p->my});
    EXPECT_GE(p->moc, 15);
    EXPECT_LE(p->moc, 30);
    EXPECT_EQ(p->pass, 1);
    EXPECT_EQ(p->zegar, 1);
    EXPECT_EQ(s->_drawBall, 0);
    EXPECT_EQ(p->_drawBall, 1);
  }
  EXPECT_EQ(score, (std::set<std::pair<float, float>>{{923, 500}, {100, 65}}));
  // The corners (370, 688) and (524, 724) are scaled by 1.1 and 0.8, to about (407, 550.4) and
  // (419.2, 796.4). The set compares floats exactly, so keep the factors as float products.
  EXPECT_EQ(pass, (std::set<std::pair<float, float>>{{1.1f * 370, 0.8f * 688}, {0.8f * 524, 1.1f * 724}}));
}

TEST_F(BowTest, AScoreBowDeliversItsPointsOnceWhenItsLastEmitterHasExpired) {
  auto bow = createScoreBow(485, 755, 923, 65, bowsList, 27);
  const int t0 = now();
  bow->update();
  int sparkles = 0;
  while (scores.empty() && now() - t0 < 2000) {
    frame();
    sparkles = std::max(sparkles, particlesList->size());
  }
  EXPECT_EQ(scores, std::vector<int>{27});
  // Fifty frames land exactly on 800 ms, when the last emitter has not yet expired, so delivery
  // comes in the next frame, at 816.
  EXPECT_GT(now() - t0, 800);
  EXPECT_LE(now() - t0, 816);
  EXPECT_GT(sparkles, 68) << "the road shows as green sparkles";
  EXPECT_EQ(bow->bylo, 1);
  EXPECT_TRUE(bowsList->empty());
  // The bow has left the list but the test still holds it, so a late update or destroy must not
  // pay again.
  bow->update();
  bow->destroy();
  for (int i = 0; i < 30; ++i) frame();
  EXPECT_EQ(scores, std::vector<int>{27}) << "delivered twice";
  EXPECT_TRUE(powerUps.empty());
}

TEST_F(BowTest, APassBowFlashesAtThePassMeterAndCarriesNothing) {
  std::set<std::pair<int, int>> colours;
  for (int i = 0; i < 8; ++i) {
    auto bow = createPassBow(524, 688, 370, 724, bowsList);
    const int t0 = now();
    bow->update();
    for (auto* e : emittersOf(*bow)) colours.insert({e->rgb.g, e->rgb.b});
    runUntil([&] { return bowsList->empty(); });
    EXPECT_GT(now() - t0, 400);
    EXPECT_LE(now() - t0, 416);
    auto all = particlesList->items();
    // Road sparkles share this list, so the arrival flash is picked out by its n of 7.
    auto kick = std::find_if(all.begin(), all.end(), [](const TParticlePtr& p) { return p->n == 7; });
    ASSERT_NE(kick, all.end());
    EXPECT_FLOAT_EQ((*kick)->x1, 370);
    EXPECT_FLOAT_EQ((*kick)->y2, 724);
    EXPECT_EQ((*kick)->blend, 3);
    EXPECT_EQ((*kick)->lifeTime, 100);
    EXPECT_FLOAT_EQ((*kick)->dr, 500);
    EXPECT_FLOAT_EQ((*kick)->startS, 1);
    // Otherwise the next round could find this round's flash.
    particlesList->clear();
  }
  EXPECT_EQ(colours, (std::set<std::pair<int, int>>{{0, 0}, {255, 0}})) << "red or yellow road";
  EXPECT_TRUE(scores.empty());
  EXPECT_TRUE(powerUps.empty());
}

TEST_F(BowTest, ABonusBowGivesItsPowerUpAtTheEndOfItsFlashRoad) {
  auto bow = createBonusBow(300, 300, 77, 748, bowsList, 2);
  const int t = runUntil([&] { return !powerUps.empty(); });
  EXPECT_EQ(powerUps, std::vector<int>{2});
  EXPECT_GT(t, 800);
  EXPECT_TRUE(scores.empty());
  EXPECT_TRUE(bowsList->empty());
}

TEST_F(BowTest, ANullListSendsEveryBowToTheEmittersList) {
  auto s = createScoreBow(1, 2, 3, 4, nullptr, 5);
  auto b = createBonusBow(1, 2, 3, 4, nullptr, 1);
  auto p = createPassBow(1, 2, 3, 4, nullptr);
  EXPECT_EQ(emittersList->items(), (std::vector<std::shared_ptr<TObject>>{s, b, p}));
}

TEST_F(BowTest, ABonusTrailIsAHundredAndOneFlashesAndOnlyTheLastCarriesThePowerUp) {
  createBonusTrail(200, 300, 77, 715, 2);
  auto trail = particlesList->items();
  ASSERT_EQ(trail.size(), 101u);
  // The arc through one of the two corners; the middle flash tells which.
  auto arcX = [](int k, float t) { return curve(200, k == 0 ? 77 : 200, 77, t); };
  auto arcY = [](int k, float t) { return curve(300, k == 0 ? 300 : 715, 715, t); };
  // Flash 50 has taken 51 steps, hence t = 0.51. There the two arcs are far apart, with x about
  // 106 through corner 0 and 168 through corner 1, so a scatter of 5 cannot confuse them.
  const float mid = 51 * 0.01f;
  const int corner = std::abs(trail[50]->x1 - arcX(0, mid)) + std::abs(trail[50]->y1 - arcY(0, mid)) <
                             std::abs(trail[50]->x1 - arcX(1, mid)) + std::abs(trail[50]->y1 - arcY(1, mid))
                         ? 0
                         : 1;
  float t = 0;
  for (size_t i = 0; i < trail.size(); ++i) {
    SCOPED_TRACE(i);
    const TParticle& p = *trail[i];
    // The step comes before the check: the first flash is already at 0.01, and the clamp puts the
    // last one at the end of the arc.
    t = std::min(1.0f, t + 0.01f);
    EXPECT_EQ(p.startTime - now(), static_cast<int>(i) * 5);
    EXPECT_EQ(p.lifeTime, 200);
    EXPECT_EQ(p.n, 8);
    EXPECT_EQ(p.blend, 3);
    EXPECT_EQ(p.giveBonusC, i + 1 == trail.size() ? 2 : 0);
    // Each flash may lie up to 5 off the arc per axis; the extra 0.001 absorbs float rounding.
    EXPECT_LE(std::abs(p.x1 - arcX(corner, t)), 5.001f);
    EXPECT_LE(std::abs(p.y1 - arcY(corner, t)), 5.001f);
  }
  EXPECT_FLOAT_EQ(t, 1);
  EXPECT_LE(std::abs(trail.back()->x1 - 77), 5);
  EXPECT_LE(std::abs(trail.back()->y1 - 715), 5);

  const int t0 = now();
  while (powerUps.empty() && now() - t0 < 2000) {
    frame();
    // The last flash waits 100 * 5 = 500 ms and lives 200, so nothing may be credited up to 700.
    if (now() - t0 <= 700) {
      EXPECT_TRUE(powerUps.empty()) << "credited at " << now() - t0;
    }
  }
  EXPECT_EQ(powerUps, std::vector<int>{2});
  EXPECT_LE(now() - t0, 500 + 16 + 200 + 16) << "born at the first frame after its delay";
  for (int i = 0; i < 20; ++i) frame();
  EXPECT_EQ(powerUps, std::vector<int>{2});
  EXPECT_TRUE(particlesList->empty());
}

// Three bows land in one walk; the first arrival opens a modal loop that walks the same list,
// lets the others land inside it and launches a new bow.
TEST_F(BowTest, BowsLandingTogetherDeliverOnceEvenWhenAnArrivalOpensAModalLoop) {
  // Updating all three at the same clock time makes their last emitters expire in the same frame.
  for (int points : {10, 20, 30}) createScoreBow(100, 100, 923, 65, bowsList, points)->update();
  TBonusBowPtr late;
  effectHooks.addScore = [&](int points) {
    scores.push_back(points);
    if (late) return;
    // Set before the inner frames, so arrivals nested in them return early instead of opening
    // further loops.
    late = createScoreBow(200, 200, 923, 65, bowsList, 5);
    // Ten frames are 160 ms, well short of the 800 the new bow needs, so it must still be in the
    // list afterwards.
    for (int i = 0; i < 10; ++i) frame();
  };
  runUntil([&] { return scores.size() >= 3; });
  // A sorted copy, because the landing order is not fixed here; scores itself keeps arrival order
  // for the last check.
  std::vector<int> got = scores;
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, (std::vector<int>{10, 20, 30}));
  ASSERT_TRUE(late);
  EXPECT_TRUE(bowsList->contains(late.get()));
  runUntil([&] { return bowsList->empty(); });
  EXPECT_EQ(scores.size(), 4u);
  EXPECT_EQ(scores.back(), 5);
}

// Preparing a level empties bows, captions, particles and emitters, so nothing
// from one level pays into the next, even when the emptying happens inside a walk.
TEST_F(BowTest, EmptyingTheListsForANewLevelLeavesNothingToPayIntoIt) {
  for (bool insideWalk : {false, true}) {
    SCOPED_TRACE(insideWalk);
    scores.clear();
    powerUps.clear();
    auto score = createScoreBow(485, 755, 923, 65, bowsList, 50);
    auto pass = createPassBow(524, 688, 370, 724, bowsList);
    auto bonus = createBonusBow(300, 300, 77, 715, bowsList, 4);
    createBonusTrail(300, 300, 173, 742, 3);
    createEmitter(3, 10, 10, 0, 10, 5000, TRGB());
    createScoreCaption(2, 50, 300, 300, 0);
    // After 160 ms the roads are laid but nothing has arrived; the earliest, the pass bow, needs
    // 400.
    for (int i = 0; i < 10; ++i) frame();
    auto prepare = [&] {
      bowsList->clear();
      particlesList->clear();
      emittersList->clear();
      captionsList->clear();
    };
    if (insideWalk) {
      // A modal screen opened while the bows and the particles are walked prepares the level.
      bowsList->walk([&](const std::shared_ptr<TObject>&) {
        // Both lists are emptied while their own walks are still running, so walk has to survive
        // losing its items.
        particlesList->walk([&](const TParticlePtr&) { prepare(); });
      });
    } else {
      prepare();
    }
    // The test's own references are dropped next, so a weak pointer that has not expired means
    // something else still holds the bow.
    std::weak_ptr<TBonusBow> gone[] = {score, pass, bonus};
    score.reset();
    pass.reset();
    bonus.reset();
    // 200 frames are 3200 ms, far beyond the 800 of the bows and the 700 of the trail, so a
    // surviving payment would show up.
    for (int i = 0; i < 200; ++i) {
      frame();
      // Captions are not part of frame, so they are updated separately.
      updateAllCaptions();
    }
    EXPECT_TRUE(scores.empty());
    EXPECT_TRUE(powerUps.empty());
    EXPECT_TRUE(bowsList->empty());
    EXPECT_TRUE(particlesList->empty());
    EXPECT_TRUE(emittersList->empty());
    EXPECT_TRUE(captionsList->empty());
    for (auto& w : gone) EXPECT_TRUE(w.expired()) << "a bow outlived its level";
  }
}

}  // namespace
