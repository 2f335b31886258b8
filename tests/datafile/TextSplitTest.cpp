// The string helpers: splitting with separators and markers, marked parts, small list helpers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "datafile/CopyList.h"
#include "datafile/TextSplit.h"
#include "platform/Headless.h"

namespace {

using Parts = std::vector<std::string>;

// One row of the split table. The quoted flag picks the function: splitQuoted when true,
// splitString when false. The same text, "a,b", c, appears with both: the first keeps the comma
// between the quotes, the second cuts there.
struct SplitCase {
  std::string text, separator, open, close;
  Parts parts;
  bool quoted = false;
};

TEST(TextSplit, SplitTable) {
  // A separator at the very end adds no empty part, while one at the start or a doubled one does:
  // "a::" gives only a, but "::a" gives an empty part and then a. Markers are removed from the
  // parts.
  const std::vector<SplitCase> cases = {
      {"a::b::c", "::", "", "", {"a", "b", "c"}},
      {"a::", "::", "", "", {"a"}},
      {"::a", "::", "", "", {"", "a"}},
      {"a::::b", "::", "", "", {"a", "", "b"}},
      {"a:b", "::", "", "", {"a:b"}},
      {"", "::", "", "", {}},
      {"a b  c ", " ", "", "", {"a", "b", "", "c"}},
      {"a,b", "", "", "", {"a,b"}},  // an empty separator never splits
      {"x [a b] y", " ", "[", "]", {"x", "a b", "y"}},
      {"[a b", " ", "[", "]", {"a b"}},       // never closed: nothing splits after it
      {"a]b c", " ", "[", "]", {"ab", "c"}},  // a close marker is dropped anywhere
      {"[a b", " ", "[", "", {"a", "b"}},     // without a close marker nothing is in force
      {"a \xC2\xAB" "b c\xC2\xBB d", " ", "\xC2\xAB", "\xC2\xBB", {"a", "b c", "d"}},  // « and »
      {"\"a,b\", c", ",", "", "", {"\"a,b\"", " c"}, true},
      {"a,\"b", ",", "", "", {"a", "\"b"}, true},
      {"\"a,b\", c", ",", "", "", {"\"a", "b\"", " c"}, false},
      {" \"x\", \"y, z\",", ",", "", "", {" \"x\"", " \"y, z\""}, true},
  };
  for (const auto& c : cases) {
    const Parts got = c.quoted ? splitQuoted(c.text, c.separator, c.open, c.close)
                               : splitString(c.text, c.separator, c.open, c.close);
    EXPECT_EQ(got, c.parts) << "\"" << c.text << "\" at \"" << c.separator << "\"" << (c.quoted ? " quoted" : "");
  }
}

TEST(TextSplit, SmallHelpers) {
  EXPECT_EQ(removeQuotes("a\"b\"\"c"), "abc");
  // The empty string counts as a number, so a caller that needs digits has to test for it
  // separately.
  for (const char* yes : {"", "0", "0123456789"}) EXPECT_EQ(isNumber(yes), 1) << yes;
  // Only digits pass; a sign, a point or a blank is enough to fail.
  for (const char* no : {"-1", " 1", "1.5", "12a", "+3"}) EXPECT_EQ(isNumber(no), 0) << no;
  // Items made only of white space are dropped, but " b " keeps its blanks.
  EXPECT_EQ(removeEmptyItems({"a", "", " ", "\t\r\n", " b "}), (Parts{"a", " b "}));
  auto one = std::make_shared<int>(1), two = std::make_shared<int>(2);
  // The copy leaves out null entries and shares the objects: the checks below compare pointers,
  // not the numbers.
  const std::vector<std::shared_ptr<int>> list = {nullptr, one, nullptr, two};
  const auto copy = copyList(list);
  ASSERT_EQ(copy.size(), 2u);
  EXPECT_EQ(copy[0], one);
  EXPECT_EQ(copy[1], two);
}

// The parts field is what getMarkedParts returns, outside is what removeMarkedParts leaves, and
// errors counts the misplaced markers in the text.
struct MarkedCase {
  std::string text;
  int quoteMode;
  Parts parts;
  std::string outside;
  size_t errors = 0;
};

TEST(TextSplit, MarkedPartsTable) {
  pf::headless::start();
  // A close marker with nothing open, or an open marker inside an open part, is an error, but
  // reading goes on: "[a[b]c" drops the second open marker, gives the part ab and leaves c
  // outside.
  const std::vector<MarkedCase> cases = {
      {"a[b]c[d]e", 0, {"b", "d"}, "ace"},
      {"[]x", 0, {""}, "x"},
      {"a\"[x]\"[y]", 1, {"y"}, "a[x]"},  // markers between quotes are plain text in mode 1
      {"\"a\"[b]", 0, {"b"}, "a"},         // quotes are never copied
      {"a[b\"c\"]", 0, {"bc"}, "a"},
      {"a[b]c", 2, {}, "a[b]c"},           // other modes see no markers
      {"a[b", 0, {}, "a"},                 // an open part is dropped at the end
      {"a]b", 0, {}, "ab", 1},
      {"[a[b]c", 0, {"ab"}, "c", 1},
  };
  for (const auto& c : cases) {
    // Boxes are counted per case, so those of the previous one must not remain.
    pf::headless::clearMessageBoxes();
    EXPECT_EQ(getMarkedParts(c.text, "[", "]", c.quoteMode), c.parts) << c.text;
    EXPECT_EQ(removeMarkedParts(c.text, "[", "]", c.quoteMode), c.outside) << c.text;
    const auto& boxes = pf::headless::messageBoxes();
    // Both functions read the whole text and each reports the error itself, so one misplaced
    // marker shows two boxes.
    ASSERT_EQ(boxes.size(), 2 * c.errors) << c.text;
    for (const auto& box : boxes)
      EXPECT_EQ(box, " >> BLAD! << : BLAD! Nieprawidlowa definicja znacznika wewnatrz zmiennej _str$ :" + c.text);
  }
}

}  // namespace
