/*
 * Draws texts and pictures and tells an optional observer about each one. The centred and shadowed
 * forms go through drawScreenText, so a shadowed text is reported twice, shadow first. The report
 * reads colour and alpha back from the drawing state, so callers set them before drawing.
 */
#include "screens/ScreenDrawing.h"

#include "datafile/Messages.h"

namespace {

std::function<void(const DrawnItem&)>& observer() {
  // Allocated once and not deleted, so it stays valid for drawing during static destruction.
  static auto* o = new std::function<void(const DrawnItem&)>();
  return *o;
}

void report(const std::string& text, const pf::ImagePtr& image, float x, float y) {
  if (!observer()) return;
  DrawnItem item;
  item.text = text;
  item.image = image;
  if (!image) item.font = pf::getImageFont();
  item.x = x;
  item.y = y;
  pf::getColor(item.r, item.g, item.b);
  item.alpha = pf::getAlpha();
  observer()(item);
}

}  // namespace

void setScreenDrawObserver(std::function<void(const DrawnItem&)> o) { observer() = std::move(o); }

int halfTextWidth(const std::string& text) { return static_cast<int>(pf::textWidth(text)) / 2; }

void drawScreenText(const std::string& text, float x, float y) {
  pf::drawText(text, x, y);
  report(text, nullptr, x, y);
}

void drawCentredText(const std::string& text, float x, float y) {
  // A text 101 pixels wide has a half of 50 and starts at x - 50.
  drawScreenText(text, x - static_cast<float>(halfTextWidth(text)), y);
}

void drawShadowedText(const std::string& text, float x, float y, float shadowAlpha, int r, int g, int b,
                      float alpha) {
  // The shadow goes first so that the text covers it; the text's colour and alpha stay set
  // afterwards.
  pf::setColor(0, 0, 0);
  pf::setAlpha(shadowAlpha);
  drawScreenText(text, x + 1, y + 1);
  pf::setColor(r, g, b);
  pf::setAlpha(alpha);
  drawScreenText(text, x, y);
}

void drawScreenImage(const pf::ImagePtr& image, float x, float y) {
  // A missing picture is neither drawn nor reported.
  if (!image) return;
  pf::drawImage(image, x, y);
  report("", image, x, y);
}

pf::FontPtr loadScreenFont(const std::string& path, int size) {
  pf::FontPtr font = pf::loadImageFont(path, size, pf::FONT_SMOOTH);
  if (!font) showError("Cannot load the font " + path);
  return font;
}
