#include "frame/Main.h"

#include <cstdio>
#include <exception>

#include "datafile/TTxtFile.h"
#include "frame/Control.h"
#include "frame/Paths.h"
#include "frame/TLoadingScreen.h"
#include "frame/TOptions.h"
#include "frame/globals.h"
#include "platform/Audio.h"
#include "screens/LogoIntro.h"
#include "screens/TMainMenu.h"
#include "platform/Platform.h"

namespace {

bool entered = false;
bool bodyEntered = false;

void endHook() { onEnd(); }

}  // namespace

int programEntry() { return runProgram(Backend::Window); }

int runProgram(Backend backend) {
  if (entered) return 0;
  entered = true;
  try {
    if (backend == Backend::Window) {
      // Content paths are relative to the program's own folder.
      pf::changeDir(pf::executableFolder());
      if (!pf::startWindowBackend()) {
        std::fputs("The platform could not start.\n", stderr);
        return 1;
      }
    }
    return mainProgram();
  } catch (const pf::ProgramExit& e) {
    // Headless only: endProgram already ran the end hooks.
    return e.code;
  } catch (const std::exception& e) {
    // Nothing handled the error: report it and leave through the normal exit path.
    std::fprintf(stderr, "%s\n", e.what());
    std::fflush(stderr);
    if (pf::usingHeadlessBackend()) {
      pf::runEndHooks();
      return -1;
    }
    std::exit(-1);
  }
}

int mainProgram() {
  if (bodyEntered) return 0;
  bodyEntered = true;
  deltaTime = std::make_shared<TDeltaTime>();
  deltaTime->SetFPS(60.0f);
  guiReloadEnabled = 1;
  createGlobals();
  connectScreens();
  pf::setAppTitle("Pitchdeal");
  appFolderName = "Pitchdeal";
  pf::onProgramEnd(endHook);
  startUp();
  runGame();
  shutDown();
  return 0;
}

int startUp() {
  initPaths();
  options->loadOptions();
  options->openScreen();
  pf::seedRandom(pf::clockSeed());
  pauseText = getTxtLine(loadTxtFile("txt/gameTexts.txt"), 1);
  bigFont = pf::loadImageFont("gfx/fonts/bluehigh.ttf", 72, pf::FONT_SMOOTH);
  pointImage = pf::loadImage("gfx/point.png");
  playLogoIntro();
  loadingScreen->PART1();
  loadingScreen->PART2();
  loadingScreen->PART3();
  loadingScreen->PART4();
  loadingScreen->PART5();
  pf::trace("myDocsFolder : " + myDocsFolder);
  return 0;
}

int runGame() {
  mainMenuScreen->_prepareDelta();
  Control::start();
  Control::mainLoop();
  return 0;
}

int shutDown() {
  saveProfiles();
  options->saveOptions();
  return 0;
}

int onEnd() {
  saveProfiles();
  // The mixer runs on its own thread: stop it before the process tears down.
  pf::shutdownAudio();
  return 0;
}
