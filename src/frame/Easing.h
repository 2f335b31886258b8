#pragma once

// Moves v toward its target by speed x frame factor and stops exactly on the target, so the
// screens' equality exit tests always come true.
inline void easeToward(float& v, float target, float speed, float factor) {
  if (v < target) {
    v += speed * factor;
    if (v > target) v = target;
  }
  if (v > target) {
    v -= speed * factor;
    if (v < target) v = target;
  }
}
