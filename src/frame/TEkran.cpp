#include "frame/TEkran.h"

#include "frame/Easing.h"
#include "frame/TDeltaTime.h"
#include "frame/TMouse.h"
#include "frame/globals.h"
#include "gui/TGui.h"
#include "platform/App.h"
#include "platform/Font.h"
#include "platform/Input.h"

namespace {
TEkran* lastShown = nullptr;
}

void TEkran::setup() {}

void TEkran::sendPixMap() { lastShown = this; }

void TEkran::_drawGui() {
  if (Gui) Gui->draw();
}

void TEkran::_drawFade() {
  pf::setBlend(pf::BLEND_ALPHA);
  pf::setScale(1, 1);
  pf::setRotation(0);
  pf::setAlpha(fade);
  pf::setColor(0, 0, 0);
  pf::drawRect(0, 0, pf::virtualWidth(), pf::virtualHeight());
}

void TEkran::_drawMouse() { drawMouse(); }

void TEkran::draw() {}

void TEkran::_updatePer() { easeToward(p, dp, pSpeed, frameDelta); }

void TEkran::_updateFade() { easeToward(fade, dFade, fSpeed, frameDelta); }

void TEkran::_updateAlpha() { easeToward(alpha, dAlpha, aSpeed, frameDelta); }

void TEkran::_updateGui() {
  if (!Gui) return;
  // Current and target alpha are both set, so the widgets follow the screen's fade at once instead
  // of easing on their own.
  for (const auto& widget : Gui->_listaObiektow) {
    widget->_alpha = alpha;
    widget->_dAlpha = alpha;
  }
  Gui->update();
}

void TEkran::update() {}

pf::ImagePtr TEkran::_getMyScreen() {
  pf::cls();
  draw();
  return pf::grabImage(0, 0, static_cast<int>(pf::virtualWidth()) - 1, static_cast<int>(pf::virtualHeight()) - 1);
}

void TEkran::STANDARD_DATA() {
  alpha = dAlpha = 1.0f;
  fade = dFade = 0.0f;
}

// The first update swallows the time spent before the screen opened; the later ones measure only
// short gaps, so the first real frame does not jump.
void TEkran::_prepareDelta() {
  for (int i = 0; i < 25; ++i) updateDelta();
}

bool quitRequested() {
  // F4 hits are taken every frame, so one pressed without Alt is gone before a later Alt. Only
  // the left Alt key: Alt Gr with F4 must not quit.
  const bool f4 = pf::keyHit(pf::VK_F4) > 0;
  return pf::appTerminate() || (f4 && pf::keyDown(pf::VK_LMENU));
}

void updateSystem() {
  updateDelta();
  if (mouse) mouse->update();
  if (quitRequested()) {
    // Saved before endProgram, which ends the run.
    saveProfiles();
    pf::endProgram(0);
  }
  if (pf::appSuspended()) suspendLoop();
  updateSoundManager();
}

// Blocks until the application is active again, with the sound paused meanwhile.
void suspendLoop() {
  pauseSoundManager(true);
  // The last presented frame: the back buffer is already cleared for the next one.
  pf::ImagePtr picture = pf::grabLastFrame();
  do {
    pf::cls();
    // Polls the system, without which the loop could not notice the return or a quit, and keeps
    // the clock running, so the time away does not arrive as one huge step.
    updateDelta();
    pf::setColor(255, 255, 255);
    pf::setAlpha(1);
    pf::setScale(1, 1);
    pf::setRotation(0);
    pf::setBlend(pf::BLEND_ALPHA);
    pf::drawImage(picture, 0, 0);
    pf::setAlpha(0.5f);
    pf::setColor(0, 0, 0);
    pf::drawRect(0, 0, 1024, 768);
    pf::setColor(255, 255, 255);
    pf::setAlpha(1);
    pf::setImageFont(bigFont);
    int w = static_cast<int>(pf::textWidth(pauseText));
    int h = static_cast<int>(pf::textHeight(pauseText));
    pf::drawText(pauseText, static_cast<float>(512 - w / 2), static_cast<float>(364 - h / 2));
    pf::flip();
    if (quitRequested()) pf::endProgram(0);
  } while (pf::appSuspended());
  pauseSoundManager(false);
}
