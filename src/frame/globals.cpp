#include "frame/globals.h"

#include "audio/TGlobalSnd.h"
#include "frame/TLoadingScreen.h"
#include "frame/TOptions.h"
#include "game/Captions.h"
#include "game/Particles.h"
#include "game/TMainGame.h"
#include "screens/TCredits.h"
#include "screens/TEnterText.h"
#include "screens/TFreePlay.h"
#include "screens/TFreePlayContinue.h"
#include "screens/TMoreGames.h"
#include "screens/TPopUp.h"
#include "screens/TQuestContinue.h"
#include "screens/TTutorialScreen.h"
#include "tournament/TLevelManager.h"

template <class T>
using Global = std::shared_ptr<T>;

Global<TDeltaTime>& deltaTime = keptForever<Global<TDeltaTime>>();
Global<TMainGame>& mainGame = keptForever<Global<TMainGame>>();
Global<TPopUp>& popUpScreen = keptForever<Global<TPopUp>>();
Global<TFreePlay>& freePlayScreen = keptForever<Global<TFreePlay>>();
Global<TFreePlayContinue>& freePlayContinueScreen = keptForever<Global<TFreePlayContinue>>();
Global<TQuestContinue>& questContinueScreen = keptForever<Global<TQuestContinue>>();
Global<TEnterText>& enterTextScreen = keptForever<Global<TEnterText>>();
Global<TTutorialScreen>& tutorialScreen = keptForever<Global<TTutorialScreen>>();
Global<TCredits>& creditsScreen = keptForever<Global<TCredits>>();
Global<TTutorialScreen>& helpScreen = keptForever<Global<TTutorialScreen>>();
Global<TGlobalSnd>& globalSnd = keptForever<Global<TGlobalSnd>>();
Global<TOptions>& options = keptForever<Global<TOptions>>();
Global<TLoadingScreen>& loadingScreen = keptForever<Global<TLoadingScreen>>();
Global<TMouse>& mouse = keptForever<Global<TMouse>>();
Global<TMoreGames>& moreGamesScreen = keptForever<Global<TMoreGames>>();

std::string& pauseText = keptForever<std::string>();
pf::FontPtr& bigFont = keptForever<pf::FontPtr>();
pf::ImagePtr& pointImage = keptForever<pf::ImagePtr>();
int guiReloadEnabled = 0;

// In the order of the main body's table; the frame clock is made before the others.
void createGlobals() {
  mainGame = std::make_shared<TMainGame>();
  popUpScreen = std::make_shared<TPopUp>();
  freePlayScreen = std::make_shared<TFreePlay>();
  freePlayContinueScreen = std::make_shared<TFreePlayContinue>();
  questContinueScreen = std::make_shared<TQuestContinue>();
  enterTextScreen = std::make_shared<TEnterText>();
  tutorialScreen = std::make_shared<TTutorialScreen>();
  creditsScreen = std::make_shared<TCredits>();
  helpScreen = std::make_shared<TTutorialScreen>();
  levelManager = std::make_shared<TLevelManager>();
  globalSnd = std::make_shared<TGlobalSnd>();
  options = std::make_shared<TOptions>();
  loadingScreen = std::make_shared<TLoadingScreen>();
  mouse = std::make_shared<TMouse>();
  moreGamesScreen = std::make_shared<TMoreGames>();
  // The lists of cards, backgrounds and teams are kept forever and start empty.
  particlesList = std::make_shared<TParticleList>();
  emittersList = std::make_shared<TObjectList>();
  captionsList = std::make_shared<TCaptionList>();
}

void saveProfiles() {}

void updateSoundManager() {
  if (globalSnd) globalSnd->update();
}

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
