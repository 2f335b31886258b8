// The text entry run headless: nothing is taken during the fade-in, one typed character per
// frame afterwards, the 15-character limit in code points, Backspace, Enter and Escape, the ok
// and cancel buttons, the characters a name may not hold, and where the text and its caret stand.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DialogTestSupport.h"
#include "datafile/TDaxFile.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/Utf8.h"
#include "screens/TEnterText.h"

namespace {

using namespace dialog_test;

// Frames after which the 20-frame fade-in is surely over.
constexpr int kSettled = 25;

class EnterText : public DialogTest {
 protected:
  // The base comes first because it makes the clock, the sound manager and the window theme. A
  // message box raised by setup fails the test here, before its body runs.
  void SetUp() override {
    DialogTest::SetUp();
    entry.setup();
    ASSERT_TRUE(messageBoxes().empty()) << messageBoxes().front();
  }
  TGuiObjectPtr widget(const std::string& id) { return entry.Gui->getItem(id); }
  // The result holds a text only if the dialog's loop ended, so the tests check it before they
  // read it.
  std::optional<std::string> runEntry(const std::string& initial = "", int hideCancel = 0) {
    return run([&] { return entry.mainloop(&behind, "Enter your name", initial, hideCancel); });
  }

  TEnterText entry;
};

TEST_F(EnterText, NothingIsTakenDuringTheFadeInThenOneCharacterPerFrame) {
  const int first = frameNow();
  std::string at19, seen[6];
  int firstTaken = 0;
  // All six characters arrive on the first frame and have to wait in the queue until the fade-in
  // is over.
  script.at(first).type("Zidane");
  // A click on cancel during the fade-in does nothing either.
  script.at(first + 5).click(centreX(widget("cancel")), centreY(widget("cancel")));
  script.at(first + 19).call([&] { at19 = entry.entry; });
  // One callback per frame stores the first text seen of each length from 1 to 6. If two
  // characters were taken in one frame, a length would be skipped and its slot would stay empty.
  for (int f = first + 19; f < first + 40; ++f) {
    script.at(f).call([&, f] {
      if (!entry.entry.empty() && firstTaken == 0) firstTaken = f;
      const size_t n = entry.entry.size();
      if (n >= 1 && n <= 6 && seen[n - 1].empty()) seen[n - 1] = entry.entry;
    });
  }
  // Far enough on for the 20 frames of fade and six frames of typing to be over.
  script.at(first + 40).key(pf::VK_RETURN);
  auto typed = runEntry();
  ASSERT_TRUE(typed);
  EXPECT_EQ(*typed, "Zidane");
  EXPECT_EQ(at19, "") << "the fade-in takes 20 frames";
  EXPECT_GE(firstTaken, first + 20);
  EXPECT_LE(firstTaken, first + 23);
  // One character a frame, in order.
  const char* want[] = {"Z", "Zi", "Zid", "Zida", "Zidan", "Zidane"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(seen[i], want[i]);
}

TEST_F(EnterText, TypingTable) {
  struct Case {
    const char* name;
    std::string initial;
    std::string typed;  // followed by Enter
    std::string want;
  };
  // Sixteen letters of two bytes make 32 bytes; the expected 15 letters take 30, so a limit
  // counted in bytes would cut the text much sooner.
  const std::string e16 = [] {
    std::string s;
    for (int i = 0; i < 16; ++i) s += "\xC3\x89";  // É
    return s;
  }();
  // P is the 16th letter and is lost, so Backspace removes O and Q takes its place. The
  // 22-character initial text refuses X, and two Backspaces leave 20. Some literals are split
  // because a following b or c would be read as part of the hex escape.
  const Case cases[] = {
      {"a 16th character is ignored", "", "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNO"},
      {"the limit counts characters, not bytes", "", e16, pf::utf8Substr(e16, 0, 15)},
      {"Backspace makes room again", "", "ABCDEFGHIJKLMNOP\bQ", "ABCDEFGHIJKLMNQ"},
      {"Backspace on empty stays empty", "", "\b\bab", "ab"},
      {"Backspace removes a whole character", "", "x\xC3\xBC\b", "x"},
      {"a longer initial text is kept whole but takes nothing more", "Goalkeeper of the year", "X\b\b",
       "Goalkeeper of the ye"},
      {"characters of the data files are refused", "", "a{b}c=d\"e,f", "abcdef"},
      {"control codes are refused", "", "a\x01\t\x1f\x7f" "b\xC2\x85" "c", "abc"},
      {"Latin-1 letters are taken", "Jos", "\xC3\xA9 M\xC3\xBCller", "Jos\xC3\xA9 M\xC3\xBCller"},
      {"a typed // cannot be told from a cancel", "", "//", "//"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The dialog is opened anew for each case while the frame count runs on, so the typing is
    // timed from the current frame.
    script.at(frameNow() + kSettled).type(c.typed + "\r");
    auto typed = runEntry(c.initial);
    ASSERT_TRUE(typed);
    EXPECT_EQ(*typed, c.want);
  }
}

TEST_F(EnterText, EnterOnAnEmptyTextDoesNothingAndOkShowsWithTheFirstCharacter) {
  const int t = frameNow() + kSettled;
  int okBefore = -1, okAfter = -1;
  // If Enter closed the empty dialog, the result would be an empty text and the later steps would
  // not be reached.
  script.at(t).key(pf::VK_RETURN);
  // Packs two flags into one number: 0 when both are 0 and 3 when both are 1. The starting value
  // -1 would show that the callback did not run.
  script.at(t).call([&] { okBefore = widget("ok")->_v + 2 * widget("ok")->_a; });
  script.at(t + 3).type("a");
  script.at(t + 6).call([&] { okAfter = widget("ok")->_v + 2 * widget("ok")->_a; });
  const int click = t + 8;
  script.at(click).click(centreX(widget("ok")), centreY(widget("ok")));
  auto typed = runEntry();
  ASSERT_TRUE(typed);
  EXPECT_EQ(*typed, "a");
  EXPECT_EQ(okBefore, 0) << "hidden and inactive while empty";
  EXPECT_EQ(okAfter, 3);
  EXPECT_EQ(pf::headless::frameCount(), click) << "ok closes at once, without a fade-out";
}

TEST_F(EnterText, CancelAndEscapeGiveTheCancelMark) {
  struct Case {
    const char* name;
    int hideCancel;
    bool byButton;
  };
  for (const Case& c : {Case{"Escape", 0, false}, Case{"Escape with cancel hidden", 1, false},
                        Case{"the cancel button", 0, true}}) {
    SCOPED_TRACE(c.name);
    int cancelShown = -1;
    const int t = frameNow() + kSettled;
    // The text is typed before the cancel so that the result shows it being thrown away in favour
    // of "//".
    script.at(t - 2).type("Pele");
    script.at(t + 8).call([&] { cancelShown = widget("cancel")->_v + 2 * widget("cancel")->_a; });
    if (c.byButton) script.at(t + 10).click(centreX(widget("cancel")), centreY(widget("cancel")));
    else script.at(t + 10).key(pf::VK_ESCAPE);
    auto typed = runEntry("", c.hideCancel);
    ASSERT_TRUE(typed);
    EXPECT_EQ(*typed, "//");
    EXPECT_EQ(cancelShown, c.hideCancel ? 0 : 3);
    // The dialog closes on the very frame of the input, without a fade-out.
    EXPECT_EQ(pf::headless::frameCount(), t + 10);
    // The Escape does not reach the screen below (the main menu would end the game).
    EXPECT_EQ(pf::keyHit(pf::VK_ESCAPE), 0);
    // Escape also queues the character 27, which has to be taken as well as the hit.
    EXPECT_EQ(pf::getChar(), 0);
  }
}

TEST_F(EnterText, TheTextIsCentredOnItsLineAndTheCaretBlinksEveryHalfSecondAfterIt) {
  // The part of the screen around the entry line, as the frame just presented shows it.
  constexpr int kLeft = 250, kTop = 300, kWidth = 500, kHeight = 140;
  using Picture = std::vector<uint32_t>;
  const auto grab = [] {
    Picture p;
    for (int y = kTop; y < kTop + kHeight; ++y)
      for (int x = kLeft; x < kLeft + kWidth; ++x) p.push_back(pf::headless::screenPixel(x, y));
    return p;
  };
  struct Box {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  };
  // Where two pictures differ above the row `below` (the ok button under the line hides with the text).
  const auto changed = [](const Picture& a, const Picture& b, int below) {
    Box box;
    for (int i = 0; i < kWidth * (below - kTop); ++i)
      if (a[static_cast<size_t>(i)] != b[static_cast<size_t>(i)]) {
        const int x = kLeft + i % kWidth, y = kTop + i / kWidth;
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
      }
    return box;
  };
  Picture caretOn, caretOff, emptied;
  std::vector<int> blinks;  // clock at each change of the caret once the fade-in is over
  int shown = -1;
  everyFrame(frameNow() + kSettled, [&] {
    if (entry.switch_ != shown) {
      if (shown >= 0) blinks.push_back(pf::millisecs());
      shown = entry.switch_;
    }
    if (caretOn.empty() && shown == 1) caretOn = grab();
    if (!caretOn.empty() && caretOff.empty() && shown == 0) {
      caretOff = grab();
      script.after(0).type("\b\b\b\b");
    }
    if (!caretOff.empty() && emptied.empty() && entry.entry.empty() && shown == 0) emptied = grab();
    if (emptied.empty() || blinks.size() < 5) return true;
    script.after(0).key(pf::VK_ESCAPE);
    return false;
  });
  ASSERT_TRUE(runEntry("Pele"));
  ASSERT_FALSE(emptied.empty());

  pf::setImageFont(entry.font);
  pf::setScale(1, 1);
  const int w = static_cast<int>(pf::textWidth("Pele")), h = static_cast<int>(pf::textHeight("Pele"));
  const int x = 500 - w / 2;
  // The caret: a block the size of an "A" right after the text, on the line at y 340.
  const Box caret = changed(caretOn, caretOff, kTop + kHeight);
  EXPECT_NEAR(caret.left, x + w, 1);
  EXPECT_NEAR(caret.right + 1, x + w + pf::textWidth("A"), 1);
  EXPECT_EQ(caret.top, 340);
  EXPECT_NEAR(caret.bottom + 1, 340 + pf::textHeight("A"), 1);
  // The text: inside its box from (500 - w / 2, 340), centred on x 500.
  const Box text = changed(caretOff, emptied, 340 + h + 4);
  ASSERT_GE(text.right, 0);
  EXPECT_GE(text.left, x - 1);
  EXPECT_LE(text.right, x + w + 1);
  EXPECT_GE(text.top, 340);
  EXPECT_LE(text.bottom, 340 + h);
  EXPECT_NEAR((text.left + text.right) / 2.0, 500, 3);
  // Each blink half a second after the one before, at the first frame past it.
  for (size_t i = 1; i < blinks.size(); ++i) {
    EXPECT_GT(blinks[i] - blinks[i - 1], 500) << "blink " << i;
    EXPECT_LE(blinks[i] - blinks[i - 1], 517) << "blink " << i;
  }
}

TEST_F(EnterText, TheScreenBehindIsDrawnButNotUpdated) {
  script.at(frameNow() + kSettled).type("x\r");
  const int start = pf::headless::frameCount();
  ASSERT_TRUE(runEntry());
  // One draw for each frame that passed, so the screen behind neither skips a frame nor is drawn
  // twice.
  EXPECT_EQ(behind.draws, pf::headless::frameCount() - start);
  EXPECT_EQ(behind.updates, 0);
}

// Every character the entry takes survives the profile list's file format.
TEST_F(EnterText, EveryAcceptedCharacterSurvivesADataFile) {
  std::string path = dataFolder() + "/names.dat";
  int accepted = 0;
  for (int code = 0; code < 256; ++code) {
    if (!acceptedEntryChar(code)) continue;
    ++accepted;
    // The letters around it keep the tested character off the ends of the value, so a space is
    // checked as part of a name.
    std::string name = "a";
    pf::appendUtf8(name, static_cast<char32_t>(code));
    name += "b";
    auto file = createDaxFile();
    file->setString("profiles::profile1::name", name, 0);
    // A second field after the name shows whether the character upset the reading of what follows
    // it.
    file->setString("profiles::profile1::id", "65-", 0);
    ASSERT_TRUE(file->save(path));
    auto back = loadDaxFile(path);
    EXPECT_EQ(back->getString("profiles::profile1::name", 0), name) << "code " << code;
    EXPECT_EQ(back->getString("profiles::profile1::id", 0), "65-") << "code " << code;
  }
  // Printable ASCII and Latin-1 but the five refused.
  EXPECT_EQ(accepted, (127 - 32) + (256 - 160) - 5);
}

}  // namespace
