#pragma once
#include "screens/TQuestContinue.h"

// The resume-or-new dialog of a free-play mode: the campaign's dialog with its own screen
// description. Nothing in the game opens it.
class TFreePlayContinue : public TQuestContinue {
 public:
  void setup() override;
  // Draws the screen behind and leaves the drawing state as that screen left it.
  void _drawBack() override;
};
