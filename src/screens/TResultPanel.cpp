#include "screens/TResultPanel.h"

#include <cmath>

#include "audio/TGlobalSnd.h"
#include "datafile/TextHelpers.h"
#include "frame/Degrees.h"
#include "frame/Easing.h"
#include "frame/InputFlush.h"
#include "frame/TDeltaTime.h"
#include "frame/globals.h"
#include "game/TKonfetti.h"
#include "game/TLevel.h"
#include "gui/GuiLookup.h"
#include "gui/TGui.h"
#include "platform/Input.h"
#include "screens/ScreenDrawing.h"
#include "tournament/TProfile.h"

namespace {

constexpr float kPerSpeed = 0.02f;
constexpr float kPerSnap = 0.0005f;

}  // namespace

void TResultPanel::setup() {
  _readTexts(loadTxtFile(_files.texts));
  Gui = loadGui(_files.gui);
  reportMissingWidgets(Gui, {{"ok", "BUTTON"}});
  img = loadImageChecked(_files.back, pf::IMG_DEFAULT);
  panel = loadImageChecked(_files.panel, pf::IMG_DEFAULT);
  if (panel) pf::midHandle(panel);
  font = loadScreenFont("gfx/fonts/font.ttf", 24);
  // Comes last, so a derived screen finds the gui, images and font already loaded.
  _setupMore();
}

int TResultPanel::prepare() {
  fade = 1;
  // Must be 0 here: with fade at 1, a dFade of 1 left from the last exit would end the loop in its
  // first frame.
  dFade = 0;
  alpha = dAlpha = 0;
  per = dPer = 0;
  resetKonfetti();
  in = 1;
  _prepareMore();
  return 0;
}

std::string TResultPanel::mainLoop() {
  prepare();
  runModalLoop([this] {
    const bool escape = pf::keyHit(pf::VK_ESCAPE) > 0;
    const bool enter = pf::keyHit(pf::VK_RETURN) > 0;
    const bool ok = clickedIn(Gui, "ok") == 1;
    if (escape || enter || ok) {
      dAlpha = 0;
      in = 0;
    }
    return fade == 1 && dFade == 1;
  });
  flushInput();
  return _files.result;
}

void TResultPanel::_updatePer() {
  // _updateEfekt compares per exactly with 0 and 1, so a value that stops just short would hold up
  // the chain.
  easeToward(per, dPer, kPerSpeed, frameDelta);
  // Fifty steps of 0.02 fall a hair short of 1 in single precision; the panel is in after 50.
  if (std::fabs(per - dPer) < kPerSnap) per = dPer;
}

// Leaving works from any stage. If the player leaves while the screen still fades in, alpha and
// per are already 0 and dFade turns to 1 at once; if the panel is half grown, it shrinks from
// there first.
void TResultPanel::_updateEfekt() {
  if (in == 1) {
    if (fade == 0 && dFade == 0) dPer = 1;
    if (per == 1 && dPer == 1) dAlpha = 1;
  } else {
    if (alpha == 0 && dAlpha == 0) dPer = 0;
    if (per == 0 && dPer == 0) dFade = 1;
  }
}

void TResultPanel::update() {
  updateSystem();
  _updateFade();
  _updatePer();
  _updateAlpha();
  _updateEfekt();
  _updateExtras();
  _updateGui();
}

void TResultPanel::draw() {
  _drawBack();
  _drawExtras();
  _drawPanel();
  _drawInfo();
  _drawGui();
  _drawFade();
}

void TResultPanel::_drawBack() {
  pf::resetDrawState();
  drawScreenImage(img, 0, 0);
}

void TResultPanel::_drawPanel() {
  // It grows from nothing while it turns half a turn into place.
  const float s = static_cast<float>(sinDeg(90 * per));
  pf::setScale(s, s);
  pf::setAlpha(s);
  pf::setColor(255, 255, 255);
  pf::setRotation(180 * (1 - s));
  drawScreenImage(panel, 512, 384);
  pf::setRotation(0);
  pf::setScale(1, 1);
}

void TResultPanel::_drawTexts(const std::string& title, const std::string& body) {
  pf::setImageFont(font);
  pf::setScale(1, 1);
  pf::setRotation(0);
  pf::setColor(255, 255, 255);
  pf::setBlend(pf::BLEND_ALPHA);
  pf::setAlpha(alpha);
  drawCentredText(title, 512, 240);
  drawWrappedText(body, 310, 320, 400, "CENTER", 0, nullptr, 1);
}

void TResultPanel::_playLostMusic() {
  if (globalSnd) globalSnd->loseLevel();
}

void TResultPanel::_endCampaign() {
  // Without a current profile nothing is changed.
  if (const TProfilePtr profile = currentProfile()) profile->questLevel = nullptr;
}
