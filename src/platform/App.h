#pragma once
// Application state: title, end-of-program hooks, quit and suspend requests, event polling.
#include <functional>
#include <stdexcept>
#include <string>

namespace pf {

// Window title and caption of every message box.
void setAppTitle(const std::string& title);
const std::string& appTitle();

// Hooks that run once whenever the program ends through endProgram or a normal return from main.
void onProgramEnd(std::function<void()> hook);
void runEndHooks();
// Ends the program at once with the code, running the end hooks first. On the headless backend it
// throws ProgramExit instead so that a test can watch a screen quit.
[[noreturn]] void endProgram(int code);

struct ProgramExit : std::runtime_error {
  int code;
  explicit ProgramExit(int c) : std::runtime_error("program exit " + std::to_string(c)), code(c) {}
};

// Handles the operating system's pending events (input, window, focus).
void pollSystem();
// The window was asked to close; latched until the program ends (or a test resets it).
bool appTerminate();
// The window is not active (focus lost or minimised).
bool appSuspended();

}  // namespace pf
