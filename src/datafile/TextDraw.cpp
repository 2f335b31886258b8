#include "datafile/TextDraw.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "datafile/TextSplit.h"
#include "platform/Gfx.h"
#include "platform/Utf8.h"

pf::FontPtr currentFont;

// Only stores the pointer; the font used for drawing and measuring here is not changed by it.
void setCurrentFont(const pf::FontPtr& font) { currentFont = font; }

namespace {

std::function<void(const std::string&, float, float)>& observer() {
  static std::function<void(const std::string&, float, float)> o;
  return o;
}

void emit(const std::string& text, float x, float y) {
  pf::drawText(text, x, y);
  if (observer()) observer()(text, x, y);
}

enum class Align { Left, Right, Center, Justify };

// Blanks and case are ignored, and an unknown name means left.
Align alignFromName(const std::string& name) {
  const std::string n = pf::upperCase(pf::trimText(name));
  if (n == "RIGHT") return Align::Right;
  if (n == "CENTER") return Align::Center;
  if (n == "JUSTIFY") return Align::Justify;
  return Align::Left;
}

// The name is `upper` in any case (ASCII), without making a copy of it.
bool namedAs(const std::string& name, const char* upper) {
  size_t i = 0;
  for (; i < name.size() && upper[i]; ++i)
    if (std::toupper(static_cast<unsigned char>(name[i])) != upper[i]) return false;
  return i == name.size() && !upper[i];
}

// Half a width the way the layout rounds it: whole pixels, truncated.
float halfWidth(float width) { return static_cast<float>(static_cast<int>(width) / 2); }

// The texts a call draws, where, and what it returns. Screens draw the same texts at the same
// places frame after frame: the last layouts are kept, so such a frame splits, measures and
// allocates nothing again.
struct Placed {
  std::string text;
  float x, y;
};
struct Layout {
  // What the layout depends on: the text, where and how wide, and the font it is measured in.
  std::string text, align;
  float x = 0, y = 0, width = 0, spacing = 0;
  pf::FontPtr font;
  bool wrapped = true;  // or clipped
  // What it gives.
  std::vector<Placed> drawn;
  int result = 0;
  std::string shown;
  unsigned long used = 0;
};

constexpr size_t kLayoutsKept = 48;

std::vector<Layout>& layouts() {
  static std::vector<Layout> kept;
  return kept;
}

unsigned long& layoutClock() {
  static unsigned long clock = 0;
  return clock;
}

Layout* keptLayout(bool wrapped, const std::string& text, float x, float y, float width, const std::string& align,
                   float spacing, const pf::FontPtr& font) {
  for (Layout& l : layouts()) {
    if (l.wrapped == wrapped && l.x == x && l.y == y && l.width == width && l.spacing == spacing &&
        l.font == font && l.align == align && l.text == text) {
      l.used = ++layoutClock();
      return &l;
    }
  }
  return nullptr;
}

// A slot for a new layout: a free one, or the one least lately used.
Layout& newLayout() {
  std::vector<Layout>& all = layouts();
  if (all.size() < kLayoutsKept) return all.emplace_back();
  return *std::min_element(all.begin(), all.end(), [](const Layout& a, const Layout& b) { return a.used < b.used; });
}

void drawJustified(std::vector<Placed>& out, const std::string& line, float x, float y, float width) {
  const auto words = splitString(line, " ", "", "");
  std::string joined;
  for (const auto& w : words) joined += w;
  const float gap = words.size() > 1 ? (width - pf::textWidth(joined)) / static_cast<float>(words.size() - 1) : 8.0f;
  std::string before;
  for (size_t k = 0; k < words.size(); ++k) {
    out.push_back({words[k], x + static_cast<float>(k) * gap + pf::textWidth(before), y});
    before += words[k];
  }
}

int layOutWrapped(std::vector<Placed>& out, const std::string& text, float x, float y, float width,
                  const std::string& align, float spacing) {
  const auto words = splitString(text + " ", " ", "", "");
  const Align mode = alignFromName(align);
  const float lineHeight = pf::textHeight("A") + spacing;
  int lineCount = 0;

  const auto drawLine = [&](const std::string& raw, bool last) {
    const std::string line = pf::trimText(raw);
    const float ly = y + lineHeight * static_cast<float>(lineCount++);
    switch (mode) {
      case Align::Right:
        out.push_back({line, x + width - pf::textWidth(line), ly});
        break;
      case Align::Center:
        out.push_back({line, (x + width / 2) - halfWidth(pf::textWidth(line)), ly});
        break;
      case Align::Justify:
        // A paragraph's last line stays ragged.
        if (last)
          out.push_back({line, x, ly});
        else
          drawJustified(out, line, x, ly, width);
        break;
      case Align::Left:
        out.push_back({line, x, ly});
        break;
    }
  };

  std::string line;
  // Set when the line holds a word too wide for any line: nothing joins it.
  bool full = false;
  for (size_t k = 0; k < words.size();) {
    const std::string& word = words[k];
    if (!full && pf::textWidth(line + " " + word) <= width) {
      line = line.empty() ? word : line + " " + word;
      ++k;
    } else if (!full && line.empty()) {
      line = word;
      full = true;
      ++k;
    } else {
      drawLine(line, false);
      line.clear();
      full = false;
    }
  }
  drawLine(line, true);
  return static_cast<int>(lineHeight * static_cast<float>(lineCount));
}

std::string clipped(const std::string& text, float width) {
  for (size_t i = 0; i < text.size(); i += pf::utf8CharLength(text, i)) {
    std::string shown("..");
    shown.append(text, i, std::string::npos);
    if (pf::textWidth(shown) <= width) return shown;
  }
  return "";
}

}  // namespace

void setTextDrawObserver(std::function<void(const std::string&, float, float)> o) { observer() = std::move(o); }

std::string drawClippedText(const std::string& text, float x, float y, float width) {
  const pf::FontPtr font = pf::getImageFont();
  const Layout* l = keptLayout(false, text, 0, 0, width, "", 0, font);
  if (!l) {
    Layout& fresh = newLayout();
    fresh = Layout{};
    fresh.wrapped = false;
    fresh.text = text, fresh.width = width, fresh.font = font;
    fresh.shown = clipped(text, width);
    fresh.used = ++layoutClock();
    l = &fresh;
  }
  emit(l->shown, x, y);
  return l->shown;
}

int drawWrappedText(const std::string& text, float x, float y, float width, const std::string& align,
                    float /*unused*/, const pf::FontPtr& font, float spacing) {
  if (font) pf::setImageFont(font);
  const pf::FontPtr measured = pf::getImageFont();
  const Layout* l = keptLayout(true, text, x, y, width, align, spacing, measured);
  if (!l) {
    Layout& fresh = newLayout();
    fresh = Layout{};
    fresh.text = text, fresh.align = align, fresh.font = measured;
    fresh.x = x, fresh.y = y, fresh.width = width, fresh.spacing = spacing;
    fresh.result = layOutWrapped(fresh.drawn, text, x, y, width, align, spacing);
    fresh.used = ++layoutClock();
    l = &fresh;
  }
  for (const Placed& p : l->drawn) emit(p.text, p.x, p.y);
  return l->result;
}

void drawOutlinedText(const std::string& text, float x, float y, const TRGBPtr& outline,
                      const TRGBPtr& colour, const std::string& align) {
  float start = x;
  if (namedAs(align, "RIGHT"))
    start = x - pf::textWidth(text);
  else if (namedAs(align, "CENTER"))
    start = x - halfWidth(pf::textWidth(text));
  if (outline)
    pf::setColor(outline->r, outline->g, outline->b);
  else
    pf::setColor(0, 0, 0);
  emit(text, start - 1, y - 1);
  emit(text, start + 1, y - 1);
  emit(text, start - 1, y + 1);
  emit(text, start + 1, y + 1);
  if (colour)
    pf::setColor(colour->r, colour->g, colour->b);
  else
    pf::setColor(255, 255, 255);
  emit(text, start, y);
}
