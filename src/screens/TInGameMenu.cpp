#include "screens/TInGameMenu.h"

#include <algorithm>

#include "datafile/TextHelpers.h"
#include "frame/Degrees.h"
#include "frame/Easing.h"
#include "frame/InputFlush.h"
#include "frame/TDeltaTime.h"
#include "frame/TOptions.h"
#include "frame/globals.h"
#include "game/TMainGame.h"
#include "gui/GuiLookup.h"
#include "gui/TGui.h"
#include "platform/Input.h"
#include "screens/TPopUp.h"
#include "tournament/TProfile.h"

namespace {

const std::vector<GuiNeed>& menuWidgets() {
  static const std::vector<GuiNeed> needs = {{"restart", "TEXT_BUTTON"},
                                             {"RESUME", "BUTTON"},
                                             {"OPTIONS", "BUTTON"},
                                             {"MAINMENU", "BUTTON"},
                                             {"HELP", "BUTTON"}};
  return needs;
}

TButtonPtr restartButton(const TGuiPtr& gui) {
  // Null without a set, without the widget, or when the widget is of another kind; callers test
  // for it.
  return gui ? std::dynamic_pointer_cast<TButton>(gui->getItem("restart")) : nullptr;
}

int retriesLeft() {
  // Read from the profile at each call, so the label and the question use the current count; no
  // profile counts as 0.
  const TProfilePtr p = currentProfile();
  return p ? p->CRetry : 0;
}

}  // namespace

void TInGameMenu::setup() {
  const TTxtFilePtr texts = loadTxtFile("txt/inGameMenu.txt");
  txtRetry = getTxtLine(texts, 1);
  txtRetry1 = getTxtLine(texts, 2);
  txtRetry2 = getTxtLine(texts, 3);
  txtNoRetry = getTxtLine(texts, 4);
  img = loadImageChecked("gfx/gui/inGameMenu/panel.png", pf::IMG_DEFAULT);
  pf::midHandle(img);
  Gui = loadGui("gfx/gui/inGameMenu/inGameMenu.gui");
  reportMissingWidgets(Gui, menuWidgets());
  tab.clear();
  // tab runs parallel to the widget list: entry i is the resting place of widget i, in whole
  // pixels. Changing the order of the list later would mix them up.
  for (const auto& widget : Gui->_listaObiektow) {
    TDim rest;
    rest.x = static_cast<float>(static_cast<int>(widget->dim->x));
    rest.y = static_cast<float>(static_cast<int>(widget->dim->y));
    tab.push_back(rest);
  }
  // The bare label is kept so that prepare builds "label(3)" afresh instead of adding a count to
  // an earlier one.
  if (TButtonPtr restart = restartButton(Gui)) txtBut = restart->_txt;
}

int TInGameMenu::prepare() {
  toExit = 0;
  wynik = "RESUME";
  alpha = 0;
  dAlpha = 1;
  fade = 0;
  dFade = 0.7f;
  gAlpha = 0;
  jumpH = 1000;
  jSpeed = 0.04f;
  jumpPer = 1;
  dJumpPer = 0;
  cutJump();
  // The widgets take their places from it before the first bounce step.
  jump = static_cast<float>(sinDeg(90 * jumpPer)) * jumpH;
  if (TButtonPtr restart = restartButton(Gui)) {
    restart->_txt = txtBut + "(" + std::to_string(retriesLeft()) + ")";
    restart->CountDims();
  }
  state = "BEGIN";
  return 0;
}

void TInGameMenu::cutJump() {
  // The heights run 400, 160, 64, 25.6, 10.24, 4.096, 1.64; the next, about 0.66, is below 1 and
  // becomes 0, which ends the bounce. The speed grows by half each time, up to 1.
  jumpH = jumpH / 2.5f;
  jSpeed = std::min(jSpeed * 1.5f, 1.0f);
  if (jumpH < 1) jumpH = 0;
}

void TInGameMenu::_updateJump() {
  if (jumpPer < dJumpPer) {
    jumpPer += jSpeed * frameDelta;
    if (jumpPer >= dJumpPer) {
      jumpPer = dJumpPer;
      dJumpPer = dJumpPer == 1 ? 0.0f : 1.0f;
    }
  }
  if (jumpPer > dJumpPer) {
    jumpPer -= jSpeed * frameDelta;
    if (jumpPer <= dJumpPer) {
      jumpPer = dJumpPer;
      dJumpPer = dJumpPer == 1 ? 0.0f : 1.0f;
      cutJump();
    }
  }
  jump = static_cast<float>(sinDeg(90 * jumpPer)) * jumpH;
}

void TInGameMenu::_updateState() {
  if (state == "BEGIN") {
    _updateJump();
    // The buttons begin to appear only once the panel has come to rest.
    if (jumpH == 0) {
      easeToward(gAlpha, 1, 0.05f, frameDelta);
      if (gAlpha == 1) state.clear();
    }
  } else if (state == "END") {
    _updateJump();
  }
}

void TInGameMenu::_updateBack() {
  // Keeps the card game behind the menu updated while this loop has control.
  if (mainGame) mainGame->_updateFromOtherScreen();
}

void TInGameMenu::update() {
  updateSystem();
  _updateBack();
  easeToward(alpha, dAlpha, 0.05f, frameDelta);
  easeToward(fade, dFade, 0.05f, frameDelta);
  _updateGui();
  _updateState();
}

void TInGameMenu::_updateGui() {
  if (!Gui) return;
  const auto& widgets = Gui->_listaObiektow;
  for (size_t i = 0; i < widgets.size(); ++i) {
    // Hidden until gAlpha rises after the bounce, then faded together with the panel on the way
    // out. Setting the target to the same value leaves the widget no fade of its own.
    widgets[i]->_alpha = widgets[i]->_dAlpha = gAlpha * alpha;
    // The buttons ride on the panel.
    if (i < tab.size()) widgets[i]->move(0, tab[i].y - jump - widgets[i]->dim->y);
  }
  Gui->update();
}

void TInGameMenu::_drawBack() {
  if (mainGame) mainGame->draw();
  pf::setScale(1, 1);
  pf::setAlpha(alpha);
  pf::setColor(255, 255, 255);
  pf::setRotation(0);
  _drawFade();
}

void TInGameMenu::_drawPanel() {
  pf::resetDrawState();
  pf::setAlpha(alpha);
  // The handle is in the middle, so at jump 0 the panel is centred on the 1024 by 768 screen.
  pf::drawImage(img, 512, 384 - jump);
}

void TInGameMenu::draw() {
  _drawBack();
  _drawPanel();
  pf::resetDrawState();
  _drawGui();
  _drawMouse();
}

std::string TInGameMenu::mainLoop() {
  prepare();
  runModalLoop([this] {
    _skipChecks = false;
    _controlGUI();
    if (!_skipChecks) _controlKEYBOARD();
    return alpha == 0 && dAlpha == 0;
  });
  flushInput();
  return wynik;
}

void TInGameMenu::_askRestart() {
  const int retries = retriesLeft();
  if (retries <= 0) {
    // Nothing to spend: the menu stays as it is.
    showMessage(txtNoRetry, this);
    _skipChecks = true;
    return;
  }
  // One retry has a text of its own; for 3 the question is txtRetry1, "3" and txtRetry2 joined.
  const std::string question = retries == 1 ? txtRetry : txtRetry1 + std::to_string(retries) + txtRetry2;
  if (askYesNo(question, this) == 1) {
    // Only the answer is recorded here; the retry count is not changed.
    wynik = "RESTART";
    dAlpha = 0;
  }
}

void TInGameMenu::_controlGUI() {
  if (clickedIn(Gui, "RESTART")) {
    _askRestart();
    if (_skipChecks) return;
  }
  if (clickedIn(Gui, "RESUME")) {
    wynik = "RESUME";
    goOut();
  }
  if (clickedIn(Gui, "OPTIONS")) goOptions();
  if (clickedIn(Gui, "MAINMENU")) {
    wynik = "MAIN-MENU";
    goOut();
  }
  if (clickedIn(Gui, "HELP")) goHelp();
}

void TInGameMenu::goOut() {
  // The panel leaves upwards from its resting place: 1000 pixels at 0.05 per unit of frameDelta
  // takes about 20 units, while alpha and the dark cover fade out.
  jumpH = 1000;
  jumpPer = 0;
  dJumpPer = 1;
  jSpeed = 0.05f;
  dFade = 0;
  dAlpha = 0;
  state = "END";
}

void TInGameMenu::_controlKEYBOARD() {
  if (pf::keyHit(pf::VK_ESCAPE) > 0) {
    // Fades out where it stands; the card game stays dark until the menu has gone.
    wynik = "RESUME";
    dAlpha = 0;
  }
}

void TInGameMenu::goOptions() {
  if (options) options->mainLoop(this);
}

void TInGameMenu::_drawFadeFrame(float v) {
  // The whole menu is drawn first so that the black rectangle, with alpha v, covers it and the
  // pointer too.
  draw();
  pf::resetDrawState();
  pf::setAlpha(v);
  pf::setColor(0, 0, 0);
  pf::drawRect(0, 0, 1024, 768);
  pf::setColor(255, 255, 255);
  pf::flip();
}

void TInGameMenu::fadeMeDown() {
  float v = 0;
  while (v < 1) {
    pf::cls();
    // Limited to 1, so the last frame is fully black however long it took; the change takes about
    // 20 units of frameDelta.
    v = std::min(1.0f, v + 0.05f * frameDelta);
    updateSystem();
    _drawFadeFrame(v);
  }
}

void TInGameMenu::fadeMeUp() {
  float v = 1;
  while (v > 0) {
    pf::cls();
    v = std::max(0.0f, v - 0.05f * frameDelta);
    updateSystem();
    _drawFadeFrame(v);
  }
}

void TInGameMenu::goHelp() {
  // The help is called between two blocking fades, so the change of screens happens in black. With
  // no help set, both fades still run.
  fadeMeDown();
  if (help) help();
  fadeMeUp();
}
