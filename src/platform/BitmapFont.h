#pragma once
// Bitmap fonts in the BMFont binary format ("BMF", version 3) with their page images.
#include <memory>
#include <string>

namespace pf {

class BitmapFont {
 public:
  // nullptr when the file or a page image cannot be read.
  static std::shared_ptr<BitmapFont> load(const std::string& folder, const std::string& file);
  virtual ~BitmapFont() = default;

  // 0 centred on x, 1 right edge at x, 2 left edge at x.
  int align = 2;
  virtual float textWidth(const std::string& text) const = 0;
  virtual float lineHeight() const = 0;
  // With the current colour, alpha and scale; y is the top of the line.
  virtual void draw(const std::string& text, float x, float y) const = 0;
};
using BitmapFontPtr = std::shared_ptr<BitmapFont>;

}  // namespace pf
