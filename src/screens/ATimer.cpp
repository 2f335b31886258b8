#include "screens/ATimer.h"

#include "platform/Clock.h"

ATimer::ATimer() { reset(); }

void ATimer::reset() {
  time = pf::millisecs();
  _ticks = 0;
}

int ATimer::ticks() {
  _ticks = pf::clockDiff(pf::millisecs(), time);
  return _ticks;
}
