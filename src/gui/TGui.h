#pragma once
// Placeholder until the widget set is built: screens hold one and draw/update it.
#include "frame/TObject.h"

class TGui : public TObject {
 public:
  virtual void draw() {}
  virtual void update() {}
  // Gives every widget the screen's alpha as its alpha and target.
  void setWidgetsAlpha(float) {}
};
