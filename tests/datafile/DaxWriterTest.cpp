// The data-file writer, byte for byte, and saving through the platform's atomic write.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "datafile/TDaxFile.h"
#include "platform/Files.h"
#include "platform/Headless.h"
#include "TraceLog.h"
#include "support/TempDir.h"

namespace {

// Builds data files in memory with setFloat and setString, saves them, and compares either the
// written text or the values read back. Each entry of kCases pairs a builder with the expected
// text, and WriterCases sends it through this helper, which saves into a temporary folder and
// returns the raw bytes. Other tests cover round trips, numbers that keep their raw text, and
// saves that fail. Characters the format cannot hold are dropped only on the way out, so memory
// and file can differ for the same entry.
std::string written(const TDaxFilePtr& file) {
  TempDir dir;
  const std::string path = dir.file("out.dat");
  EXPECT_TRUE(file->save(path));
  return dir.read("out.dat");
}

// The bytes field holds the decoded UTF-8 text, not the raw file content, which may be in another
// encoding.
struct WriterCase {
  const char* name;
  std::function<void(TDaxFile&)> build;
  std::string bytes;
};

const std::vector<WriterCase> kCases = {
    {"DefaultSettings",
     [](TDaxFile& f) {
       f.setFloat("settings::fullScreen", 1.0f, 0);
       // 0.3 has no exact float; the nearest one prints as 0.300000012 with nine decimals, while a
       // whole value such as 1.0 is written as plain 1.
       f.setFloat("settings::musicVolume", 0.3f, 0);
       f.setFloat("settings::soundVolume", 0.4f, 0);
       f.setFloat("settings::commentVolume", 1.0f, 0);
       f.setFloat("settings::mute", 0.0f, 0);
     },
     "settings {\n\tfullScreen = 1\n\tmusicVolume = 0.300000012\n\tsoundVolume = 0.400000006\n"
     "\tcommentVolume = 1\n\tmute = 0\n}\n\n"},
    {"WholeFloatIsWrittenAsInteger", [](TDaxFile& f) { f.setFloat("settings::x", 3.0f, 0); },
     "settings {\n\tx = 3\n}\n\n"},
    {"FractionKeepsNineDigits", [](TDaxFile& f) { f.setFloat("settings::x", 0.25f, 0); },
     "settings {\n\tx = 0.250000000\n}\n\n"},
    {"NegativeAndLargeFloats",
     [](TDaxFile& f) {
       f.setFloat("g::a", -1.0f, 0);
       f.setFloat("g::b", 16777216.0f, 0);
       f.setFloat("g::c", -0.5f, 0);
     },
     "g {\n\ta = -1\n\tb = 16777216\n\tc = -0.500000000\n}\n\n"},
    {"StringAtIndexTwoInANewGroup", [](TDaxFile& f) { f.setString("a::b", "v", 2); },
     "a {\n\tb = \"\", \"\", \"v\"\n}\n\n"},
    {"EmptyNumberValuesAreZero", [](TDaxFile& f) { f.setFloat("g::x", 1.0f, 2); }, "g {\n\tx = 0, 0, 1\n}\n\n"},
    {"RootEntryIsNotWritten",
     [](TDaxFile& f) {
       f.setString("top", "1", 0);
       f.setString("g::y", "2", 0);
     },
     "g {\n\ty = \"2\"\n}\n\n"},
    {"EntriesBeforeSubgroupsAndEmptyGroups",
     [](TDaxFile& f) {
       f.setString("a::b::c", "1", 0);
       f.setString("a::d", "2", 0);
       f.setString("e::f::g", "3", 0);
     },
     "a {\n\td = \"2\"\n\tb {\n\t\tc = \"1\"\n\t}\n\n}\n\ne {\n\n\tf {\n\t\tg = \"3\"\n\t}\n\n}\n\n"},
    {"SettersKeepTheFirstSpellingOfAPath",
     [](TDaxFile& f) {
       f.setString("Level::Settings::DeckX", "1", 0);
       f.setString("LEVEL::settings::deckx", "2", 0);
     },
     "Level {\n\n\tSettings {\n\t\tDeckX = \"2\"\n\t}\n\n}\n\n"},
    {"StringOnANumberEntryKeepsItANumber",
     [](TDaxFile& f) {
       f.setFloat("g::x", 1.0f, 0);
       f.setString("g::x", "2.5", 1);
     },
     "g {\n\tx = 1, 2.5\n}\n\n"},
    // Commas, "=", tabs and paired quotes in a value read back, so they are written as they are.
    {"WhatReadsBackIsWrittenAsItIs",
     [](TDaxFile& f) {
       f.setString("g::name", "a,b = c\td", 0);
       f.setString("g::quote", "say \"hi\", then go", 0);
       f.setString("g::inner", " padded ", 0);
       f.setString("a, b::key with blanks", "v", 0);
     },
     "g {\n\tname = \"a,b = c\td\"\n\tquote = \"say \"hi\", then go\"\n\tinner = \" padded \"\n}\n\n"
     "a, b {\n\tkey with blanks = \"v\"\n}\n\n"},
    // What would read back as something else is left out; the rest of its group is written.
    {"WhatWouldNotReadBackIsLeftOut",
     [](TDaxFile& f) {
       f.setString("g::brace", "a{b", 0);
       f.setString("g::line", "a\nb", 0);
       f.setString("g::two", "a\", \"b", 0);
       f.setString("g::odd", "a\"b", 0);
       f.setString("g::k=", "v", 0);
       f.setString("g::trailing\t", "v", 0);
       f.setFloat("g::point", 1.0f, 0);
       f.setString("g::point", ".5", 0);
       f.setString("g::kept", "yes", 0);
       f.setString("q\"uo{te::n", "w", 0);
       f.setString("x=y::n", "w", 0);
       f.setString("g::sub {::n", "w", 0);
     },
     "g {\n\tkept = \"yes\"\n}\n\n"},
    {"UnicodeValues", [](TDaxFile& f) { f.setString("gracz::imię", "Zażółć", 0); },
     "gracz {\n\timię = \"Zażółć\"\n}\n\n"},
};

// Test names in the listing carry the case name, not the bytes of the case.
void PrintTo(const WriterCase& c, std::ostream* out) { *out << c.name; }

class WriterCases : public ::testing::TestWithParam<WriterCase> {};

// The bytes go through a second file so that readTextFile can decode them, which lets Latin-1 and
// UTF-16 output be compared with the same UTF-8 literals.
TEST_P(WriterCases, WritesExactBytes) {
  auto file = createDaxFile();
  GetParam().build(*file);
  const std::string bytes = written(file);
  // The platform writes Latin-1 when it can, so compare the text as it reads back.
  TempDir dir;
  const std::string path = dir.write("x.dat", bytes);
  EXPECT_EQ(pf::readTextFile(path), GetParam().bytes);
}

// GoogleTest builds test names from these, so every case name has to be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(DaxWriter, WriterCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DaxWriter, DefaultSettingsAreLatin1Bytes) {
  auto file = createDaxFile();
  file->setFloat("settings::fullScreen", 1.0f, 0);
  file->setFloat("settings::musicVolume", 0.3f, 0);
  // Compared without decoding, so a byte order mark or two-byte characters would fail here even
  // though WriterCases would accept them.
  EXPECT_EQ(written(file), "settings {\n\tfullScreen = 1\n\tmusicVolume = 0.300000012\n}\n\n");
}

TEST(DaxWriter, EachPartLeftOutIsTraced) {
  TraceLog log;
  auto file = createDaxFile();
  file->setString("g::brace", "a{b", 0);
  file->setString("g::kept", "yes", 0);
  file->setString("x=y::n", "w", 0);
  const std::string bytes = written(file);
  EXPECT_EQ(bytes, "g {\n\tkept = \"yes\"\n}\n\n");
  EXPECT_EQ(log.lines, (std::vector<std::string>{"DATA FILE : entry 'brace' of group 'g' left out, it would not read back",
                                                 "DATA FILE : group 'x=y' left out, its name would not read back"}));
  // The tree in memory keeps what was set.
  EXPECT_EQ(file->getString("g::brace", 0), "a{b");
}

TEST(DaxWriter, WhatTheGameWritesReadsBack) {
  auto file = createDaxFile();
  file->setString("profile::name", "Ann, the = best", 0);
  file->setFloat("profile::score", 1234.5f, 0);
  file->setFloat("profile::level", 7.0f, 0);
  file->setString("profile::stats::list", "a", 0);
  file->setString("profile::stats::list", "b", 3);
  TempDir dir;
  ASSERT_TRUE(file->save(dir.file("p.dat")));
  auto back = loadDaxFile(dir.file("p.dat"));
  EXPECT_EQ(back->getString("profile::name", 0), "Ann, the = best");
  EXPECT_FLOAT_EQ(back->getFloat("profile::score", 0, 0), 1234.5f);
  EXPECT_FLOAT_EQ(back->getFloat("profile::level", 0, 0), 7.0f);
  EXPECT_EQ(back->getString("profile::stats::list", 3), "b");
  EXPECT_EQ(back->getString("profile::stats::list", 1), "");
  // Writing what was read and reading it again gives the same values.
  ASSERT_TRUE(back->save(dir.file("q.dat")));
  auto again = loadDaxFile(dir.file("q.dat"));
  EXPECT_EQ(again->getString("profile::name", 0), "Ann, the = best");
  EXPECT_FLOAT_EQ(again->getFloat("profile::score", 0, 0), 1234.5f);
  EXPECT_EQ(again->getString("profile::stats::list", 3), "b");
}

TEST(DaxWriter, ReadNumbersKeepTheirRawText) {
  // A read number that is not whole is written as it was read, blank in front included.
  auto file = createDaxFile();
  // Raw text begins with the blank after the comma or equals sign, so " 0.5" ends up behind two
  // blanks. The whole numbers 2 and -7 are written afresh with one blank, and abc turns into 0.
  // The second line has integers too long for 64 bits, which must not be cut down.
  file->parseText("g {\n\tx = 0.5, 2, abc, 1e3, -7\n\ty = 99999999999999999999999, $FFFFFFFFFFFFFFFFFFFF, %11\n}\n");
  EXPECT_EQ(file->_grupa->getGroup("g")->save(""),
            "g {\n\tx =  0.5, 2, 0,  1e3, -7\n"
            "\ty =  99999999999999999999999,  $FFFFFFFFFFFFFFFFFFFF,  %11\n}\n\n");
}

TEST(DaxWriter, MemoryKeepsWhatWasSet) {
  auto file = createDaxFile();
  file->setString("g::x", "a{b", 0);
  file->setString("top", "root", 0);
  EXPECT_EQ(file->getString("g::x", 0), "a{b");
  EXPECT_EQ(file->getString("top", 0), "root");
  EXPECT_EQ(file->getString("G::X", 0), "a{b");
}

TEST(DaxWriter, FailedSaveShowsAnErrorAndKeepsTheOldFile) {
  pf::headless::start();
  // The boxes are counted below, so any left by earlier tests have to go first.
  pf::headless::clearMessageBoxes();
  TempDir dir;
  // A folder stands where the file should go: the rename over it fails.
  std::filesystem::create_directories(dir.file("settings.dat/inside"));
  auto file = createDaxFile();
  file->setFloat("settings::x", 1.0f, 0);
  EXPECT_FALSE(file->save(dir.file("settings.dat")));
  ASSERT_EQ(pf::headless::messageBoxes().size(), 1u);
  // Searching backwards from position 0 can only match at the start, so a result of 0 means the
  // message begins with this prefix.
  EXPECT_EQ(pf::headless::messageBoxes()[0].rfind(" >> BLAD! << : ", 0), 0u);
  // The inner folder was created above, so finding it still there shows that the failed save left
  // the old content alone.
  EXPECT_EQ(pf::fileType(dir.file("settings.dat/inside")), 2);
  // Saving does not create missing parent folders; it fails and shows a second box.
  EXPECT_FALSE(file->save(dir.file("missing/folder/settings.dat")));
  EXPECT_EQ(pf::headless::messageBoxes().size(), 2u);
}

}  // namespace
