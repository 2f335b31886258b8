#pragma once
#include <string>

#include "frame/TEkran.h"
#include "platform/Gfx.h"

// The lost-level panel over the card game: play the level again or go to the main menu. It is
// set up the first time it opens.
class TLoseScreen : public TEkran {
 public:
  pf::ImagePtr img;
  int toExit = 0;

  void setup() override;
  void draw() override;
  void update() override;

  virtual void _drawBack();
  virtual void _updateBack();
  virtual int prepare();
  // "RESTART" or "MAIN-MENU".
  virtual std::string mainLoop();
  virtual void goMAIN_MENU();
  virtual void goRESTART();
};
