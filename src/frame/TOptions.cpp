#include "frame/TOptions.h"

#include <stdexcept>

#include "datafile/TDaxFile.h"
#include "frame/Paths.h"
#include "frame/ScreenMode.h"
#include "frame/globals.h"
#include "platform/Files.h"
#include "platform/Shell.h"

void TOptions::saveOptions() {
  auto file = createDaxFile();
  file->setFloat("settings::fullScreen", static_cast<float>(fullScreen), 0);
  file->setFloat("settings::musicVolume", musicVol, 0);
  file->setFloat("settings::soundVolume", soundVol, 0);
  file->setFloat("settings::commentVolume", commentVol, 0);
  file->setFloat("settings::mute", static_cast<float>(mute), 0);
  file->save(settingsPath());
}

void TOptions::loadOptions() {
  if (pf::fileType(settingsPath()) == 0) saveOptions();
  auto file = loadDaxFile(settingsPath());
  file->printAll();
  fullScreen = static_cast<int>(file->getFloat("settings::fullScreen", 0, 0));
  soundVol = file->getFloat("settings::soundVolume", 0, 0);
  musicVol = file->getFloat("settings::musicVolume", 0, 0);
  commentVol = file->getFloat("settings::commentVolume", 0, 0);
  mute = static_cast<int>(file->getFloat("settings::mute", 0, 0));
  applySoundVolumes(musicVol, soundVol);
}

void TOptions::openScreen() {
  bool opened = false;
  if (fullScreen != 0) {
    if (pf::openGraphics(1024, 768, 32, 60)) {
      // Back from a fall-back mode the mapping must be the identity again.
      setVirtualGraphics(1024, 768, 0);
      return;
    }
    opened = pf::openGraphics(800, 600, 32, 60);
  } else {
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
