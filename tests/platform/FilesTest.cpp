/*
 * Checks file access on real files: path lookup without regard to case, writes that keep the old
 * file when they fail, text decoding and encoding, and work on folders. The fixture makes a
 * temporary folder the current one, so tests can hand short relative paths to pf while they
 * prepare and inspect the same files through TempDir. The current folder belongs to the whole
 * process, so it is put back after each test.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/Files.h"
#include "support/TempDir.h"

namespace {

// Keeps just the nine permission bits, so the result compares with octal values such as 0600. A
// failed stat gives -1, which no mode can equal.
int modeOf(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 0777) : -1;
}

// A temporary folder as the current folder.
class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = pf::currentDir();
    ASSERT_TRUE(pf::changeDir(dir_.path()));
  }
  // Runs before the members are destroyed, so the process has left the temporary folder by the
  // time dir_ goes.
  void TearDown() override { pf::changeDir(saved_); }
  TempDir dir_;
  std::string saved_;
};

TEST_F(FilesTest, PathsResolveOneComponentAtATimeWithoutRegardToCase) {
  dir_.write("Gfx/Fonts/BlueHigh.ttf", "font");
  dir_.write("Data/levels/one.lvl", "level");
  dir_.write("cheats.txt", "");
  struct Case {
    const char* asked;
    const char* resolved;
    int type;
  };
  // Types are 0 for nothing, 1 for a file and 2 for a folder. Components that are found take the
  // spelling on disk, dots stay, and a trailing slash goes. One missing component returns the
  // whole path as asked: gfx/fonts/missing.ttf keeps its small g although Gfx exists.
  const Case cases[] = {
      {"Gfx/Fonts/BlueHigh.ttf", "Gfx/Fonts/BlueHigh.ttf", 1},  // exact
      {"gfx/fonts/bluehigh.ttf", "Gfx/Fonts/BlueHigh.ttf", 1},
      {"GFX/Fonts/BlueHigh.ttf", "Gfx/Fonts/BlueHigh.ttf", 1},
      {"Gfx/FONTS/BlueHigh.ttf", "Gfx/Fonts/BlueHigh.ttf", 1},
      {"Gfx/Fonts/BLUEHIGH.TTF", "Gfx/Fonts/BlueHigh.ttf", 1},
      {"CHEATS.txt", "cheats.txt", 1},
      {"./Cheats.TXT", "./cheats.txt", 1},
      {"data/LEVELS", "Data/levels", 2},
      {"DATA/levels/", "Data/levels", 2},
      {"data/levels/../LEVELS/ONE.lvl", "Data/levels/../levels/one.lvl", 1},
      {"gfx/fonts/missing.ttf", "gfx/fonts/missing.ttf", 0},    // missing: unchanged
      {"nothing/fonts/bluehigh.ttf", "nothing/fonts/bluehigh.ttf", 0},
      {"cheats.txt/inner", "cheats.txt/inner", 0},               // a file is no folder
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pf::resolvePath(c.asked), c.resolved) << c.asked;
    EXPECT_EQ(pf::fileType(c.asked), c.type) << c.asked;
  }
  std::string absolute = dir_.path() + "/gfx/FONTS/bluehigh.ttf";
  EXPECT_EQ(pf::resolvePath(absolute), dir_.path() + "/Gfx/Fonts/BlueHigh.ttf");
  EXPECT_EQ(pf::readBytes("GFX/FONTS/BLUEHIGH.TTF"), "font");
  EXPECT_EQ(pf::listDir("gfx/FONTS"), (std::vector<std::string>{"BlueHigh.ttf"}));
  EXPECT_EQ(pf::fileType(""), 0);
}

TEST_F(FilesTest, ResolutionFollowsFilesMadeAndRemovedElsewhere) {
  // Asked before the file exists, so that a remembered miss would make the next check fail.
  EXPECT_EQ(pf::fileType("CHEATS.txt"), 0);
  dir_.write("cheats.txt", "");
  EXPECT_EQ(pf::fileType("CHEATS.txt"), 1);
  EXPECT_EQ(pf::resolvePath("CHEATS.txt"), "cheats.txt");
  // Only the case of the name changes, so a remembered spelling would now point at nothing.
  std::filesystem::rename(dir_.file("cheats.txt"), dir_.file("Cheats.Txt"));
  EXPECT_EQ(pf::resolvePath("CHEATS.txt"), "Cheats.Txt");
  std::filesystem::remove(dir_.file("Cheats.Txt"));
  EXPECT_EQ(pf::fileType("CHEATS.txt"), 0);
}

TEST_F(FilesTest, WritesGoIntoExistingFoldersAndFilesWhateverTheirCase) {
  dir_.write("Data/Settings.dat", "old");
  ASSERT_TRUE(pf::writeTextFile("DATA/settings.dat", "new"));
  ASSERT_TRUE(pf::writeTextFile("data/Fresh.dat", "fresh"));
  // A writer that created settings.dat beside Settings.dat would add a third entry here.
  EXPECT_EQ(pf::listDir("Data"), (std::vector<std::string>{"Fresh.dat", "Settings.dat"}));
  EXPECT_EQ(dir_.read("Data/Settings.dat"), "new");
  EXPECT_EQ(dir_.read("Data/Fresh.dat"), "fresh");
  EXPECT_EQ(pf::readTextFile("data/fresh.DAT"), "fresh");
}

TEST_F(FilesTest, WrittenFilesArePrivateAndKeepAnExistingFilesMode) {
  ASSERT_TRUE(pf::writeTextFile("new.txt", "x"));
  EXPECT_EQ(modeOf(dir_.file("new.txt")), 0600);
  dir_.write("shared.txt", "x");
  ::chmod(dir_.file("shared.txt").c_str(), 0644);
  // A writer that puts a new file in the old one's place has to carry the mode over, or this file
  // would end up with 0600.
  ASSERT_TRUE(pf::writeTextFile("shared.txt", "y"));
  EXPECT_EQ(modeOf(dir_.file("shared.txt")), 0644);
}

TEST_F(FilesTest, AFailedWriteKeepsTheOldFileAndLeavesNothingBehind) {
  dir_.write("profiles.dat", "the old list");
  // A size limit makes the write fail halfway, as a full disk would (root ignores permissions).
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // By default SIGXFSZ ends the process. Once it is ignored, a write past the limit returns an
  // error instead, which the code under test can report.
  auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Only the soft limit is lowered, because an ordinary process may raise it again but not a
  // lowered hard limit. Four bytes are too few for the 22 of the new text.
  small.rlim_cur = 4;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string error;
  bool ok = pf::writeTextFile("profiles.dat", "a much longer new list", &error);
  // Limit and handler go back before the first check, since a test log written to a file would
  // fall under the limit too.
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(ok);
  EXPECT_NE(error.find("profiles.dat"), std::string::npos) << error;
  EXPECT_EQ(dir_.read("profiles.dat"), "the old list");
  // A temporary file left over from the failed write would show up in this listing.
  EXPECT_EQ(pf::listDir("."), (std::vector<std::string>{"profiles.dat"}));
}

TEST_F(FilesTest, AWriteIntoAMissingFolderFails) {
  std::string error;
  EXPECT_FALSE(pf::writeTextFile("missing/file.txt", "x", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(pf::writeBytes("", "x"));
  dir_.write("folder/inside.txt", "");
  EXPECT_FALSE(pf::writeBytes("folder", "x")) << "a folder is not replaced by a file";
  EXPECT_EQ(pf::fileType("folder/inside.txt"), 1);
}

TEST_F(FilesTest, TheReaderDecodesByteOrderMarksElseLatin1) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string text;
  };
  // The expected text is UTF-8. In the pair row, D83D and DE00 join to 0x10000 + (0x3D << 10) +
  // 0x200 = U+1F600. A lone surrogate and an odd last byte each become U+FFFD, which is EF BF BD.
  // Without a mark each byte is one character, so C3 A9 gives two; a bad byte after a UTF-8 mark
  // is read as Latin-1 as well, so FF gives C3 BF.
  const Case cases[] = {
      {"UTF-8 BOM", "\xEF\xBB\xBF" "Gol! \xC5\xBC\xC3\xB3\xC5\x82w", "Gol! \xC5\xBC\xC3\xB3\xC5\x82w"},
      {"UTF-16 BE", std::string("\xFE\xFF\x00\x41\x01\x7C", 6), "A\xC5\xBC"},
      {"UTF-16 LE", std::string("\xFF\xFE\x41\x00\x7C\x01", 6), "A\xC5\xBC"},
      {"UTF-16 LE pair", std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6), "\xF0\x9F\x98\x80"},
      {"UTF-16 LE lone surrogate", std::string("\xFF\xFE\x3D\xD8\x41\x00", 6), "\xEF\xBF\xBD" "A"},
      {"UTF-16 LE odd byte", std::string("\xFF\xFE\x41\x00\x42", 5), "A\xEF\xBF\xBD"},
      {"UTF-16 BOM only", "\xFF\xFE", ""},
      {"Latin-1", "\xE9t\xE9", "\xC3\xA9t\xC3\xA9"},
      {"UTF-8 without BOM is Latin-1", "\xC3\xA9", "\xC3\x83\xC2\xA9"},
      {"malformed after UTF-8 BOM", "\xEF\xBB\xBF" "a\xFF", "a\xC3\xBF"},
      {"CR LF kept", "a\r\nb\n", "a\r\nb\n"},
      {"empty", "", ""},
  };
  for (const Case& c : cases) {
    dir_.write("t.txt", c.bytes);
    EXPECT_EQ(pf::readTextFile("t.txt"), c.text) << c.name;
  }
}

TEST_F(FilesTest, TheWriterUsesLatin1WhenItCanElseUtf16LittleEndian) {
  struct Case {
    const char* name;
    std::string text;
    std::string bytes;
  };
  // One character above U+00FF switches the whole file to UTF-16 with a mark: U+0141 is stored as
  // 41 01 and the plain a after it as 61 00. Empty text gives an empty file without a mark.
  const Case cases[] = {
      {"ASCII", "settings {\n}\n", "settings {\n}\n"},
      {"Latin-1", "\xC3\xA9t\xC3\xA9 \xC3\xBF", "\xE9t\xE9 \xFF"},
      {"beyond Latin-1", "\xC5\x81" "a", std::string("\xFF\xFE\x41\x01\x61\x00", 6)},
      {"beyond the BMP", "\xF0\x9F\x98\x80", std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6)},
      {"empty", "", ""},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(pf::writeTextFile("w.txt", c.text)) << c.name;
    EXPECT_EQ(dir_.read("w.txt"), c.bytes) << c.name;
    // Latin-1 output carries no mark, so this holds only while the reader takes unmarked files as
    // Latin-1.
    EXPECT_EQ(pf::readTextFile("w.txt"), c.text) << c.name << " reads back";
  }
}

TEST_F(FilesTest, ReadingAMissingFileOrAFolderThrows) {
  dir_.write("folder/x", "");
  EXPECT_THROW(pf::readBytes("missing.txt"), pf::FileError);
  EXPECT_THROW(pf::readTextFile("missing.txt"), pf::FileError);
  EXPECT_THROW(pf::readTextFile("folder"), pf::FileError);
  EXPECT_THROW(pf::readBytes(""), pf::FileError);
}

TEST_F(FilesTest, FoldersAreCreatedOneOrAllLevels) {
  EXPECT_TRUE(pf::createDir("one"));
  EXPECT_EQ(pf::fileType("one"), 2);
  EXPECT_TRUE(pf::createDir("one")) << "an existing folder counts";
  EXPECT_FALSE(pf::createDir("a/b/c"));
  // The refused call must not leave its first level behind.
  EXPECT_EQ(pf::fileType("a"), 0);
  EXPECT_TRUE(pf::createDir("a/b/c", true));
  EXPECT_EQ(pf::fileType("a/b/c"), 2);
  EXPECT_TRUE(pf::createDir("A/B/d", true)) << "existing parents in another case";
  EXPECT_EQ(pf::fileType("a/b/d"), 2);
  EXPECT_EQ(pf::listDir("a"), (std::vector<std::string>{"b"}));
  EXPECT_EQ(modeOf(dir_.file("a/b/c")), 0700);
  dir_.write("file", "");
  EXPECT_FALSE(pf::createDir("file"));
}

TEST_F(FilesTest, ListingsAreSortedWithoutDotEntries) {
  dir_.write("b.txt", "");
  dir_.write("A.txt", "");
  dir_.write("c/x", "");
  EXPECT_EQ(pf::listDir("."), (std::vector<std::string>{"A.txt", "b.txt", "c"}));
  // A missing folder and a plain file both give an empty list rather than an exception, so a
  // caller who must tell them from an empty folder has to ask fileType.
  EXPECT_EQ(pf::listDir("missing"), std::vector<std::string>());
  EXPECT_EQ(pf::listDir("b.txt"), std::vector<std::string>());
}

TEST_F(FilesTest, DeletingFilesAndTrees) {
  dir_.write("Tree/a/b.txt", "");
  dir_.write("Tree/c.txt", "");
  dir_.write("keep.txt", "");
  EXPECT_FALSE(pf::deleteFile("tree")) << "deleteFile leaves folders alone";
  EXPECT_TRUE(pf::deleteFile("KEEP.txt"));
  EXPECT_EQ(pf::fileType("keep.txt"), 0);
  EXPECT_FALSE(pf::deleteFile("keep.txt"));
  EXPECT_TRUE(pf::deleteDirTree("TREE"));
  EXPECT_EQ(pf::fileType("Tree"), 0);
  EXPECT_FALSE(pf::deleteDirTree("Tree"));
  // Taking the empty path for the current folder would delete everything in it.
  EXPECT_FALSE(pf::deleteDirTree(""));
}

TEST_F(FilesTest, DeletingALinkedTreeRemovesOnlyTheLink) {
  TempDir elsewhere;
  elsewhere.write("precious.txt", "keep me");
  std::filesystem::create_symlink(elsewhere.path(), dir_.file("link"));
  // The link itself has to be examined, not its target; a walk through it would empty the other
  // folder.
  EXPECT_TRUE(pf::deleteDirTree("link"));
  EXPECT_EQ(elsewhere.read("precious.txt"), "keep me");
}

TEST_F(FilesTest, AbsolutePathsFoldDotsWithoutFollowingLinks) {
  std::string cwd = pf::currentDir();
  std::filesystem::create_directory(dir_.file("real"));
  // The link leads to the root, so following it would turn link/.. into / instead of the current
  // folder.
  std::filesystem::create_directory_symlink("/", dir_.file("link"));
  struct Case {
    std::string path, absolute;
  };
  // Folding works on the text alone, so the names need not exist. A .. at the root stays there:
  // /x/../../y drops x, has nothing more to drop, and gives /y.
  const Case cases[] = {
      {"a/./b/../c", cwd + "/a/c"},
      {"", cwd},
      {".", cwd},
      {"link/..", cwd},
      {"/x/../../y", "/y"},
      {"/a//b/", "/a/b"},
      {"/", "/"},
      {"/..", "/"},
  };
  for (const Case& c : cases) EXPECT_EQ(pf::absolutePath(c.path), c.absolute) << c.path;
}

TEST_F(FilesTest, DirectoryAndNameParts) {
  struct Case {
    const char *path, *dir, *name;
  };
  // The path splits at its last slash, which goes to neither part. So /x and a bare x have the
  // same empty folder part, and the root cannot be told from the current folder by it.
  const Case cases[] = {
      {"gfx/gui/main.gui", "gfx/gui", "main.gui"},
      {"main.gui", "", "main.gui"},
      {"/Profiles/", "/Profiles", ""},
      {"/x", "", "x"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pf::extractDir(c.path), c.dir) << c.path;
    EXPECT_EQ(pf::stripDir(c.path), c.name) << c.path;
  }
}

TEST_F(FilesTest, ChangeDirResolvesCaseAndCurrentDirReportsIt) {
  dir_.write("Sub/f.txt", "");
  std::string cwd = pf::currentDir();
  EXPECT_TRUE(pf::changeDir("SUB"));
  EXPECT_EQ(pf::currentDir(), cwd + "/Sub");
  EXPECT_EQ(pf::fileType("F.TXT"), 1);
  // A failed change must leave the current folder as it was, which the next line checks.
  EXPECT_FALSE(pf::changeDir("missing"));
  EXPECT_EQ(pf::currentDir(), cwd + "/Sub");
}

}  // namespace
