#include "frame/globals.h"

#include "audio/TGlobalSnd.h"
#include "editor/TEditor.h"
#include "frame/TLoadingScreen.h"
#include "frame/TOptions.h"
#include "game/Captions.h"
#include "game/Particles.h"
#include "game/EventEffects.h"
#include "game/MiniGames.h"
#include "game/TDecision.h"
#include "game/TEnemyGoal.h"
#include "game/TEventPanel.h"
#include "game/TFind3Cards.h"
#include "game/TFindBall.h"
#include "game/TMainGame.h"
#include "game/TPenaltyKick.h"
#include "game/TRemis.h"
#include "game/TKonfetti.h"
#include "screens/TCredits.h"
#include "screens/TFazaPucharowa.h"
#include "screens/TLoseGame.h"
#include "screens/TMatchEndInfo.h"
#include "screens/TMainMenu.h"
#include "screens/TMatchStartInfo.h"
#include "screens/TPucharowaLose.h"
#include "screens/TTabele.h"
#include "screens/TWinCup.h"
#include "screens/TWyborKraju.h"
#include "tournament/TWorldCup.h"
#include "screens/TInGameMenu.h"
#include "screens/TLoseScreen.h"
#include "screens/TStory.h"
#include "screens/TWinScreen.h"
#include "screens/TEnterText.h"
#include "screens/TFreePlay.h"
#include "screens/TFreePlayContinue.h"
#include "screens/TMoreGames.h"
#include "screens/TPopUp.h"
#include "screens/TQuestContinue.h"
#include "screens/TTutorialScreen.h"
#include "tournament/TLevelManager.h"
#include "tournament/TProfileManager.h"

template <class T>
using Global = std::shared_ptr<T>;

// The reference is bound once during static initialisation; the pointer behind it is what later
// code assigns and tests. The order of static initialisers across source files is not fixed, so
// another file's static object must not use these references in its constructor.
Global<TDeltaTime>& deltaTime = keptForever<Global<TDeltaTime>>();
Global<TMainGame>& mainGame = keptForever<Global<TMainGame>>();
Global<TTabele>& tabeleScreen = keptForever<Global<TTabele>>();
Global<TStory>& storyScreen = keptForever<Global<TStory>>();
Global<TFindBall>& findBallGame = keptForever<Global<TFindBall>>();
Global<TPenaltyKick>& penaltyKickGame = keptForever<Global<TPenaltyKick>>();
Global<TFind3Cards>& find3CardsGame = keptForever<Global<TFind3Cards>>();
Global<TLoseScreen>& loseScreen = keptForever<Global<TLoseScreen>>();
Global<TWinScreen>& winScreen = keptForever<Global<TWinScreen>>();
Global<TInGameMenu>& inGameMenu = keptForever<Global<TInGameMenu>>();
Global<TPopUp>& popUpScreen = keptForever<Global<TPopUp>>();
Global<TFreePlay>& freePlayScreen = keptForever<Global<TFreePlay>>();
Global<TFreePlayContinue>& freePlayContinueScreen = keptForever<Global<TFreePlayContinue>>();
Global<TQuestContinue>& questContinueScreen = keptForever<Global<TQuestContinue>>();
Global<TEnterText>& enterTextScreen = keptForever<Global<TEnterText>>();
Global<TEventPanel>& eventPanel = keptForever<Global<TEventPanel>>();
Global<TFazaPucharowa>& fazaPucharowaScreen = keptForever<Global<TFazaPucharowa>>();
Global<TLoseGame>& loseGameScreen = keptForever<Global<TLoseGame>>();
Global<TPucharowaLose>& pucharowaLoseScreen = keptForever<Global<TPucharowaLose>>();
Global<TWinCup>& winCupScreen = keptForever<Global<TWinCup>>();
Global<TMatchStartInfo>& matchStartInfoScreen = keptForever<Global<TMatchStartInfo>>();
Global<TMatchEndInfo>& matchEndInfoScreen = keptForever<Global<TMatchEndInfo>>();
Global<TEnemyGoal>& enemyGoalPanel = keptForever<Global<TEnemyGoal>>();
Global<TTutorialScreen>& tutorialScreen = keptForever<Global<TTutorialScreen>>();
Global<TCredits>& creditsScreen = keptForever<Global<TCredits>>();
Global<TDecision>& decisionScreen = keptForever<Global<TDecision>>();
// A second object of the tutorial's class, so the help opened from the in-game menu and the
// tutorial have separate members.
Global<TTutorialScreen>& helpScreen = keptForever<Global<TTutorialScreen>>();
Global<TRemis>& remisScreen = keptForever<Global<TRemis>>();
Global<TGlobalSnd>& globalSnd = keptForever<Global<TGlobalSnd>>();
Global<TOptions>& options = keptForever<Global<TOptions>>();
Global<TLoadingScreen>& loadingScreen = keptForever<Global<TLoadingScreen>>();
Global<TMouse>& mouse = keptForever<Global<TMouse>>();
Global<TEditor>& editorScreen = keptForever<Global<TEditor>>();
Global<TMoreGames>& moreGamesScreen = keptForever<Global<TMoreGames>>();

std::shared_ptr<TTheme>& windowTheme = keptForever<std::shared_ptr<TTheme>>();
std::string& pauseText = keptForever<std::string>();
pf::FontPtr& bigFont = keptForever<pf::FontPtr>();
pf::ImagePtr& pointImage = keptForever<pf::ImagePtr>();
int guiReloadEnabled = 0;

// In the order of the main body's table; the frame clock is made before the others.
void createGlobals() {
  // Each assignment gives up what the pointer held before, so a second call would replace the
  // objects and lose the callbacks that connectScreens stored in them. deltaTime is not touched
  // here.
  mainGame = std::make_shared<TMainGame>();
  tabeleScreen = std::make_shared<TTabele>();
  storyScreen = std::make_shared<TStory>();
  findBallGame = std::make_shared<TFindBall>();
  penaltyKickGame = std::make_shared<TPenaltyKick>();
  find3CardsGame = std::make_shared<TFind3Cards>();
  // Not one of the pointers defined above; like wyborKrajuScreen, levelManager and profileManager,
  // it is declared by another header.
  mainMenuScreen = std::make_shared<TMainMenu>();
  loseScreen = std::make_shared<TLoseScreen>();
  winScreen = std::make_shared<TWinScreen>();
  inGameMenu = std::make_shared<TInGameMenu>();
  popUpScreen = std::make_shared<TPopUp>();
  freePlayScreen = std::make_shared<TFreePlay>();
  freePlayContinueScreen = std::make_shared<TFreePlayContinue>();
  questContinueScreen = std::make_shared<TQuestContinue>();
  enterTextScreen = std::make_shared<TEnterText>();
  eventPanel = std::make_shared<TEventPanel>();
  wyborKrajuScreen = std::make_shared<TWyborKraju>();
  fazaPucharowaScreen = std::make_shared<TFazaPucharowa>();
  loseGameScreen = std::make_shared<TLoseGame>();
  pucharowaLoseScreen = std::make_shared<TPucharowaLose>();
  winCupScreen = std::make_shared<TWinCup>();
  matchStartInfoScreen = std::make_shared<TMatchStartInfo>();
  matchEndInfoScreen = std::make_shared<TMatchEndInfo>();
  enemyGoalPanel = std::make_shared<TEnemyGoal>();
  tutorialScreen = std::make_shared<TTutorialScreen>();
  creditsScreen = std::make_shared<TCredits>();
  decisionScreen = std::make_shared<TDecision>();
  helpScreen = std::make_shared<TTutorialScreen>();
  remisScreen = std::make_shared<TRemis>();
  levelManager = std::make_shared<TLevelManager>();
  profileManager = std::make_shared<TProfileManager>();
  globalSnd = std::make_shared<TGlobalSnd>();
  options = std::make_shared<TOptions>();
  loadingScreen = std::make_shared<TLoadingScreen>();
  // The TMouse constructor also records the object for getMouse, which returns a bare pointer;
  // this shared pointer is what keeps the object alive.
  mouse = std::make_shared<TMouse>();
  editorScreen = std::make_shared<TEditor>();
  moreGamesScreen = std::make_shared<TMoreGames>();
  // The lists of cards, backgrounds and teams are kept forever and start empty.
  particlesList = std::make_shared<TParticleList>();
  emittersList = std::make_shared<TObjectList>();
  // Until captionsList is set, a caption factory called without a list returns a caption that is
  // in no list.
  captionsList = std::make_shared<TCaptionList>();
}

// The callbacks capture nothing and look up the globals when called, so a target screen that was
// replaced is still found. The objects that store them differ: a new mainGame does not get these
// hooks until this runs again.
void connectScreens() {
  mainGame->screens.eventPanel = [] { return eventPanel->mainLoop(); };
  // enemyGoalPanel serves two callers: the card game's hook passes no screen, while the
  // shoot-out's hook below passes one on.
  mainGame->screens.enemyGoalPanel = [] { return enemyGoalPanel->mainLoop(nullptr); };
  mainGame->screens.decisionScreen = [] { return decisionScreen->mainLoop(); };
  mainGame->screens.inGameMenu = [] { return inGameMenu->mainLoop(); };
  mainGame->screens.winScreen = [] { return winScreen->mainLoop(); };
  mainGame->screens.loseScreen = [] { return loseScreen->mainLoop(); };
  mainGame->screens.matchStartInfo = [] { return matchStartInfoScreen->mainLoop(); };
  inGameMenu->help = [] { helpScreen->mainLoop(); };
  // The mini-games are played on the event roulette's board.
  miniGameBoard.panel = [] { return eventPanel->img; };
  // Both board hooks read eventPanel on each call, so they give its picture and fade as they are
  // at that moment.
  miniGameBoard.fade = [] { return eventPanel->fade; };
  eventMiniGames().findBall = [] { return findBallGame->mainLoop(); };
  eventMiniGames().penaltyKick = [] { return penaltyKickGame->mainLoop(nullptr); };
  eventMiniGames().findThreeCards = [] { return find3CardsGame->mainLoop(); };
  // Kicks in a shoot-out reuse the roulette's penalty game for the player and the enemy goal panel
  // for the opponent; s is the screen handed on to them.
  remisScreen->screens.playerKick = [](TEkran* s) { return penaltyKickGame->mainLoop(s); };
  penaltyShootOut = [] { return remisScreen->mainLoop(); };
  remisScreen->screens.opponentKick = [](TEkran* s) { return enemyGoalPanel->mainLoop(s); };
  // The entries are told apart by position alone: find the ball, penalty kick, three cards,
  // shoot-out, cup win.
  mainMenuScreen->developerScreens = {[] { findBallGame->mainLoop(); }, [] { penaltyKickGame->mainLoop(nullptr); },
                                      [] { find3CardsGame->mainLoop(); }, [] { remisScreen->mainLoop(); },
                                      [] { winCupScreen->mainLoop(); }};
}

void saveProfiles() {
  if (profileManager) profileManager->save();
}

void updateSoundManager() {
  if (globalSnd) globalSnd->update();
}

// TOptions::loadOptions calls this after reading the file. With no sound manager the values are
// dropped here and remain in the TOptions fields; the commentary volume is not part of the call.
void applySoundVolumes(float music, float sound) {
  if (!globalSnd) return;
  globalSnd->setMusicVol(music);
  globalSnd->setSoundVol(sound);
}

void pauseSoundManager(bool pause) {
  if (!globalSnd) return;
  if (pause) {
    globalSnd->pauseSounds();
  } else {
    globalSnd->resumeSounds();
  }
}
