#pragma once
// Open and save dialogs of the desktop: zenity, else kdialog, started as a program with an
// argument vector (never through a shell). Where neither can run, the caller's fallback asks in
// the game itself. Headless, the dialogs take the answers a test queued (Headless.h).
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pf {

struct FileDialogRequest {
  bool save = false;
  std::string title;
  // Where the dialog starts.
  std::string folder;
  // Patterns such as "*.lvl", separated by blanks; "" shows every file.
  std::string filter;
};

// Asks in the game for a file; the chosen path, or "" on cancel.
using FileDialogFallback = std::function<std::string(const FileDialogRequest&)>;

// The chosen path; "" when the dialog was cancelled. The fallback runs when no dialog program
// is found or the one found cannot show its dialog.
std::string openFileDialog(const std::string& title, const std::string& folder, const std::string& filter,
                           const FileDialogFallback& fallback = nullptr);
std::string saveFileDialog(const std::string& title, const std::string& folder, const std::string& filter,
                           const FileDialogFallback& fallback = nullptr);
std::string showFileDialog(const FileDialogRequest& request, const FileDialogFallback& fallback = nullptr);

// The full path of zenity, else of kdialog, found in the absolute folders of PATH; "" when
// neither is there. Relative PATH entries are skipped: they would run a program from whatever
// folder the game happens to be in.
std::string findFileDialogProgram();
// The argument vector (the program first) that shows the dialog with that program.
std::vector<std::string> fileDialogArguments(const std::string& program, const FileDialogRequest& request);
// Runs the argument vector and waits for it, keeping the game's window polled meanwhile. The
// path it printed when it ended with 0, "" when it ended with 1 (cancelled), nothing when it
// could not be started or failed otherwise.
std::optional<std::string> runFileDialogProgram(const std::vector<std::string>& argv);

// The path of a plain file name inside the folder; "" when the name is empty or could lead out
// of the folder (a "/" or "..").
std::string fileInFolder(const std::string& folder, const std::string& name);

}  // namespace pf
