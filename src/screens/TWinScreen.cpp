#include "screens/TWinScreen.h"

#include <algorithm>

#include "datafile/TextHelpers.h"
#include "frame/Easing.h"
#include "frame/InputFlush.h"
#include "frame/TDeltaTime.h"
#include "frame/globals.h"
#include "game/Particles.h"
#include "game/TLevel.h"
#include "game/TMainGame.h"
#include "gui/GuiLookup.h"
#include "gui/TGui.h"
#include "platform/Clock.h"
#include "tournament/TMecz.h"
#include "tournament/TProfile.h"
#include "tournament/TTeam.h"

namespace {

std::string score(int a, int b) { return std::to_string(a) + ":" + std::to_string(b); }

std::string shortName(const TTeamPtr& team) { return team ? team->nameShort : ""; }

}  // namespace

void TWinScreen::setup() {
  const TTxtFilePtr texts = loadTxtFile("txt/level-summary.txt");
  txtGoalsS = getTxtLine(texts, 2);
  txtGoalsL = getTxtLine(texts, 3);
  txtPoints = getTxtLine(texts, 4);
  txtCzas = getTxtLine(texts, 5);
  txtDrive = getTxtLine(texts, 6);
  txtTotal = getTxtLine(texts, 7);
  txtPass = getTxtLine(texts, 8);
  txtPnkt = getTxtLine(texts, 10);
  Gui = loadGui("gfx/gui/winScreen/winScreen.gui");
  reportMissingWidgets(Gui, {{"OK", "BUTTON"}});
  font = pf::loadImageFont("gfx/gui/winScreen/font.ttf", 22, pf::FONT_SMOOTH);
  if (!font) showError("Cannot load the font gfx/gui/winScreen/font.ttf");
  img = loadImageChecked("gfx/gui/winScreen/panel.png", pf::IMG_DEFAULT);
  // With the handle in the middle, the panel grows and turns about its own centre.
  pf::midHandle(img);
  // Gaps between the rows, added up from 240: the rows land at 240, 279, 323, 365, 407, 449 and
  // 491. There must be one gap for each entry of yy.
  const float steps[7] = {0, 39, 44, 42, 42, 42, 42};
  float y = 240;
  for (size_t i = 0; i < yy.size(); ++i) {
    y += steps[i];
    yy[i] = y;
  }
}

void TWinScreen::_prepareSelf() {
  toExit = 0;
  fade = 0;
  dFade = 1;
  alpha = 0;
  dAlpha = 0;
  ending = 0;
  showScore = 0;
}

// Rows 0 and 1 get a score with a text on either side, rows 2 to 6 a label with a value in txtV.
// An empty txtV is what makes _drawData choose the centred layout. All is cleared first, so
// nothing of the last match shows when the match or game is absent.
void TWinScreen::_prepareScore() {
  txtLine.fill("");
  txtV.fill("");
  txtLeft.fill("");
  txtRight.fill("");
  const TProfilePtr p = currentProfile();
  const TMeczPtr match = p ? p->mecz : nullptr;
  TMainGame* game = mainGame.get();
  if (match) {
    txtLine[0] = score(match->wynik1, match->wynik2);
    txtLeft[0] = shortName(match->sideA);
    txtRight[0] = shortName(match->sideB);
  }
  if (game && game->level) txtLine[1] = score(game->level->wynik1, game->level->wynik2);
  txtLeft[1] = txtGoalsS;
  txtRight[1] = txtGoalsL;
  txtLine[2] = txtPass;
  txtLine[3] = txtCzas;
  txtLine[4] = txtDrive;
  txtLine[5] = txtPoints;
  txtLine[6] = txtTotal;
  const int punkty = match ? match->punkty : 0;
  if (game) {
    txtV[2] = game->getBestPassTxt();
    // What the game's goal score holds beyond the match's own punkty: 450 against 300 shows 150.
    txtV[3] = std::to_string(game->getGoalScore() - punkty) + txtPnkt;
    txtV[4] = std::to_string(game->bestPass);
  }
  txtV[5] = std::to_string(punkty);
  txtV[6] = std::to_string(match ? match->allScore : 0);
  // No row is visible yet; the first nextTxt brings it to 0.
  aktN = -1;
}

void TWinScreen::_prepareSounds() {}

int TWinScreen::prepare() {
  _prepareSelf();
  _prepareScore();
  _prepareSounds();
  return 0;
}

void TWinScreen::nextTxt() {
  aktN = std::min(aktN + 1, 6.0f);
  showTime = pf::clockAdd(showTime, 500);
}

void TWinScreen::_updateScore() {
  if (showScore == 1 && pf::clockDiff(pf::millisecs(), showTime) >= 0) nextTxt();
}

void TWinScreen::_updateEfect() {
  if (ending == 0) {
    if (fade == 1 && dFade == 1) {
      dAlpha = 1;
      if (showScore == 0) {
        showScore = 1;
        showTime = pf::clockIn(500);
      }
    }
  } else if (alpha == 0 && dAlpha == 0) {
    dFade = 0;
  }
}

void TWinScreen::_updateBack() {
  if (mainGame) mainGame->_updateFromOtherScreen();
}

void TWinScreen::update() {
  updateSystem();
  _updateBack();
  easeToward(alpha, dAlpha, 0.05f, frameDelta);
  _updateScore();
  easeToward(fade, dFade, 0.05f, frameDelta);
  _updateEfect();
  _updateGui();
}

void TWinScreen::_drawBack() {
  if (mainGame) mainGame->draw();
  pf::setColor(255, 255, 255);
  pf::setBlend(pf::BLEND_ALPHA);
  // It grows, fades in and turns once while it builds up, and the other way when it goes.
  pf::setScale(fade, fade);
  pf::setAlpha(fade);
  pf::setRotation(360 * fade);
  pf::drawImage(img, 512, 384);
  pf::setRotation(0);
  pf::setScale(1, 1);
}

void TWinScreen::_drawData() {
  if (showScore != 1 || aktN < 0) return;
  pf::setImageFont(font);
  pf::setColor(255, 255, 255);
  pf::setAlpha(alpha);
  pf::setBlend(pf::BLEND_ALPHA);
  pf::setScale(1, 1);
  pf::setRotation(0);
  const int last = static_cast<int>(aktN);
  for (int i = 0; i <= last && i < 7; ++i) {
    const float y = yy[static_cast<size_t>(i)];
    const size_t row = static_cast<size_t>(i);
    if (!txtV[row].empty()) {
      pf::drawText(txtLine[row], 350, y);
      // Aligned to the right at x 650: a value 80 wide starts at 570.
      pf::drawText(txtV[row], 650 - pf::textWidth(txtV[row]), y);
    } else {
      const int half = static_cast<int>(pf::textWidth(txtLine[row])) / 2;
      pf::drawText(txtLine[row], static_cast<float>(512 - half), y);
      // Only rows that have side texts may read txtLeft and txtRight. A label without a value on a
      // later row is just centred.
      if (row < txtLeft.size()) {
        pf::drawText(txtLeft[row], 350, y);
        pf::drawText(txtRight[row], 650 - pf::textWidth(txtRight[row]), y);
      }
    }
  }
}

void TWinScreen::draw() {
  _drawBack();
  _drawData();
  pf::resetDrawState();
  _drawGui();
  // The card game draws its particles; they go on moving while the summary is up.
  updateAllEmitters();
  updateAllParticles();
  _drawMouse();
}

// dFade is left alone here, or the panel would close together with its text. A second click
// changes nothing.
void TWinScreen::goOut() {
  dAlpha = 0;
  ending = 1;
}

std::string TWinScreen::mainLoop() {
  prepare();
  runModalLoop([this] {
    if (clickedIn(Gui, "OK")) goOut();
    return dFade == 0 && fade == 0;
  });
  flushInput();
  return "";
}
