#include "support/FreshState.h"

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "datafile/TDaxFile.h"
#include "datafile/TextDraw.h"
#include "frame/Control.h"
#include "frame/Paths.h"
#include "frame/ScreenMode.h"
#include "frame/TDeltaTime.h"
#include "frame/globals.h"
#include "game/Captions.h"
#include "game/CardGameView.h"
#include "game/EffectHooks.h"
#include "game/EventEffects.h"
#include "game/MiniGames.h"
#include "game/Particles.h"
#include "game/TBackground.h"
#include "game/TCardData.h"
#include "game/TFindCard.h"
#include "game/TKonfetti.h"
#include "gui/TQelFont.h"
#include "gui/TTheme.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/Shell.h"
#include "platform/detail/Backend.h"
#include "platform/detail/Video.h"
#include "screens/LogoIntro.h"
#include "screens/ScreenDrawing.h"
#include "screens/TFlashEffect.h"
#include "screens/TMainMenu.h"
#include "screens/TWyborKraju.h"
#include "tournament/Teksty.h"
#include "tournament/TLevelManager.h"
#include "tournament/TProfile.h"
#include "tournament/TProfileManager.h"
#include "tournament/TTeam.h"
#include "tournament/TWorldCup.h"

namespace {

struct StartState {
  std::vector<Control::Route> routes;
  std::function<void()> afterLocation;
  std::function<void()> showHelp;
  std::function<void()> showMatchEndInfo;
  std::string gameType;
};

std::optional<StartState>& startState() {
  static std::optional<StartState> state;
  return state;
}

void resetScreens() {
  deltaTime = nullptr;
  mainGame = nullptr;
  tabeleScreen = nullptr;
  storyScreen = nullptr;
  findBallGame = nullptr;
  penaltyKickGame = nullptr;
  find3CardsGame = nullptr;
  loseScreen = nullptr;
  winScreen = nullptr;
  inGameMenu = nullptr;
  popUpScreen = nullptr;
  freePlayScreen = nullptr;
  freePlayContinueScreen = nullptr;
  questContinueScreen = nullptr;
  enterTextScreen = nullptr;
  eventPanel = nullptr;
  fazaPucharowaScreen = nullptr;
  loseGameScreen = nullptr;
  pucharowaLoseScreen = nullptr;
  winCupScreen = nullptr;
  matchStartInfoScreen = nullptr;
  matchEndInfoScreen = nullptr;
  enemyGoalPanel = nullptr;
  tutorialScreen = nullptr;
  creditsScreen = nullptr;
  decisionScreen = nullptr;
  helpScreen = nullptr;
  remisScreen = nullptr;
  globalSnd = nullptr;
  options = nullptr;
  loadingScreen = nullptr;
  mouse = nullptr;
  editorScreen = nullptr;
  moreGamesScreen = nullptr;
  mainMenuScreen = nullptr;
  wyborKrajuScreen = nullptr;
  pauseText.clear();
  bigFont = nullptr;
  pointImage = nullptr;
  guiReloadEnabled = 0;
  frameDelta = 0;
}

void resetCardGame() {
  setCardGameView(nullptr);
  cardsDataList.clear();
  specialCardsDataList.clear();
  unusedCardsDataList.clear();
  specCardsDataList.clear();
  cardBackImages = {};
  powerUpCardImages = {};
  cardMaskImage = nullptr;
  cardFrameImage = nullptr;
  backgroundsList.clear();
  captionsList = nullptr;
  effectImages.clear();
  captionDigitImages.clear();
  captionPlusImage = nullptr;
  captionLabelImages.clear();
  particleImages.clear();
  particlesList = nullptr;
  emittersList = nullptr;
  effectHooks = TEffectHooks();
  miniGameBoard = TMiniGameBoard();
  eventMiniGames() = TEventMiniGames();
  TFindCard::findFaceImages = {};
  TFindCard::findBackImage = nullptr;
  TFindCard2::findFaceImages = {};
  TKonfetti::konfettiImages = {};
  TKonfetti::konfettiList = TKonfettiList();
  TKonfetti::nextKonfettiTime = 0;
}

void resetMenusAndTournament() {
  globalThemes().clear();
  defaultTheme() = nullptr;
  windowTheme = nullptr;
  globalFonts().clear();
  setCurrentFont(nullptr);
  setTextDrawObserver(nullptr);
  setScreenDrawObserver(nullptr);
  introSound = nullptr;
  introChannel = pf::Channel();
  flashSpotsList.clear();
  flashesList.clear();
  flashImage = nullptr;
  setCurrentProfileSource(nullptr);
  profileManager = nullptr;
  levelManager = nullptr;
  teamsList.clear();
  maxGoalScore = 0;
  minGoalScore = 0;
  penaltyShootOut = nullptr;
  popupTextName.clear();
  popupTextSecond.clear();
  popupTextDelete.clear();
  popupTextTaken.clear();
}

void resetPlatformState() {
  pf::shutdownPlatform();
  pf::detail::resetAllDrawState();
  pf::detail::resetFontState();
  pf::detail::resetInputState();
  pf::detail::useFakeClock(false, 0);
  pf::detail::setCloseRequested(false);
  pf::detail::setSuspendedState(false);
  pf::setAccountHomeLookup(nullptr);
  pf::seedRandom(static_cast<int>(std::mt19937::default_seed));
}

}  // namespace

void rememberStartState() {
  if (startState()) return;
  startState() = StartState{Control::routes(), Control::afterLocation, Control::showHelp, Control::showMatchEndInfo,
                            Control::GAME_TYPE};
}

void resetGameState() {
  rememberStartState();
  const StartState& start = *startState();
  Control::WHERE.clear();
  Control::GAME_TYPE = start.gameType;
  Control::routes() = start.routes;
  Control::afterLocation = start.afterLocation;
  Control::showHelp = start.showHelp;
  Control::showMatchEndInfo = start.showMatchEndInfo;

  resetScreens();
  resetCardGame();
  resetMenusAndTournament();

  appFolderName.clear();
  myDocsFolder.clear();
  profilesFolder.clear();
  profilesFile.clear();
  letterbox = Letterbox();
  daxDebug = false;
  resetPlatformState();
}
