#pragma once
#include <string>

#include "frame/TEkran.h"

// The resume-or-new dialog over the main menu: "resume", "new" and "exit" buttons; it closes in
// the frame of the click or of Escape, without a fade. The menu behind stands still while its
// particles go on moving.
class TQuestContinue : public TEkran {
 public:
  void setup() override;
  void draw() override;
  void update() override;

  virtual void _drawBack();
  virtual int prepare(TEkran* screen);
  // "RESUME", "NEW", or the empty string for "exit" and Escape.
  virtual std::string mainLoop(TEkran* screen);
  virtual void _controlGUI();
  virtual void _controlKEYBOARD();
  virtual void goExit();
  virtual void goResume();
  virtual void goStartNew();
};
