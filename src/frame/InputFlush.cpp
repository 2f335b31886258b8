#include "frame/InputFlush.h"

#include "frame/TMouse.h"
#include "frame/globals.h"
#include "platform/Input.h"

void flushInput() {
  pf::flushKeys();
  // The mouse object keeps this frame's clicks as well as the platform's.
  if (mouse) {
    mouse->clear();
  } else {
    pf::flushMouse();
  }
}
