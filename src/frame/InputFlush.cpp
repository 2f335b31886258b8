#include "frame/InputFlush.h"

#include "frame/TMouse.h"
#include "frame/globals.h"
#include "platform/Input.h"

void flushInput() {
  pf::flushKeys();
  flushMouseInput();
}

void flushMouseInput() {
  if (mouse) {
    mouse->clear();
  } else {
    pf::flushMouse();
  }
}
