#pragma once
// Fixture of the profile-list and profiles-screen tests: the headless screen fixture with the
// frame clock, a program folder in the test's data folder, the pop-up texts, and a fresh profile
// manager as the global one. The screen tests set up the text entry and the pop-up as well.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frame/Paths.h"
#include "frame/TDeltaTime.h"
#include "frame/globals.h"
#include "gui/TTheme.h"
#include "platform/Files.h"
#include "platform/Gfx.h"
#include "support/ScreenTest.h"
#include "tournament/ProfileFile.h"
#include "tournament/ProfileID.h"
#include "tournament/TProfileManager.h"
#include "tournament/Teksty.h"

namespace profile_test {

class ProfileManagerTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    deltaTime = TDeltaTime::Create(60);
    updateDelta();
    windowTheme = createTheme("temat1", "gfx/gui/window/temat1.txt", nullptr);
    myDocsFolder = dataFolder() + "/Pitchdeal";
    Paths::getPaths();
    pf::createDir(profilesFolder, true);
    Teksty::setup();
    profileManager = std::make_shared<TProfileManager>();
    clearSeen();
  }
  void TearDown() override {
    profileManager = nullptr;
    setCurrentProfileSource(nullptr);
    ScreenTest::TearDown();
  }

  TProfileManager& manager() { return *profileManager; }

  // A profile saved in its own folder, with `retries` as a mark of its progress.
  TProfileDataPtr saved(const std::string& name, int retries) {
    auto entry = createProfileData(name, getProfileID(name));
    TProfile p;
    p.name = name;
    p.url = entry->url;
    p.CRetry = retries;
    EXPECT_EQ(p.save(), 1);
    return entry;
  }
  // A list of saved profiles with the first one current, as loadProfiles leaves it.
  void listOf(std::initializer_list<std::pair<const char*, int>> players) {
    for (const auto& [name, retries] : players) manager().profiles.push_back(saved(name, retries));
    manager().profile = loadProfile(manager().profiles.front());
    manager().loaded = 1;
  }
  std::string listText() const { return pf::readTextFile(profilesFile); }
  std::string folderOf(const TProfileData& entry) const { return pf::extractDir(entry.url); }
};

}  // namespace profile_test
