#pragma once
#include <string>

#include "frame/TEkran.h"
#include "platform/Font.h"

// The one-line text entry over another screen: a title, the text typed with a blinking block
// cursor, "ok" while the text is not empty and an optional "cancel". Returns the text, or "//"
// after a cancel.
class TEnterText : public TEkran {
 public:
  // The greatest number of characters (code points) of a text.
  static constexpr int kMaxLength = 15;

  std::string entry;
  // Clock time (ms) of the next cursor blink.
  int time = 0;
  // 1 while the cursor is shown (the field the game calls "switch").
  int switch_ = 0;
  pf::FontPtr font;

  void setup() override;
  void draw() override;
  void update() override;

  virtual void _drawBack();
  virtual void _drawEntry();
  virtual void _updateEntry();
  virtual int prepare(TEkran* screen, const std::string& title, const std::string& initial, int hideCancel);
  virtual std::string mainloop(TEkran* screen, const std::string& title, const std::string& initial,
                               int hideCancel);
  virtual void _controlGUI();
  virtual void _controlKeyboard();
  virtual void goOk();
  virtual void goCancel();
};

// Whether a typed character may join a text: printable characters only, and none of the ones
// that would break the data files the text is saved in ({ } = " ,).
bool acceptedEntryChar(int code);
