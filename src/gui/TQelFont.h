#pragma once
#include <memory>
#include <string>
#include <vector>

#include "frame/TObject.h"
#include "gui/GuiEntries.h"
#include "platform/Font.h"

class TGui;

// A named image font declared by a screen description.
class TQelFont : public TObject {
 public:
  pf::FontPtr _font;
  std::string _id;

  // The FONT declaration: joins the widget set's fonts, or globalFonts() without a set.
  static std::shared_ptr<TQelFont> createFromList(const std::string& name, const TEntryList& pairs, TGui* gui);
  // The first font of that one list whose name matches without regard to case; nullptr if none.
  static std::shared_ptr<TQelFont> getByID(const std::string& name, TGui* gui);
};
using TQelFontPtr = std::shared_ptr<TQelFont>;

// Fonts declared outside any widget set (none in this game). Never destroyed.
std::vector<TQelFontPtr>& globalFonts();

// The image font of a FONT value: the declared font, or after an error nullptr, which draws in
// the drawing layer's default font.
pf::FontPtr lookupGuiFont(const std::string& name, TGui* gui);
