#pragma once
// The fonts and the screen tell the text watch what they draw.
#include <algorithm>
#include <string>

#include "platform/TextWatch.h"
#include "platform/detail/Video.h"

namespace pf::detail {

bool watchingText();

// The box the letters of a text cover, in the placement's local units, grown letter by letter.
struct InkBox {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool any = false;
  void add(double left, double top, double w, double h) {
    x0 = any ? std::min(x0, left) : left;
    y0 = any ? std::min(y0, top) : top;
    x1 = any ? std::max(x1, left + w) : left + w;
    y1 = any ? std::max(y1, top + h) : top + h;
    any = true;
  }
};

// A text whose letters cover `ink` in the placement; nothing when the box is empty.
void textDrawn(const std::string& text, const Placement& place, const InkBox& ink);
void screenCleared();

}  // namespace pf::detail
