#include "screens/TQuestContinue.h"

#include "frame/InputFlush.h"
#include "game/Particles.h"
#include "gui/GuiLookup.h"
#include "gui/TGui.h"
#include "platform/Gfx.h"
#include "platform/Input.h"

void TQuestContinue::setup() {
  Gui = loadGui("gfx/gui/resume/resume_quest.gui");
  reportMissingWidgets(Gui, {{"resume", "BUTTON"}, {"new", "BUTTON"}, {"exit", "BUTTON"}});
}

void TQuestContinue::update() {
  updateSystem();
  _updateFade();
  _updateAlpha();
  // The screen behind is only drawn, so its particles would stop unless they were moved here.
  updateAllEmitters();
  updateAllParticles();
  _updateGui();
}

void TQuestContinue::draw() {
  _drawBack();
  _drawGui();
  drawAllParticles();
  _drawFade();
}

void TQuestContinue::_drawBack() {
  if (ekran) ekran->draw();
  pf::resetDrawState();
}

int TQuestContinue::prepare(TEkran* screen) {
  ekran = screen;
  // A leftover _exit from the previous opening would end the loop before its first frame.
  wynik.clear();
  _exit = 0;
  return 0;
}

std::string TQuestContinue::mainLoop(TEkran* screen) {
  prepare(screen);
  runModalLoop([this] {
    _controlGUI();
    // A button already answered this frame.
    if (_exit == 0) _controlKEYBOARD();
    return _exit != 0;
  });
  flushInput();
  return wynik;
}

void TQuestContinue::_controlGUI() {
  // One answer per frame at most, with "resume" asked first.
  if (clickedIn(Gui, "resume")) goResume();
  else if (clickedIn(Gui, "new")) goStartNew();
  else if (clickedIn(Gui, "exit")) goExit();
}

void TQuestContinue::_controlKEYBOARD() {
  if (pf::keyHit(pf::VK_ESCAPE) > 0) goExit();
}

void TQuestContinue::goExit() {
  wynik.clear();
  _exit = 1;
}

void TQuestContinue::goResume() {
  wynik = "RESUME";
  _exit = 1;
}

void TQuestContinue::goStartNew() {
  wynik = "NEW";
  _exit = 1;
}
