#pragma once
// The headless backend: a software renderer into an off-screen surface, a clock that the test
// advances, input from a script, message boxes recorded instead of shown.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/FileDialog.h"

namespace pf::headless {

struct FrameLimitExceeded : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Options {
  int desktopWidth = 1920;
  int desktopHeight = 1080;
  // Milliseconds the clock advances at every presented frame (1000/60 accumulated as whole ms).
  double frameMs = 1000.0 / 60.0;
  // Presented frames after which flip() throws FrameLimitExceeded; 0 for no limit.
  int frameLimit = 20000;
  int startMs = 100000;
  // false: drawing, clearing and presenting change no pixel (measuring still works). Long tests
  // of game logic run many times faster that way; tests that look at the picture keep it true.
  bool drawPixels = true;
};

// Starts (or restarts, forgetting all state but loaded images) the headless backend.
void start(const Options& options = Options());
const Options& options();

// Clock.
void setTime(int ms);
void advanceTime(int ms);
// Frames presented since start.
int frameCount();
void setFrameLimit(int frames);
// Called inside each flip(), after the clock advanced, with the number of the frame to come
// (frames count from 1, so after n presented frames it is n + 1); a script queues that frame's
// input here.
void setFrameCallback(std::function<void(int frame)> callback);

// Input as the platform receives it; it takes effect at the next pollSystem().
void keyDownEvent(int vk);
void keyUpEvent(int vk);
// Down and up in one poll: one hit, never held.
void keyPress(int vk);
// Typed text (UTF-8); joins the character queue in order.
void typeText(const std::string& text);
void mouseMoveTo(float logicalX, float logicalY);
void mouseButtonEvent(int button, bool down);
// Move, press and release in one poll.
void click(float logicalX, float logicalY, int button = 1);
void wheel(int steps);
void requestClose();
void setSuspended(bool suspended);
void resetTerminate();

// The picture.
// The last presented frame at mode size (what a window would show).
bool saveScreenPng(const std::string& path);
// RGBA of a pixel of the last presented frame at mode size, as 0xRRGGBBAA (0 outside).
uint32_t screenPixel(int x, int y);
// RGBA of a pixel of the picture being drawn, in logical coordinates, as 0xRRGGBBAA (0 outside).
uint32_t canvasPixel(int x, int y);
// Does the pixel work of the frame drawn so far, which the CPU canvas otherwise leaves until the
// frame is presented or read (benchmarks time it with the frame).
void finishDrawing();

// Message boxes shown since start (also printed to standard error).
const std::vector<std::string>& messageBoxes();
void clearMessageBoxes();
// Web addresses that openUrl accepted since start; nothing is opened headless.
const std::vector<std::string>& openedUrls();
void clearOpenedUrls();
// File dialogs: each one shown takes the next queued answer ("" cancels); with none queued the
// caller's fallback asks. Every request is recorded.
void queueFileDialogAnswer(const std::string& path);
const std::vector<FileDialogRequest>& fileDialogRequests();
void clearFileDialogs();

}  // namespace pf::headless
