#include "screens/TWyborKraju.h"

#include <algorithm>

#include "datafile/Messages.h"
#include "datafile/TTxtFile.h"
#include "frame/Easing.h"
#include "frame/InputFlush.h"
#include "frame/TDeltaTime.h"
#include "frame/TMouse.h"
#include "frame/globals.h"
#include "gui/GuiLookup.h"
#include "gui/TGui.h"
#include "platform/Input.h"
#include "screens/TMainMenu.h"

TWyborKrajuPtr& wyborKrajuScreen = keptForever<TWyborKrajuPtr>();

namespace {

// Text centred on x, its left edge rounded down.
void drawCentred(const std::string& text, int x, int y) {
  const int w = static_cast<int>(pf::textWidth(text));
  pf::drawText(text, static_cast<float>(x - w / 2), static_cast<float>(y));
}

}  // namespace

void TWyborKraju::setup() {
  txtPick = getTxtLine(loadTxtFile("txt/wyborKraju.txt"), 1);
  back = loadImageChecked("gfx/gui/wyborKraju/back.png", pf::IMG_DEFAULT);
  pf::midHandle(back);
  obwodka = loadImageChecked("gfx/gui/wyborKraju/obwodka.png", pf::IMG_DEFAULT);
  pf::midHandle(obwodka);
  Gui = loadGui("gfx/gui/wyborKraju/wyborKraju.gui");
  reportMissingWidgets(Gui, {{"exit", "BUTTON"}, {"next", "BUTTON"}});
  font = pf::loadImageFont("gfx/fonts/bluehigh.ttf", 24, pf::FONT_SMOOTH);
}

void TWyborKraju::createTeamsList() {
  listaDruzyn.clear();
  const int count = static_cast<int>(teamsList.size());
  // The last page may be short: with 40 teams, startI 0 gives teams 0 to 31 and startI 32 gives
  // teams 32 to 39.
  for (int i = startI; i < count && i < startI + kPageSize; ++i) listaDruzyn.push_back(teamsList[static_cast<size_t>(i)]);
}

void TWyborKraju::prepare() {
  startI = 0;
  createTeamsList();
  alpha = 0;
  dAlpha = 1;
  flushInput();
  pickedTeam = nullptr;
  overT = nullptr;
  // With every team on the first page there is no other page to turn to.
  const int pages = static_cast<int>(teamsList.size()) > kPageSize ? 1 : 0;
  setWidgetState(Gui, "next", pages, pages);
}

TTeamPtr TWyborKraju::mainLoop() {
  prepare();
  bool cancelled = false;
  runModalLoop([this, &cancelled] {
    // Escape leaves the choice; the menu behind stays open.
    if (!cancelled && pf::keyHit(pf::VK_ESCAPE) > 0) {
      cancelled = true;
      dAlpha = 0;
    }
    if (alpha == 0 && dAlpha == 0) return true;
    if (alpha == 1) {
      if (clickedIn(Gui, "EXIT")) dAlpha = 0;
      if (oldA == 0 && clickedIn(Gui, "next")) nextSite();
    }
    return false;
  });
  flushInput();
  return cancelled ? nullptr : pickedTeam;
}

void TWyborKraju::nextSite() {
  oldA = 1;
  newA = 0;
  // The copy must be taken before createTeamsList clears the list.
  oldList = listaDruzyn;
  // Switches between the two starts 0 and 32, so the pages reach 64 teams at most.
  startI = startI == 0 ? kPageSize : 0;
  createTeamsList();
}

void TWyborKraju::update() {
  _updateTeams();
  updateSystem();
  _updateGui();
  _updateAlpha();
}

void TWyborKraju::_updateTeams() {
  easeToward(oldA, 0, 0.05f, frameDelta);
  easeToward(newA, 1, 0.05f, frameDelta);
  overT = nullptr;
  TMouse* m = mouse.get();
  if (m) {
    for (size_t i = 0; i < listaDruzyn.size(); ++i) {
      const int n = static_cast<int>(i);
      // The rectangles meet edge to edge: cell 0 has its centre at x 380 and spans 353 to 408,
      // where cell 1 begins.
      if (m->inRect(cellX(n) - 27, cellY(n) - 20, 55, 40)) overT = listaDruzyn[i];
    }
    // A click outside the flags leaves the earlier pick as it is.
    if (overT && m->leftPressed) pickedTeam = overT;
  }
  setWidgetState(Gui, "exit", 1, pickedTeam ? 1 : 0);
}

void TWyborKraju::draw() {
  _drawBack();
  _drawPanel();
  _drawTeam();
  _drawTeamInfo();
  _drawGui();
  pf::resetDrawState();
}

void TWyborKraju::_drawBack() {
  if (mainMenuScreen) mainMenuScreen->draw();
}

void TWyborKraju::_drawPanel() {
  pf::resetDrawState();
  pf::setAlpha(alpha);
  pf::drawImage(back, 512, 384);
  pf::setColor(0, 0, 0);
  pf::setImageFont(font);
  drawCentred(txtPick, 512, 190);
}

void TWyborKraju::_drawOldList() {
  pf::resetDrawState();
  // The two fades multiply: alpha 0.5 and oldA 0.4 draw the old flags at 0.2.
  pf::setAlpha(alpha * oldA);
  for (size_t i = 0; i < oldList.size(); ++i) {
    const int n = static_cast<int>(i);
    if (oldList[i]) pf::drawImage(oldList[i]->flag, static_cast<float>(cellX(n)), static_cast<float>(cellY(n)));
  }
}

void TWyborKraju::_drawTeam() {
  _drawOldList();
  pf::resetDrawState();
  for (size_t i = 0; i < listaDruzyn.size(); ++i) {
    const TTeamPtr& team = listaDruzyn[i];
    if (!team) continue;
    const float x = static_cast<float>(cellX(static_cast<int>(i)));
    const float y = static_cast<float>(cellY(static_cast<int>(i)));
    pf::setBlend(pf::BLEND_ALPHA);
    pf::setAlpha(alpha * newA);
    if (team == pickedTeam) pf::drawImage(obwodka, x, y);
    pf::drawImage(team->flag, x, y);
    // The flag under the mouse is drawn a second time with light blending, which brightens it.
    if (team == overT) {
      pf::setBlend(pf::BLEND_LIGHT);
      pf::setAlpha(0.3f * alpha * newA);
      pf::drawImage(team->flag, x, y);
    }
  }
  pf::resetDrawState();
}

void TWyborKraju::_drawTeamInfo() {
  // The team under the mouse is named only until a first pick is made.
  const TTeamPtr& shown = pickedTeam ? pickedTeam : overT;
  if (!shown) return;
  pf::resetDrawState();
  pf::setAlpha(alpha);
  pf::setColor(0, 0, 0);
  pf::setImageFont(font);
  drawCentred(shown->name, 400, 557);
}
