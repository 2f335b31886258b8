#include <gtest/gtest.h>
#include <sys/stat.h>

#include <stdexcept>
#include <string>

#include "frame/Paths.h"
#include "frame/TOptions.h"
#include "platform/Files.h"
#include "platform/Shell.h"
#include "support/EnvVar.h"
#include "support/HeadlessTest.h"

namespace {

// Fractions are written with nine decimals, which shows the nearest float: 0.3 becomes
// 0.300000012. Whole values such as 1 have no decimals.
const char* kDefaultSettings =
    "settings {\n"
    "\tfullScreen = 1\n"
    "\tmusicVolume = 0.300000012\n"
    "\tsoundVolume = 0.400000006\n"
    "\tcommentVolume = 1\n"
    "\tmute = 0\n"
    "}\n"
    "\n";

class Settings : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // Must be set before initPaths(), which builds the program folder's path from it.
    appFolderName = "Pitchdeal";
  }
  std::string programFolder() const { return dataFolder() + "/Pitchdeal"; }
  // Only the permission bits, without the file type. A path that cannot be examined gives 0, which
  // fails the comparison with 0700.
  static int mode(const std::string& path) {
    struct stat st {};
    stat(path.c_str(), &st);
    return st.st_mode & 0777;
  }
};

TEST_F(Settings, FirstStartMakesAPrivateFolderTreeAndTheDefaultFile) {
  initPaths();
  for (const char* sub : {"", "/Data", "/Profiles"}) {
    EXPECT_EQ(pf::fileType(programFolder() + sub), 2) << sub;
    EXPECT_EQ(mode(programFolder() + sub), 0700) << sub;
    // Nothing is granted to other accounts, and the trace says so.
    EXPECT_TRUE(sawTrace("Folder kept private to the user (no access for others): " + programFolder() + sub)) << sub;
  }
  EXPECT_EQ(profilesFolder, programFolder() + "/Profiles/");
  EXPECT_EQ(profilesFile, programFolder() + "/Profiles/profiles.dat");

  TOptions o;
  // There is no settings file yet, so loading writes one with the defaults and keeps those values
  // in the object.
  o.loadOptions();
  EXPECT_EQ(pf::readTextFile(programFolder() + "/Data/settings.dat"), kDefaultSettings);
  EXPECT_EQ(o.fullScreen, 1);
  EXPECT_FLOAT_EQ(o.musicVol, 0.3f);
  EXPECT_FLOAT_EQ(o.soundVol, 0.4f);
  EXPECT_FLOAT_EQ(o.commentVol, 1.0f);
  EXPECT_EQ(o.mute, 0);
}

TEST_F(Settings, MissingParentFoldersAreCreatedToo) {
  // Neither "deep" nor "er" exists yet, so the whole chain has to be created.
  setenv("XDG_DATA_HOME", (dataFolder() + "/deep/er").c_str(), 1);
  initPaths();
  EXPECT_EQ(pf::fileType(dataFolder() + "/deep/er/Pitchdeal/Profiles"), 2);
}

TEST_F(Settings, HandWrittenValuesAreTakenAsTheyStand) {
  initPaths();
  ASSERT_TRUE(pf::writeTextFile(settingsPath(),
                                "settings {\n\tfullScreen = 0.9\n\tmusicVolume = 1.5\n\tmute = 1\n}\n"));
  TOptions o;
  o.loadOptions();
  // 0.9 is cut to a whole number, not rounded, while the volume of 1.5 is kept without clamping.
  EXPECT_EQ(o.fullScreen, 0);
  EXPECT_FLOAT_EQ(o.musicVol, 1.5f);
  // Missing entries read as 0.
  EXPECT_FLOAT_EQ(o.soundVol, 0.0f);
  EXPECT_EQ(o.mute, 1);
}

TEST_F(Settings, SwitchesOutsideZeroAndOneReadAsTheNearerOfThem) {
  initPaths();
  struct Case {
    const char* text;
    int value;
  } cases[] = {{"2", 1}, {"7.5", 1}, {"1e30", 1}, {"-1", 0}, {"-0.5", 0}, {"0.9", 0}, {"\"yes\"", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ASSERT_TRUE(pf::writeTextFile(settingsPath(), std::string("settings {\n\tfullScreen = ") + c.text +
                                                      "\n\tmute = " + c.text + "\n}\n"));
    TOptions o;
    o.loadOptions();
    EXPECT_EQ(o.fullScreen, c.value);
    EXPECT_EQ(o.mute, c.value);
  }
}

TEST_F(Settings, AFirstStartWhoseSaveFailsKeepsTheDefaults) {
  initPaths();
  // A folder where the settings file should be: nothing can be written there.
  ASSERT_TRUE(pf::deleteDirTree(myDocsFolder + "/Data"));
  ASSERT_TRUE(pf::writeTextFile(myDocsFolder + "/Data", "not a folder"));
  TOptions o;
  o.fullScreen = 1;
  o.musicVol = 0.3f;
  o.loadOptions();
  EXPECT_TRUE(sawMessageBox("settings.dat"));
  EXPECT_EQ(o.fullScreen, 1);
  EXPECT_FLOAT_EQ(o.musicVol, 0.3f);
  EXPECT_FLOAT_EQ(o.soundVol, 0.4f);
  EXPECT_FLOAT_EQ(o.commentVol, 1.0f);
  EXPECT_EQ(o.mute, 0);
}

TEST_F(Settings, SavingWritesTheCurrentValuesInTheFixedOrder) {
  initPaths();
  // Nothing is loaded here, so the two volumes left alone are saved with the values a new object
  // starts with, 0.4 and 1.
  TOptions o;
  o.fullScreen = 0;
  o.musicVol = 0.25f;
  o.mute = 1;
  o.saveOptions();
  EXPECT_EQ(pf::readTextFile(settingsPath()),
            "settings {\n\tfullScreen = 0\n\tmusicVolume = 0.250000000\n\tsoundVolume = 0.400000006\n"
            "\tcommentVolume = 1\n\tmute = 1\n}\n\n");
}

TEST_F(Settings, TheProgramFolderFollowsTheAccountsHomeAndWithoutOneStopsInsteadOfUsingTheRoot) {
  EnvVar xdg("XDG_DATA_HOME", nullptr);
  EnvVar home("HOME", "relative");
  // Without the data folder and HOME, the password database's home holds the program folder.
  TempDir account;
  pf::setAccountHomeLookup([&] { return account.path(); });
  initPaths();
  EXPECT_EQ(myDocsFolder, account.path() + "/.local/share/Pitchdeal");
  EXPECT_EQ(pf::fileType(account.path() + "/.local/share/Pitchdeal/Profiles"), 2);

  // No home anywhere: a message box and a stop, and no folder made at the root.
  myDocsFolder.clear();
  pf::setAccountHomeLookup([] { return std::string(); });
  EXPECT_THROW(initPaths(), std::runtime_error);
  pf::setAccountHomeLookup(nullptr);
  EXPECT_TRUE(sawMessageBox("no home folder"));
  EXPECT_EQ(myDocsFolder, "");
  EXPECT_EQ(pf::fileType("/Pitchdeal"), 0);
}

}  // namespace
