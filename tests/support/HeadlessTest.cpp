#include "support/HeadlessTest.h"

#include <cstdlib>
#include <filesystem>

#include "platform/Files.h"
#include "platform/Shell.h"
#include "platform/Trace.h"

namespace fs = std::filesystem;

namespace {

// Larger files are pictures, sounds and fonts, which nothing writes.
constexpr std::uintmax_t kCopyLimit = 256 * 1024;

::testing::AssertionResult seen(const std::vector<std::string>& lines, const std::string& part, const char* what) {
  for (const std::string& line : lines)
    if (line.find(part) != std::string::npos) return ::testing::AssertionSuccess();
  auto failure = ::testing::AssertionFailure() << "no " << what << " contains \"" << part << "\"; seen "
                                               << lines.size() << ":";
  for (const std::string& line : lines) failure << "\n  \"" << line << "\"";
  return failure;
}

}  // namespace

std::string contentSourceFolder() { return PD_CONTENT_DIR; }

// The walk reaches a folder before its contents, so the parent of each target exists by then. A
// file of exactly 262144 bytes is copied, one byte more makes it a link. Linking throws when the
// target exists, so `dest` should start empty.
void makeContentView(const std::string& source, const std::string& dest) {
  fs::create_directories(dest);
  if (!fs::is_directory(source)) return;
  for (auto it = fs::recursive_directory_iterator(source); it != fs::recursive_directory_iterator(); ++it) {
    fs::path target = fs::path(dest) / fs::relative(it->path(), source);
    if (it->is_directory()) {
      fs::create_directories(target);
    } else if (it->is_regular_file() && it->file_size() <= kCopyLimit) {
      fs::copy_file(it->path(), target, fs::copy_options::overwrite_existing);
    } else {
      // A relative target would be resolved from the link's own folder, hence the absolute path.
      fs::create_symlink(fs::absolute(it->path()), target);
    }
  }
}

pf::headless::Options HeadlessTest::headlessOptions() const { return pf::headless::Options(); }

void HeadlessTest::SetUp() {
  if (const char* home = std::getenv("XDG_DATA_HOME")) savedDataHome_ = home;
  setenv("XDG_DATA_HOME", data_.path().c_str(), 1);
  savedCwd_ = pf::currentDir();
  makeContentView(contentSourceFolder(), content_.path());
  ASSERT_TRUE(pf::changeDir(content_.path()));

  // The sinks go in before the backend starts, so lines traced while it starts are kept too.
  pf::setTraceSink([this](const std::string& line) { traces_.push_back(line); });
  pf::setMessageBoxSink([this](const std::string& text) { boxes_.push_back(text); });
  pf::headless::start(headlessOptions());
  pf::headless::setFrameCallback([this](int frame) { script.dispatch(frame); });
}

void HeadlessTest::TearDown() {
  checkScriptPlayed("the test ended");
  pf::headless::setFrameCallback(nullptr);
  pf::setMessageBoxSink(nullptr);
  pf::setTraceSink(nullptr);
  if (!savedCwd_.empty()) pf::changeDir(savedCwd_);
  if (savedDataHome_) setenv("XDG_DATA_HOME", savedDataHome_->c_str(), 1);
  else unsetenv("XDG_DATA_HOME");
}

void HeadlessTest::beginRun(int maxFrames) {
  // Counted from the frames already presented: after 40 of them, a run of 600 may go to 640.
  runFrameLimit_ = pf::headless::frameCount() + maxFrames;
  pf::headless::setFrameLimit(runFrameLimit_);
  // The input of the frame to come, which no present has queued yet.
  script.dispatch(pf::headless::frameCount() + 1);
}

void HeadlessTest::endRun() { pf::headless::setFrameLimit(headlessOptions().frameLimit); }

void HeadlessTest::reportFrameLimit(const pf::headless::FrameLimitExceeded& e) {
  endRun();
  // The limit is the failure; steps beyond it say nothing more.
  script.clear();
  script.takeEndEarlyPermission();
  ADD_FAILURE() << "the loop did not return within its frame limit (" << runFrameLimit_ << "); "
                << pf::headless::frameCount() << " frames presented: " << e.what();
}

void HeadlessTest::checkScriptPlayed(const char* when) {
  bool allowed = script.takeEndEarlyPermission();
  if (script.pending() > 0 && !allowed)
    ADD_FAILURE() << when << " after " << pf::headless::frameCount() << " presented frames with " << script.pending()
                  << " scripted step(s) not run, the first due at frame " << script.firstPendingFrame()
                  << "; call script.mayEndEarly() when ending early is what the test expects";
  script.clear();
}

::testing::AssertionResult HeadlessTest::sawMessageBox(const std::string& part) const {
  return seen(boxes_, part, "message box");
}

::testing::AssertionResult HeadlessTest::sawTrace(const std::string& part) const {
  return seen(traces_, part, "trace line");
}

void HeadlessTest::clearSeen() {
  boxes_.clear();
  traces_.clear();
}
