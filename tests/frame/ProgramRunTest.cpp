#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>

#include "frame/Control.h"
#include "frame/Main.h"
#include "frame/TEkran.h"
#include "platform/App.h"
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
    // The child played the script.
    script.clear();
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1000;
  }
  std::string settingsFile() const { return dataFolder() + "/Pitchdeal/Data/settings.dat"; }

  // A player who waits through the intro and the loading, gives the name the first start asks
  // for, then presses Escape on the main menu until the program ends. A run that never ends
  // fails instead of hanging.
  void playerWhoQuitsFromTheMenu() {
    script.everyFrame(1, [this] { return menuTick(); });
  }
  bool menuTick() {
    if (pf::headless::frameCount() > kMaxFrames) std::_Exit(99);
    if (Control::WHERE == "MAIN-MENU") ++menuFrames;
    if (menuFrames == 40) script.after(1).type("Ann").key(pf::VK_RETURN);
    if (menuFrames >= 120 && menuFrames % 40 == 0) script.after(1).key(pf::VK_ESCAPE);
    return true;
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
  // The error comes before the profiles are read: the stored list must survive the end hook.
  const std::string list =
      "Profiles {\n\ti = 1\n\tActProfile = \"65-78-78-\"\n\tProfile1 = \"Ann\", \"65-78-78-\"\n}\n\n";
  const std::string listFile = dataFolder() + "/Pitchdeal/Profiles/profiles.dat";
  ASSERT_TRUE(pf::createDir(dataFolder() + "/Pitchdeal/Profiles", true));
  ASSERT_TRUE(pf::writeTextFile(listFile, list));
  ASSERT_TRUE(pf::deleteFile("txt/gameTexts.txt"));
  EXPECT_EQ(runChild(), 255);
  EXPECT_NE(out.read("stderr").find("gameTexts.txt"), std::string::npos) << out.read("stderr");
  EXPECT_EQ(pf::readTextFile(listFile), list);
}

// Every way of ending, with the writes of the profile list (P) and of the settings (S) from the
// first location on, in the order they happen, the end hook's included.
enum class Ending { AtEnd, WindowClosed, LeftAltF4, ClosedWhilePaused };

class ProgramEnding : public ProgramRun, public testing::WithParamInterface<std::pair<Ending, const char*>> {
 protected:
  pf::headless::Options headlessOptions() const override {
    pf::headless::Options o;
    o.drawPixels = false;
    return o;
  }

  // In the child: watches the program folder from here on, and after the game's own end hook
  // writes what was saved into `savesFile`.
  static void recordSaves(const std::string& programFolder, const std::string& savesFile) {
    const int fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    for (const char* sub : {"/Profiles", "/Data"})
      inotify_add_watch(fd, (programFolder + sub).c_str(), IN_MOVED_TO | IN_CLOSE_WRITE);
    pf::onProgramEnd([fd, savesFile] {
      std::string seen;
      alignas(inotify_event) char buffer[4096];
      for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) {
        for (char* at = buffer; at < buffer + n;) {
          const auto* event = reinterpret_cast<const inotify_event*>(at);
          const std::string name = event->len > 0 ? event->name : "";
          if (name == "profiles.dat") seen += 'P';
          if (name == "settings.dat") seen += 'S';
          at += sizeof(inotify_event) + event->len;
        }
      }
      if (std::FILE* f = std::fopen(savesFile.c_str(), "w")) {
        std::fputs(seen.c_str(), f);
        std::fclose(f);
      }
    });
  }

  // A main menu stand-in that starts watching, then ends the way the case says.
  void endingScreen(Ending how) {
    const std::string folder = dataFolder() + "/Pitchdeal", savesFile = out.file("saves");
    for (auto& row : Control::routes())
      if (row.location == "MAIN-MENU")
        row.run = [this, how, folder, savesFile] {
          recordSaves(folder, savesFile);
          if (how == Ending::AtEnd) return std::string("END");
          for (int frame = 1;; ++frame) {
            if (frame == 3 && how == Ending::WindowClosed) pf::headless::requestClose();
            if (frame == 3 && how == Ending::LeftAltF4) {
              pf::headless::keyDownEvent(pf::VK_LMENU);
              pf::headless::keyPress(pf::VK_F4);
            }
            if (frame == 3 && how == Ending::ClosedWhilePaused) {
              pf::headless::setSuspended(true);
              script.after(3).close();
            }
            pf::cls();
            updateSystem();
            pf::flip();
          }
          return std::string("END");
        };
  }
};

std::string endingName(const testing::TestParamInfo<std::pair<Ending, const char*>>& info) {
  static const char* const names[] = {"AtEnd", "WindowClosed", "LeftAltF4", "ClosedWhilePaused"};
  return names[static_cast<int>(info.param.first)];
}

TEST_P(ProgramEnding, SavesWhatThatWayOfEndingSaves) {
  const auto [how, saves] = GetParam();
  EXPECT_EQ(runChild([this, how = how] { endingScreen(how); }), 0) << out.read("stderr");
  EXPECT_EQ(out.read("saves"), saves);
}

// At "END": after the location, then shutdown (profiles, settings), then the end hook. A close or
// left Alt + F4 saves the profiles before the end hook; during the pause only the hook saves.
INSTANTIATE_TEST_SUITE_P(Table, ProgramEnding,
                         testing::Values(std::make_pair(Ending::AtEnd, "PPSP"),
                                         std::make_pair(Ending::WindowClosed, "PP"),
                                         std::make_pair(Ending::LeftAltF4, "PP"),
                                         std::make_pair(Ending::ClosedWhilePaused, "P")),
                         endingName);

}  // namespace
