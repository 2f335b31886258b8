#include "platform/Shell.h"

#include <SDL.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/App.h"
#include "platform/Files.h"
#include "platform/Headless.h"
#include "platform/Trace.h"
#include "platform/Utf8.h"
#include "platform/detail/Backend.h"

namespace pf {

namespace {

struct ShellState {
  std::function<void(const std::string&)> messageSink;
  std::vector<std::string> messageBoxes;  // headless
  std::vector<std::string> openedUrls;    // headless
  std::function<std::string()> accountHome;
};
ShellState& shell() {
  static ShellState state;
  return state;
}

// Turns "/data//" into "/data" but leaves a lone "/" as it is.
std::string withoutTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// Relative values are ignored, as the desktop's base-directory rules ask.
std::string absoluteOrNothing(const std::string& path) {
  return !path.empty() && path[0] == '/' ? withoutTrailingSlashes(path) : std::string();
}

std::string environmentPath(const char* name) {
  const char* value = std::getenv(name);
  return absoluteOrNothing(value ? value : "");
}

std::string passwdHome() {
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir) return {};
  return found->pw_dir;
}

bool startsWithNoCase(const std::string& text, const std::string& prefix) {
  return text.size() >= prefix.size() && equalsNoCase(text.substr(0, prefix.size()), prefix);
}

}  // namespace

std::string appDataFolder() {
  std::string data = environmentPath("XDG_DATA_HOME");
  if (!data.empty()) return data;
  std::string home = environmentPath("HOME");
  if (home.empty()) home = absoluteOrNothing(shell().accountHome ? shell().accountHome() : passwdHome());
  return home.empty() ? std::string() : home + "/.local/share";
}

void setAccountHomeLookup(std::function<std::string()> lookup) { shell().accountHome = std::move(lookup); }

bool makePrivate(const std::string& path) {
  std::string folder = resolvePath(path);
  if (fileType(folder) != 2) return false;
  ::chmod(folder.c_str(), 0700);
  trace("Folder kept private to the user (no access for others): " + folder);
  return true;
}

void messageBox(const std::string& text) {
  // The sink runs first because the box below is modal and blocks until it is dismissed.
  if (shell().messageSink) shell().messageSink(text);
  detail::showSystemMessageBox(appTitle(), text);
}

void setMessageBoxSink(std::function<void(const std::string&)> sink) { shell().messageSink = std::move(sink); }

void detail::showSystemMessageBox(const std::string& title, const std::string& text) {
  if (headlessActive()) {
    std::fprintf(stderr, "[message box] %s: %s\n", title.c_str(), text.c_str());
    shell().messageBoxes.push_back(text);
    return;
  }
  auto* window = static_cast<SDL_Window*>(sdlWindow());
  // If SDL cannot show the box, the text still reaches standard error.
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), window) != 0)
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
}

bool openUrl(const std::string& url) {
  // Anything but a web address could start a program or open a local file.
  if (!startsWithNoCase(url, "http://") && !startsWithNoCase(url, "https://")) {
    trace("Not opened (only http:// and https:// addresses are opened): " + url);
    return false;
  }
  if (detail::headlessActive()) {
    shell().openedUrls.push_back(url);
    return true;
  }
  return SDL_OpenURL(url.c_str()) == 0;
}

void showPointer(bool visible) {
  if (detail::backend() == detail::BackendKind::Window) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

// Returns the live list, so later boxes and clearMessageBoxes() change what the caller sees.
const std::vector<std::string>& headless::messageBoxes() { return shell().messageBoxes; }
void headless::clearMessageBoxes() { shell().messageBoxes.clear(); }
const std::vector<std::string>& headless::openedUrls() { return shell().openedUrls; }
void headless::clearOpenedUrls() { shell().openedUrls.clear(); }

}  // namespace pf
