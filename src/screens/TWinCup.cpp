#include "screens/TWinCup.h"

#include "datafile/Messages.h"
#include "frame/Cheats.h"
#include "frame/Degrees.h"
#include "frame/TDeltaTime.h"
#include "game/TKonfetti.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/Trace.h"
#include "screens/ScreenDrawing.h"
#include "screens/TFlashEffect.h"

namespace {

constexpr float kLightStep = 0.01f;

}  // namespace

TWinCup::TWinCup()
    : TResultPanel({"txt/winCup.txt", "gfx/gui/winCup/wincup.gui", "gfx/gui/winCup/back.jpg",
                    "gfx/gui/winCup/panel.png", "MAIN-MENU"}) {}

void TWinCup::_readTexts(const TTxtFilePtr& texts) {
  txtGratulacje = getTxtLine(texts, 1);
  txtInfo = getTxtLine(texts, 2);
}

void TWinCup::_setupMore() {
  cardsImg = loadImageChecked("gfx/gui/winCup/karty.png", pf::IMG_DEFAULT);
  cupImg = loadImageChecked("gfx/gui/winCup/cup.png", pf::IMG_DEFAULT);
  light[0] = loadImageChecked("gfx/gui/mainMenu/light-left.png", pf::IMG_DEFAULT);
  light[1] = loadImageChecked("gfx/gui/mainMenu/light-right.png", pf::IMG_DEFAULT);
  if (light[0]) pf::setImageHandle(light[0], 0, 0);
  // _drawLights draws this picture at x 1024; the handle at 253 puts its left edge at 1024 - 253 =
  // 771.
  if (light[1]) pf::setImageHandle(light[1], 253, 0);
}

void TWinCup::_prepareMore() { _endCampaign(); }

void TWinCup::_drawInfo() { _drawTexts(txtGratulacje, txtInfo); }

void TWinCup::finish() {}

void TWinCup::_updateExtras() {
  _updateLights();
  updateKonfetti();
  _updateFlashes();
  _moveCards();
}

// Painted from back to front: flashes, cards, cup, light beams, then confetti over them all.
void TWinCup::_drawExtras() {
  _drawFlashes();
  _drawCards();
  _drawCup();
  _drawLights();
  drawKonfetti();
}

void TWinCup::_updateLights() {
  const int now = pf::millisecs();
  for (size_t i = 0; i < light.size(); ++i) {
    if (pf::clockDiff(now, lightTime[i]) > 0) {
      lightTime[i] = pf::clockAdd(now, pf::randInt(minLightInterwal, maxLightInterwal));
      dla[i] = 1;
    }
    // A flare rises to its top and dies away; reaching the top starts the way down.
    if (la[i] < dla[i]) {
      la[i] += kLightStep * frameDelta;
      if (la[i] >= dla[i]) {
        la[i] = dla[i];
        dla[i] = 0;
      }
    } else if (la[i] > dla[i]) {
      la[i] -= kLightStep * frameDelta;
      if (la[i] < dla[i]) la[i] = dla[i];
    }
  }
}

void TWinCup::_updateFlashes() {
  const int now = pf::millisecs();
  if (pf::clockDiff(now, nextFlash) > 0) {
    nextFlash = pf::clockAdd(now, flashInterwal);
    TFlashEffect::CreateFlash(pf::randInt(1, flashInterwal));
  }
  TFlashEffect::updateAll();
}

void TWinCup::_drawFlashes() {
  TFlashEffect::drawAll();
  pf::resetDrawState();
}

void TWinCup::_drawCards() {
  pf::resetDrawState();
  drawScreenImage(cardsImg, static_cast<float>(cx), static_cast<float>(cy));
}

void TWinCup::_drawCup() {
  pf::resetDrawState();
  drawScreenImage(cupImg, static_cast<float>(cupX), static_cast<float>(cupy));
}

void TWinCup::_drawLights() {
  pf::setColor(255, 255, 255);
  pf::setScale(1, 1);
  pf::setBlend(pf::BLEND_LIGHT);
  pf::setAlpha(static_cast<float>(sinDeg(90 * la[0])) * 0.5f);
  drawScreenImage(light[0], 0, 0);
  pf::setAlpha(static_cast<float>(sinDeg(90 * la[1])) * 0.5f);
  drawScreenImage(light[1], 1024, 0);
  pf::resetDrawState();
}

void TWinCup::_moveCards() {
  if (!cheatsOn()) return;
  const int dx = (pf::keyDown(pf::VK_RIGHT) ? 1 : 0) - (pf::keyDown(pf::VK_LEFT) ? 1 : 0);
  const int dy = (pf::keyDown(pf::VK_DOWN) ? 1 : 0) - (pf::keyDown(pf::VK_UP) ? 1 : 0);
  if (pf::keyDown(pf::VK_LEFT) || pf::keyDown(pf::VK_RIGHT)) {
    cx += dx;
    pf::trace("C : " + std::to_string(cx) + ", " + std::to_string(cy));
  }
  if (pf::keyDown(pf::VK_UP) || pf::keyDown(pf::VK_DOWN)) {
    cy += dy;
    pf::trace("C : " + std::to_string(cx) + ", " + std::to_string(cy));
  }
}
