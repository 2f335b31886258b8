#pragma once
#include <string>

#include "gui/TGuiObject.h"

// A widget that reports the identifier of one of its options instead of its own: the widget set
// takes the chosen option as clicked and the pointed one as hovered.
class TGuiSelector : public TGuiObject {
 public:
  std::string _clickedOp;
  std::string _overOp;

  virtual void _clean() {}
};
