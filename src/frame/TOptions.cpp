#include "frame/TOptions.h"

#include <stdexcept>

#include <algorithm>
#include <vector>

#include "audio/TGlobalSnd.h"
#include "datafile/Messages.h"
#include "datafile/TDaxFile.h"
#include "frame/Control.h"
#include "frame/InputFlush.h"
#include "frame/Paths.h"
#include "frame/ScreenMode.h"
#include "frame/globals.h"
#include "gui/GuiLookup.h"
#include "gui/TGui.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/Shell.h"

namespace {

// The three sliders, in the order the drag test takes them: music, sound, commentary.
constexpr int kBarX = 380;
constexpr int kBarY[3] = {290, 360, 430};

const std::vector<GuiNeed>& optionsWidgets() {
  static const std::vector<GuiNeed> needs = {
      {"ok", "BUTTON"},     {"on", "BUTTON"},     {"off", "BUTTON"},    {"onMute", "BUTTON"}, {"offMute", "BUTTON"},
      {"plus1", "BUTTON"},  {"minus1", "BUTTON"}, {"plus2", "BUTTON"},  {"minus2", "BUTTON"},
  };
  return needs;
}

}  // namespace

void TOptions::setup() {
  Gui = loadGui("gfx/gui/options/options.gui");
  reportMissingWidgets(Gui, optionsWidgets());
  pasek = loadImageChecked("gfx/gui/options/pasek.png", pf::IMG_DEFAULT);
  rect = loadImageChecked("gfx/gui/options/rect.png", pf::IMG_DEFAULT);
  pf::midHandle(rect);
}

void TOptions::update() {
  updateSystem();
  _updateGUIOperations();
  _updateAlpha();
  _updateGui();
}

void TOptions::draw() {
  _drawBack();
  _drawGui();
  _drawBars();
  _drawMouse();
}

bool TOptions::saveOptions() {
  auto file = createDaxFile();
  file->setFloat("settings::fullScreen", static_cast<float>(fullScreen), 0);
  file->setFloat("settings::musicVolume", musicVol, 0);
  file->setFloat("settings::soundVolume", soundVol, 0);
  file->setFloat("settings::commentVolume", commentVol, 0);
  file->setFloat("settings::mute", static_cast<float>(mute), 0);
  return file->save(settingsPath());
}

namespace {

// A switch reads its value truncated, as 0 or 1: a hand-edited other number takes the nearer of
// the two (2 is on, -1 off), and text that is no number is off.
int switchValue(float value) { return value >= 1 ? 1 : 0; }

}  // namespace

void TOptions::loadOptions() {
  // A first start whose save failed (the user was told) keeps the settings as they stand: there
  // is no file to read them from.
  if (pf::fileType(settingsPath()) == 0 && !saveOptions()) {
    applySoundVolumes(musicVol, soundVol);
    return;
  }
  auto file = loadDaxFile(settingsPath());
  file->printAll();
  fullScreen = switchValue(file->getFloat("settings::fullScreen", 0, 0));
  soundVol = file->getFloat("settings::soundVolume", 0, 0);
  musicVol = file->getFloat("settings::musicVolume", 0, 0);
  commentVol = file->getFloat("settings::commentVolume", 0, 0);
  mute = switchValue(file->getFloat("settings::mute", 0, 0));
  applySoundVolumes(musicVol, soundVol);
}

void TOptions::openScreen() {
  bool opened = false;
  // Each setting has a preferred 1024x768 mode and one smaller fall-back: 800x600 in full screen,
  // 640x480 in a window. Game coordinates stay 1024x768 in both cases, as the call at the end maps
  // them onto the smaller mode.
  if (fullScreen != 0) {
    if (pf::openGraphics(1024, 768, 32, 60)) {
      // Back from a fall-back mode the mapping must be the identity again.
      setVirtualGraphics(1024, 768, 0);
      return;
    }
    opened = pf::openGraphics(800, 600, 32, 60);
  } else {
    // The height is tested first, so a desktop 600 high goes to 640x480 without trying the larger
    // window.
    if (pf::desktopHeight() >= 768 && pf::openGraphics(1024, 768, 0, 60)) {
      // Back from a fall-back mode the mapping must be the identity again.
      setVirtualGraphics(1024, 768, 0);
      return;
    }
    opened = pf::openGraphics(640, 480, 0, 60);
  }
  if (!opened) {
    pf::messageBox("The game could not open its window.");
    throw std::runtime_error("no screen mode could be opened");
  }
  setVirtualGraphics(1024, 768, 3);
}

void TOptions::_drawBack() {
  if (ekran) ekran->draw();
  pf::resetDrawState();
}

void TOptions::_drawBars() {
  pf::setScale(1, 1);
  pf::setAlpha(alpha);
  pf::setColor(255, 255, 255);
  const float w = static_cast<float>(pf::imageWidth(pasek));
  const float volumes[3] = {musicVol, soundVol, commentVol};
  for (const int y : kBarY) pf::drawImage(pasek, kBarX, static_cast<float>(y));
  // The knob travels between points 5 pixels inside either end: with w 200, volume 0.5 puts its
  // centre at 380 + 5 + 190 * 0.5 = 480.
  for (int i = 0; i < 3; ++i)
    pf::drawImage(rect, kBarX + 5 + (w - 10) * volumes[i], static_cast<float>(kBarY[i] + 7));
  pf::setColor(255, 255, 255);
  pf::setScale(1, 1);
}

void TOptions::_updateGUIOperations() {
  // Each pair gets opposite values through 1 - flag, which relies on fullScreen and mute being 0
  // or 1.
  setWidgetState(Gui, "on", fullScreen, fullScreen);
  setWidgetState(Gui, "off", 1 - fullScreen, 1 - fullScreen);
  setWidgetState(Gui, "onMute", mute, mute);
  setWidgetState(Gui, "offMute", 1 - mute, 1 - mute);
  const int w = pf::imageWidth(pasek), h = pf::imageHeight(pasek);
  // Without its bar picture a slider has nothing to map the pointer onto.
  if (!mouse || w <= 0) return;
  float* volumes[3] = {&musicVol, &soundVol, &commentVol};
  const auto apply = [&](int slider) {
    if (!globalSnd) return;
    if (slider == 1) globalSnd->setMusicVol(musicVol);
    if (slider == 2) globalSnd->setSoundVol(soundVol);
    if (slider == 3) globalSnd->setCommentVol(commentVol);
  };
  // last is the slider being dragged, 1 to 3, or 0 for none. A drag starts on a bar, where inRect
  // already limits the result to 0 to 1: x 430 with w 200 gives 50 / 200 = 0.25.
  if (last == 0) {
    for (int i = 0; i < 3; ++i) {
      if (mouse->leftHolded == 1 && mouse->inRect(kBarX, kBarY[i], w, h)) {
        *volumes[i] = static_cast<float>(mouse->x - kBarX) / static_cast<float>(w);
        apply(i + 1);
        last = i + 1;
      }
    }
  } else if (mouse->leftHolded == 1) {
    // Once a bar is taken the pointer may leave it, even vertically. The offset is held to the
    // bar, so x 600 with w 200 gives 220, cut to 200, and volume 1.
    const int v = std::clamp(mouse->x - kBarX, 0, w);
    *volumes[last - 1] = static_cast<float>(v) / static_cast<float>(w);
    apply(last);
  } else {
    last = 0;
  }
}

int TOptions::mainLoop(TEkran* screen) {
  ekran = screen;
  dAlpha = 1;
  alpha = 0;
  runModalLoop([this] {
    if (pf::keyHit(pf::VK_ESCAPE) > 0 || clickedIn(Gui, "ok")) dAlpha = 0;
    if (clickedIn(Gui, "on") || clickedIn(Gui, "off")) switchScreen();
    if (clickedIn(Gui, "onMute") || clickedIn(Gui, "offMute")) switchMute();
    if (clickedIn(Gui, "plus1")) {
      musicVol += 0.05f;
      checkSoundStuff();
    }
    if (clickedIn(Gui, "plus2")) {
      soundVol += 0.05f;
      checkSoundStuff();
    }
    if (clickedIn(Gui, "minus1")) {
      musicVol -= 0.05f;
      checkSoundStuff();
    }
    if (clickedIn(Gui, "minus2")) {
      soundVol -= 0.05f;
      checkSoundStuff();
    }
    return alpha == 0 && dAlpha == 0;
  });
  flushInput();
  saveOptions();
  return 0;
}

void TOptions::switchMute() {
  // The flag flips in any case; music is stopped or restarted only while a level is being played.
  mute = mute == 0 ? 1 : 0;
  if (!globalSnd || !Control::isPlayerPlayingLevel()) return;
  if (mute) {
    globalSnd->stopAllMusic();
  } else {
    globalSnd->playMusicBack();
  }
}

void TOptions::checkSoundStuff() {
  // Limits the 0.05 steps of the buttons: 0.98 + 0.05 would be 1.03 and becomes 1.
  musicVol = std::clamp(musicVol, 0.0f, 1.0f);
  soundVol = std::clamp(soundVol, 0.0f, 1.0f);
  if (!globalSnd) return;
  globalSnd->setMusicVol(musicVol);
  globalSnd->setSoundVol(soundVol);
}

void TOptions::switchScreen() {
  fullScreen = fullScreen == 0 ? 1 : 0;
  openScreen();
}

void resetDrawStateDebug() {
  if (options && options->debugMode) {
    pf::setColor(255, 255, 255);
    pf::setScale(1, 1);
    pf::setAlpha(1);
    pf::setRotation(0);
  }
}
