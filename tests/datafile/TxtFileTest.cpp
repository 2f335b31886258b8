// Text files: encodings, line ends and the marker for missing lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datafile/TTxtFile.h"
#include "platform/Files.h"
#include "support/TempDir.h"

namespace {

// One row of the table: the raw bytes put on disk and the lines that must come out of them, which
// are UTF-8 whatever the encoding of the bytes.
struct TxtCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> lines;
};

// Builds a UTF-16 byte string with its byte order mark by pairing each character with a zero byte.
// That is right for ASCII alone: 'a' becomes 61 00 in little endian and 00 61 in big endian, while
// a byte of 0x80 or above would not be converted properly.
std::string utf16(const std::string& ascii, bool bigEndian) {
  std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (char c : ascii) {
    out += bigEndian ? '\0' : c;
    out += bigEndian ? c : '\0';
  }
  return out;
}

// A line feed ends a line instead of separating two, so "\n\n" holds two empty lines and an empty
// file holds none.
const std::vector<TxtCase> kCases = {
    {"FinalLineFeedAddsNoLine", "one\ntwo\nthree\n", {"one", "two", "three"}},
    {"LastLineWithoutLineFeed", "one\ntwo\nthree", {"one", "two", "three"}},
    {"CarriageReturnsStay", "one\r\ntwo\r\n", {"one\r", "two\r"}},
    {"LoneCarriageReturnsDoNotSplit", "one\rtwo\r", {"one\rtwo\r"}},
    {"EmptyLinesInTheMiddleStay", "one\n\n\ntwo\n", {"one", "", "", "two"}},
    {"OnlyLineFeeds", "\n\n", {"", ""}},
    {"EmptyFile", "", {}},
    {"Utf8Bom", "\xEF\xBB\xBFza\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87\nb\n", {"za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87", "b"}},
    {"Utf16LittleEndianBom", utf16("ab\r\ncd", false), {"ab\r", "cd"}},
    {"Utf16BigEndianBom", utf16("ab\ncd\n", true), {"ab", "cd"}},
    {"Latin1WithoutBom", "caf\xE9\n", {"caf\xC3\xA9"}},
};

// Test names in the listing carry the case name, not the bytes of the case.
void PrintTo(const TxtCase& c, std::ostream* out) { *out << c.name; }

class TxtCases : public ::testing::TestWithParam<TxtCase> {};

TEST_P(TxtCases, SplitsIntoLines) {
  TempDir dir;
  auto file = loadTxtFile(dir.write("t.txt", GetParam().bytes));
  EXPECT_EQ(file->txt, GetParam().lines);
  EXPECT_EQ(file->lines(), static_cast<int>(GetParam().lines.size()));
}

// The suffix of a test name may hold only letters, digits and underscores and must not repeat, so
// the same rule binds the name of a new case.
INSTANTIATE_TEST_SUITE_P(TxtFile, TxtCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TxtFile, LinesCountFromOneAndMissingOnesShowTheMarker) {
  auto file = txtFileFromText("first\nsecond\nthird\n");
  EXPECT_EQ(getTxtLine(file, 1), "first");
  EXPECT_EQ(getTxtLine(file, 3), "third");
  // With three lines, 0 and 4 are the nearest numbers outside the range.
  for (int n : {0, 4, 1000, -1})
    EXPECT_EQ(getTxtLine(file, n), "(BEYOND TEXT ARRAY LENGTH!)") << n;
  EXPECT_EQ(getTxtLine(nullptr, 1), "(BEYOND TEXT ARRAY LENGTH!)");
}

TEST(TxtFile, MissingFileRaises) {
  TempDir dir;
  EXPECT_THROW(loadTxtFile(dir.file("gone.txt")), pf::FileError);
}

TEST(TxtFile, PathIsMatchedWithoutRegardToCase) {
  TempDir dir;
  // Both the folder and the file differ in case from the path that is loaded.
  dir.write("Txt/Cheats.TXT", "on\n");
  EXPECT_EQ(getTxtLine(loadTxtFile(dir.file("txt/cheats.txt")), 1), "on");
}

}  // namespace
