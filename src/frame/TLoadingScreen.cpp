#include "frame/TLoadingScreen.h"

#include "audio/TGlobalSnd.h"
#include "datafile/TextHelpers.h"
#include "editor/TEditor.h"
#include "frame/InputFlush.h"
#include "frame/TOptions.h"
#include "game/Captions.h"
#include "game/Particles.h"
#include "game/TBackground.h"
#include "game/TCardData.h"
#include "game/TDecision.h"
#include "game/TEnemyGoal.h"
#include "game/TFind3Cards.h"
#include "game/TFindBall.h"
#include "game/TPenaltyKick.h"
#include "game/TRemis.h"
#include "game/TEventPanel.h"
#include "game/TKonfetti.h"
#include "gui/TTheme.h"
#include "screens/TFazaPucharowa.h"
#include "screens/TLoseGame.h"
#include "screens/TMatchEndInfo.h"
#include "screens/TMainMenu.h"
#include "screens/TMatchStartInfo.h"
#include "screens/TPucharowaLose.h"
#include "screens/TTabele.h"
#include "screens/TWinCup.h"
#include "screens/TWyborKraju.h"
#include "screens/TCredits.h"
#include "screens/TEnterText.h"
#include "screens/TInGameMenu.h"
#include "screens/TWinScreen.h"
#include "screens/TMoreGames.h"
#include "screens/TTutorialScreen.h"
#include "screens/TPopUp.h"
#include "screens/TQuestContinue.h"
#include "tournament/TLevelManager.h"
#include "tournament/TProfileManager.h"
#include "tournament/Teksty.h"
#include "tournament/TTeam.h"
#include "game/TMainGame.h"
#include "frame/globals.h"
#include "platform/App.h"
#include "platform/Input.h"

TLoadingScreen::TLoadingScreen() {
  back = loadImageChecked("gfx/gui/loading/back.jpg", 0);
  dot[0] = loadImageChecked("gfx/gui/loading/false.png", pf::IMG_DEFAULT);
  dot[1] = loadImageChecked("gfx/gui/loading/true.png", pf::IMG_DEFAULT);
  // The marks are drawn by their centre, which is why _drawProgress adds half a step to the first
  // position.
  pf::midHandle(dot[0]);
  pf::midHandle(dot[1]);
}

void TLoadingScreen::draw() {
  _drawBack();
  _drawProgress();
}

void TLoadingScreen::_drawBack() {
  pf::setBlend(pf::BLEND_ALPHA);
  pf::drawImage(back, 0, 0);
}

void TLoadingScreen::_drawProgress() {
  const int w = pf::imageWidth(dot[0]) + 50;
  const int c = static_cast<int>(pf::virtualWidth() / 2);
  const float y = static_cast<float>(static_cast<int>(pf::virtualHeight() * 0.9f));
  for (int i = 1; i <= maxProgress; ++i) {
    // Centres the row on the screen. With marks 30 wide, w is 80; on a virtual width of 1024, c is
    // 512 and the five marks stand at 352, 432, 512, 592 and 672.
    const int x = c - (maxProgress * w) / 2 + w / 2 + (i - 1) * w;
    pf::drawImage(dot[i <= p ? 1 : 0], static_cast<float>(x), y);
  }
}

// The setup calls in between may leave colour, scale or alpha changed, so the draw state is reset
// first. The poll lets the system's events be handled during the long load.
void TLoadingScreen::drawNormal() {
  pf::resetDrawState();
  draw();
  pf::flip();
  pf::pollSystem();
}

void TLoadingScreen::PART1() {
  // Puts the picture up with no mark lit before the first slow load begins.
  drawNormal();
  windowTheme = createTheme("temat1", "gfx/gui/window/temat1.txt", nullptr);
  mainGame->setup();
  tabeleScreen->setup();
  Teksty::setup();
  globalSnd->setup();
  // Comment sets 1 to 6 and music sets 1 to 9 are spread over the five parts, each number in
  // exactly one of them; keep it so when moving a line.
  globalSnd->_setupExctComments(1);
  globalSnd->_setupExctComments(2);
  progress();
}

void TLoadingScreen::PART2() {
  mainMenuScreen->setup();
  winScreen->setup();
  inGameMenu->setup();
  popUpScreen->setup();
  questContinueScreen->setup();
  enterTextScreen->setup();
  globalSnd->_setupExctMusic(1);
  globalSnd->_setupExctMusic(9);
  globalSnd->_setupExctComments(3);
  progress();
}

void TLoadingScreen::PART3() {
  wyborKrajuScreen->setup();
  levelManager->setup();
  profileManager->setup();
  findBallGame->setup();
  penaltyKickGame->setup();
  globalSnd->_setupExctMusic(2);
  globalSnd->_setupExctMusic(5);
  globalSnd->_setupExctMusic(8);
  globalSnd->_setupExctComments(4);
  creditsScreen->setup();
  helpScreen->setup();
  remisScreen->setup();
  decisionScreen->setup();
  progress();
}

void TLoadingScreen::PART4() {
  options->setup();
  // The loading screen's own setup, inherited from TEkran, where it is empty.
  setup();
  editorScreen->setup();
  loadCardsData();
  loadSpecCardsData();
  loadPowerUpData();
  loadBackgrounds();
  loadTeams();
  loadEffectImages();
  eventPanel->setup();
  loadParticles();
  globalSnd->_setupExctComments(5);
  globalSnd->_setupExctMusic(3);
  globalSnd->_setupExctMusic(6);
  progress();
}

void TLoadingScreen::PART5() {
  profileManager->loadProfiles();
  globalSnd->_setupExctComments(6);
  globalSnd->_setupExctMusic(4);
  globalSnd->_setupExctMusic(7);
  loseGameScreen->setup();
  fazaPucharowaScreen->setup();
  TKonfetti::setup();
  pucharowaLoseScreen->setup();
  winCupScreen->setup();
  matchStartInfoScreen->setup();
  matchEndInfoScreen->setup();
  moreGamesScreen->setup();
  find3CardsGame->setup();
  enemyGoalPanel->setup();
  tutorialScreen->setup();
  progress();
  flushInput();
}

void TLoadingScreen::progress() {
  p = p + 1;
  // Holds the count at the last mark: the fifth call reaches 5, and a further one would leave it
  // there.
  if (p > maxProgress) p = maxProgress;
  drawNormal();
}
