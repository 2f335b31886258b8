#pragma once
#include <memory>
#include <string>

#include "gui/GuiEntries.h"
#include "gui/TGuiObject.h"
#include "platform/Font.h"

class TGui;

// Text alignments (`_align`).
enum TextAlign : int { ALIGN_RIGHT = 0, ALIGN_LEFT = 1, ALIGN_CENTER = 2, ALIGN_JUSTIFY = 3 };

// A block of text word-wrapped in the rectangle's width, aligned, with an optional shadow one
// pixel down and right. After each drawing the rectangle's height is the drawn height.
class TText : public TGuiObject {
 public:
  TText() { _class = GUI_TEXT; }

  int _align = ALIGN_LEFT;
  std::string _txt;
  float _adh = 0;
  float _adW = 0;
  pf::FontPtr _font;
  int _shadow = 0;
  TRGBPtr shRGB;

  // An unknown name leaves the alignment as it is.
  virtual void setAlign(const std::string& name);
  // The height the text takes when drawn now (nothing visible is drawn).
  virtual int countH();
  virtual void updateMe();
  // The TEXT declaration.
  static std::shared_ptr<TText> createFromList(const std::string& name, const TEntryList& pairs, TGui* gui);
  // Line n of the text file of a reference "[file|n]"; the file is relative to `baseDir`.
  static std::string odczytajTekst(const std::string& reference, const std::string& baseDir = "");

  void updateClass(int ox, int oy) override;
  void draw(float ox, float oy) override;

  std::string alignName() const;
};
using TTextPtr = std::shared_ptr<TText>;

TTextPtr createText(const std::string& id, const std::string& text, int x, int y, int width, const pf::FontPtr& font,
                    const std::string& align, int visible, int active);
