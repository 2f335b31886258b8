#include "XDesktop.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

bool onPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  size_t from = 0;
  while (from <= dirs.size()) {
    const size_t to = std::min(dirs.find(':', from), dirs.size());
    const std::string file = dirs.substr(from, to - from) + "/" + program;
    if (access(file.c_str(), X_OK) == 0) return true;
    from = to + 1;
  }
  return false;
}

// Runs a program with an argument vector, its output dropped, DISPLAY set when given.
pid_t spawn(const std::vector<std::string>& args, const std::string& display) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  // Gone with the test, however it ends.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  const int quiet = open("/dev/null", O_WRONLY);
  if (quiet >= 0) {
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
  }
  if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execvp(argv[0], argv.data());
  _exit(127);
}

void stop(pid_t& pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  for (int i = 0; i < 100; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) {
      pid = -1;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  pid = -1;
}

// The display number Xvfb writes once it takes connections, or -1.
int readDisplayNumber(int fd, int timeoutMs) {
  std::string text;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (text.find('\n') == std::string::npos) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd p{fd, POLLIN, 0};
    if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) return -1;
    char buffer[32];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return -1;
    text.append(buffer, static_cast<size_t>(n));
  }
  return std::atoi(text.c_str());
}

bool listedClient(Display* display, Window window) {
  const Atom list = XInternAtom(display, "_NET_CLIENT_LIST", False);
  Atom type = 0;
  int format = 0;
  unsigned long items = 0, after = 0;
  unsigned char* data = nullptr;
  bool found = false;
  if (XGetWindowProperty(display, DefaultRootWindow(display), list, 0, 1024, False, XA_WINDOW, &type, &format, &items,
                         &after, &data) == Success &&
      data && format == 32) {
    const auto* windows = reinterpret_cast<const unsigned long*>(data);
    for (unsigned long i = 0; i < items; ++i) found = found || windows[i] == window;
  }
  if (data) XFree(data);
  return found;
}

// The window manager takes windows in: one mapped now shows up in its client list. A manager
// that is still starting may let a request go, so the window is asked for again until then.
bool managerTakesWindows(Display* display, std::chrono::steady_clock::time_point deadline) {
  const Window probe = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 8, 8, 0, 0, 0);
  bool taken = false;
  for (int attempt = 0; !taken && std::chrono::steady_clock::now() < deadline; ++attempt) {
    if (attempt % 25 == 0) {
      XUnmapWindow(display, probe);
      XMapWindow(display, probe);
    }
    XSync(display, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    taken = listedClient(display, probe);
  }
  XDestroyWindow(display, probe);
  XSync(display, False);
  return taken;
}

}  // namespace

std::unique_ptr<XDesktop> XDesktop::start(int width, int height, std::string& why, bool manager) {
  for (const char* program : {"Xvfb", "openbox"}) {
    if (!onPath(program)) {
      why = std::string(program) + " is not installed (scripts/setup installs xvfb and openbox)";
      return nullptr;
    }
  }
  std::unique_ptr<XDesktop> d(new XDesktop);
  d->width_ = width;
  d->height_ = height;
  int fds[2];
  if (pipe(fds) != 0) {
    why = "no pipe for the X server's display number";
    return nullptr;
  }
  // A free display number of the server's choosing, so parallel runs never meet.
  d->server_ = spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                      std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten", "tcp", "-br"},
                     "");
  close(fds[1]);
  const int number = readDisplayNumber(fds[0], 10000);
  close(fds[0]);
  const std::string name = ":" + std::to_string(number);
  if (number < 0 || !(d->display_ = XOpenDisplay(name.c_str()))) {
    why = "Xvfb did not start";
    return nullptr;
  }
  if (manager) d->manager_ = spawn({"openbox", "--sm-disable"}, name);
  if (manager && !managerTakesWindows(d->display_, std::chrono::steady_clock::now() + std::chrono::seconds(10))) {
    why = "openbox did not start";
    return nullptr;
  }
  if (const char* old = std::getenv("DISPLAY")) {
    d->hadDisplay_ = true;
    d->oldDisplay_ = old;
  }
  setenv("DISPLAY", name.c_str(), 1);
  d->pointed_ = true;
  return d;
}

XDesktop::~XDesktop() {
  if (display_) XCloseDisplay(display_);
  stop(manager_);
  stop(server_);
  if (!pointed_) return;
  if (hadDisplay_) {
    setenv("DISPLAY", oldDisplay_.c_str(), 1);
  } else {
    unsetenv("DISPLAY");
  }
}

XDesktop::Shot XDesktop::shot() const {
  Shot s;
  XImage* image = XGetImage(display_, DefaultRootWindow(display_), 0, 0, width_, height_, AllPlanes, ZPixmap);
  if (!image) return s;
  s.width = width_;
  s.height = height_;
  s.pixels.resize(static_cast<size_t>(width_) * height_);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const unsigned long p = XGetPixel(image, x, y);
      const auto channel = [p](unsigned long mask) {
        unsigned long v = p & mask;
        while (mask && !(mask & 1)) mask >>= 1, v >>= 1;
        return static_cast<uint32_t>(mask ? v * 255 / mask : 0);
      };
      s.pixels[static_cast<size_t>(y) * width_ + x] =
          channel(image->red_mask) << 16 | channel(image->green_mask) << 8 | channel(image->blue_mask);
    }
  XDestroyImage(image);
  return s;
}

void XDesktop::movePointer(int x, int y) const {
  XWarpPointer(display_, None, DefaultRootWindow(display_), 0, 0, 0, 0, x, y);
  XSync(display_, False);
}

bool XDesktop::windowBox(unsigned long window, int& x, int& y, int& w, int& h) const {
  XWindowAttributes a{};
  if (!XGetWindowAttributes(display_, window, &a) || a.map_state != IsViewable) return false;
  Window child = 0;
  if (!XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child)) return false;
  w = a.width;
  h = a.height;
  return true;
}

unsigned long XDesktop::windowOf(void* sdlWindow) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  auto* window = static_cast<SDL_Window*>(sdlWindow);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
  return info.info.x11.window;
}
