/*
 * Checks that hooks registered with pf::onProgramEnd run once, in order of registration, whichever
 * way the end comes: a direct pf::runEndHooks, std::exit, or pf::endProgram with and without the
 * headless backend. The cases that end the process run in a death-test child, so they are judged
 * by its exit code and standard error.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "platform/App.h"
#include "platform/detail/Backend.h"
#include "support/HeadlessTest.h"

namespace {

TEST(EndHooks, RunInOrderAndOnlyOnce) {
  std::vector<int> ran;
  pf::onProgramEnd([&] { ran.push_back(1); });
  pf::onProgramEnd([&] { ran.push_back(2); });
  pf::runEndHooks();
  // The second call must find nothing left to run; a list that survived the first would give {1,
  // 2, 1, 2}.
  pf::runEndHooks();
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST(EndHooks, AThrowingHookIsReportedAndTheOthersStillRun) {
  bool later = false;
  pf::onProgramEnd([] { throw std::runtime_error("cannot write profiles.dat"); });
  pf::onProgramEnd([&] { later = true; });
  testing::internal::CaptureStderr();
  pf::runEndHooks();
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(later);
  EXPECT_NE(err.find("cannot write profiles.dat"), std::string::npos) << err;
}

// Hooks say they ran on standard error, which the death test matches.
void announce() { std::fputs("hook ran\n", stderr); }

TEST(EndHooksDeathTest, RunWhenTheProgramExits) {
  EXPECT_EXIT(
      {
        pf::onProgramEnd(announce);
        std::exit(3);
      },
      testing::ExitedWithCode(3), "hook ran");
}

TEST(EndHooksDeathTest, EndProgramOutsideHeadlessExitsWithTheCodeAfterTheHooks) {
  // The throwing hook must not change exit code 4. The pattern lets other text and line breaks
  // stand between the two messages but fixes their order.
  EXPECT_EXIT(
      {
        pf::detail::setBackend(pf::detail::BackendKind::None);
        pf::onProgramEnd(announce);
        pf::onProgramEnd([] { throw std::runtime_error("hook failed"); });
        pf::endProgram(4);
      },
      testing::ExitedWithCode(4), "hook ran(.|\n)*hook failed");
}

using EndProgramTest = HeadlessTest;

TEST_F(EndProgramTest, HeadlessRunsTheHooksThenThrowsProgramExit) {
  int hooks = 0;
  pf::onProgramEnd([&] { ++hooks; });
  try {
    pf::endProgram(-1);
    FAIL() << "endProgram returned";
  } catch (const pf::ProgramExit& exit) {
    EXPECT_EQ(exit.code, -1);
    EXPECT_EQ(hooks, 1);
  }
  // The hook holds a reference to the local counter, so it must be used up before the test
  // returns; a count still at 1 shows that it is.
  pf::runEndHooks();
  EXPECT_EQ(hooks, 1);
}

TEST_F(EndProgramTest, TheTitleIsKept) {
  pf::setAppTitle("Pitchdeal");
  EXPECT_EQ(pf::appTitle(), "Pitchdeal");
}

}  // namespace
