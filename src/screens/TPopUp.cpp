#include "screens/TPopUp.h"

#include <vector>

#include "datafile/TextDraw.h"
#include "frame/InputFlush.h"
#include "frame/TDeltaTime.h"
#include "frame/globals.h"
#include "gui/GuiLookup.h"
#include "platform/Input.h"


namespace {

const std::vector<GuiNeed>& popUpWidgets() {
  static const std::vector<GuiNeed> needs = {
      {"t1", "TEXT"}, {"yes", "BUTTON"}, {"no", "BUTTON"}, {"main", "WINDOW"}};
  return needs;
}

}  // namespace

void TPopUp::setup() {
  gui = loadGui("gfx/gui/popUp/popUp.gui");
  reportMissingWidgets(gui, popUpWidgets());
  _font = pf::loadImageFont("gfx/fonts/bluehigh.ttf", 14, pf::FONT_SMOOTH);
}

// Needs the new text in "t1" already, as prepare arranges, because everything follows from its
// height. A text 60 high gives a window 260 high and buttons at y 380.
void TPopUp::oblicz() {
  setCurrentFont(_font);
  pf::setScale(1, 1);
  const int h = requireText(gui, "t1")->countH();
  auto window = requireWindow(gui, "main");
  window->dim->h = static_cast<float>(h + 200);
  window->dim->update();
  window->obliczSkale();
  for (const char* id : {"yes", "no"}) {
    auto button = requireButton(gui, id);
    button->dim->y = static_cast<float>(h + 320);
    button->CountDims();
  }
}

int TPopUp::prepare(const std::string& text, TEkran* screen, int withNo) {
  txt = text;
  ekran = screen;
  // With withNo 0 the "no" button is turned off, leaving "yes" alone; Escape still answers 0.
  requireButton(gui, "no")->setState(withNo, withNo);
  requireText(gui, "t1")->_txt = txt;
  oblicz();
  // The click or key that opened the pop-up must not answer it.
  pf::flushKeys();
  if (mouse) mouse->clear();
  return 0;
}

void TPopUp::update() {
  if (gui) gui->update();
}

void TPopUp::draw() {
  if (ekran) ekran->draw();
  pf::resetDrawState();
  if (gui) gui->draw();
}

int TPopUp::mainLoop(const std::string& text, TEkran* screen, int withNo) {
  prepare(text, screen, withNo);
  int answer = -1;
  while (answer < 0) {
    pf::cls();
    // No housekeeping: a close request waits for the next screen that runs it.
    updateDelta();
    if (mouse) mouse->update();
    update();
    draw();
    drawMouse();
    pf::flip();
    if (clickedIn(gui, "yes") || pf::keyHit(pf::VK_RETURN) > 0) {
      answer = 1;
    } else if (clickedIn(gui, "NO") || pf::keyHit(pf::VK_ESCAPE) > 0) {
      answer = 0;
    }
  }
  flushInput();
  return answer;
}

int askYesNo(const std::string& text, TEkran* screen) {
  // Without the pop-up the answer is the one that changes nothing.
  return popUpScreen ? popUpScreen->mainLoop(text, screen, 1) : 0;
}

int showMessage(const std::string& text, TEkran* screen) {
  return popUpScreen ? popUpScreen->mainLoop(text, screen, 0) : 0;
}
