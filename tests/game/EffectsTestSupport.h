/*
 * Gives each test its own particle, emitter and caption lists and takes them away afterwards.
 * SetUp points the power-up and score hooks at two vectors, so a test can read back what the
 * effects asked for and in which order.
 */
#pragma once
// Particles, bows and captions on the headless fake clock: fresh default lists, frameDelta 1,
// a seeded generator and hooks that record what arrives.
#include <memory>
#include <vector>

#include "frame/TDeltaTime.h"
#include "game/Captions.h"
#include "game/EffectHooks.h"
#include "game/Particles.h"
#include "platform/Clock.h"
#include "platform/Headless.h"
#include "support/HeadlessTest.h"

class EffectsTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    particlesList = std::make_shared<TParticleList>();
    emittersList = std::make_shared<TObjectList>();
    captionsList = std::make_shared<TCaptionList>();
    frameDelta = 1;
    pf::seedRandom(7);
    effectHooks.givePowerUp = [this](int kind) { powerUps.push_back(kind); };
    effectHooks.addScore = [this](int points) { scores.push_back(points); };
  }
  void TearDown() override {
    // The hook lambdas hold this fixture's pointer, so they must go before it does; a later call
    // would write into destroyed vectors.
    effectHooks = TEffectHooks();
    particlesList.reset();
    emittersList.reset();
    captionsList.reset();
    particleImages.clear();
    HeadlessTest::TearDown();
  }

  static int now() { return pf::millisecs(); }
  static void advance(int ms) { pf::headless::advanceTime(ms); }

  std::vector<int> powerUps;
  std::vector<int> scores;
};
