// The harness checked against a tiny modal loop of the shape every screen has.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/App.h"
#include "platform/Files.h"
#include "platform/Gfx.h"
#include "platform/Input.h"
#include "platform/Shell.h"
#include "platform/Trace.h"
#include "support/HeadlessTest.h"

namespace {

// An exitKey of 0 means the loop goes on, so every way out needs a non-zero code. x and y are set
// by a click only.
struct LoopResult {
  int exitKey = 0;  // 27 Esc, 1 click, -1 close
  std::string typed;
  float x = 0, y = 0;
};

// Clears, polls, presents; ends on Esc, a click or a close request.
LoopResult fakeModalLoop() {
  LoopResult r;
  for (;;) {
    pf::cls();
    pf::pollSystem();
    // A zero from getChar ends the inner loop. Only Esc is filtered out, so Backspace lands in
    // typed as '\b'.
    while (int c = pf::getChar())
      if (c != 27) r.typed += static_cast<char>(c);
    // The three checks share exitKey and the later one wins: in one frame a close request
    // overrides a click, and a click overrides Esc.
    if (pf::keyHit(pf::VK_ESCAPE)) r.exitKey = 27;
    if (pf::mouseHit(pf::MOUSE_LEFT)) {
      r.exitKey = 1;
      r.x = pf::mouseX();
      r.y = pf::mouseY();
    }
    if (pf::appTerminate()) r.exitKey = -1;
    // Returning before flip leaves the ending frame unpresented, so a loop that ends in its Nth
    // frame has presented N - 1. The frame counts in the tests below rest on this.
    if (r.exitKey) return r;
    pf::flip();
  }
}

using HarnessTest = HeadlessTest;

TEST_F(HarnessTest, AKeyAtAFrameEndsTheLoopInThatFrame) {
  script.at(5).key(pf::VK_ESCAPE);
  auto r = run(fakeModalLoop);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->exitKey, 27);
  EXPECT_EQ(pf::headless::frameCount(), 4) << "frame 5 follows four presented frames";
}

TEST_F(HarnessTest, InputForFrameOneArrivesAtTheFirstPoll) {
  script.at(1).click(512, 384);
  auto r = run(fakeModalLoop);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->exitKey, 1);
  EXPECT_FLOAT_EQ(r->x, 512);
  EXPECT_FLOAT_EQ(r->y, 384);
  EXPECT_EQ(pf::headless::frameCount(), 0);
}

TEST_F(HarnessTest, StepsOfOneFrameRunInOrderAndCallsSeeTheLoopMidway) {
  int presentedAtFrame4 = 0;
  // The steps chained on one frame must reach getChar in the order written, otherwise the '\b'
  // would not sit between "ab" and "c".
  script.at(2).type("ab").key(pf::VK_BACK).type("c");
  script.at(4).call([&] { presentedAtFrame4 = pf::headless::frameCount(); });
  script.at(6).type("d").key(pf::VK_ESCAPE);
  auto r = run(fakeModalLoop);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->typed, "ab\bcd");
  EXPECT_EQ(presentedAtFrame4, 3);
  EXPECT_EQ(script.pending(), 0);
}

TEST_F(HarnessTest, RelativeFramesCountFromNow) {
  // The callback runs in frame 3, so after(2) lands on frame 5. This also needs the script to
  // accept new steps while it is running one.
  script.at(3).call([&] { script.after(2).key(pf::VK_ESCAPE); });
  auto r = run(fakeModalLoop);
  ASSERT_TRUE(r);
  EXPECT_EQ(pf::headless::frameCount(), 4) << "ended in frame 5";
  // A second loop in the same test: its first frame is frame 5 again, and "after" counts from it.
  script.after(3).click(1, 2);
  r = run(fakeModalLoop);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->exitKey, 1);
  EXPECT_EQ(pf::headless::frameCount(), 7) << "ended in frame 8";
}

TEST_F(HarnessTest, CloseAndSuspend) {
  bool suspendedSeen = false;
  script.at(1).suspend(true);
  // The order within the frame matters: the callback has to read the flag before the next step
  // clears it.
  script.at(2).call([&] { suspendedSeen = pf::appSuspended(); }).suspend(false);
  script.at(3).close();
  auto r = run(fakeModalLoop);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->exitKey, -1);
  EXPECT_TRUE(suspendedSeen);
  EXPECT_FALSE(pf::appSuspended());
}

TEST_F(HarnessTest, HeldKeysAndButtonsLastAcrossFrames) {
  // heldAtFrame5 starts as true so that the final check fails if its callback never runs.
  bool heldAtFrame3 = false, buttonAtFrame3 = false, heldAtFrame5 = true;
  script.at(1).keyDown(pf::VK_LSHIFT).move(10, 10).mouseDown(pf::MOUSE_RIGHT);
  script.at(3).call([&] {
    // The script presses the left Shift key, while the query uses the general Shift code, which
    // has to report either side.
    heldAtFrame3 = pf::keyDown(pf::VK_SHIFT);
    buttonAtFrame3 = pf::mouseDown(pf::MOUSE_RIGHT);
  });
  script.at(4).keyUp(pf::VK_LSHIFT).mouseUp(pf::MOUSE_RIGHT);
  script.at(5).call([&] { heldAtFrame5 = pf::keyDown(pf::VK_SHIFT) || pf::mouseDown(pf::MOUSE_RIGHT); });
  script.at(6).key(pf::VK_ESCAPE);
  auto r = run(fakeModalLoop);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->exitKey, 27);
  EXPECT_TRUE(heldAtFrame3);
  EXPECT_TRUE(buttonAtFrame3);
  EXPECT_FALSE(heldAtFrame5);
}

TEST_F(HarnessTest, ALoopThatNeverReturnsFailsWithTheFrameCount) {
  // This macro passes only when the statement produces exactly one non-fatal failure containing
  // the given text, so the EXPECT_FALSE inside must hold as well.
  EXPECT_NONFATAL_FAILURE(
      {
        auto r = run(fakeModalLoop, 30);
        EXPECT_FALSE(r);
      },
      "did not return within its frame limit (30)");
  // The limit is lifted again afterwards.
  script.after(40).key(pf::VK_ESCAPE);
  // Esc comes 40 frames on, beyond the earlier limit of 30, so a limit left in force would stop
  // this run too early.
  EXPECT_TRUE(run(fakeModalLoop, 100));
}

TEST_F(HarnessTest, ALoopThatEndsBeforeItsScriptFailsUnlessThatIsExpected) {
  bool checked = false;
  script.at(3).key(pf::VK_ESCAPE);
  script.at(9).call([&] { checked = true; });
  EXPECT_NONFATAL_FAILURE(EXPECT_TRUE(run(fakeModalLoop)), "1 scripted step(s) not run, the first due at frame 9");
  EXPECT_FALSE(checked);
  EXPECT_EQ(script.pending(), 0) << "the steps left are dropped, so the next run starts clean";

  // Said beforehand, the same early end passes, for that run only.
  script.after(2).key(pf::VK_ESCAPE);
  script.after(20).key(pf::VK_ESCAPE);
  script.mayEndEarly();
  EXPECT_TRUE(run(fakeModalLoop));
  script.after(2).key(pf::VK_ESCAPE);
  script.after(20).key(pf::VK_ESCAPE);
  EXPECT_NONFATAL_FAILURE(EXPECT_TRUE(run(fakeModalLoop)), "not run");
}

TEST_F(HarnessTest, AProgramExitWithStepsLeftFailsToo) {
  script.at(1).call([] { pf::endProgram(0); });
  script.at(5).key(pf::VK_ESCAPE);
  EXPECT_NONFATAL_FAILURE(EXPECT_THROW(run(fakeModalLoop), pf::ProgramExit), "not run");
}

TEST(HarnessUnplayed, StepsThatNoLoopEverRanFailTheTestAtItsEnd) {
  struct Probe : HeadlessTest {
    void TestBody() override {}
    using HeadlessTest::SetUp;
    using HeadlessTest::TearDown;
    using HeadlessTest::script;
  };
  Probe probe;
  probe.SetUp();
  probe.script.at(4).key(pf::VK_ESCAPE);
  EXPECT_NONFATAL_FAILURE(probe.TearDown(), "the test ended after 0 presented frames with 1 scripted step(s) not run");
}

TEST_F(HarnessTest, AVoidLoopReportsWhetherItReturned) {
  script.at(2).key(pf::VK_ESCAPE);
  // The lambda drops the LoopResult, so run has no value to hand back and reports completion
  // alone.
  EXPECT_TRUE(run([] { fakeModalLoop(); }));
}

TEST_F(HarnessTest, ProgramExitPassesThrough) {
  // endProgram throws from inside the loop's poll, and run has to let that exception through
  // instead of turning it into a test failure.
  script.at(1).call([] { pf::endProgram(0); });
  EXPECT_THROW(run(fakeModalLoop), pf::ProgramExit);
}

TEST_F(HarnessTest, MessageBoxesAndTraceLinesAreCollected) {
  pf::messageBox("Couldn't load image file: gfx/none.png");
  pf::trace("WHERE : MAIN-MENU");
  EXPECT_TRUE(sawMessageBox("gfx/none.png"));
  EXPECT_TRUE(sawTrace("MAIN-MENU"));
  // A text that was not traced guards against a search that matches everything.
  EXPECT_FALSE(sawTrace("TABELE"));
  EXPECT_EQ(messageBoxes().size(), 1u);
  clearSeen();
  EXPECT_TRUE(messageBoxes().empty());
  EXPECT_TRUE(traceLines().empty());
}

TEST_F(HarnessTest, DataAndContentFoldersBelongToTheTest) {
  EXPECT_EQ(pf::appDataFolder(), dataFolder());
  // The temporary folder's path may contain symlinks that the working directory shows resolved, so
  // the expected path is made canonical first.
  EXPECT_EQ(pf::currentDir(), std::filesystem::canonical(contentFolder()).string());
  EXPECT_NE(contentFolder(), contentSourceFolder());
}

TEST(ContentView, CopiesSmallFilesAndLinksLargeOnesSoWritesNeverReachTheSource) {
  TempDir source, view;
  source.write("data/levels/one.lvl", "level {\n}\n");
  // At 300 * 1024 = 307200 bytes this file counts as large and is linked, while the level file of
  // a few bytes is copied.
  source.write("gfx/big.png", std::string(300 * 1024, 'x'));
  std::filesystem::create_directories(source.file("sfx/empty"));
  std::string dest = view.file("content");
  makeContentView(source.path(), dest);

  EXPECT_FALSE(std::filesystem::is_symlink(dest + "/data/levels/one.lvl"));
  EXPECT_TRUE(std::filesystem::is_symlink(dest + "/gfx/big.png"));
  EXPECT_TRUE(std::filesystem::is_directory(dest + "/sfx/empty"));
  ASSERT_TRUE(pf::writeTextFile(dest + "/data/levels/one.lvl", "changed"));
  // Opening a symlink for writing normally follows it, so the source keeps its size only if the
  // link itself is replaced.
  ASSERT_TRUE(pf::writeTextFile(dest + "/gfx/big.png", "changed"));
  EXPECT_EQ(source.read("data/levels/one.lvl"), "level {\n}\n");
  EXPECT_EQ(source.read("gfx/big.png").size(), 300u * 1024);
}

// Everything the fixture changed comes back when it ends.
TEST(HarnessRestore, TearDownRestoresTheFolderAndTheEnvironment) {
  // TestBody is pure virtual in gtest and needs a body before a Probe can be created. The using
  // lines make SetUp and TearDown callable from outside the fixture.
  struct Probe : HeadlessTest {
    void TestBody() override {}
    using HeadlessTest::SetUp;
    using HeadlessTest::TearDown;
  };
  // A known value is set before SetUp, so the test can tell a restored variable from one that was
  // merely unset.
  setenv("XDG_DATA_HOME", "/somewhere/else", 1);
  std::string cwd = pf::currentDir();
  {
    Probe probe;
    probe.SetUp();
    EXPECT_NE(pf::currentDir(), cwd);
    EXPECT_STRNE(std::getenv("XDG_DATA_HOME"), "/somewhere/else");
    probe.TearDown();
  }
  EXPECT_EQ(pf::currentDir(), cwd);
  EXPECT_STREQ(std::getenv("XDG_DATA_HOME"), "/somewhere/else");
  // The variable belongs to the whole process, so later tests would otherwise inherit this made-up
  // folder.
  unsetenv("XDG_DATA_HOME");
}

}  // namespace
