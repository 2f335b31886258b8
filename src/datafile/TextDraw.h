#pragma once
// Clipped, word-wrapped and outlined text in the current image font.
#include <functional>
#include <string>

#include "gui/TRGB.h"
#include "platform/Font.h"

extern pf::FontPtr currentFont;
void setCurrentFont(const pf::FontPtr& font);

// Draws ".." and the longest end of the text that fits the width at (x, y) and returns it; the
// empty text when not even ".." and the last character fit.
std::string drawClippedText(const std::string& text, float x, float y, float width);
// Draws the text word-wrapped into the width, aligned "LEFT", "RIGHT", "CENTER" or "JUSTIFY", and
// returns the height used: the line height (height of "A" plus spacing) times the lines drawn. A
// word wider than the width gets a line of its own. `unused` is accepted and ignored. A font given
// becomes the current image font.
int drawWrappedText(const std::string& text, float x, float y, float width, const std::string& align,
                    float unused, const pf::FontPtr& font, float spacing);
// The text with a one-pixel outline: four diagonal copies in the outline colour (black when
// none), then the text in its colour (white when none); "RIGHT" and "CENTER" place it by x.
void drawOutlinedText(const std::string& text, float x, float y, const TRGBPtr& outline,
                      const TRGBPtr& colour, const std::string& align);

// Receives every text these helpers draw with its position (tests); nullptr removes it.
void setTextDrawObserver(std::function<void(const std::string& text, float x, float y)> observer);
