#pragma once
// Fixture of the main-menu, team-choice and profile tests: the screen fixture with the frame
// clock, the window theme, the particle images, a profile manager whose list lives in the test's
// data folder, and the main menu set up from the shipped content.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "frame/Paths.h"
#include "frame/TDeltaTime.h"
#include "frame/globals.h"
#include "game/Particles.h"
#include "gui/TButton.h"
#include "gui/TGui.h"
#include "gui/TTheme.h"
#include "platform/Files.h"
#include "screens/TFlashEffect.h"
#include "screens/TMainMenu.h"
#include "screens/TWyborKraju.h"
#include "support/ScreenTest.h"
#include "tournament/ProfileID.h"
#include "tournament/TProfileManager.h"

namespace menu_test {

class MenuTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    deltaTime = TDeltaTime::Create(60);
    updateDelta();
    windowTheme = createTheme("temat1", "gfx/gui/window/temat1.txt", nullptr);
    loadParticles();
    flashesList.clear();
    myDocsFolder = dataFolder() + "/Pitchdeal";
    Paths::getPaths();
    pf::createDir(profilesFolder, true);
    profileManager = std::make_shared<TProfileManager>();
    smallPictures({"gfx/gui/mainMenu/back.jpg", "gfx/gui/mainMenu/cards.png", "gfx/gui/mainMenu/logo.png",
                   "gfx/gui/mainMenu/light-left.png", "gfx/gui/mainMenu/light-right.png",
                   "gfx/gui/mainGame/maska.png"});
    mainMenuScreen = std::make_shared<TMainMenu>();
    mainMenuScreen->setup();
    clearSeen();
  }
  void TearDown() override {
    mainMenuScreen = nullptr;
    wyborKrajuScreen = nullptr;
    profileManager = nullptr;
    setCurrentProfileSource(nullptr);
    flashesList.clear();
    ScreenTest::TearDown();
  }

  // The large pictures of the menu, which tell a test nothing, drawn every frame under the
  // sanitizers cost seconds: small stand-ins take their place in the test's content view.
  void smallPictures(std::initializer_list<const char*> files) {
    const std::string scratch = dataFolder() + "/stand-in.png";
    pf::ImagePtr small = pf::createImage(8, 8);
    ASSERT_TRUE(pf::savePng(*small, scratch));
    const std::string bytes = pf::readBytes(scratch);
    for (const char* file : files) ASSERT_TRUE(pf::writeBytes(contentFolder() + "/" + file, bytes)) << file;
  }

  // A current player, as after a first start.
  TProfilePtr playAs(const std::string& name) {
    auto entry = createProfileData(name, getProfileID(name));
    profileManager->profiles.push_back(entry);
    auto player = std::make_shared<TProfile>();
    player->name = name;
    player->url = entry->url;
    profileManager->profile = player;
    profileManager->loaded = 1;
    return player;
  }

  TButtonPtr widget(const TGuiPtr& gui, const std::string& id) {
    auto w = std::dynamic_pointer_cast<TButton>(gui->getItem(id));
    EXPECT_TRUE(w) << id;
    return w;
  }
};

}  // namespace menu_test
