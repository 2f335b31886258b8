/*
 * Draws text clipped, wrapped or outlined, passing each piece through one helper that draws it and
 * then tells the observer, if one is set. Wrapping collects words until the next one no longer
 * fits, draws that line in the chosen alignment and finally returns the height used. Positions
 * depend on measured widths, so the image font must be in force before a call; only the wrapped
 * text can set its own.
 */
#include "datafile/TextDraw.h"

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

// Half a width the way the layout rounds it: whole pixels, truncated.
float halfWidth(float width) { return static_cast<float>(static_cast<int>(width) / 2); }

void drawJustified(const std::string& line, float x, float y, float width) {
  const auto words = splitString(line, " ", "", "");
  std::string joined;
  for (const auto& w : words) joined += w;
  // The words are measured without blanks and the rest is shared out: width 200 with four words
  // totalling 140 leaves gaps of 60 / 3 = 20.
  const float gap = words.size() > 1 ? (width - pf::textWidth(joined)) / static_cast<float>(words.size() - 1) : 8.0f;
  std::string before;
  for (size_t k = 0; k < words.size(); ++k) {
    emit(words[k], x + static_cast<float>(k) * gap + pf::textWidth(before), y);
    before += words[k];
  }
}

}  // namespace

void setTextDrawObserver(std::function<void(const std::string&, float, float)> o) { observer() = std::move(o); }

std::string drawClippedText(const std::string& text, float x, float y, float width) {
  // Characters are dropped from the front until the rest fits, so the end of the text stays
  // visible. The dots are there from the first try, even when nothing is dropped. Stepping by
  // character length never cuts a UTF-8 sequence.
  for (size_t i = 0; i < text.size(); i += pf::utf8CharLength(text, i)) {
    std::string shown("..");
    shown.append(text, i, std::string::npos);
    if (pf::textWidth(shown) <= width) {
      emit(shown, x, y);
      return shown;
    }
  }
  emit("", x, y);
  return "";
}

int drawWrappedText(const std::string& text, float x, float y, float width, const std::string& align,
                    float /*unused*/, const pf::FontPtr& font, float spacing) {
  const auto words = splitString(text + " ", " ", "", "");
  const Align mode = alignFromName(align);
  // Must come before the line height is measured; a null font keeps the one in force.
  if (font) pf::setImageFont(font);
  const float lineHeight = pf::textHeight("A") + spacing;
  int lineCount = 0;

  const auto drawLine = [&](const std::string& raw, bool last) {
    const std::string line = pf::trimText(raw);
    const float ly = y + lineHeight * static_cast<float>(lineCount++);
    switch (mode) {
      case Align::Right:
        emit(line, x + width - pf::textWidth(line), ly);
        break;
      case Align::Center:
        emit(line, (x + width / 2) - halfWidth(pf::textWidth(line)), ly);
        break;
      case Align::Justify:
        // A paragraph's last line stays ragged.
        if (last)
          emit(line, x, ly);
        else
          drawJustified(line, x, ly, width);
        break;
      case Align::Left:
        emit(line, x, ly);
        break;
    }
  };

  std::string line;
  // Set when the line holds a word too wide for any line: nothing joins it.
  bool full = false;
  for (size_t k = 0; k < words.size();) {
    const std::string& word = words[k];
    // The blank is measured even on an empty line, so a first word that fits only without it takes
    // the branch below and stands alone.
    if (!full && pf::textWidth(line + " " + word) <= width) {
      line = line.empty() ? word : line + " " + word;
      ++k;
    } else if (!full && line.empty()) {
      line = word;
      full = true;
      ++k;
    } else {
      // The index stays put, so the same word is tried again on the emptied line, which always
      // accepts it.
      drawLine(line, false);
      line.clear();
      full = false;
    }
  }
  // Runs even without words, so the result covers at least one line.
  drawLine(line, true);
  return static_cast<int>(lineHeight * static_cast<float>(lineCount));
}

void drawOutlinedText(const std::string& text, float x, float y, const TRGBPtr& outline,
                      const TRGBPtr& colour, const std::string& align) {
  const std::string mode = pf::upperCase(align);
  // The given x is the left edge, the right edge or the centre, depending on the alignment.
  float start = x;
  if (mode == "RIGHT")
    start = x - pf::textWidth(text);
  else if (mode == "CENTER")
    start = x - halfWidth(pf::textWidth(text));
  if (outline)
    pf::setColor(outline->r, outline->g, outline->b);
  else
    pf::setColor(0, 0, 0);
  // Four copies shifted one pixel diagonally form the outline; the text goes over them last, and
  // the observer hears all five.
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
