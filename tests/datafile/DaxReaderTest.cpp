// The data-file reader on texts in memory: the character machine, the positional quoting rule,
// number lists, the brace check and the guards against broken input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datafile/TDaxFile.h"
#include "TraceLog.h"

namespace {

struct Value {
  std::string path;
  int index;
  std::string text;
};

struct ReaderCase {
  const char* name;
  std::string text;
  std::vector<Value> values;
  // The one trace line reading must print, or "" for none.
  std::string trace = "";
};

std::string nested(int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += "g" + std::to_string(i) + " {\n";
  text += "x = 7\n";
  for (int i = 0; i < depth; ++i) text += "}\n";
  return text;
}

// nested(depth) with an entry after the innermost group in the outermost one, and a group after it.
std::string nestedAmongOthers(int depth) {
  std::string text = nested(depth);
  text.insert(text.size() - 2, "y = 8\n");
  return text + "after {\n\tz = 9\n}\n";
}

std::string deepPath(int depth) {
  std::string path;
  for (int i = 0; i < depth; ++i) path += "g" + std::to_string(i) + "::";
  return path + "x";
}

const std::string kBraceTrace = "Napotkano problem : Blad nawiasow klamrowych! \"{\" - 2 \"}\" - 1";

const std::vector<ReaderCase> kCases = {
    {"QuotedCommaStaysInValue", "g {\n\tnames = \"a,b\", \"c\"\n}\n",
     {{"g::names", 0, "a,b"}, {"g::names", 1, "c"}}},
    {"QuotedEqualsStaysInValue", "g {\n\tsum = \"1+1=2\", \"c\"\n}\n", {{"g::sum", 0, "1+1=2"}, {"g::sum", 1, "c"}}},
    {"NumbersKeepTheirRawText", "g {\n\tn = 1, -1, 2.5\n}\n",
     {{"g::n", 0, " 1"}, {"g::n", 1, " -1"}, {"g::n", 2, " 2.5"}}},
    {"MinusStartsANumberList", "g {\n\tn = -1\n}\n", {{"g::n", 0, " -1"}}},
    // A point or a plus sign starts a string list: the positional rule eats their characters.
    {"PointStartsAStringList", "g {\n\tv = .5, .75\n}\n", {{"g::v", 0, ""}, {"g::v", 1, "7"}}},
    {"PlusStartsAStringList", "g {\n\tv = +12\n}\n", {{"g::v", 0, "1"}}},
    {"MissingBlankAfterEqualsLosesAChar", "g {\n\tx =\"ab\"\n}\n", {{"g::x", 0, "b"}}},
    {"BlankAfterClosingQuoteKeepsTheQuote", "g {\n\tx = \"ab\" , \"c\"\n}\n",
     {{"g::x", 0, "ab\""}, {"g::x", 1, "c"}}},
    {"FinalBraceWithoutLineEnd", "g {\n\tx = 1\n}", {{"g::x", 0, " 1"}}},
    {"HeaderOnItsOwnLine", "g\n{\n\tx = 1\n}\n", {{"g::x", 0, " 1"}}},
    {"IgnoredLineJoinsTheHeader", "note\ng {\n\tx = 1\n}\n", {{"noteg::x", 0, " 1"}, {"g::x", 0, ""}}},
    {"EntryAfterSubgroup", "g {\n\ts {\n\t\ty = 2\n\t}\n\tx = 1\n}\n", {{"g::x", 0, " 1"}, {"g::s::y", 0, " 2"}}},
    {"DuplicateGroupsGiveTheFirst", "g {\n\tx = 1\n}\ng {\n\tx = 2\n\ty = 3\n}\n",
     {{"g::x", 0, " 1"}, {"g::y", 0, ""}}},
    {"DuplicateKeysGiveTheFirst", "g {\n\tx = 1\n\tx = 2\n}\n", {{"g::x", 0, " 1"}}},
    {"LookupIgnoresCase", "level {\n\tsettings {\n\t\tdeckX = 5\n\t}\n}\n", {{"LEVEL::SETTINGS::DECKX", 0, " 5"}}},
    {"AccentedLettersIgnoreCase", "équipe {\n\tüber = \"ja\"\n}\n", {{"ÉQUIPE::ÜBER", 0, "ja"}}},
    {"CarriageReturnsAreTrimmed", "g {\r\n\tx = \"a\"\r\n}\r\n", {{"g::x", 0, "a"}}},
    {"SecondEqualsIsIgnored", "g {\n\tx = 1 = 2\n}\n", {{"g::x", 0, " 1 "}}},
    {"EntryNeedsALineEnd", "g { x = 1 }\n", {{"g::x", 0, ""}}},
    {"RootEntry", "x = \"top\"\ng {\n}\n", {{"x", 0, "top"}}},
    {"MultibyteValueKeptWhole", "g {\n\tx = \"zażółć\"\n}\n", {{"g::x", 0, "zażółć"}}},
    {"MultibyteFirstCharDroppedWhole", "g {\n\tx =\"ąb\"\n}\n", {{"g::x", 0, "b"}}},
    // A brace closes a group even between quotes; the brace check does not count it.
    {"QuotedBraceClosesTheGroup", "g {\n\tx = \"}\"\n\ty = 1\n}\n", {{"g::x", 0, ""}, {"y", 0, " 1"}}},
    {"TrailingCommaAddsNoValue", "g {\n\tx = \"a\",\n}\n", {{"g::x", 0, "a"}, {"g::x", 1, ""}}},
    // Input that the format leaves open reads as empty values, never as a crash.
    {"NothingAfterEquals", "g {\n\tx =\n\ty = 2\n}\n", {{"g::x", 0, ""}, {"g::y", 0, " 2"}}},
    {"EqualsTwiceWithNothingBetween", "g {\n\tx == 1\n}\n", {{"g::x", 0, ""}}},
    {"ValueShorterThanItsQuotes", "g {\n\ta =\"\"\n\tb = \"\"\n}\nh {\n\tc = \"\n\td = \"\n}\n",
     {{"g::a", 0, ""}, {"g::b", 0, ""}, {"h::c", 0, ""}, {"h::d", 0, ""}}},
    {"IndexPastTheLastValue", "g {\n\tx = 1\n}\n", {{"g::x", 1, ""}, {"g::x", 99, ""}, {"g::x", -1, ""}}},
    {"MissingGroupOrEntry", "g {\n\tx = 1\n}\n", {{"h::x", 0, ""}, {"g::z", 0, ""}, {"", 0, ""}, {"g::x::y", 0, ""}}},
    {"UnbalancedBracesReadAsEmpty", "g {\n\tx = 1\n\th {\n}\n", {{"g::x", 0, ""}}, kBraceTrace},
    {"QuotedBraceDoesNotBalance", "g {\n\tx = \"}\"\n", {{"g::x", 0, ""}},
     "Napotkano problem : Blad nawiasow klamrowych! \"{\" - 1 \"}\" - 0"},
    {"NestingOf64IsRead", nested(64), {{deepPath(64), 0, " 7"}}},
    // Only the part deeper than 64 is lost; what follows it is read as usual.
    {"NestingDeeperThan64LosesOnlyTheDeepPart", nestedAmongOthers(65),
     {{deepPath(65), 0, ""}, {"g0::y", 0, " 8"}, {"after::z", 0, " 9"}}},
};

// Test names in the listing carry the case name, not the bytes of the case.
void PrintTo(const ReaderCase& c, std::ostream* out) { *out << c.name; }

class ReaderCases : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(ReaderCases, ReadsAsExpected) {
  const ReaderCase& c = GetParam();
  TraceLog log;
  auto file = createDaxFile();
  file->parseText(c.text);
  for (const auto& v : c.values)
    EXPECT_EQ(file->getString(v.path, v.index), v.text) << v.path << " [" << v.index << "]";
  if (c.trace.empty())
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
  else
    EXPECT_EQ(log.lines, std::vector<std::string>{c.trace});
}

INSTANTIATE_TEST_SUITE_P(DaxReader, ReaderCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DaxReader, EntryTypesAndNumbers) {
  auto file = createDaxFile();
  file->parseText("g {\n\tn = 1, -1.5, x\n\ts = \"2.5\"\n\tp = .5\n\tfull = 0.9\n\tnone =\n}\n");
  auto g = file->_grupa->getGroup("g");
  ASSERT_TRUE(g);
  EXPECT_EQ(g->getEntry("n")->_type, 1);
  EXPECT_EQ(g->getEntry("s")->_type, 0);
  EXPECT_EQ(g->getEntry("p")->_type, 0);
  EXPECT_EQ(g->getEntry("none")->_value.size(), 0u);
  EXPECT_FLOAT_EQ(file->getFloat("g::n", 0, 0), 1.0f);
  EXPECT_FLOAT_EQ(file->getFloat("g::n", 1, 0), -1.5f);
  EXPECT_FLOAT_EQ(file->getFloat("g::n", 2, 0), 0.0f);    // not a number
  EXPECT_FLOAT_EQ(file->getFloat("g::s", 0, 0), 2.5f);    // a string value that reads as a number
  EXPECT_FLOAT_EQ(file->getFloat("g::full", 0, 0), 0.9f); // single precision
  EXPECT_EQ(static_cast<int>(file->getFloat("g::full", 0, 0)), 0);
  EXPECT_FLOAT_EQ(file->getFloat("g::none", 0, 0), 0.0f);
  EXPECT_FLOAT_EQ(file->getFloat("g::n", 5, 0), 0.0f);
  EXPECT_FLOAT_EQ(file->getFloat("missing::n", 0, 0), 0.0f);
}

TEST(DaxReader, GroupNamesAndPositions) {
  auto file = createDaxFile();
  file->parseText("  first  \n {\n}\nsecond{\n}");
  const auto& groups = file->_grupa->_listaGrup;
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(file->_grupa->_id, "MAINGROUP");
  EXPECT_EQ(groups[0]->_id, "first");
  EXPECT_EQ(groups[1]->_id, "second");
  // _pos is just past the closing brace in the text the group was read from (after its "{").
  EXPECT_EQ(groups[0]->_pos, 2);
  EXPECT_EQ(file->_txt.back(), '\n');  // a text ending on "}" got its line end
}

TEST(DaxReader, UnclosedGroupMakesTheParentReadItsTextAgain) {
  // The quoted "{" opens a group whose text ends before g's closing brace (each level reads one
  // character less), so nothing closes it and g reads the same lines again.
  auto file = createDaxFile();
  file->parseText("g {\n\tx = \"{\"\n\ty = 1\n}\n");
  ASSERT_EQ(file->_grupa->_listaGrup.size(), 1u);
  const auto g = file->_grupa->_listaGrup[0];
  EXPECT_EQ(g->_pos, 18);
  ASSERT_EQ(g->_listaGrup.size(), 1u);
  EXPECT_EQ(g->_listaGrup[0]->_id, "x = \"");
  EXPECT_EQ(g->_listaGrup[0]->_pos, 0);
  EXPECT_EQ(file->getString("g::x = \"::y", 0), " 1");
  EXPECT_EQ(file->getString("g::y", 0), " 1");
  EXPECT_EQ(file->getString("g::x", 0), "");
  EXPECT_TRUE(g->getEntry("x"));
}

TEST(DaxReader, QuotedBracesCannotMakeReadingExplode) {
  // Each open group makes its parent read its text again: unchecked, 40 braces would take 2^40
  // steps. Reading stops quietly and keeps what came before.
  TraceLog log;
  auto file = createDaxFile();
  file->parseText("a {\n\tv = 1\n}\nx = \"" + std::string(40, '{') + std::string(200, ' ') + "\"\n");
  EXPECT_EQ(file->getString("a::v", 0), " 1");
  EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

TEST(DaxReader, VeryDeepNestingLosesOnlyTheDeepPart) {
  // Deep enough to overflow the call stack if the part too deep to read were walked by recursion.
  for (const int depth : {1000, 200000}) {
    SCOPED_TRACE(depth);
    TraceLog log;
    auto file = createDaxFile();
    file->parseText(nestedAmongOthers(depth));
    EXPECT_EQ(file->getString("after::z", 0), " 9");
    EXPECT_EQ(file->getString("g0::y", 0), " 8");
    std::vector<std::string> path;
    for (int i = 0; i <= kDaxMaxDepth; ++i) path.push_back("g" + std::to_string(i));
    path.push_back("x");
    const TDaxGroupPtr deepest = file->getGroup(path);
    ASSERT_TRUE(deepest) << "the groups down to the last one read are there";
    EXPECT_EQ(deepest->_id, "g64");
    EXPECT_TRUE(deepest->_listaWpisow.empty());
    EXPECT_TRUE(deepest->_listaGrup.empty());
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
  }
}

TEST(DaxReader, LargeFileReadsQuickly) {
  std::string text;
  for (int g = 0; text.size() < (1u << 20); ++g) {
    text += "group" + std::to_string(g) + " {\n";
    for (int e = 0; e < 20; ++e) text += "\tkey" + std::to_string(e) + " = \"value\", 1, 2\n";
    text += "\tsub {\n\t\tx = 1.5\n\t}\n}\n\n";
  }
  auto file = createDaxFile();
  file->parseText(text);
  EXPECT_GT(file->_grupa->_listaGrup.size(), 1000u);
  EXPECT_EQ(file->getString("group1000::sub::x", 0), " 1.5");
  EXPECT_EQ(file->getString("group7::key19", 0), "value");
  EXPECT_EQ(file->getString("group7::key19", 2), "");  // " 2" is too short for quotes
}

}  // namespace
