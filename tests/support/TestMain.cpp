// The main of every test program: GoogleTest's, with the game's process-wide state put back
// before each test, so a test passes or fails alike alone, whole or shuffled.
#include <gtest/gtest.h>

#include "support/FreshState.h"

namespace {

class FreshStateBeforeEachTest : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { resetGameState(); }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  rememberStartState();
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStateBeforeEachTest);
  return RUN_ALL_TESTS();
}
