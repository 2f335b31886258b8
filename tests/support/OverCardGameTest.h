#pragma once
// Fixture of the screens that open over the card game: the shared screen fixture, the window
// theme and the pop-up, a card game that only paints the picture behind and counts what is asked
// of it, and a current profile playing a match (side A "HOM" against side B "AWY").
#include <memory>

#include "game/TMainGame.h"
#include "support/ScreenTest.h"
#include "tournament/TMecz.h"
#include "tournament/TProfile.h"
#include "tournament/TTeam.h"

// Draws a plain dark red picture; never loads anything.
class StillCardGame : public TMainGame {
 public:
  int draws = 0;
  int updates = 0;
  int otherScreenUpdates = 0;

  void draw() override;
  void update() override { ++updates; }
  void _updateFromOtherScreen() override { ++otherScreenUpdates; }
};

class OverCardGameTest : public ScreenTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The colour the card game paints, as the headless canvas reports a pixel (0xRRGGBBAA).
  static constexpr unsigned kGamePixel = 0xA02828FF;

  // Whether the game sees `profile` as the current one (it does from the start) or no profile.
  void showProfile(bool shown);

  std::shared_ptr<StillCardGame> game;
  TProfilePtr profile;
  TMeczPtr match;

 private:
  static TProfilePtr& shown();
};
