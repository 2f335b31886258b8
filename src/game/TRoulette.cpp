#include "game/TRoulette.h"

#include "audio/TGlobalSnd.h"
#include "datafile/Messages.h"
#include "datafile/TextDraw.h"
#include "frame/Easing.h"
#include "frame/InputFlush.h"
#include "frame/TDeltaTime.h"
#include "frame/TMouse.h"
#include "frame/globals.h"
#include "game/CardMath.h"
#include "game/TLevel.h"
#include "game/TMainGame.h"
#include "gui/GuiLookup.h"
#include "gui/TGui.h"
#include "platform/Clock.h"
#include "platform/Input.h"

namespace {

// Besides being a height, this value in jump marks the flight out: _updateJump sets _exit only
// when jump equals it.
constexpr float kFlyOutHeight = 1000;
constexpr float kButtonsY = 620;
constexpr float kCardY = 420;

// The shadow is the same text in black, 2 pixels right and down at half the alpha, drawn first so
// that the text covers it.
void drawShadowed(const std::string& text, float x, float y, float width, const std::string& align,
                  const pf::FontPtr& font, float textAlpha, int r, int g, int b) {
  pf::setColor(0, 0, 0);
  pf::setAlpha(textAlpha / 2);
  drawWrappedText(text, x + 2, y + 2, width, align, 0, font, 0);
  pf::setColor(r, g, b);
  pf::setAlpha(textAlpha);
  drawWrappedText(text, x, y, width, align, 0, font, 0);
}

}  // namespace

void TRoulette::_setupRoulette(const std::string& dataPath, const std::string& txtPath) {
  listaEventow = loadEventCards(dataPath, txtPath);
  fontTitle = pf::loadImageFont("gfx/gui/eventPanel/font.ttf", 34, pf::FONT_SMOOTH);
  fontOpis = pf::loadImageFont("gfx/gui/eventPanel/font.ttf", 22, pf::FONT_SMOOTH);
  if (!fontTitle || !fontOpis) showError("Font file 'gfx/gui/eventPanel/font.ttf' not found!");
  img = loadImageChecked("gfx/gui/eventPanel/panel.png", pf::IMG_DEFAULT);
  pf::midHandle(img);
  Gui = loadGui("gfx/gui/eventPanel/event.gui");
  reportMissingWidgets(Gui, {{"stop", "BUTTON"}, {"ok", "BUTTON"}});
  titleFont = pf::BitmapFont::load("gfx/fonts/", "whitesmall_22.fnt");
  opisFont = pf::BitmapFont::load("gfx/fonts/", "whitesmall_22.fnt");
}

TButtonPtr TRoulette::_button(const std::string& id) const {
  return Gui ? std::dynamic_pointer_cast<TButton>(Gui->getItem(id)) : nullptr;
}

void TRoulette::_playSound(const std::string& name) {
  if (globalSnd) globalSnd->playMySound(name);
}

TEkran* TRoulette::_screenBehind() { return mainGame.get(); }

bool TRoulette::_darkensBehind() { return true; }

void TRoulette::_prepareStart() {
  alpha = 0;
  dAlpha = 1;
  fade = 0;
  dFade = 0.7f;
  jSpeed = 0.04f;
  jump = kFlyOutHeight;
  jumpPer = 1;
  dJumpPer = 0;
  _exit = 0;
  gAlpha = 0;
  stepTime = _firstStepTime();
  // The ring steps on at the first frame it spins.
  time = pf::clockIn(-1);
  ind = 0;
  cutJump();
  state = "BEGIN";
  showCard = 0;
}

void TRoulette::_prepareCards() { _fillRing(listaEventow); }

void TRoulette::_fillRing(const TEventCardList& allowed) {
  // Cards are drawn from a copy without putting them back, so the given list stays whole and each
  // of its entries lands in the ring once. An empty list gives an empty ring.
  TEventCardList left = allowed;
  events.clear();
  while (!left.empty()) {
    const int r = pf::randInt(1, static_cast<int>(left.size()));
    events.push_back(left[static_cast<size_t>(r - 1)]);
    left.erase(left.begin() + (r - 1));
  }
}

void TRoulette::_preparePick() {
  pickedEvent = nullptr;
  ps = 0;
  dps = 0;
}

// Reads the ring, so it has to be filled first; with an empty one the panel opens without the
// sound.
void TRoulette::_prepareGui() {
  setWidgetState(Gui, "ok", 0, 0);
  setWidgetState(Gui, "stop", 1, 1);
  if (!events.empty()) _playSound("window-show");
}

// Each landing leaves a lower and faster bounce: 400, 160, 64, 25.6 and so on. The seventh landing
// brings the height below 1, where it becomes exactly 0, the value _updateState waits for.
void TRoulette::cutJump() {
  jump /= 2.5f;
  jSpeed *= 1.5f;
  if (jSpeed > 1) jSpeed = 1;
  if (jump < 1) jump = 0;
}

void TRoulette::_updateJump() {
  const float step = jSpeed * frameDelta;
  if (jumpPer < dJumpPer) {
    jumpPer += step;
    // Reaching the target counts as passing it, so the bounce never stalls on it.
    if (jumpPer >= dJumpPer) {
      if (jump == kFlyOutHeight) _exit = 1;
      jumpPer = dJumpPer;
      dJumpPer = dJumpPer == 0 ? 1.0f : 0.0f;
    }
  }
  // Tested after the rise and not as its alternative, so a panel that has just reached the top
  // begins to fall in the same frame.
  if (jumpPer > dJumpPer) {
    jumpPer -= step;
    if (jumpPer <= dJumpPer) {
      jumpPer = dJumpPer;
      dJumpPer = dJumpPer == 0 ? 1.0f : 0.0f;
      cutJump();
    }
  }
  // The sine slows the panel near the top: half way through the phase a bounce of 400 already
  // lifts it about 283 pixels.
  jumpH = static_cast<float>(sinDeg(90.0 * jumpPer)) * jump;
}

void TRoulette::_updateRandom() {
  if (pickedEvent || gAlpha == 0 || showCard != 0 || events.empty()) return;
  const int now = pf::millisecs();
  if (pf::clockDiff(now, time) <= 0) return;
  time = pf::clockAdd(now, stepTime);
  ++ind;
  _playSound("card-random");
  if (ind >= static_cast<int>(events.size())) ind = 0;
}

void TRoulette::_updateState() {
  if (state == "BEGIN") {
    _updateJump();
    if (jump == 0) {
      easeToward(gAlpha, 1, 0.05f, frameDelta);
      if (gAlpha == 1) {
        state = "RANDOM";
        flushMouseInput();
      }
    }
  } else if (state == "RANDOM") {
    _updateRandom();
  } else if (state == "PICKED") {
    easeToward(ps, dps, 0.05f, frameDelta);
    if (ps == 1) {
      ps = 0;
      state = "MOVE";
    }
  } else if (state == "MOVE") {
    easeToward(ps, dps, 0.05f, frameDelta);
  } else if (state == "END") {
    _updateJump();
  }
}

void TRoulette::_updateGui() {
  if (!Gui) return;
  const float y = kButtonsY - jumpH;
  if (!pickedEvent) {
    for (const auto& widget : Gui->_listaObiektow) {
      widget->_alpha = gAlpha;
      widget->_dAlpha = gAlpha;
      widget->dim->y = y;
    }
  } else {
    if (auto stop = _button("stop")) {
      stop->setState(1, 0);
      stop->_dAlpha = 0;
      stop->dim->y = y;
    }
    if (auto ok = _button("ok")) {
      ok->setState(1, 1);
      ok->_dAlpha = 1;
      ok->dim->y = y;
    }
  }
  for (const char* id : {"stop", "ok"})
    if (auto button = _button(id)) button->CountDims();
  Gui->update();
}

void TRoulette::_updateBack() {
  if (mainGame && mainGame->level) mainGame->level->updateCards_off();
}

void TRoulette::update() {
  updateSystem();
  _updateBack();
  _updateFade();
  _updateAlpha();
  _updateState();
  _updateGui();
}

void TRoulette::_drawBack() {
  if (TEkran* behind = _screenBehind()) behind->draw();
}

void TRoulette::_drawPanel() {
  pf::setScale(1, 1);
  pf::setRotation(0);
  pf::setColor(255, 255, 255);
  pf::setBlend(pf::BLEND_ALPHA);
  pf::setAlpha(alpha);
  pf::drawImage(img, 512, 384 - jumpH);
}

void TRoulette::_drawCards() {
  if (gAlpha == 0 || pickedEvent || events.empty()) return;
  pf::setColor(255, 255, 255);
  pf::setScale(1, 1);
  pf::setAlpha(gAlpha);
  pf::drawImage(events[static_cast<size_t>(ind)]->img, 512, kCardY - jumpH);
}

void TRoulette::_drawPicked() {
  if (!pickedEvent) return;
  pf::setColor(255, 255, 255);
  pf::setRotation(0);
  // During the flight out neither branch applies, so the panel leaves without the card and its
  // texts.
  if (state == "PICKED") {
    const float s = 1 + 0.2f * static_cast<float>(sinDeg(90.0 * ps));
    pf::setAlpha(alpha);
    pf::setScale(s, s);
    pf::drawImage(pickedEvent->img, 512, kCardY - jumpH);
  } else if (state == "MOVE") {
    pf::setScale(1, 1);
    // The title in the game's gold, the description in white, both over black shadows.
    drawShadowed(pickedEvent->name, 0, 205, 1024, "CENTER", fontTitle, ps, 242, 194, 48);
    drawShadowed(pickedEvent->opis, 440, 260, 300, "JUSTIFY", fontOpis, ps, 255, 255, 255);
    // The slide takes over at the size where the growth ended: 1.2 at ps 0, shrinking to 1 at ps
    // 1, while the card's centre goes from 512 to 330.
    const float s = 1 + 0.2f * static_cast<float>(sinDeg(90.0 * (1 - ps)));
    pf::setColor(255, 255, 255);
    pf::setAlpha(ps);
    pf::setScale(s, s);
    pf::drawImage(pickedEvent->img, 512 - 182 * static_cast<float>(sinDeg(90.0 * ps)), kCardY - jumpH);
  }
  pf::setScale(1, 1);
}

void TRoulette::draw() {
  _drawBack();
  pf::resetDrawState();
  if (_darkensBehind()) _drawFade();
  _drawPanel();
  _drawCards();
  _drawPicked();
  pf::resetDrawState();
  _drawGui();
  pf::resetDrawState();
}

void TRoulette::stopEvent() {
  if (ind < 0 || ind >= static_cast<int>(events.size())) return;
  pickedEvent = events[static_cast<size_t>(ind)];
  dps = 1;
  state = "PICKED";
  flushMouseInput();
}

void TRoulette::useEvent() {
  flushMouseInput();
  goExit();
}

void TRoulette::goExit() {
  // From phase 0 the panel rises to 1 at this height. At 0.05 per unit of frameDelta that takes
  // about 20 units, and the dark layer fades away meanwhile.
  jump = kFlyOutHeight;
  jumpPer = 0;
  dJumpPer = 1;
  jSpeed = 0.05f;
  dFade = 0;
  state = "END";
  _playSound("window-hide");
}

void TRoulette::_controlInput() {
  // No button answers before the fade-in has begun.
  if (gAlpha == 0) return;
  if (state == "RANDOM" && Gui && Gui->clickedItem("stop")) stopEvent();
  // A second "ok" while the panel flies out would pull it back down to start over.
  if (state != "END" && Gui && Gui->clickedItem("ok")) useEvent();
}

void TRoulette::_runFrames() {
  _running = true;
  if (!_exit) {
    runModalLoop(
        [this] {
          _controlInput();
          return _exit != 0;
        },
        true);
  }
  _running = false;
  // The card game behind goes on with the frame that opened the roulette.
  flushInput();
}

int TRoulette::_drawWrappedText(const std::string& text, float x, float y, float width,
                                const pf::BitmapFontPtr& font) {
  if (!font) return 0;
  std::vector<std::string> lines;
  std::string line;
  size_t start = 0;
  // The end position is allowed too, so a text ending in a space closes with an empty word. The
  // last word moves start past the end, which stops the loop; an empty text gives no lines and a
  // height of 0.
  while (start <= text.size()) {
    size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(start, end - start);
    const std::string longer = line.empty() ? word : line + " " + word;
    // A word wider than the width stands on a line of its own.
    if (!line.empty() && font->textWidth(longer) > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = longer;
    }
    start = end + 1;
  }
  // The loop stores a line only when the next word does not fit, so the last one is still waiting
  // here.
  if (!line.empty()) lines.push_back(line);
  const float h = font->lineHeight();
  for (size_t i = 0; i < lines.size(); ++i) font->draw(lines[i], x, y + static_cast<float>(i) * h);
  return static_cast<int>(static_cast<float>(lines.size()) * h);
}
