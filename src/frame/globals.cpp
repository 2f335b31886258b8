#include "frame/globals.h"

#include "audio/TGlobalSnd.h"
#include "frame/TLoadingScreen.h"
#include "frame/TOptions.h"
#include "game/Captions.h"
#include "game/Particles.h"
#include "game/TMainGame.h"
#include "screens/TEnterText.h"
#include "screens/TFreePlay.h"
#include "screens/TFreePlayContinue.h"
#include "screens/TPopUp.h"
#include "screens/TQuestContinue.h"
#include "tournament/TLevelManager.h"

std::shared_ptr<TDeltaTime>& deltaTime = keptForever<std::shared_ptr<TDeltaTime>>();
std::shared_ptr<TMainGame>& mainGame = keptForever<std::shared_ptr<TMainGame>>();
std::shared_ptr<TPopUp>& popUpScreen = keptForever<std::shared_ptr<TPopUp>>();
std::shared_ptr<TFreePlay>& freePlayScreen = keptForever<std::shared_ptr<TFreePlay>>();
std::shared_ptr<TFreePlayContinue>& freePlayContinueScreen = keptForever<std::shared_ptr<TFreePlayContinue>>();
std::shared_ptr<TQuestContinue>& questContinueScreen = keptForever<std::shared_ptr<TQuestContinue>>();
std::shared_ptr<TEnterText>& enterTextScreen = keptForever<std::shared_ptr<TEnterText>>();
std::shared_ptr<TGlobalSnd>& globalSnd = keptForever<std::shared_ptr<TGlobalSnd>>();
std::shared_ptr<TOptions>& options = keptForever<std::shared_ptr<TOptions>>();
std::shared_ptr<TLoadingScreen>& loadingScreen = keptForever<std::shared_ptr<TLoadingScreen>>();
std::shared_ptr<TMouse>& mouse = keptForever<std::shared_ptr<TMouse>>();

std::string& pauseText = keptForever<std::string>();
pf::FontPtr& bigFont = keptForever<pf::FontPtr>();
pf::ImagePtr& pointImage = keptForever<pf::ImagePtr>();
int guiReloadEnabled = 0;

void createGlobals() {
  mainGame = std::make_shared<TMainGame>();
  popUpScreen = std::make_shared<TPopUp>();
  freePlayScreen = std::make_shared<TFreePlay>();
  freePlayContinueScreen = std::make_shared<TFreePlayContinue>();
  questContinueScreen = std::make_shared<TQuestContinue>();
  enterTextScreen = std::make_shared<TEnterText>();
  levelManager = std::make_shared<TLevelManager>();
  globalSnd = std::make_shared<TGlobalSnd>();
  options = std::make_shared<TOptions>();
  loadingScreen = std::make_shared<TLoadingScreen>();
  mouse = std::make_shared<TMouse>();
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
