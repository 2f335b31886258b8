#pragma once
// Seams between the platform modules; nothing outside src/platform includes this.
#include <string>

namespace pf::detail {

enum class BackendKind { None, Window, Headless };
BackendKind backend();
void setBackend(BackendKind kind);
inline bool headlessActive() { return backend() == BackendKind::Headless; }

// Video (Gfx): window pixel position to logical coordinates, and the window's SDL id.
void windowToLogical(int wx, int wy, float& lx, float& ly);
// Video: the game window as an SDL_Window* (nullptr when none), for message boxes.
void* sdlWindow();
// Video: what OpenGL draws with, asked in a child process before this one starts its video
// (Unknown when video is up already, or when no context could be made in time).
enum class OpenGlKind { Unknown, Hardware, Software };
struct OpenGlInfo {
  OpenGlKind kind = OpenGlKind::Unknown;
  std::string renderer;  // GL_RENDERER
};
OpenGlInfo probeOpenGl();
// A GL_RENDERER string of a rasteriser that runs on the CPU.
bool softwareRasteriser(const std::string& glRenderer);
// Which canvas a window composes in: automatic (the renderer's, unless OpenGL is a software
// rasteriser or the player's SDL_RENDER_DRIVER says "software"), or one of them by choice (tests).
enum class WindowCanvas { Automatic, Renderer, Cpu };
void chooseWindowCanvas(WindowCanvas choice);
// Called by startWindowBackend before video starts: settles the automatic choice once a run.
void settleWindowCanvas();
// Input: pump the SDL events of the window backend into the input and application state.
void pumpWindowEvents();

// Input state, fed by the window's events or by the headless script.
void resetInputState();
void inputKey(int vk, bool down);
void inputText(const std::string& utf8);
void inputMouseMove(float logicalX, float logicalY);
void inputMouseButton(int button, bool down);
void inputWheel(int steps);
// Applies the events queued since the last poll (headless queues them between polls).
void applyQueuedInput();

// Application state.
void setCloseRequested(bool requested);
void setSuspendedState(bool suspended);

// Clock: the headless backend replaces the system clock with one the test moves.
void useFakeClock(bool fake, int startMs);
void advanceFakeClock(int ms);

// Message boxes: the window backend shows them, headless records them.
void showSystemMessageBox(const std::string& title, const std::string& text);

}  // namespace pf::detail
