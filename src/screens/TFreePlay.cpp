#include "screens/TFreePlay.h"

#include "datafile/Messages.h"
#include "frame/InputFlush.h"
#include "gui/GuiLookup.h"
#include "gui/TGui.h"

void TFreePlay::setup() {
  img = loadImageChecked("gfx/gui/freePlay/panel.png", pf::IMG_DEFAULT);
  Gui = loadGui("gfx/gui/freePlay/freeplay.gui");
  reportMissingWidgets(Gui, {{"MENU", "BUTTON"}});
}

void TFreePlay::update() {
  updateSystem();
  _updateAlpha();
  _updateGui();
}

void TFreePlay::draw() {
  _drawBack();
  // Drawn with the alpha that _drawBack has just set, so the panel fades with the dialog.
  pf::drawImage(img, 100, 50);
  _drawGui();
}

void TFreePlay::_drawBack() {
  if (ekran) ekran->draw();
  pf::resetDrawState();
  pf::setAlpha(alpha);
}

int TFreePlay::prepare(TEkran* screen) {
  toExit = 0;
  ekran = screen;
  alpha = 0;
  // The target of 1 keeps the loop from ending while alpha is still 0.
  dAlpha = 1;
  wynik.clear();
  return 0;
}

std::string TFreePlay::mainLoop(TEkran* screen) {
  prepare(screen);
  runModalLoop([this] {
    _controlGUI();
    return alpha == 0 && dAlpha == 0;
  });
  flushInput();
  return wynik;
}

void TFreePlay::_controlGUI() {
  if (clickedIn(Gui, "MENU")) {
    dAlpha = 0;
    wynik.clear();
  }
}
