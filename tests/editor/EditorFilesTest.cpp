// Level files from the editor: saved and read back through the file dialogs, cancelled
// dialogs, files that are not level files, and the typed file name used where the desktop
// has no dialog.
#include <algorithm>
#include <filesystem>

#include "EditorTestSupport.h"
#include "gui/TTheme.h"
#include "platform/Utf8.h"
#include "screens/TEnterText.h"
#include "screens/TPopUp.h"

namespace {

namespace fs = std::filesystem;

using EditorFiles = EditorTest;

// Sorted because directory_iterator gives its entries in no fixed order; without it two listings
// of the same folder could compare as different.
std::vector<std::string> filesIn(const std::string& folder) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(folder)) out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

TEST_F(EditorFiles, ASavedLayoutReadsBackAsSingleCardsWithTwoSpots) {
  const std::string first = levelFile("mine.lvl");
  const std::string again = levelFile("again.lvl");
  // Answers are used up in the order of the dialogs the script opens: the first S saves to
  // mine.lvl, L reads it back, and the second S saves to again.lvl.
  pf::headless::queueFileDialogAnswer(first);
  pf::headless::queueFileDialogAnswer(first);
  pf::headless::queueFileDialogAnswer(again);
  const int s = frameNow() + kIn;
  place(s, 300, 200);
  // One notch between the two clicks gives the second card a rotation of 15, which must survive
  // the file.
  script.at(s + 2).move(560, 420).wheel(1);
  place(s + 4, 560, 420);
  // The line holds eleven cards 20 pixels apart, from x = 150 to x = 350. With the two single
  // cards before it and the lock after it that makes 14.
  dragLine(s + 7, 150, 500, 370, 500);
  keyAt(s + 28, 800, 300, 'K');
  keyAt(s + 31, 70, 600, pf::VK_SPACE);
  // Raises the spots from two to three and picks background 3. The background must come back from
  // the file while the spots fall back to two.
  script.at(s + 33).key(pf::VK_ADD).key('3');
  script.at(s + 35).key('S');
  // Empties the level before loading, so the cards checked at the end can have come from the file
  // alone.
  script.at(s + 37).key('N');
  size_t afterNew = 99;
  script.at(s + 39).call([&] { afterNew = editor->level->cards.size(); });
  script.at(s + 40).key('L');
  script.at(s + 42).key('S');
  leaveAt(s + 44);
  ASSERT_TRUE(runEditor());
  EXPECT_EQ(afterNew, 0u);
  ASSERT_EQ(pf::fileType(first), 1);
  ASSERT_EQ(pf::fileType(again), 1);
  EXPECT_EQ(pf::readTextFile(again), pf::readTextFile(first)) << "what was read back saves the same";

  const TLevel& level = *editor->level;
  // The last dialog saved to again.lvl, yet the remembered path is still that of the loaded file.
  EXPECT_EQ(editor->fileUrl, first);
  ASSERT_EQ(level.cards.size(), 14u);
  for (const TCardPtr& c : level.cards) EXPECT_TRUE(c->subCards.empty()) << "a loaded level has no lines";
  EXPECT_EQ(level.cards[0]->dim->x, 300);
  EXPECT_EQ(level.cards[1]->rot, 15);
  // The line starts at index 2, after the two single cards, so its last card is at 2 + 10 and lies
  // at 150 + 20 * 10 = 350.
  EXPECT_EQ(level.cards[2 + 10]->dim->x, 350);  // the line's last card
  EXPECT_EQ(faceId(level.cards[13]), kLockCardId);
  EXPECT_EQ(level.listaRezerwowych.size(), 1u);
  EXPECT_EQ(level.spots, 2) << "the number of spots is not kept in the file";
  ASSERT_TRUE(level.backGround);
  EXPECT_EQ(level.backGround->id, 3);

  const auto& asked = pf::headless::fileDialogRequests();
  ASSERT_EQ(asked.size(), 3u);
  const bool saves[] = {true, false, true};
  for (size_t i = 0; i < asked.size(); ++i) {
    EXPECT_EQ(asked[i].save, saves[i]) << i;
    EXPECT_EQ(asked[i].title, saves[i] ? "Save level file" : "Open level file") << i;
    EXPECT_EQ(asked[i].folder, pf::currentDir() + "/data/levels/") << i;
    EXPECT_EQ(asked[i].filter, "") << i;
  }
  EXPECT_TRUE(messageBoxes().empty());
}

TEST_F(EditorFiles, CancelledDialogsChangeNothing) {
  const std::vector<std::string> before = filesIn(contentFolder() + "/data/levels");
  // An empty answer stands for a cancelled dialog. The two queued ones serve the first S and the
  // first L; the later L and S find the queue empty.
  pf::headless::queueFileDialogAnswer("");
  pf::headless::queueFileDialogAnswer("");
  const int s = frameNow() + kIn;
  place(s, 300, 200);
  // Keeps the level object itself, so the comparison after the run shows that no cancelled load
  // replaced it, not merely that the cards look alike.
  std::shared_ptr<TLevel> edited;
  script.at(s + 2).call([&] { edited = editor->level; });
  script.at(s + 3).key('S');
  script.at(s + 5).key('L');
  // With nothing queued and no text entry to ask with, the dialog is cancelled as well.
  script.at(s + 7).key('L');
  script.at(s + 9).key('S');
  place(s + 12, 500, 200);
  leaveAt(s + 15);
  ASSERT_TRUE(runEditor());
  EXPECT_EQ(pf::headless::fileDialogRequests().size(), 4u);
  EXPECT_EQ(editor->level, edited);
  EXPECT_EQ(editor->level->cards.size(), 2u) << "the click after a dialog still places cards";
  EXPECT_TRUE(editor->fileUrl.empty());
  EXPECT_EQ(filesIn(contentFolder() + "/data/levels"), before);
  EXPECT_TRUE(messageBoxes().empty());
}

TEST_F(EditorFiles, FilesThatAreNoLevelFilesLoadAsEmptyLevels) {
  const struct Case {
    const char* name;
    std::string text;
  } cases[] = {
      {"missing.lvl", ""},
      {"binary.lvl", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18)},
      {"broken.lvl", "Level {\n\tcards {\n\t\ti = 5\n\t\tcard1 {\n\t\t\tid = 999\n\t\t\tdim = ,\n"},
      {"huge.lvl", "Level {\n\tcards {\n\t\ti = 99999999\n\t}\n\tdeck {\n\t\ti = -4\n\t}\n}\n"},
      {"folder.lvl", ""},
  };
  // The same editor runs once per case, so each file also has to leave it fit for the next visit.
  for (const Case& c : cases) {
    const std::string path = levelFile(c.name);
    // A folder under the level's name exists on disk but cannot be read as a file. A case with
    // empty text that is not the folder writes nothing, which leaves missing.lvl absent.
    if (std::string(c.name) == "folder.lvl") {
      fs::create_directory(path);
    } else if (!c.text.empty()) {
      ASSERT_TRUE(pf::writeBytes(path, c.text));
    }
    pf::headless::queueFileDialogAnswer(path);
    const int s = frameNow() + kIn;
    // This card is there to be lost: a count of 0 after L then proves that the level was replaced,
    // not left as it was.
    place(s, 300, 200);
    script.at(s + 2).key('L');
    // Starts at a value no case expects, so a scripted call that did not run cannot pass for an
    // empty level.
    size_t loaded = 99;
    script.at(s + 4).call([&] { loaded = editor->level->cards.size(); });
    place(s + 6, 500, 300);
    leaveAt(s + 9);
    ASSERT_TRUE(runEditor()) << c.name;
    EXPECT_EQ(loaded, 0u) << c.name;
    EXPECT_EQ(editor->fileUrl, path) << c.name;
    ASSERT_EQ(editor->level->cards.size(), 1u) << c.name << ": the editor goes on working";
    EXPECT_TRUE(isPlainFace(editor->level->cards[0]->cd)) << c.name;
  }
}

// Where the desktop has no file dialog the player types a file name; it stays in the levels
// folder and gets the level file's extension.
class EditorTypedNames : public EditorFiles {
 protected:
  // Adds to the editor what a typed name needs: the text entry that asks for it and the pop-up
  // that reports a refusal. No dialog answers are queued in this fixture, so each save or load
  // falls through to the text entry.
  void SetUp() override {
    EditorFiles::SetUp();
    windowTheme = createTheme("temat1", "gfx/gui/window/temat1.txt", nullptr);
    enterTextScreen = std::make_shared<TEnterText>();
    enterTextScreen->setup();
    popUpScreen = std::make_shared<TPopUp>();
    popUpScreen->setup();
    ASSERT_TRUE(messageBoxes().empty()) << messageBoxes().front();
  }
  // Lets go of the screens before the theme and leaves the base class for last, the reverse of
  // SetUp. These are globals, so what stayed set would reach the next test.
  void TearDown() override {
    enterTextScreen = nullptr;
    popUpScreen = nullptr;
    windowTheme.reset();
    EditorFiles::TearDown();
  }
  // Frames a name typed into the text entry takes: its fade-in, a character a frame, its fade-out.
  static constexpr int kTyped = 70;
};

TEST_F(EditorTypedNames, ANameLeadingOutOfTheFolderIsRefusedAndAPlainOneIsUsed) {
  const int s = frameNow() + kIn;
  place(s, 300, 200);
  // All the characters are queued in one frame but are taken one a frame, hence the wait of kTyped
  // frames before the next step.
  script.at(s + 2).key('S').type("../outside").key(pf::VK_RETURN);
  std::string shown;
  // Copies the text while the message is still up; the key two frames later closes it.
  script.at(s + 2 + kTyped).call([&] { shown = popUpScreen ? popUpScreen->txt : ""; });
  script.at(s + 4 + kTyped).key(pf::VK_RETURN);  // closes the message; the entry asks again
  script.at(s + 12 + kTyped).type("fresh").key(pf::VK_RETURN);
  // Loading asks again: a name with no file is refused, then the entry is cancelled.
  const int l = s + 20 + 2 * kTyped;
  // Empties the level, so the single card found at the end must have been read from the file.
  script.at(l).key('N');
  script.at(l + 2).key('L').type("nothing").key(pf::VK_RETURN);
  script.at(l + 4 + kTyped).key(pf::VK_RETURN);
  // Typed in capitals although the file was saved as fresh.lvl: the load must find it without
  // regard to case.
  script.at(l + 12 + kTyped).type("FRESH.LVL").key(pf::VK_RETURN);
  leaveAt(l + 20 + 2 * kTyped);
  // The frame limit lies at least 20 frames past the scripted Escape, so the run ends by that key
  // and not by the limit.
  ASSERT_TRUE(runEditor(l + 40 + 2 * kTyped));
  EXPECT_NE(shown.find("without"), std::string::npos) << shown;
  // From data/levels the typed name would lead to data/outside.lvl. The content folder itself is
  // checked as well, in case the name were resolved from another folder.
  EXPECT_EQ(pf::fileType(contentFolder() + "/data/outside.lvl"), 0);
  EXPECT_EQ(pf::fileType(contentFolder() + "/outside.lvl"), 0);
  const std::string saved = levelFile("fresh.lvl");
  ASSERT_EQ(pf::fileType(saved), 1);
  EXPECT_EQ(editor->level->cards.size(), 1u) << "the saved level was read back";
  // The path may keep the capitals it was typed in, so it is compared without regard to case.
  EXPECT_EQ(pf::equalsNoCase(editor->fileUrl, saved), true) << editor->fileUrl;
}

TEST_F(EditorTypedNames, AnExistingFileIsReplacedOnlyWhenThePlayerSaysSo) {
  const std::string kept = levelFile("01-Kept.lvl");
  const std::string before = "Level {\n\tid = 7\n}\n";
  ASSERT_TRUE(pf::writeBytes(kept, before));
  const std::vector<std::string> files = filesIn(contentFolder() + "/data/levels");
  const int s = frameNow() + kIn;
  place(s, 300, 200);
  // The name in another letter case names the same file.
  script.at(s + 2).key('S').type("01-kept").key(pf::VK_RETURN);
  std::string asked;
  script.at(s + 2 + kTyped).call([&] { asked = popUpScreen ? popUpScreen->txt : ""; });
  script.at(s + 4 + kTyped).key(pf::VK_ESCAPE);  // no: the entry asks again
  std::string afterNo;
  script.at(s + 10 + kTyped).call([&] { afterNo = pf::readBytes(kept); });
  script.at(s + 12 + kTyped).type("01-KEPT.lvl").key(pf::VK_RETURN);
  script.at(s + 14 + 2 * kTyped).key(pf::VK_RETURN);  // yes
  leaveAt(s + 22 + 2 * kTyped);
  ASSERT_TRUE(runEditor(s + 60 + 2 * kTyped));
  EXPECT_NE(asked.find("01-Kept.lvl"), std::string::npos) << asked;
  EXPECT_NE(asked.find("Replace"), std::string::npos) << asked;
  EXPECT_EQ(afterNo, before);
  EXPECT_EQ(filesIn(contentFolder() + "/data/levels"), files) << "no second file in another letter case";
  EXPECT_EQ(loadLevel(kept)->cards.size(), 1u) << "replaced after yes";
}

}  // namespace
