#pragma once
// Text and pictures of the tables and campaign result screens, drawn in the current drawing
// state. Everything goes through these calls, so a test can watch what a screen draws and where.
#include <functional>
#include <string>

#include "platform/Font.h"
#include "platform/Gfx.h"

// One text or picture as it was drawn: its position, colour and alpha, and the font or image.
struct DrawnItem {
  std::string text;     // empty for a picture
  pf::ImagePtr image;   // none for a text
  pf::FontPtr font;
  float x = 0, y = 0;
  int r = 0, g = 0, b = 0;
  float alpha = 1;
};
// Receives every item drawn through the calls below; nullptr removes it.
void setScreenDrawObserver(std::function<void(const DrawnItem&)> observer);

// Top-left at (x, y) in the current image font.
void drawScreenText(const std::string& text, float x, float y);
// Centred on x: drawn from x - w / 2, the half truncated to whole pixels.
void drawCentredText(const std::string& text, float x, float y);
// The text with its shadow: first in black at (+1, +1) with the shadow's alpha, then in the
// colour and alpha given.
void drawShadowedText(const std::string& text, float x, float y, float shadowAlpha, int r, int g, int b,
                      float alpha);
// The picture placed by its handle.
void drawScreenImage(const pf::ImagePtr& image, float x, float y);
// Half a text's width in the current font, truncated to whole pixels.
int halfTextWidth(const std::string& text);
// An image font from TrueType, smoothed; a message box names the file when it cannot be read.
pf::FontPtr loadScreenFont(const std::string& path, int size);
