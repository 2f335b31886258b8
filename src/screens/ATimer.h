#pragma once
#include "frame/TObject.h"

// A millisecond stopwatch on the platform clock.
class ATimer : public TObject {
 public:
  ATimer();

  int time = 0;
  int _ticks = 0;

  void reset();
  // Milliseconds since the last reset.
  int ticks();
};
