#pragma once
// Image fonts rendered from TrueType with FreeType at a pixel size.
#include <memory>
#include <string>

namespace pf {

enum FontStyle : int { FONT_BOLD = 1, FONT_ITALIC = 2, FONT_SMOOTH = 4 };

class ImageFont;
using FontPtr = std::shared_ptr<ImageFont>;

// nullptr when the file cannot be read.
FontPtr loadImageFont(const std::string& path, int size, int style = FONT_SMOOTH);
// The current image font; none selects the default font ("gfx/fonts/default.ttf" at 16, or a
// built-in fallback when that is missing).
void setImageFont(const FontPtr& font);
FontPtr getImageFont();
int fontSize(const FontPtr& font);

// Measured unscaled in the current font. The height is the font's line height, for any text.
float textWidth(const std::string& text);
float textHeight(const std::string& text);
// Top-left at (x, y), scaled by the current scale, tinted and faded; control characters draw
// nothing.
void drawText(const std::string& text, float x, float y);

}  // namespace pf
