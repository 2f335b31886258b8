#pragma once
#include <memory>
#include <string>

#include "frame/TEkran.h"
#include "gui/TGui.h"
#include "platform/Font.h"

// The modal pop-up: a text with "yes" and, for questions, "no", over another screen. It answers in
// the frame of the input, without a fade, and runs only the frame clock and the mouse meanwhile.
class TPopUp : public TEkran {
 public:
  std::shared_ptr<TGui> gui;
  // The screen drawn behind; the base's fields of the same names stay empty.
  TEkran* ekran = nullptr;
  std::string txt;
  pf::FontPtr _font;

  void setup() override;
  void draw() override;
  void update() override;

  // Sizes the window and places the buttons for the text's height.
  virtual void oblicz();
  virtual int prepare(const std::string& text, TEkran* screen, int withNo);
  // 1 for "yes" or Enter, 0 for "no" or Escape.
  virtual int mainLoop(const std::string& text, TEkran* screen, int withNo);
};

// The one pop-up, created at start-up.

// The question over `screen`: 1 for yes, 0 for no.
int askYesNo(const std::string& text, TEkran* screen);
// The message over `screen` with only the yes button: 1 closed with yes or Enter, 0 with Escape.
int showMessage(const std::string& text, TEkran* screen);
