#pragma once
// Input in the frames in which a screen goes away, and a check that none of it is left for the
// screen it returns to: that screen may go on with the very frame that opened this one.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "frame/TMouse.h"
#include "frame/globals.h"
#include "platform/Headless.h"
#include "platform/Input.h"
#include "support/InputScript.h"

// A key that no screen reads.
constexpr int kLeftoverKey = 'Y';

// From frame `first` on, a click where the mouse is, the key and a typed letter in every frame
// for which closing() holds: the last frames of the screen always bring some.
inline void inputWhileClosing(InputScript& script, int first, std::function<bool()> closing) {
  script.everyFrame(first, [closing] {
    if (closing()) {
      pf::headless::click(pf::mouseX(), pf::mouseY());
      pf::headless::keyPress(kLeftoverKey);
      pf::headless::typeText("y");
    }
    return true;
  });
}

// Nothing is left: no click in the platform or in the mouse object, no key hit, no letter.
inline void expectNoInputLeft(const std::string& screen) {
  if (mouse) {
    EXPECT_EQ(mouse->leftPressed, 0) << screen;
  }
  EXPECT_EQ(pf::mouseHit(pf::MOUSE_LEFT), 0) << screen;
  EXPECT_EQ(pf::keyHit(kLeftoverKey), 0) << screen;
  EXPECT_EQ(pf::getChar(), 0) << screen;
}
