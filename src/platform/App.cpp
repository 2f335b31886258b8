/*
 * Keeps the application's title, end hooks and request flags in one state object. pollSystem lets
 * the current backend handle its events, and the two detail setters store the flags that
 * appTerminate and appSuspended report. Hooks run through an exit handler or, on the headless
 * backend, directly from endProgram.
 */
#include "platform/App.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/detail/Backend.h"

namespace pf {

namespace {

struct AppState {
  std::string title;
  std::vector<std::function<void()>> endHooks;
  bool exitHandlerRegistered = false;
  bool closeRequested = false;
  bool suspended = false;
};
AppState& app() {
  static AppState state;
  return state;
}

void runEndHooksAtExit() { runEndHooks(); }

}  // namespace

void setAppTitle(const std::string& title) {
  app().title = title;
  if (auto* window = static_cast<SDL_Window*>(detail::sdlWindow())) SDL_SetWindowTitle(window, title.c_str());
}

const std::string& appTitle() { return app().title; }

void onProgramEnd(std::function<void()> hook) {
  // This call to app() builds the state before std::atexit registers the handler. Exit works in
  // reverse order, so the handler runs while the state still exists.
  if (!app().exitHandlerRegistered) {
    app().exitHandlerRegistered = true;
    std::atexit(runEndHooksAtExit);
  }
  app().endHooks.push_back(std::move(hook));
}

// Hooks run in the order they were added. One added by a running hook waits for a later call.
void runEndHooks() {
  // Each hook runs once: the list is taken before the first one runs.
  std::vector<std::function<void()>> hooks;
  hooks.swap(app().endHooks);
  for (auto& hook : hooks) {
    // The program is already ending: a failing hook is reported, never allowed to exit again.
    try {
      hook();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "Error at program end: %s\n", e.what());
    } catch (...) {
      std::fprintf(stderr, "Error at program end\n");
    }
  }
}

void endProgram(int code) {
  // The hooks run before the throw; the exit handler later finds the list already emptied and does
  // not repeat them.
  if (detail::headlessActive()) {
    runEndHooks();
    throw ProgramExit(code);
  }
  std::exit(code);
}

void pollSystem() {
  switch (detail::backend()) {
    case detail::BackendKind::Headless: detail::applyQueuedInput(); break;
    case detail::BackendKind::Window: detail::pumpWindowEvents(); break;
    case detail::BackendKind::None: break;
  }
}

bool appTerminate() { return app().closeRequested; }
bool appSuspended() { return app().suspended; }

void detail::setCloseRequested(bool requested) { app().closeRequested = requested; }
void detail::setSuspendedState(bool suspended) { app().suspended = suspended; }

}  // namespace pf
