/*
 * Makes particles on a timer: between its start and end each update generates a batch once
 * waitTime has passed, then the emitter leaves its list.
 */
#include "game/TEmitter.h"

#include "game/Particles.h"
#include "platform/Clock.h"

void TEmitter::update() {
  const int now = pf::millisecs();
  if (now < startTime) return;
  if (now > waitTime) {
    // Counted from now, so a late frame gives one batch and not several.
    waitTime = now + inter;
    generate();
  }
  if (now > endTime) destroy();
}

void TEmitter::generate() {
  switch (typ) {
    case 1:
      createColorSparkle(x, y);
      createColorSparkle(x, y);
      break;
    case 2:
      createFlashParticle(x, y);
      break;
    case 3:
      createGreenSparkle(x, y);
      break;
    default:
      break;
  }
}

void TEmitter::destroy() {
  if (auto holder = lista.lock()) holder->remove(this);
}
