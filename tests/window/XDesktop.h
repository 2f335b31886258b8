#pragma once
// A desktop of its own for a test: an X server on a free display number with a window manager,
// its picture read back and its pointer moved through Xlib.
#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct _XDisplay;

class XDesktop {
 public:
  // Starts Xvfb at width x height and, with `manager`, openbox on it, and points DISPLAY at it;
  // nullptr with the reason in `why` when either cannot be started.
  static std::unique_ptr<XDesktop> start(int width, int height, std::string& why, bool manager = true);
  ~XDesktop();
  XDesktop(const XDesktop&) = delete;
  XDesktop& operator=(const XDesktop&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }

  // What the screen shows now, 0xRRGGBB per pixel, row by row.
  struct Shot {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  };
  Shot shot() const;
  // Moves the pointer to a point of the screen.
  void movePointer(int x, int y) const;
  // The X window of an SDL window; 0 when it has none.
  static unsigned long windowOf(void* sdlWindow);
  // Where an X window's inside lies on the screen; false when it is not there.
  bool windowBox(unsigned long window, int& x, int& y, int& w, int& h) const;

 private:
  XDesktop() = default;
  pid_t server_ = -1, manager_ = -1;
  _XDisplay* display_ = nullptr;
  int width_ = 0, height_ = 0;
  std::string oldDisplay_;
  bool hadDisplay_ = false;
  bool pointed_ = false;  // DISPLAY was set to this desktop
};
