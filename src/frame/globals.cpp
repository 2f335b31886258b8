#include "frame/globals.h"

#include "frame/TLoadingScreen.h"
#include "frame/TOptions.h"

std::shared_ptr<TDeltaTime>& deltaTime = keptForever<std::shared_ptr<TDeltaTime>>();
std::shared_ptr<TOptions>& options = keptForever<std::shared_ptr<TOptions>>();
std::shared_ptr<TLoadingScreen>& loadingScreen = keptForever<std::shared_ptr<TLoadingScreen>>();
std::shared_ptr<TMouse>& mouse = keptForever<std::shared_ptr<TMouse>>();

std::string& pauseText = keptForever<std::string>();
pf::FontPtr& bigFont = keptForever<pf::FontPtr>();
pf::ImagePtr& pointImage = keptForever<pf::ImagePtr>();
int guiReloadEnabled = 0;

void createGlobals() {
  options = std::make_shared<TOptions>();
  loadingScreen = std::make_shared<TLoadingScreen>();
  mouse = std::make_shared<TMouse>();
}

void saveProfiles() {}

void updateSoundManager() {}

void applySoundVolumes(float, float) {}

void pauseSoundManager(bool) {}
