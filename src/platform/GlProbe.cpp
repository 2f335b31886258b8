// What OpenGL draws with on this desktop. A software rasteriser would take several cores to do
// what the CPU canvas does in a fraction of one, so the window backend asks first; it asks in a
// child process, because creating even one OpenGL context leaves the rasteriser's threads and
// its compiler's memory in the process for good.
#include <SDL.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <string>

#include "platform/detail/Backend.h"

namespace pf::detail {

namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // glGetString's GL_RENDERER
constexpr int kAnswerTimeoutMs = 5000;

// Runs in the child: the renderer string of a fresh OpenGL context, or "" when there is none.
std::string rendererString() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return "";
  SDL_Window* window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) return "";
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : "";
}

// The child's whole answer, or "" when it gave none in time.
std::string readAnswer(int fd, pid_t child) {
  std::string answer;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kAnswerTimeoutMs);
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd p{fd, POLLIN, 0};
    if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) {
      kill(child, SIGKILL);
      return "";
    }
    char buffer[256];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return answer;
    answer.append(buffer, static_cast<size_t>(n));
    if (answer.size() > 4096) return answer;
  }
}

}  // namespace

bool softwareRasteriser(const std::string& glRenderer) {
  std::string name = glRenderer;
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  // Only whole names: GPU drivers name the LLVM they compile shaders with, too.
  for (const char* word : {"llvmpipe", "softpipe", "swrast", "software", "basic render driver"}) {
    if (name.find(word) != std::string::npos) return true;
  }
  return false;
}

OpenGlInfo probeOpenGl() {
  // The child must open its own display connection; with video up here it would share ours.
  if (SDL_WasInit(SDL_INIT_VIDEO)) return {};
  int fds[2];
  if (pipe(fds) != 0) return {};
  const pid_t child = fork();
  if (child < 0) {
    close(fds[0]);
    close(fds[1]);
    return {};
  }
  if (child == 0) {
    close(fds[0]);
    const std::string name = rendererString();
    const char* at = name.data();
    size_t left = name.size();
    while (left > 0) {
      const ssize_t n = write(fds[1], at, left);
      if (n <= 0) break;
      at += n;
      left -= static_cast<size_t>(n);
    }
    // No exit handlers, no cleanup: they belong to the parent.
    _exit(0);
  }
  close(fds[1]);
  const std::string name = readAnswer(fds[0], child);
  close(fds[0]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (name.empty()) return {};
  return {softwareRasteriser(name) ? OpenGlKind::Software : OpenGlKind::Hardware, name};
}

}  // namespace pf::detail
