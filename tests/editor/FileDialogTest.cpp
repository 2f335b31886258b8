// The desktop's file dialogs: the argument vectors given to zenity and kdialog, running a dialog
// program and reading its answer, finding one on PATH, the answers a headless test queues, and
// keeping a typed name inside its folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/FileDialog.h"
#include "platform/Files.h"
#include "platform/Headless.h"
#include "support/TempDir.h"

namespace {

using Args = std::vector<std::string>;

// A small program standing in for a dialog: a shell script made executable.
std::string fakeProgram(const TempDir& dir, const std::string& name, const std::string& body) {
  // The file is written first and made executable afterwards; without that mode the program could
  // not be started, and the tests that search for it or run it would fail. The caller's TempDir
  // must outlive the use of the returned path.
  const std::string path = dir.path() + "/" + name;
  EXPECT_TRUE(pf::writeBytes(path, "#!/bin/sh\n" + body + "\n"));
  ::chmod(path.c_str(), 0700);
  return path;
}

// Replaces PATH for the length of a scope and puts the former value back at its end, also when a
// failed assertion leaves the test early. PATH belongs to the whole process, so a value left
// behind would reach later tests.
class PathVariable {
 public:
  explicit PathVariable(const std::string& value) {
    // Copied at once, because the pointer from getenv may no longer be valid after setenv.
    if (const char* old = std::getenv("PATH")) old_ = old;
    ::setenv("PATH", value.c_str(), 1);
  }
  ~PathVariable() {
    if (old_) ::setenv("PATH", old_->c_str(), 1);
    else ::unsetenv("PATH");
  }

 private:
  // Empty when PATH was not set at all, which differs from being set to an empty string: the
  // destructor then removes the variable instead of writing one.
  std::optional<std::string> old_;
};

TEST(FileDialog, EveryPartOfTheRequestIsOneArgumentOfItsOwn) {
  // Quotes, blanks and shell characters reach the program as they are: no shell reads them.
  const std::string title = "Save \"level\"; rm -rf ~ $(id) `x`";
  const std::string folder = "/home/a b/data/levels";
  const struct Case {
    const char* program;
    bool save;
    const char* filter;
    Args want;
  } cases[] = {
      {"/usr/bin/zenity", true, "",
       {"/usr/bin/zenity", "--file-selection", "--save", "--confirm-overwrite", "--title=" + title,
        "--filename=" + folder + "/"}},
      {"/usr/bin/zenity", false, "*.lvl",
       {"/usr/bin/zenity", "--file-selection", "--title=" + title, "--filename=" + folder + "/", "--file-filter=*.lvl"}},
      {"/usr/bin/kdialog", true, "", {"/usr/bin/kdialog", "--title", title, "--getsavefilename", folder + "/"}},
      {"/opt/kde/kdialog", false, "*.lvl",
       {"/opt/kde/kdialog", "--title", title, "--getopenfilename", folder + "/", "*.lvl"}},
  };
  // The program's file name decides the form of the arguments, whatever folder it lies in. An
  // empty filter adds no argument, and the folder ends in a slash so that the dialog opens inside
  // it.
  for (const Case& c : cases) {
    pf::FileDialogRequest request{c.save, title, folder, c.filter};
    EXPECT_EQ(pf::fileDialogArguments(c.program, request), c.want) << c.program << " save=" << c.save;
  }
}

// Three outcomes are told apart: a path, an empty string for a cancelled dialog (exit code 1, even
// if something was printed), and nullopt when the program gave no usable answer, as with exit code
// 5, a kill or a failed start. Of several printed lines the first counts.
TEST(FileDialog, TheProgramsAnswerIsReadFromWhatItPrintsAndHowItEnds) {
  TempDir dir;
  const struct Case {
    const char* body;
    std::optional<std::string> want;
  } cases[] = {
      {"printf '%s\\n' \"/tmp/my level.lvl\"; exit 0", std::string("/tmp/my level.lvl")},
      {"printf 'first\\nsecond\\n'", std::string("first")},
      {"exit 1", std::string()},
      {"echo /tmp/x.lvl; exit 1", std::string()},
      {"exit 5", std::nullopt},
      {"kill -9 $$", std::nullopt},
  };
  int n = 0;
  for (const Case& c : cases) {
    // Each case gets a script of its own, dialog1, dialog2 and so on.
    const std::string program = fakeProgram(dir, "dialog" + std::to_string(++n), c.body);
    EXPECT_EQ(pf::runFileDialogProgram({program}), c.want) << c.body;
  }
  // Arguments arrive one by one, exactly as given.
  const std::string echo = fakeProgram(dir, "echo-args", "printf '%s|' \"$@\"; printf '\\n'");
  // The script prints a bar after each argument, so a split or joined argument would move the
  // bars, and $(id) coming back unchanged shows that nothing expanded it.
  EXPECT_EQ(pf::runFileDialogProgram({echo, "a b", "$(id)", "--title=x;y"}), std::string("a b|$(id)|--title=x;y|"));
  EXPECT_EQ(pf::runFileDialogProgram({dir.path() + "/not-there"}), std::nullopt);
  EXPECT_EQ(pf::runFileDialogProgram({}), std::nullopt);
}

TEST(FileDialog, OnlyAbsoluteFoldersOfThePathAreSearched) {
  TempDir first, second;
  fakeProgram(second, "kdialog", "exit 1");
  fakeProgram(first, "zenity", "exit 1");
  {
    // The folder with kdialog comes first in PATH, so finding zenity shows that the kind of
    // program outranks the order of the folders.
    PathVariable path(second.path() + ":" + first.path());
    EXPECT_EQ(pf::findFileDialogProgram(), first.path() + "/zenity") << "zenity comes before kdialog";
  }
  {
    PathVariable path(second.path());
    EXPECT_EQ(pf::findFileDialogProgram(), second.path() + "/kdialog");
  }
  {
    // A relative entry would run whatever lies in the folder the game happens to be in.
    const std::string cwd = pf::currentDir();
    // This folder holds a program named zenity. If the dot or the empty entries, which usually
    // mean the current folder, were searched, it would be found and the test would fail.
    ASSERT_TRUE(pf::changeDir(first.path()));
    PathVariable path(".:zenity-folder::");
    EXPECT_EQ(pf::findFileDialogProgram(), "");
    // The working folder is shared by the whole process, so it is put back before the temporary
    // folder goes away.
    pf::changeDir(cwd);
  }
}

TEST(FileDialog, HeadlessDialogsTakeTheQueuedAnswersThenAskTheFallback) {
  pf::headless::start();
  pf::headless::queueFileDialogAnswer("/a.lvl");
  pf::headless::queueFileDialogAnswer("");
  std::vector<pf::FileDialogRequest> fallbackAsked;
  // Records each request it gets, so the test can tell which dialogs reached it and with what
  // values.
  const auto fallback = [&](const pf::FileDialogRequest& r) {
    fallbackAsked.push_back(r);
    return std::string("/typed.lvl");
  };
  EXPECT_EQ(pf::openFileDialog("Open", "/f", "", fallback), "/a.lvl");
  // A queued empty answer is an answer, a cancelled dialog, and does not pass on to the fallback.
  // The next call finds the queue empty and does.
  EXPECT_EQ(pf::saveFileDialog("Save", "/f", "", fallback), "");
  EXPECT_EQ(pf::saveFileDialog("Save", "/g", "*.lvl", fallback), "/typed.lvl");
  // With neither a queued answer nor a fallback the dialog counts as cancelled.
  EXPECT_EQ(pf::openFileDialog("Open", "/g", ""), "");
  ASSERT_EQ(fallbackAsked.size(), 1u);
  EXPECT_TRUE(fallbackAsked[0].save);
  EXPECT_EQ(fallbackAsked[0].folder, "/g");
  const auto& asked = pf::headless::fileDialogRequests();
  ASSERT_EQ(asked.size(), 4u);
  EXPECT_EQ(asked[1].title, "Save");
  EXPECT_FALSE(asked[3].save);
  // Left in the queue on purpose: the empty result after the restart shows that queued answers are
  // dropped along with the recorded requests.
  pf::headless::queueFileDialogAnswer("/left-over.lvl");
  pf::headless::start();
  EXPECT_TRUE(pf::headless::fileDialogRequests().empty()) << "a restart forgets the dialogs";
  EXPECT_EQ(pf::openFileDialog("Open", "/f", ""), "");
}

TEST(FileDialog, ATypedNameStaysInItsFolder) {
  const struct Case {
    const char* name;
    const char* want;
  } cases[] = {
      {"mine.lvl", "/levels/mine.lvl"}, {"a b-c_1.lvl", "/levels/a b-c_1.lvl"}, {".hidden", "/levels/.hidden"},
      {"", ""},  {".", ""},  {"..", ""}, {"../x.lvl", ""}, {"a/b.lvl", ""}, {"/etc/passwd", ""}, {"x..lvl", ""},
  };
  // An empty result means the name was refused. Two dots in a row are enough for that, even inside
  // a plain name such as x..lvl, while a single leading dot is accepted.
  for (const Case& c : cases) EXPECT_EQ(pf::fileInFolder("/levels", c.name), c.want) << '"' << c.name << '"';
  // A folder that already ends in a slash does not get a second one.
  EXPECT_EQ(pf::fileInFolder("/levels/", "a.lvl"), "/levels/a.lvl");
}

}  // namespace
