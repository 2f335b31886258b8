#pragma once
#include <vector>

#include "game/TCaption.h"
#include "platform/Gfx.h"

// The score of a pair: a plus sign, the digits of the value and a label picture, rising slowly
// while it fades.
class TTextCaption : public TCaption {
 public:
  int time = 0;
  int w = 0, h = 0;
  int v = 0;
  int imageNumber = 0;
  std::vector<pf::ImagePtr> valueList;

  void draw() override;
  // Loads the digits, the plus sign and the labels.
  static void setup();
  // Lays the caption out from its value and keeps it between x 50 and 950.
  virtual void countValue();
};
