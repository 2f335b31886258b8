#pragma once
// A scripted penalty taker for the penalty-kick screen. It presses while the swinging arrow is
// about to point at the left half of the goal, holds for power, and lets go when the keeper
// stands at the left post with enough power on the ball: whichever way the keeper then goes, it
// has left the left side before the ball gets there. Its input goes straight to the headless
// backend, so call step() from inside a frame (an InputScript call), once per frame while the
// kick is up.
#include <cmath>

#include "frame/TDeltaTime.h"
#include "game/TPenaltyKick.h"
#include "platform/Gfx.h"
#include "platform/Headless.h"

class PenaltyTaker {
 public:
  // The arrow's angle (degrees right of straight up) for the left half of the goal, and how far
  // the frozen arrow may miss it: at this power the ball is inside the left post and clear of the
  // keeper over about nine degrees.
  static constexpr float kAim = -13.5f;
  static constexpr float kAimTolerance = 2.5f;
  // Least power at the release, so the keeper has not come back when the ball arrives.
  static constexpr float kLeastPower = 0.5f;
  // How far from its leftmost place the keeper may be at the release.
  static constexpr float kKeeperSlack = 5;
  // The left end of the band the keeper moves in; its centre stays half its width inside.
  static constexpr float kKeeperLeft = 419;

  explicit PenaltyTaker(TPenaltyKick& kick) : kick_(kick) {}

  void step() {
    if (kick_.state == "WAIT" && !pressed_ && kick_.alpha == 1) {
      // The press is seen as a click first and as a held button one frame later, when the arrow
      // freezes: it swings two more steps before it stops.
      const float dir = kick_.dk > kick_.k ? 1.0f : -1.0f;
      const float frozen = kick_.k + dir * 2 * kick_.kSpeed * frameDelta;
      if (std::fabs(frozen - kAim) <= kAimTolerance && std::fabs(frozen) < std::fabs(kick_.dk)) {
        pf::headless::mouseButtonEvent(1, true);
        pressed_ = true;
      }
    } else if (kick_.state == "POWER" && pressed_ && !released_) {
      const float leftmost = kKeeperLeft + static_cast<float>(pf::imageWidth(kick_.paletka) / 2);
      if (kick_.moc >= kLeastPower && kick_.px <= leftmost + kKeeperSlack) {
        aim = kick_.k;
        pf::headless::mouseButtonEvent(1, false);
        released_ = true;
      }
    }
  }

  // The angle the arrow froze at, once the ball is kicked.
  float aim = 0;

 private:
  TPenaltyKick& kick_;
  bool pressed_ = false;
  bool released_ = false;
};
