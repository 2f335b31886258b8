// Loading data files from disk: missing files, encodings and the debug printout.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "datafile/TDaxFile.h"
#include "platform/Files.h"
#include "TraceLog.h"
#include "support/TempDir.h"

namespace {

// Exercises loadDaxFile, save and printAll through what a caller can observe: the trace lines, the
// group tree under _grupa, values looked up by path and the stored paths. A missing file still
// yields a usable object whose lookups give "" and 0. A TraceLog has to exist before the call it
// watches, because its collected lines are compared afterwards.
TEST(DaxLoad, MissingFilePrintsOneLineAndReadsEmpty) {
  TempDir dir;
  const std::string path = dir.file("nothing.dat");
  TraceLog log;
  auto file = loadDaxFile(path);
  EXPECT_EQ(log.lines, std::vector<std::string>{"Napotkano problem : Nie znaleziono pliku : " + path});
  EXPECT_TRUE(file->_grupa->_listaGrup.empty());
  EXPECT_TRUE(file->_grupa->_listaWpisow.empty());
  EXPECT_EQ(file->getString("a::b", 0), "");
  EXPECT_EQ(file->getFloat("a::b", 0, 0), 0.0f);
  EXPECT_EQ(file->_path, path);
  EXPECT_EQ(file->_realPath, path);
}

TEST(DaxLoad, FolderAtThePathReadsAsMissing) {
  TempDir dir;
  std::filesystem::create_directories(dir.file("folder.dat"));
  TraceLog log;
  auto file = loadDaxFile(dir.file("folder.dat"));
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_TRUE(file->_grupa->_listaGrup.empty());
}

TEST(DaxLoad, RelativePathIsMadeAbsolute) {
  auto file = loadDaxFile("no-such-folder/x.dat");
  EXPECT_EQ(file->_path, "no-such-folder/x.dat");
  EXPECT_EQ(file->_realPath, pf::currentDir() + "/no-such-folder/x.dat");
}

TEST(DaxLoad, EncodingsReadAsTheSameText) {
  TempDir dir;
  const std::string latin1 = "g {\n\tname = \"Jos\xE9\"\n}\n";
  const std::string utf8 = "\xEF\xBB\xBFg {\n\tname = \"Jos\xC3\xA9\"\n}\n";
  std::string utf16le = "\xFF\xFE", utf16be = "\xFE\xFF";
  // Latin-1 codes equal the first 256 Unicode code points, so adding a zero byte gives valid
  // UTF-16: E9 becomes E9 00 in little-endian order and 00 E9 in big-endian order.
  for (unsigned char c : latin1) {
    utf16le += static_cast<char>(c);
    utf16le += '\0';
    utf16be += '\0';
    utf16be += static_cast<char>(c);
  }
  for (const auto& bytes : {latin1, utf8, utf16le, utf16be}) {
    auto file = loadDaxFile(dir.write("f.dat", bytes));
    EXPECT_EQ(file->getString("G::NAME", 0), "Jos\xC3\xA9");
  }
}

TEST(DaxLoad, SavedFileLoadsBack) {
  TempDir dir;
  auto file = createDaxFile();
  file->setFloat("settings::musicVolume", 0.3f, 0);
  // The letter a is spelled \x61 because a plain a after \xBC would be read as another hex digit
  // of that escape.
  file->setString("settings::name", "\xC5\xBC\x61", 0);  // beyond Latin-1: written as UTF-16
  ASSERT_TRUE(file->save(dir.file("s.dat")));
  EXPECT_EQ(dir.read("s.dat").substr(0, 2), "\xFF\xFE");
  auto back = loadDaxFile(dir.file("s.dat"));
  EXPECT_FLOAT_EQ(back->getFloat("settings::musicVolume", 0, 0), 0.3f);
  EXPECT_EQ(back->getString("settings::name", 0), "\xC5\xBC\x61");
}

TEST(DaxLoad, PrintAllShowsTheTree) {
  auto file = createDaxFile();
  file->parseText("g {\n\tx = 1\n\ts {\n\t}\n}\n");
  TraceLog log;
  file->printAll();
  // An empty line stands where a group has no entries, as in MAINGROUP and s, but not in g.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"MAINGROUP{", "", "\tg{", "\t\tx = 1", "\t\ts{", "", "\t\t}",
                                                 "\t}", "}"}));
  log.lines.clear();
  // The last argument 1 makes the lookup print the group it reads, here without the tab it has
  // inside MAINGROUP.
  file->getFloat("g::x", 0, 1);
  EXPECT_EQ(log.lines.front(), "g{");
}

}  // namespace
