#pragma once
// The fonts and the screen tell the text watch what they draw.
#include <string>

#include "platform/TextWatch.h"
#include "platform/detail/Video.h"

namespace pf::detail {

bool watchingText();
// A text whose letters cover the local box (x0, y0)-(x1, y1) of the placement; nothing when the
// box is empty.
void textDrawn(const std::string& text, const Placement& place, double x0, double y0, double x1, double y1);
void screenCleared();

}  // namespace pf::detail
