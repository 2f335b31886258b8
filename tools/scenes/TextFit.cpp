#include "TextFit.h"

#include <cmath>
#include <cstdio>

#include "gui/TButton.h"
#include "gui/TGui.h"
#include "gui/TText.h"
#include "gui/TTextEntry.h"
#include "platform/Files.h"
#include "platform/TextWatch.h"

namespace {

constexpr float kScreenW = 1024, kScreenH = 768;
const std::string kPicture = "the picture";
// Outlines and shadows are drawn a pixel beside a widget's text, by design, and a caption's
// box is its letters' advance, which the last letter's pixels may touch.
constexpr float kWidgetSlack = 2;
// Anti-aliased edges start and end inside a pixel.
constexpr float kEdgeSlack = 0.5f;

// Spills that the game's own fixed layout causes, left as they are and not reported: each one
// a text drawn at a point, past one side by at most so many pixels.
struct Allowance {
  float x, y;
  const char* side;
  float upTo;
};
constexpr Allowance kAllowed[] = {
    // The card game's count of open pairs, 20 pixels high at (230, 750) and turned by 9 degrees:
    // the foot of its figures comes down to about y 771.
    {230, 750, "bottom", 4},
};

bool allowed(const pf::DrawnText& t, const std::string& side, float by) {
  for (const Allowance& a : kAllowed)
    if (std::fabs(t.x - a.x) < 0.5f && std::fabs(t.y - a.y) < 0.5f && side == a.side && by <= a.upTo) return true;
  return false;
}

struct Box {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool valid() const { return x1 > x0 && y1 > y0; }
};

// The box a widget's texts belong in; none for widgets whose texts stand outside their own
// rectangle (a menu bar opens its boxes below it).
Box widgetBox(const TGuiObject& w) {
  const TDim& d = *w.dim;
  if (const auto* text = dynamic_cast<const TText*>(&w)) {
    // Lines run from the top down; a centred text stands one pixel lower.
    const float lower = text->_align == ALIGN_CENTER ? 1.0f : 0.0f;
    return {d.x, d.y, d.x + d.w * w._scale, d.y + d.h * w._scale + lower};
  }
  if (const auto* button = dynamic_cast<const TButton*>(&w)) {
    // The caption grows with the button around its position.
    const float s = button->_scale * button->_buttonScale;
    return {d.x + (d.x1 - d.x) * s, d.y + (d.y1 - d.y) * s, d.x + (d.x2 - d.x) * s, d.y + (d.y2 - d.y) * s};
  }
  if (dynamic_cast<const TTextEntry*>(&w)) return {d.x, d.y, d.x + d.w, d.y + d.h};
  return {};
}

std::string shortPath(const std::string& path) {
  const std::string here = pf::absolutePath(pf::currentDir());
  if (!here.empty() && path.compare(0, here.size(), here) == 0) {
    std::string rest = path.substr(here.size());
    while (!rest.empty() && rest.front() == '/') rest.erase(0, 1);
    return rest;
  }
  return path;
}

}  // namespace

struct TextFitCheck::Drawn {
  pf::DrawnText text;
  std::string place;  // empty: drawn by no widget
  Box box;
};

std::string TextSpill::describe() const {
  char amount[32];
  std::snprintf(amount, sizeof amount, "%.0f", std::ceil(by));
  const std::string edge = place == kPicture ? side + " edge of the picture" : side + " side of " + place;
  return screen + ": \"" + text + "\" spills " + amount + " px past the " + edge;
}

TextFitCheck::TextFitCheck() {
  pf::TextWatch watch;
  watch.drawn = [this](const pf::DrawnText& t) {
    if (t.alpha > 0) drawn_.push_back({t, "", {}});
  };
  watch.cleared = [this] {
    drawn_.clear();
    widgetFirst_ = 0;
  };
  pf::setTextWatch(std::move(watch));
  TGui::watchDraws([this](const TGui& set, const TGuiObject& w, bool done) { widgetDraw(set, w, done); });
}

TextFitCheck::~TextFitCheck() {
  pf::setTextWatch({});
  TGui::watchDraws(nullptr);
}

void TextFitCheck::widgetDraw(const TGui& set, const TGuiObject& w, bool done) {
  if (!done) {
    widgetFirst_ = drawn_.size();
    return;
  }
  // The box is read after drawing: a text widget learns its height as it draws.
  const Box box = widgetBox(w);
  if (!box.valid()) return;
  const std::string place = "widget \"" + w._id + "\" of " + shortPath(set._myPath);
  for (size_t i = widgetFirst_; i < drawn_.size(); ++i) {
    drawn_[i].place = place;
    drawn_[i].box = box;
  }
}

void TextFitCheck::note(const std::string& screen, const std::string& text, const std::string& place,
                        const std::string& side, float by) {
  for (TextSpill& s : spills_)
    if (s.screen == screen && s.text == text && s.place == place && s.side == side) {
      if (by > s.by) s.by = by;
      return;
    }
  spills_.push_back({screen, text, place, side, by});
}

void TextFitCheck::checkFrame(const std::string& screen, bool moving) {
  ++frames_;
  for (const Drawn& d : drawn_) {
    const pf::DrawnText& t = d.text;
    auto test = [&](const Box& b, float slack, const std::string& place) {
      const float past[] = {b.x0 - t.x0, b.y0 - t.y0, t.x1 - b.x1, t.y1 - b.y1};
      const char* sides[] = {"left", "top", "right", "bottom"};
      for (int k = 0; k < 4; ++k)
        if (past[k] > slack && !(place == kPicture && allowed(t, sides[k], past[k])))
          note(screen, t.text, place, sides[k], past[k]);
    };
    if (!moving) test({0, 0, kScreenW, kScreenH}, kEdgeSlack, kPicture);
    if (!d.place.empty()) test(d.box, kWidgetSlack, d.place);
  }
}

std::string TextFitCheck::report() const {
  std::string out;
  for (const TextSpill& s : spills_) out += s.describe() + "\n";
  return out;
}
