#pragma once
#include <memory>
#include <string>

#include "gui/GuiEntries.h"
#include "gui/TGuiObject.h"
#include "platform/Font.h"

class TGui;

// A one-line input field fed from the typed-character queue: Backspace deletes, Enter clicks it,
// a text wider than the field is shown shortened from the left behind "..", a caret blinks.
class TTextEntry : public TGuiObject {
 public:
  TTextEntry() { _class = GUI_TEXT_ENTRY; }

  std::string _txt;
  pf::FontPtr _font;
  int _maxZnakow = 10;
  float _curWidth = 0, _curHeight = 0;
  int _czas = 0;
  int _trigger = 0;
  int _interwal = 300;

  virtual void setInterwal(int ms);
  virtual std::string getTxt();
  virtual void setTxt(const std::string& text);
  // The TEXTENTRY declaration: its VISIBLE sets the active flag and its ACTIVE the visible flag.
  static std::shared_ptr<TTextEntry> createFromList(const std::string& name, const TEntryList& pairs, TGui* gui);

  void updateClass(int ox, int oy) override;
  virtual void updateMe(int ox, int oy);
  void draw(float ox, float oy) override;
};
using TTextEntryPtr = std::shared_ptr<TTextEntry>;

TTextEntryPtr createTextEntry(const std::string& id, const pf::FontPtr& font, int x, int y, int width, int maxChars,
                              const TRGBPtr& colour, int active, int visible);
