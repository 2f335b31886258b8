/*
 * Asks the user for a file path by running a desktop dialog program and reading the path it
 * prints. showFileDialog picks the way: headless it takes queued answers, otherwise it finds a
 * program, builds its arguments and runs it, and turns to the caller's fallback when that gives no
 * result. An empty string means cancelled and ends the search, whereas an empty optional means the
 * dialog failed and lets the fallback run. The queue and the request log live in one static state
 * used in headless mode.
 */
#include "platform/FileDialog.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <deque>

#include "platform/App.h"
#include "platform/Files.h"
#include "platform/Headless.h"
#include "platform/Trace.h"
#include "platform/detail/Backend.h"

extern char** environ;

namespace pf {

namespace {

// Answers are used up in the order they were queued, while requests pile up until
// clearFileDialogs.
struct DialogState {
  std::deque<std::string> answers;         // headless
  std::vector<FileDialogRequest> requests;  // headless
};
DialogState& dialogs() {
  static DialogState state;
  return state;
}

// A path is never longer than this; anything more is not a path the dialog chose.
constexpr size_t kMaxAnswer = 64 * 1024;

// Folders can carry the execute bit as well, hence the test for a regular file.
bool isExecutableFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

std::string programInPath(const std::string& name) {
  const char* value = std::getenv("PATH");
  const std::string path = value ? value : "/usr/local/bin:/usr/bin:/bin";
  size_t start = 0;
  // Runs up to and including path.size() so that the last entry, which has no colon after it, is
  // looked at too.
  while (start <= path.size()) {
    size_t end = path.find(':', start);
    if (end == std::string::npos) end = path.size();
    const std::string folder = path.substr(start, end - start);
    if (!folder.empty() && folder[0] == '/') {
      const std::string candidate = (folder.back() == '/' ? folder : folder + "/") + name;
      if (isExecutableFile(candidate)) return candidate;
    }
    start = end + 1;
  }
  return {};
}

std::string withTrailingSlash(const std::string& folder) {
  return folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

// Reads what the program prints until it closes its output, polling the game's window.
std::string readUntilClosed(int fd) {
  std::string out;
  for (;;) {
    pollfd ready{fd, POLLIN, 0};
    // Waits at most 30 ms, so that the window is polled regularly while the user takes time to
    // choose.
    const int r = ::poll(&ready, 1, 30);
    if (r < 0 && errno != EINTR) break;
    if (r > 0) {
      char buffer[4096];
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n == 0) break;
      if (n < 0) {
        if (errno == EINTR || errno == EAGAIN) continue;
        break;
      }
      // Output beyond the limit is still read but dropped; if reading stopped, the program could
      // block on a full pipe and not end. The limit is tested before appending, so the result may
      // pass it by less than one buffer.
      if (out.size() < kMaxAnswer) out.append(buffer, static_cast<size_t>(n));
      continue;
    }
    // The window keeps answering the desktop while the dialog is open.
    if (!detail::headlessActive()) pollSystem();
  }
  return out;
}

}  // namespace

std::string findFileDialogProgram() {
  for (const char* name : {"zenity", "kdialog"}) {
    std::string found = programInPath(name);
    if (!found.empty()) return found;
  }
  return {};
}

std::vector<std::string> fileDialogArguments(const std::string& program, const FileDialogRequest& request) {
  const std::string folder = withTrailingSlash(request.folder);
  // kdialog takes the start folder and the filter as plain arguments by position, so the filter
  // must follow the folder. Any other program gets zenity's options.
  if (stripDir(program) == "kdialog") {
    std::vector<std::string> args = {program, "--title", request.title,
                                     request.save ? "--getsavefilename" : "--getopenfilename", folder};
    if (!request.filter.empty()) args.push_back(request.filter);
    return args;
  }
  std::vector<std::string> args = {program, "--file-selection"};
  if (request.save) {
    args.push_back("--save");
    args.push_back("--confirm-overwrite");
  }
  args.push_back("--title=" + request.title);
  // The slash at the end makes zenity open the folder instead of preselecting it as a file name.
  args.push_back("--filename=" + folder);
  if (!request.filter.empty()) args.push_back("--file-filter=" + request.filter);
  return args;
}

std::optional<std::string> runFileDialogProgram(const std::vector<std::string>& argv) {
  if (argv.empty() || argv[0].empty()) return std::nullopt;
  int fds[2];
  // Close-on-exec keeps both pipe ends out of the started program. The copy made on descriptor 1
  // below does not inherit the flag and stays open as its output.
  if (::pipe2(fds, O_CLOEXEC) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  // posix_spawn finds the end of the arguments by this null pointer. The others point into argv,
  // which must outlive the call.
  args.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = ::posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[1]);
  if (spawned != 0) {
    ::close(fds[0]);
    trace("File dialog: cannot start " + argv[0]);
    return std::nullopt;
  }
  // The parent's own write end has to be closed by now, or the end of the output would not be seen
  // and this would wait forever.
  const std::string out = readUntilClosed(fds[0]);
  ::close(fds[0]);
  int status = 0;
  // Collects the ended program so that it does not stay behind as a zombie; a signal merely
  // restarts the wait.
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return std::nullopt;
  }
  if (!WIFEXITED(status)) return std::nullopt;
  if (WEXITSTATUS(status) == 1) return std::string();
  if (WEXITSTATUS(status) != 0) return std::nullopt;
  // The path is the first line. Without a newline, find gives npos and substr keeps the whole
  // output.
  const size_t end = out.find('\n');
  return out.substr(0, end);
}

std::string showFileDialog(const FileDialogRequest& request, const FileDialogFallback& fallback) {
  if (detail::headlessActive()) {
    DialogState& s = dialogs();
    s.requests.push_back(request);
    // With no answer queued the fallback is asked, and without a fallback the dialog counts as
    // cancelled.
    if (!s.answers.empty()) {
      std::string answer = s.answers.front();
      s.answers.pop_front();
      return answer;
    }
    return fallback ? fallback(request) : std::string();
  }
  const std::string program = findFileDialogProgram();
  if (!program.empty()) {
    // An empty answer is a cancel and is returned as it is; asking again through the fallback
    // would ignore the user's choice.
    if (std::optional<std::string> answer = runFileDialogProgram(fileDialogArguments(program, request)))
      return *answer;
    trace("File dialog: " + program + " could not show its dialog");
  }
  if (fallback) return fallback(request);
  trace("File dialog: no zenity or kdialog to ask with");
  return {};
}

std::string openFileDialog(const std::string& title, const std::string& folder, const std::string& filter,
                           const FileDialogFallback& fallback) {
  return showFileDialog({false, title, folder, filter}, fallback);
}

std::string saveFileDialog(const std::string& title, const std::string& folder, const std::string& filter,
                           const FileDialogFallback& fallback) {
  return showFileDialog({true, title, folder, filter}, fallback);
}

std::string fileInFolder(const std::string& folder, const std::string& name) {
  // The search for ".." is by text, so a harmless looking "a..b" is refused as well.
  if (name.empty() || name == "." || name.find('/') != std::string::npos || name.find("..") != std::string::npos)
    return {};
  return withTrailingSlash(folder) + name;
}

void headless::queueFileDialogAnswer(const std::string& path) { dialogs().answers.push_back(path); }

const std::vector<FileDialogRequest>& headless::fileDialogRequests() { return dialogs().requests; }

void headless::clearFileDialogs() {
  dialogs().answers.clear();
  dialogs().requests.clear();
}

}  // namespace pf
