// The shipped screen descriptions and themes: each loads without a message, every text
// reference resolves, and every widget a screen looks up is there with the kind it needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "frame/TMouse.h"
#include "frame/globals.h"
#include "gui/GuiLookup.h"
#include "gui/TButton.h"
#include "gui/TGui.h"
#include "gui/TText.h"
#include "gui/TTheme.h"
#include "platform/Files.h"
#include "platform/Gfx.h"
#include "platform/Utf8.h"
#include "support/HeadlessTest.h"

namespace {

namespace fs = std::filesystem;

// What each screen looks up in its description. A screen that loads a description adds its row
// here: the file (relative to the content folder) and the identifiers with their kinds ("BUTTON",
// "TEXT_BUTTON" for captions set at run time, "TEXT", "WINDOW", see gui/GuiLookup.h).
struct ScreenNeeds {
  const char* file;
  std::vector<GuiNeed> widgets;
};
const std::vector<ScreenNeeds>& screenNeeds() {
  static const std::vector<ScreenNeeds> table = {
      {"gfx/gui/options/options.gui",
       {{"ok", "BUTTON"}, {"on", "BUTTON"}, {"off", "BUTTON"}, {"onMute", "BUTTON"}, {"offMute", "BUTTON"},
        {"plus1", "BUTTON"}, {"minus1", "BUTTON"}, {"plus2", "BUTTON"}, {"minus2", "BUTTON"}}},
      {"gfx/gui/eventPanel/event.gui", {{"stop", "BUTTON"}, {"ok", "BUTTON"}}},
      {"gfx/gui/popUp/popUp.gui", {{"t1", "TEXT"}, {"yes", "BUTTON"}, {"no", "BUTTON"}, {"main", "WINDOW"}}},
      {"gfx/gui/enterText/enterText.gui", {{"text", "TEXT"}, {"ok", "BUTTON"}, {"cancel", "BUTTON"}}},
      {"gfx/gui/resume/resume_quest.gui", {{"resume", "BUTTON"}, {"new", "BUTTON"}, {"exit", "BUTTON"}}},
      {"gfx/gui/resume/resume_free_play.gui", {{"resume", "BUTTON"}, {"new", "BUTTON"}, {"exit", "BUTTON"}}},
      {"gfx/gui/freePlay/freeplay.gui", {{"MENU", "BUTTON"}}},
      {"gfx/gui/more/more.gui", {{"EXIT", "BUTTON"}, {"NEXT", "BUTTON"}, {"PREV", "BUTTON"}}},
      {"gfx/gui/inGameMenu/inGameMenu.gui",
       {{"restart", "TEXT_BUTTON"}, {"RESUME", "BUTTON"}, {"OPTIONS", "BUTTON"}, {"MAINMENU", "BUTTON"},
        {"HELP", "BUTTON"}}},
      {"gfx/gui/winScreen/winScreen.gui", {{"OK", "BUTTON"}}},
      {"gfx/gui/loseScreen/loseScreen.gui", {{"RESTART", "BUTTON"}, {"MAIN-MENU", "BUTTON"}}},
      {"gfx/gui/story/story.gui",
       {{"textAkt", "TEXT"}, {"textLast", "TEXT"}, {"next", "BUTTON"}, {"prev", "BUTTON"}, {"ok", "BUTTON"},
        {"skip", "BUTTON"}}},
      {"gfx/gui/check/check.gui", {{"end", "BUTTON"}, {"shuffle", "TEXT_BUTTON"}, {"retry", "TEXT_BUTTON"}}},
      {"gfx/gui/mainMenu/MainMenu.gui",
       {{"PLAYQUEST", "BUTTON"}, {"SETTINGS", "BUTTON"}, {"EDITOR", "BUTTON"}, {"CREDITS", "BUTTON"},
        {"MORE", "BUTTON"}, {"EXIT", "BUTTON"}, {"manager", "TEXT_BUTTON"}}},
      {"gfx/gui/wyborKraju/wyborKraju.gui", {{"exit", "BUTTON"}, {"next", "BUTTON"}}},
      {"gfx/gui/profileManager/profileManager.gui",
       {{"NEW", "BUTTON"}, {"RENAME", "BUTTON"}, {"DELETE", "BUTTON"}, {"OK", "BUTTON"}, {"CANCEL", "BUTTON"},
        {"UP", "BUTTON"}, {"DOWN", "BUTTON"}}},
      {"gfx/gui/editor/editor.gui",
       {{"new", "BUTTON"}, {"load", "BUTTON"}, {"save", "BUTTON"}, {"exit", "BUTTON"}}},
      {"gfx/gui/tabele/tabele.gui", {{"PLAY", "BUTTON"}}},
      {"gfx/gui/fazaPucharowa/fazaPucharowa.gui", {{"ok", "BUTTON"}}},
      {"gfx/gui/loseGame/loseGame.gui", {{"ok", "BUTTON"}}},
      {"gfx/gui/pucharowaLose/pucharowaLose.gui", {{"ok", "BUTTON"}}},
      {"gfx/gui/winCup/wincup.gui", {{"ok", "BUTTON"}}},
      {"gfx/gui/matchEndInfo/matchEndInfo.gui", {{"ok", "BUTTON"}}},
  };
  return table;
}

const char* kBeyond = "(BEYOND TEXT ARRAY LENGTH!)";

// Files under the content folder with the extension, relative to it, sorted.
std::vector<std::string> contentFiles(const std::string& extension) {
  std::vector<std::string> out;
  const fs::path root = contentSourceFolder();
  for (const auto& e : fs::recursive_directory_iterator(root))
    if (e.is_regular_file() && pf::lowerCase(e.path().extension().string()) == extension)
      out.push_back(fs::relative(e.path(), root).string());
  std::sort(out.begin(), out.end());
  return out;
}

bool isThemeFile(const std::string& relative) {
  const std::string text = pf::readTextFile(relative);
  const size_t first = text.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
  return first != std::string::npos && pf::upperCase(text.substr(first, 5)) == "TEMAT";
}

class GuiContent : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    pf::openGraphics(1024, 768, 0, 60);
    pf::setVirtualResolution(1024, 768);
    mouse = std::make_shared<TMouse>();
    // As the loading screen's first step does before any screen is set up.
    windowTheme = createTheme("temat1", "gfx/gui/window/temat1.txt", nullptr);
    clearSeen();
  }

  // What is wrong with a description: its messages, a text reference to a missing file, a text
  // line past the end of its file, and the widgets of `needs` that are missing or of another
  // kind. Each fault names the file.
  std::vector<std::string> faultsOf(const std::string& file, const std::vector<GuiNeed>& needs = {}) {
    std::vector<std::string> faults;
    clearSeen();
    TGuiPtr gui;
    try {
      gui = loadGui(file);
    } catch (const pf::FileError& e) {
      faults.push_back(file + ": a text reference names a missing file: " + e.what());
      gui = createGui();
    }
    for (const auto& box : messageBoxes()) faults.push_back(file + ": " + box);
    for (const auto& w : gui->_listaObiektow) {
      std::string text;
      if (auto b = std::dynamic_pointer_cast<TButton>(w)) text = b->_txt;
      if (auto t = std::dynamic_pointer_cast<TText>(w)) text = t->_txt;
      if (text.find(kBeyond) != std::string::npos)
        faults.push_back(file + ": widget " + w->_id + " names a text line past the end of its file");
    }
    for (const auto& fault : checkGuiNeeds(gui, needs)) faults.push_back(fault);
    // A description that is read again at every opening must not declare themes: each reading
    // would add one more and make it the default.
    if (!gui->_themes.empty() && file.find("check/") != std::string::npos)
      faults.push_back(file + ": declares a theme but is read at every opening");
    return faults;
  }
};

TEST_F(GuiContent, EveryThemeLoadsWithEveryPiece) {
  int themes = 0;
  for (const auto& file : contentFiles(".txt")) {
    if (file.rfind("gfx/", 0) != 0 || !isThemeFile(file)) continue;
    ++themes;
    clearSeen();
    auto theme = createTheme("check", file, nullptr);
    for (const auto& box : messageBoxes()) ADD_FAILURE() << file << ": " << box;
    for (size_t i = 0; i < theme->oknoImg.size(); ++i) EXPECT_TRUE(theme->oknoImg[i]) << file << " window piece " << i;
    for (size_t i = 0; i < theme->bar.size(); ++i) EXPECT_TRUE(theme->bar[i]) << file << " bar piece " << i;
    for (size_t i = 0; i < theme->rect.size(); ++i) EXPECT_TRUE(theme->rect[i]) << file << " box piece " << i;
    EXPECT_EQ(pf::imageWidth(theme->bar[1]), 1) << file << ": the bar stretches a middle piece one pixel wide";
  }
  EXPECT_GE(themes, 1) << "gfx/gui/window/temat1.txt at least";
}

TEST_F(GuiContent, EveryScreenDescriptionLoadsCleanly) {
  for (const auto& file : contentFiles(".gui"))
    for (const auto& fault : faultsOf(file)) ADD_FAILURE() << fault;
}

TEST_F(GuiContent, EveryScreenFindsTheWidgetsItNeeds) {
  for (const auto& screen : screenNeeds()) {
    ASSERT_EQ(pf::fileType(pf::resolvePath(screen.file)), 1) << screen.file << " is missing";
    for (const auto& fault : faultsOf(screen.file, screen.widgets)) ADD_FAILURE() << fault;
  }
}

// The checker itself, on a description with a fault of each kind.
TEST_F(GuiContent, TheCheckerFindsEachFault) {
  TempDir dir;
  dir.write("lines.txt", "one\n");
  const auto count = [&](const std::string& text) {
    return faultsOf(dir.write("x.gui", text), {{"ok", "TEXT_BUTTON"}}).size();
  };
  EXPECT_EQ(count("BUTTON ok { TYP = TEXT_BUTTON TXT = \"[lines.txt|1]\" }\n"), 0u);
  EXPECT_EQ(count("BUTTON ok { TYP = TEXT_BUTTON TXT = \"[gone.txt|1]\" }\n"), 2u) << "and so no widget";
  EXPECT_EQ(count("BUTTON ok { TYP = TEXT_BUTTON TXT = \"[lines.txt|2]\" }\n"), 1u);
  EXPECT_EQ(count("BUTTON ok { TYP = TEXT_BUTTON TXT = A FONT = none }\n"), 1u);
  EXPECT_EQ(count("TEXT ok { TXT = A }\n"), 1u);
}

}  // namespace
