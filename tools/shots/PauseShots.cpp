// The pause: the game window has lost the focus in mid-level, so the last picture stands dimmed
// with the pause text over it.
#include <string>

#include "Shots.h"
#include "datafile/TTxtFile.h"
#include "frame/TEkran.h"
#include "frame/globals.h"
#include "game/TMainGame.h"
#include "gui/TTheme.h"
#include "platform/Clock.h"
#include "platform/Font.h"
#include "platform/Gfx.h"
#include "platform/Headless.h"
#include "scenes/Scenes.h"

PD_SHOT(pause) {
  startShot();
  windowTheme = createTheme("temat1", "gfx/gui/window/temat1.txt", nullptr);
  pf::seedRandom(11);
  levelInPlay("data/levels/20-football.lvl", 1, 2, 3, 200);
  pauseText = getTxtLine(loadTxtFile("txt/gameTexts.txt"), 1);
  bigFont = pf::loadImageFont("gfx/fonts/bluehigh.ttf", 72, pf::FONT_SMOOTH);
  pf::cls();
  mainGame->draw();
  pf::flip();
  bool saved = false;
  const int first = pf::headless::frameCount() + 1;
  pf::headless::setFrameCallback([&](int frame) {
    if (frame != first + 2) return;
    saved = shotTaken(out, "pause.png");
    pf::headless::setSuspended(false);
  });
  pf::headless::setSuspended(true);
  suspendLoop();
  pf::headless::setFrameCallback(nullptr);
  mainGame.reset();
  return saved;
}
