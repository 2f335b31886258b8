#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

#include "frame/Control.h"
#include "frame/Main.h"
#include "frame/TEkran.h"
#include "platform/Files.h"
#include "platform/Gfx.h"
#include "platform/Input.h"
#include "support/HeadlessTest.h"

namespace {

// Runs the whole program headless in a child process, with its output in files.
class ProgramRun : public HeadlessTest {
 protected:
  // `beforeRun` prepares the child (its own copy of the program state) before the program starts.
  int runChild(const std::function<void()>& beforeRun = nullptr) {
    std::fflush(stdout);
    std::fflush(stderr);
    pid_t pid = fork();
    if (pid == 0) {
      std::freopen(out.file("stdout").c_str(), "w", stdout);
      std::freopen(out.file("stderr").c_str(), "w", stderr);
      if (beforeRun) beforeRun();
      std::exit(runProgram(Backend::Headless));
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1000;
  }
  std::string settingsFile() const { return dataFolder() + "/Pitchdeal/Data/settings.dat"; }

  // A player who waits through the intro and the loading, gives the name the first start asks
  // for, then presses Escape on the main menu until the program ends. A run that never ends
  // fails instead of hanging.
  void playerWhoQuitsFromTheMenu() {
    script.at(1).call([this] { menuTick(); });
  }
  void menuTick() {
    if (pf::headless::frameCount() > kMaxFrames) std::_Exit(99);
    if (Control::WHERE == "MAIN-MENU") ++menuFrames;
    if (menuFrames == 40) script.after(1).type("Ann").key(pf::VK_RETURN);
    if (menuFrames >= 120 && menuFrames % 40 == 0) script.after(1).key(pf::VK_ESCAPE);
    script.after(1).call([this] { menuTick(); });
  }
  static constexpr int kMaxFrames = 6000;
  int menuFrames = 0;
  TempDir out;
};

TEST_F(ProgramRun, AFirstStartWritesTheDefaultSettingsAndEndsCleanly) {
  playerWhoQuitsFromTheMenu();
  EXPECT_EQ(runChild(), 0) << out.read("stderr");
  EXPECT_EQ(pf::readTextFile(settingsFile()),
            "settings {\n\tfullScreen = 1\n\tmusicVolume = 0.300000012\n\tsoundVolume = 0.400000006\n"
            "\tcommentVolume = 1\n\tmute = 0\n}\n\n");
  std::string printed = out.read("stdout");
  EXPECT_NE(printed.find("myDocsFolder : " + dataFolder() + "/Pitchdeal"), std::string::npos) << printed;
  EXPECT_NE(printed.find("WHERE : MAIN-MENU"), std::string::npos);
  EXPECT_NE(printed.find("WHERE : END"), std::string::npos);
  // The player made on the first start is in the saved list.
  const std::string list = pf::readTextFile(dataFolder() + "/Pitchdeal/Profiles/profiles.dat");
  EXPECT_NE(list.find("\"Ann\""), std::string::npos) << list;
}

TEST_F(ProgramRun, TheSettingsAreWrittenBackAtAnOrderlyEnd) {
  ASSERT_TRUE(pf::createDir(dataFolder() + "/Pitchdeal/Data", true));
  ASSERT_TRUE(pf::writeTextFile(settingsFile(), "settings {\n\tfullScreen = 0\n\tmusicVolume = 0.5\n}\n"));
  playerWhoQuitsFromTheMenu();
  EXPECT_EQ(runChild(), 0);
  EXPECT_EQ(pf::readTextFile(settingsFile()),
            "settings {\n\tfullScreen = 0\n\tmusicVolume = 0.500000000\n\tsoundVolume = 0\n\tcommentVolume = 0\n"
            "\tmute = 0\n}\n\n");
}

// A main menu stand-in that keeps running the per-frame housekeeping, as every screen does; with
// `altF4` it presses left Alt + F4 on its third frame.
void housekeepingScreen(bool altF4) {
  for (auto& row : Control::routes())
    if (row.location == "MAIN-MENU")
      row.run = [altF4] {
        for (int frame = 1;; ++frame) {
          if (altF4 && frame == 3) {
            pf::headless::keyDownEvent(pf::VK_LMENU);
            pf::headless::keyPress(pf::VK_F4);
          }
          pf::cls();
          updateSystem();
          pf::flip();
        }
        return std::string("END");
      };
}

TEST_F(ProgramRun, ClosingTheWindowLeavesTheSettingsAsTheyWere) {
  const std::string mine = "settings {\n\tfullScreen = 0\n\tmusicVolume = 0.7\n}\n";
  ASSERT_TRUE(pf::createDir(dataFolder() + "/Pitchdeal/Data", true));
  ASSERT_TRUE(pf::writeTextFile(settingsFile(), mine));
  script.at(5).close();
  EXPECT_EQ(runChild([] { housekeepingScreen(false); }), 0) << out.read("stderr");
  EXPECT_EQ(pf::readTextFile(settingsFile()), mine);
}

TEST_F(ProgramRun, LeftAltWithF4QuitsWithoutSavingTheSettings) {
  const std::string mine = "settings {\n\tfullScreen = 0\n}\n";
  ASSERT_TRUE(pf::createDir(dataFolder() + "/Pitchdeal/Data", true));
  ASSERT_TRUE(pf::writeTextFile(settingsFile(), mine));
  EXPECT_EQ(runChild([] { housekeepingScreen(true); }), 0) << out.read("stderr");
  EXPECT_EQ(pf::readTextFile(settingsFile()), mine);
}

TEST_F(ProgramRun, AMissingTextFileEndsWithMinusOneAndSaysWhy) {
  ASSERT_TRUE(pf::deleteFile("txt/gameTexts.txt"));
  EXPECT_EQ(runChild(), 255);
  EXPECT_NE(out.read("stderr").find("gameTexts.txt"), std::string::npos) << out.read("stderr");
}

}  // namespace
