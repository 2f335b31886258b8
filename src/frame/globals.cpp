#include "frame/globals.h"

#include "frame/TLoadingScreen.h"
#include "frame/TOptions.h"

std::shared_ptr<TDeltaTime> deltaTime;
std::shared_ptr<TOptions> options;
std::shared_ptr<TLoadingScreen> loadingScreen;
std::shared_ptr<TMouse> mouse;

std::string pauseText;
pf::FontPtr bigFont;
pf::ImagePtr pointImage;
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
