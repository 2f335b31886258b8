#include "support/OverCardGameTest.h"

#include "frame/globals.h"
#include "game/TLevel.h"
#include "gui/TTheme.h"
#include "platform/Gfx.h"
#include "screens/TPopUp.h"

void StillCardGame::draw() {
  ++draws;
  pf::resetDrawState();
  pf::setColor(0xA0, 0x28, 0x28);
  pf::drawRect(0, 0, 1024, 768);
  pf::resetDrawState();
}

TProfilePtr& OverCardGameTest::shown() {
  static TProfilePtr p;
  return p;
}

void OverCardGameTest::SetUp() {
  ScreenTest::SetUp();
  windowTheme = createTheme("temat1", "gfx/gui/window/temat1.txt", nullptr);
  popUpScreen = std::make_shared<TPopUp>();
  popUpScreen->setup();
  game = std::make_shared<StillCardGame>();
  mainGame = game;
  match = std::make_shared<TMecz>();
  for (auto* side : {&match->sideA, &match->sideB}) {
    *side = std::make_shared<TTeam>();
    (*side)->nameShort = side == &match->sideA ? "HOM" : "AWY";
    (*side)->goalScore = 1000;
  }
  game->mecz = match;
  game->level = std::make_shared<TLevel>();
  profile = std::make_shared<TProfile>();
  profile->team = match->sideA;
  profile->mecz = match;
  shown() = profile;
  showProfile(true);
  // Drops what the setup itself reported, so a test sees only later boxes and traces.
  clearSeen();
}

void OverCardGameTest::showProfile(bool on) {
  if (on) {
    setCurrentProfileSource([] { return shown(); });
  } else {
    setCurrentProfileSource(nullptr);
  }
}

void OverCardGameTest::TearDown() {
  setCurrentProfileSource(nullptr);
  shown().reset();
  mainGame.reset();
  game.reset();
  popUpScreen.reset();
  windowTheme.reset();
  ScreenTest::TearDown();
}
