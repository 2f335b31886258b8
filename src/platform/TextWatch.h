#pragma once
// A watch on every text drawn, for the tools that check that each text fits its place on the
// screen. Nothing is watched unless a watch is set, and then drawing stays as it is.
#include <functional>
#include <string>

namespace pf {

struct DrawnText {
  std::string text;
  // Where it was drawn: the point its top-left corner is turned and scaled about.
  float x = 0, y = 0;
  // The box of its letters' pixels on the logical screen, after scale and rotation.
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  float alpha = 1;
};

struct TextWatch {
  std::function<void(const DrawnText&)> drawn;
  // The picture was cleared: what was drawn before is no longer on it.
  std::function<void()> cleared;
};

// An empty watch (the default) watches nothing.
void setTextWatch(TextWatch watch);

}  // namespace pf
