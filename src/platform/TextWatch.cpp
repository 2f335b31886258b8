#include "platform/TextWatch.h"

#include <algorithm>

#include "platform/detail/TextWatch.h"

namespace pf {

namespace {

TextWatch& watch() {
  static auto* w = new TextWatch();
  return *w;
}

}  // namespace

void setTextWatch(TextWatch w) { watch() = std::move(w); }

namespace detail {

bool watchingText() { return static_cast<bool>(watch().drawn); }

void textDrawn(const std::string& text, const Placement& place, const InkBox& ink) {
  const double x0 = ink.x0, y0 = ink.y0, x1 = ink.x1, y1 = ink.y1;
  if (!watch().drawn || !ink.any || !(x1 > x0) || !(y1 > y0)) return;
  DrawnText d;
  d.text = text;
  d.x = static_cast<float>(place.x);
  d.y = static_cast<float>(place.y);
  bool first = true;
  for (const double lx : {x0, x1})
    for (const double ly : {y0, y1}) {
      const auto x = static_cast<float>(place.x + place.a * lx + place.b * ly);
      const auto y = static_cast<float>(place.y + place.c * lx + place.d * ly);
      d.x0 = first ? x : std::min(d.x0, x);
      d.x1 = first ? x : std::max(d.x1, x);
      d.y0 = first ? y : std::min(d.y0, y);
      d.y1 = first ? y : std::max(d.y1, y);
      first = false;
    }
  d.alpha = drawState().alpha;
  watch().drawn(d);
}

void screenCleared() {
  if (watch().cleared) watch().cleared();
}

}  // namespace detail

}  // namespace pf
