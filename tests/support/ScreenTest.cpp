#include "support/ScreenTest.h"

#include <memory>
#include <utility>

#include "frame/TDeltaTime.h"
#include "frame/TMouse.h"
#include "frame/globals.h"
#include "game/Particles.h"
#include "platform/Gfx.h"
#include "platform/Headless.h"

void ScreenTest::SetUp() {
  HeadlessTest::SetUp();
  ASSERT_TRUE(pf::openGraphics(1024, 768, 0, 60));
  pf::setVirtualResolution(1024, 768);
  pf::resetDrawState();
  deltaTime.reset();
  frameDelta = 1;
  mouse = std::make_shared<TMouse>();
  particlesList = std::make_shared<TParticleList>();
  emittersList = std::make_shared<TObjectList>();
}

void ScreenTest::TearDown() {
  particlesList.reset();
  emittersList.reset();
  mouse.reset();
  deltaTime.reset();
  HeadlessTest::TearDown();
}

int ScreenTest::frameNow() { return pf::headless::frameCount() + 1; }

void ScreenTest::everyFrame(int first, std::function<bool()> action) { script.everyFrame(first, std::move(action)); }
