/*
 * Turns the find-the-ball grid into a search for three cards by overriding its hooks, while the
 * inherited loop, clicks and fade run unchanged.
 */
#include "game/TFind3Cards.h"

#include "game/MiniGames.h"

void TFind3Cards::setup() {
  _setupTexts("txt/find3Cards.txt");
  TFindCard2::findFaceImages[0] = loadCentredImage("gfx/gui/miniGames/find3cards/fail-Card.png");
  TFindCard2::findFaceImages[1] = loadCentredImage("gfx/gui/miniGames/find3cards/ball-Card.png");
  TFindCard2::findFaceImages[2] = loadCentredImage("gfx/gui/miniGames/find3cards/player-Card.png");
  TFindCard2::findFaceImages[3] = loadCentredImage("gfx/gui/miniGames/find3cards/player-Card-2.png");
  _setupFonts();
}

TFindCardPtr TFind3Cards::_newCard() const { return std::make_shared<TFindCard2>(); }

pf::ImagePtr TFind3Cards::_missImage() const { return TFindCard2::findFaceImages[0]; }

// The base result tells only whether the ball was found, so it is dropped for the full test.
int TFind3Cards::mainLoop() {
  TFindBall::mainLoop();
  return udaloSie();
}

void TFind3Cards::_prepareSettings() {
  TFindBall::_prepareSettings();
  foundPlayer = 0;
}

void TFind3Cards::_prepareRandomPoints() {
  _hideOnRandomMiss(2);
  _hideOnRandomMiss(3);
}

// Misses never report here, so a kind other than 1 is a player card.
void TFind3Cards::cardShown(TFindCard& card) {
  if (card.t == 1) foundBall = 1;
  else ++foundPlayer;
  playGameSound("spec-card-use");
  if (udaloSie()) win();
}

// foundBall may stay 1; udaloSie() still gives 0.
void TFind3Cards::lose() { _closeWith(txtLose); }

int TFind3Cards::_done() const { return udaloSie(); }

int TFind3Cards::udaloSie() const { return foundBall == 1 && foundPlayer == 2 ? 1 : 0; }
