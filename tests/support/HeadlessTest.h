#pragma once
// Base fixture of the headless screen tests: a started headless backend, a private data folder,
// the content folder as the current folder, a per-frame input script and a frame limit.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Headless.h"
#include "support/InputScript.h"
#include "support/TempDir.h"

// Fills `dest` with a view of the content folder `source`: folders made anew, small files copied
// and large ones linked, so a test may write anywhere in it (through pf::writeTextFile, which
// replaces a file) and never changes the real content.
void makeContentView(const std::string& source, const std::string& dest);
// The content folder that every screen test starts in.
std::string contentSourceFolder();

class HeadlessTest : public ::testing::Test {
 protected:
  // Frames a loop may take in run() unless it says otherwise (a minute of play).
  static constexpr int kDefaultFrames = 3600;

  void SetUp() override;
  void TearDown() override;
  // The backend's options; a test overrides this to start with other ones.
  virtual pf::headless::Options headlessOptions() const;

  // Runs a modal loop with the script installed. A loop that is still running after `maxFrames`
  // more frames fails the test with the frame count; one that returns (or throws) while scripted
  // steps remain fails it too, unless `script.mayEndEarly()` was called for this run, since the
  // checks in those steps never ran. Returns the loop's result (for a void loop, whether it
  // returned), nothing when it was stopped.
  template <class Loop>
  auto run(Loop&& loop, int maxFrames = kDefaultFrames) {
    using Result = std::invoke_result_t<Loop&>;
    try {
      beginRun(maxFrames);
      if constexpr (std::is_void_v<Result>) {
        loop();
        endRun();
        checkScriptPlayed();
        return true;
      } else {
        std::optional<Result> result(loop());
        endRun();
        checkScriptPlayed();
        return result;
      }
    } catch (const pf::headless::FrameLimitExceeded& e) {
      reportFrameLimit(e);
      if constexpr (std::is_void_v<Result>) return false;
      else return std::optional<Result>();
    } catch (...) {
      endRun();
      checkScriptPlayed();
      throw;
    }
  }

  InputScript script;

  // XDG_DATA_HOME during the test.
  const std::string& dataFolder() const { return data_.path(); }
  // The current folder during the test: a view of the content folder.
  const std::string& contentFolder() const { return content_.path(); }

  // Message boxes and trace lines seen since the test began, in order.
  const std::vector<std::string>& messageBoxes() const { return boxes_; }
  const std::vector<std::string>& traceLines() const { return traces_; }
  // Whether one of them contains `part`; the failure lists what was seen.
  ::testing::AssertionResult sawMessageBox(const std::string& part) const;
  ::testing::AssertionResult sawTrace(const std::string& part) const;
  void clearSeen();

 private:
  void beginRun(int maxFrames);
  void endRun();
  void reportFrameLimit(const pf::headless::FrameLimitExceeded& e);
  // Fails the test when steps are left that the run did not reach, then drops them.
  void checkScriptPlayed(const char* when = "the loop returned");

  TempDir data_;
  TempDir content_;
  std::string savedCwd_;
  std::optional<std::string> savedDataHome_;
  std::vector<std::string> boxes_;
  std::vector<std::string> traces_;
  int runFrameLimit_ = 0;
};
