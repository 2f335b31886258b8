#include "screens/TLoseScreen.h"

#include "datafile/TextHelpers.h"
#include "frame/Easing.h"
#include "frame/InputFlush.h"
#include "frame/TDeltaTime.h"
#include "frame/globals.h"
#include "game/Particles.h"
#include "game/TMainGame.h"
#include "gui/GuiLookup.h"
#include "gui/TGui.h"

void TLoseScreen::setup() {
  Gui = loadGui("gfx/gui/loseScreen/loseScreen.gui");
  reportMissingWidgets(Gui, {{"RESTART", "BUTTON"}, {"MAIN-MENU", "BUTTON"}});
  img = loadImageChecked("gfx/gui/loseScreen/panel.png", pf::IMG_DEFAULT);
  pf::midHandle(img);
}

int TLoseScreen::prepare() {
  toExit = 0;
  wynik.clear();
  STANDARD_DATA();
  return 0;
}

// Without a card game the panel still works, with nothing moving behind it.
void TLoseScreen::_updateBack() {
  if (mainGame) mainGame->_updateFromOtherScreen();
}

void TLoseScreen::update() {
  updateSystem();
  _updateBack();
  easeToward(alpha, dAlpha, 0.05f, frameDelta);
  updateAllEmitters();
  updateAllParticles();
  _updateGui();
}

void TLoseScreen::_drawBack() {
  if (mainGame) mainGame->draw();
  pf::resetDrawState();
  pf::setAlpha(alpha);
  // Its own point: the shipped picture is made to cover the screen from there.
  pf::drawImage(img, 400, 300);
}

void TLoseScreen::draw() {
  _drawBack();
  pf::resetDrawState();
  _drawGui();
  _drawFade();
  _drawMouse();
}

// Only starts the fade; the buttons are still read while it runs, so a later click can replace the
// answer.
void TLoseScreen::goMAIN_MENU() {
  wynik = "MAIN-MENU";
  dAlpha = 0;
}

void TLoseScreen::goRESTART() {
  wynik = "RESTART";
  dAlpha = 0;
}

std::string TLoseScreen::mainLoop() {
  // Nothing sets it up while loading: the first opening does.
  if (!Gui) setup();
  prepare();
  runModalLoop([this] {
    if (clickedIn(Gui, "RESTART")) goRESTART();
    if (clickedIn(Gui, "MAIN-MENU")) goMAIN_MENU();
    return dAlpha == 0 && alpha == 0;
  });
  flushInput();
  return wynik;
}
