// The screen-description reader: tokens, declarations, keys and values.
#include <gtest/gtest.h>

#include <cctype>

#include "GuiTestSupport.h"
#include "gui/TButton.h"
#include "gui/TText.h"
#include "platform/Files.h"

namespace {

// Records what the reader hands to the widget factories.
class RecordingGui : public TGui {
 public:
  // One record per declaration, in the order read. nested stays empty for a declaration that came
  // through dodajObiekt, so both kinds can be compared by the same loop.
  struct Declaration {
    std::string type, name;
    TEntryList pairs;
    std::vector<TSmallObjectPtr> nested;
  };
  std::vector<Declaration> seen;

  // Neither override calls the base version, so a declaration is only noted down here and no
  // widget is built from it. That is why an unknown type such as NOTE can appear in the list.
  void dodajObiektZlozony(const std::string& type, const std::string& name, const TEntryList& pairs,
                          const std::vector<TSmallObjectPtr>& nested) override {
    seen.push_back({type, name, pairs, nested});
  }
  void dodajObiekt(const std::string& type, const std::string& name, const TEntryList& pairs) override {
    seen.push_back({type, name, pairs, {}});
  }

  // "KEY=value;KEY=value" of one declaration.
  static std::string pairsOf(const Declaration& d) {
    // The separator goes in front of a pair whenever something has already been written. Each pair
    // adds at least its "=", so out is empty only before the first one, even if a key or value
    // were empty.
    std::string out;
    for (const auto& p : d.pairs) out += (out.empty() ? "" : ";") + p->_typ + "=" + p->_value;
    return out;
  }
};

using Reader = GuiTest;

// Checks the two passes separately: guiTokens cuts the text, guiDeclarations groups the tokens.
TEST(GuiTokens, SplitAtBlanksOutsideQuotesAndDropTheQuotes) {
  EXPECT_EQ(guiTokens("a \"b c\"\td\ne"), (std::vector<std::string>{"a", "b c", "d", "e"}));
  // A quote switches splitting off and on without ending the token, so text that touches the
  // quotes is joined to what is inside them: ab, then "c d", then e give one token.
  EXPECT_EQ(guiTokens("ab\"c d\"e"), (std::vector<std::string>{"abc de"}));
  // Empty tokens are kept by the first pass and dropped by the second.
  EXPECT_EQ(guiTokens("a  b"), (std::vector<std::string>{"a", "", "b"}));
  // A CRLF pair counts as one break here, unlike the two spaces above, which leave an empty token
  // between them. The line end after b adds no token either.
  EXPECT_EQ(guiTokens("a\r\nb\r\n"), (std::vector<std::string>{"a", "b"}));
  // A quoted brace is a brace.
  EXPECT_EQ(guiDeclarations(guiTokens("T n \"{\" K = V \"}\" U m { }")).size(), 2u);
}

// One row of the table. errors is the exact number of message boxes the load must raise; their
// wording is not compared.
struct ReaderCase {
  const char* what;
  const char* text;
  const char* expected;  // "TYPE name: pairs | TYPE name: pairs"
  int errors;
};

class GuiReaderCases : public GuiTest, public testing::WithParamInterface<ReaderCase> {};

// googletest finds this overload through the argument's namespace, so it has to stay beside
// ReaderCase. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const ReaderCase& c, std::ostream* os) { *os << c.what; }

// Test names from the case descriptions.
std::string caseName(const testing::TestParamInfo<ReaderCase>& info) {
  // googletest wants test names made of letters, digits and underscores, and different from each
  // other. Other characters are left out and make the next letter a capital: "CRLF line ends"
  // becomes CRLFLineEnds. Two descriptions that differ only in punctuation would therefore
  // collide.
  std::string name;
  bool upper = true;
  for (const char* p = info.param.what; *p; ++p) {
    // The casts matter because the character functions are undefined for negative values, which a
    // plain char can hold.
    if (std::isalnum(static_cast<unsigned char>(*p))) {
      name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*p))) : *p;
      upper = false;
    } else {
      upper = true;
    }
  }
  return name;
}

TEST_P(GuiReaderCases, ReadAsTheGrammarSays) {
  const ReaderCase& c = GetParam();
  auto gui = std::make_shared<RecordingGui>();
  // Goes through a real file, so opening and line ends are exercised along with the grammar.
  gui->Load(write("case.gui", c.text));
  std::string got;
  for (const auto& d : gui->seen) {
    got += (got.empty() ? "" : " | ") + d.type + " " + d.name + ": " + RecordingGui::pairsOf(d);
    // Nested blocks are shown by type and name only. What they contain is checked in
    // NestedBlocksKeepTheirPairsAndSubBlocksInOrder.
    for (const auto& n : d.nested) got += " {" + n->_typ + " " + n->_name + "}";
  }
  EXPECT_EQ(got, c.expected) << c.what;
  EXPECT_EQ(static_cast<int>(messageBoxes().size()), c.errors) << c.what;
}

// The malformed rows follow from key, = and value being taken by position. In "TXT abc ALIGN =
// LEFT" the key TXT meets abc where = belongs; abc is reported and dropped, and ALIGN becomes the
// value. The next key is then =, LEFT is reported in its turn, and no token is left for a value:
// one pair, two messages. In "TEXT t{ TXT = a }" the name is t{ and TXT is taken in place of the
// brace, so = becomes a key, a is reported, and the closing brace becomes its value.
INSTANTIATE_TEST_SUITE_P(
    Table, GuiReaderCases,
    testing::Values(
        ReaderCase{"plain", "BUTTON ok {\n POSITION = \"10 20\"\n TYP = TEXT_BUTTON\n}",
                   "BUTTON ok: POSITION=10 20;TYP=TEXT_BUTTON", 0},
        ReaderCase{"type upper-cased, name and key kept", "button Ok { posItion = \"1 2\" }",
                   "BUTTON Ok: posItion=1 2", 0},
        ReaderCase{"quoted blanks stay in the value", "TEXT t { TXT = \"Hello  world\" }",
                   "TEXT t: TXT=Hello  world", 0},
        ReaderCase{"CRLF line ends", "TEXT t {\r\n TXT = abc\r\n}\r\n", "TEXT t: TXT=abc", 0},
        ReaderCase{"an empty value is dropped and the next token takes its place",
                   "TEXT t { TXT = \"\" RGB = \"1 2 3\" }", "TEXT t: TXT=RGB", 1},
        ReaderCase{"KEY=VALUE run together is a key", "TEXT t { TXT=abc ALIGN = LEFT }",
                   "TEXT t: TXT=abc==", 1},
        ReaderCase{"a missing = is reported, its token dropped", "TEXT t { TXT abc ALIGN = LEFT }",
                   "TEXT t: TXT=ALIGN", 2},
        ReaderCase{"a quoted brace still closes", "TEXT t { TXT = a \"}\" TEXT u { TXT = b }",
                   "TEXT t: TXT=a | TEXT u: TXT=b", 0},
        ReaderCase{"an unknown type is read and skipped", "NOTE x { A = b } TEXT t { TXT = c }",
                   "NOTE x: A=b | TEXT t: TXT=c", 0},
        ReaderCase{"NAME{ without a blank reads on wrongly", "TEXT t{ TXT = a }\nTEXT u { TXT = b }",
                   "TEXT t{: ==};TEXT={;TXT=b", 2},
        ReaderCase{"nested BAR blocks", "BAR b { WIDTH = 100 MENU m { TITLE = M SUB s { COMMAND = \"x|X\" } } }",
                   "BAR b: WIDTH=100 {MENU m}", 0},
        ReaderCase{"an unterminated nested block is lost", "BAR b { WIDTH = 1 MENU m { TITLE = M",
                   "BAR b: WIDTH=1", 0}),
    caseName);

// Uses a block with a pair, a sub-block and another pair, because a reader that collected pairs
// and sub-blocks separately would lose the order in which they were written.
TEST_F(Reader, NestedBlocksKeepTheirPairsAndSubBlocksInOrder) {
  auto gui = std::make_shared<RecordingGui>();
  gui->Load(write("bar.gui", "BAR b {\n MENU m {\n TITLE = \"Match\"\n SUB s { COMMAND = \"x|X\" }\n"
                             " COMMAND = \"y|Y\"\n }\n}\n"));
  ASSERT_EQ(gui->seen.size(), 1u);
  ASSERT_EQ(gui->seen[0].nested.size(), 1u);
  const auto& menu = gui->seen[0].nested[0];
  ASSERT_EQ(menu->_tokeny.size(), 3u);
  EXPECT_EQ(std::dynamic_pointer_cast<TSimpleEntry>(menu->_tokeny[0])->_value, "Match");
  // _tokeny holds pairs and sub-blocks behind one pointer type, so the cast is what tells them
  // apart. It gives null if the second element is not a block.
  auto sub = std::dynamic_pointer_cast<TSmallObject>(menu->_tokeny[1]);
  ASSERT_TRUE(sub);
  EXPECT_EQ(sub->_typ, "SUB");
  EXPECT_EQ(sub->_name, "s");
  EXPECT_EQ(std::dynamic_pointer_cast<TSimpleEntry>(menu->_tokeny[2])->_value, "y|Y");
}

TEST_F(Reader, FlagsAndColoursFollowTheirRules) {
  // VISIBLE = true counts although it is in small letters, while 1 and yes both count as 0. A
  // colour whose first number is -1 means no colour, with or without further numbers.
  auto gui = loadText(
      "BUTTON a { TYP = TEXT_BUTTON TXT = A VISIBLE = true ACTIVE = 1 RGB = \"-1\" OUTLINE = NONE }\n"
      "BUTTON b { TYP = TEXT_BUTTON TXT = B VISIBLE = yes }\n"
      "TEXT c { TXT = C RGB = \"-1 0 0\" }\n");
  auto a = std::dynamic_pointer_cast<TButton>(gui->getItem("a"));
  // Declared as b and asked for as B: getItem ignores case.
  auto b = std::dynamic_pointer_cast<TButton>(gui->getItem("B"));
  auto c = std::dynamic_pointer_cast<TText>(gui->getItem("c"));
  ASSERT_TRUE(a && b && c);
  EXPECT_EQ(a->_v, 1);
  EXPECT_EQ(a->_a, 0) << "only TRUE is true";
  EXPECT_EQ(b->_v, 0);
  EXPECT_EQ(b->_a, 1) << "an absent flag is 1";
  ASSERT_TRUE(a->rgb) << "a text button without a colour is white";
  EXPECT_EQ(a->rgb->g, 255);
  EXPECT_FALSE(a->outLine);
  ASSERT_TRUE(b->outLine) << "without OUTLINE the outline is white";
  EXPECT_EQ(b->outLine->r, 255);
  // The same -1 that turns into white on a text button stays no colour on a TEXT widget.
  EXPECT_FALSE(c->rgb);
  // A lone "-1" must not be reported as a colour with too few numbers.
  EXPECT_TRUE(messageBoxes().empty());
}

// A list that is too short still builds its widget: the numbers given are used, the others become
// 0 and each list gets its own message. The button's "40" gives x 40 and y 0; the window's "1 2 3"
// has no fourth number, so its height is 0.
TEST_F(Reader, ShortListsAreReportedAndReadAsZero) {
  auto gui = loadText("BUTTON a { TYP = TEXT_BUTTON TXT = A POSITION = \"40\" RGB = \"1 2\" OUTLINE = none }\n"
                      "WINDOW w { POSITION = \"1 2 3\" }\n");
  auto a = std::dynamic_pointer_cast<TButton>(gui->getItem("a"));
  ASSERT_TRUE(a);
  EXPECT_EQ(a->dim->x, 40);
  EXPECT_EQ(a->dim->y, 0);
  EXPECT_EQ(a->rgb->b, 0);
  // Written in small letters, none is read as a colour list without numbers, so an outline exists
  // and the message about OUTLINE below appears.
  ASSERT_TRUE(a->outLine) << "only NONE in capitals means no outline";
  ASSERT_TRUE(gui->getItem("w"));
  EXPECT_EQ(gui->getItem("w")->dim->h, 0);
  EXPECT_TRUE(sawMessageBox("Too few values in POSITION : \"40\""));
  EXPECT_TRUE(sawMessageBox("Too few values in RGB"));
  EXPECT_TRUE(sawMessageBox("Too few values in OUTLINE"));
  EXPECT_TRUE(sawMessageBox("Too few values in POSITION : \"1 2 3\""));
}

// Type names of buttons are compared with case, unlike the type of a declaration. The load carries
// on after the failure, so b ends up at index 0.
TEST_F(Reader, UnknownButtonTypeIsReportedAndAddsNothing) {
  auto gui = loadText("BUTTON a { TYP = text_button TXT = A }\nBUTTON b { TYP = TEXT_BUTTON TXT = B }\n");
  EXPECT_TRUE(sawMessageBox("Unknown button type : 'text_button' !"));
  ASSERT_EQ(gui->_listaObiektow.size(), 1u);
  EXPECT_EQ(gui->_listaObiektow[0]->_id, "b");
}

// Names are looked up while the declarations are being read, so a font has to stand above its
// first user. Button a is still created, only without a font.
TEST_F(Reader, FontUsedBeforeItsDeclarationIsNotFound) {
  auto gui = loadText("BUTTON a { TYP = TEXT_BUTTON TXT = A FONT = f }\nFONT f { URL = \"" + contentFont() +
                      "\" SIZE = 20 }\nBUTTON b { TYP = TEXT_BUTTON TXT = B FONT = F }\n");
  EXPECT_TRUE(sawMessageBox("Nie znaleziono czcionki : f"));
  // Exactly one message shows that b, which asks for F, found the font declared as f.
  EXPECT_EQ(messageBoxes().size(), 1u);
  auto a = std::dynamic_pointer_cast<TButton>(gui->getItem("a"));
  auto b = std::dynamic_pointer_cast<TButton>(gui->getItem("b"));
  EXPECT_FALSE(a->_font);
  ASSERT_TRUE(b->_font) << "font names match without regard to case";
  EXPECT_EQ(pf::fontSize(b->_font), 20);
}

// Both messages come from a single load, so the first faulty font does not stop the second from
// being read.
TEST_F(Reader, FontErrors) {
  loadText("FONT a { SIZE = 10 }\nFONT b { URL = \"nowhere.ttf\" }\n");
  EXPECT_TRUE(sawMessageBox("Nie podano scierzki do czcionki."));
  EXPECT_TRUE(sawMessageBox("Nie moge znalezc czcionki : nowhere.ttf"));
}

TEST_F(Reader, MissingFileGivesAnEmptySet) {
  auto gui = loadGui("gfx/gui/nothing/here.gui");
  EXPECT_TRUE(sawMessageBox("nie istenieje!"));
  EXPECT_TRUE(gui->_listaObiektow.empty());
  // getItem gives null for an id it does not know.
  EXPECT_FALSE(gui->getItem("ok"));
}

// The brackets mark a reference, but without a | there is no line to fetch. The text stays as it
// is, brackets included.
TEST_F(Reader, TextReferenceWithoutLineNumberIsReportedAndKeptAsWritten) {
  auto gui = loadText("TEXT t { TXT = \"[OK]\" }\n");
  EXPECT_TRUE(sawMessageBox("Text reference without a line number : [OK]"));
  EXPECT_EQ(std::dynamic_pointer_cast<TText>(gui->getItem("t"))->_txt, "[OK]");
}

// A missing text file is the one case here that throws out of Load; a missing description or font
// file only raises a message.
TEST_F(Reader, TextReferenceToAMissingFileEndsTheLoadWithAFileError) {
  EXPECT_THROW(loadText("TEXT t { TXT = \"[missing.txt|1]\" }\n"), pf::FileError);
}

// Every prefix of a valid description, cut at each token, loads without a crash.
TEST_F(Reader, TruncatedAtEveryTokenNeverCrashes) {
  const std::string full =
      "FONT f { URL = \"" + contentFont() + "\" SIZE = 14 }\n"
      "WINDOW w { POSITION = \"10 10 200 100\" THEME = temat1 }\n"
      "BUTTON b { TYP = ANIM_BUTTON GFX = \"anim.png\" SCHEMAT = \"NORMAL(80) 1 2 OVER 3\" DIR = H }\n"
      "BUTTON c { TYP = TEXT_SPEC_BUTTON1 TXT = \"Go on\" FONT = f POSITION = \"50 60\" OUTLINE = \"0 0 0\" }\n"
      "TEXT t { TXT = \"[t.txt|2]\" POSITION = \"5 5 100\" ALIGN = JUSTIFY SHADOW = \"0 0 0\" }\n"
      "ANIM a { GFX = \"anim.png\" SCHEMAT = \"[NORMAL 10 LOOP] 0 1  2\" }\n"
      "TEXTENTRY e { POSITION = \"1 2 3\" WIDTH = 4 FONT = f }\n"
      "BAR bar { WIDTH = 300 FONT = f MENU m { TITLE = M COMMAND = \"x|X|f\" SUB s { COMMAND = \"y|Y\" } } }\n";
  // Both files must exist before the loop. Once a prefix is long enough to hold the whole text
  // reference, a missing t.txt would throw and end the test.
  write("t.txt", "one\ntwo\n");
  auto strip = pf::createImage(30, 10);
  pf::savePng(*strip, scratch.file("anim.png"));
  std::vector<size_t> cuts;
  for (size_t i = 0; i < full.size(); ++i) {
    // The character at the cut is itself left out. Cutting at an opening quote leaves a key
    // without a value, and cutting at a closing quote leaves a string that never ends.
    if (full[i] == ' ' || full[i] == '\n' || full[i] == '"') cuts.push_back(i);
  }
  // The last round loads the uncut text.
  cuts.push_back(full.size());
  for (size_t cut : cuts) {
    // A new set each round, so no widget from a shorter prefix is drawn along with the current
    // ones.
    auto gui = std::make_shared<TGui>();
    gui->Load(write("cut.gui", full.substr(0, cut)));
    // The press lies inside window w, which spans x 10 to 210 and y 10 to 110, so prefixes that
    // reach it also go through the pointing code.
    point(52, 60, true);
    gui->update();
    gui->draw();
    for (const auto& w : gui->_listaObiektow) EXPECT_TRUE(w) << "cut at " << cut;
  }
}

TEST_F(Reader, ReloadRebuildsTheWidgetsAndAddsFontsAgain) {
  const std::string path =
      write("r.gui", "FONT f { URL = \"" + contentFont() + "\" }\nBUTTON a { TYP = TEXT_BUTTON TXT = A FONT = f }\n");
  auto gui = loadGui(path);
  // Holding the old button keeps its memory in use, so the new one cannot get the same address and
  // the comparison below is reliable.
  auto before = gui->getItem("a");
  // A reload replaces the widgets but appends to _fonts, so one declared font is listed twice
  // afterwards.
  gui->reload();
  EXPECT_NE(gui->getItem("a"), before) << "a new widget";
  EXPECT_EQ(before->_id, "a") << "the old one is still alive for whoever holds it";
  EXPECT_EQ(gui->_fonts.size(), 2u);
  EXPECT_EQ(gui->_listaObiektow.size(), 1u);
}

TEST_F(Reader, CtrlLReloadsWhenEnabled) {
  auto gui = loadText("BUTTON a { TYP = TEXT_BUTTON TXT = A }\n");
  auto before = gui->getItem("a");
  // Control goes down and is not released in this test, so the second L is Ctrl+L as well and only
  // guiReloadEnabled differs.
  pf::headless::keyDownEvent(pf::VK_LCONTROL);
  pf::headless::keyPress('L');
  // The order matters: key events are queued, pollSystem hands them on, and update acts on them.
  pf::pollSystem();
  gui->update();
  EXPECT_NE(gui->getItem("a"), before);
  guiReloadEnabled = 0;
  before = gui->getItem("a");
  pf::headless::keyPress('L');
  pf::pollSystem();
  gui->update();
  EXPECT_EQ(gui->getItem("a"), before);
}

}  // namespace
