#include "game/TEmitter.h"

#include "game/Particles.h"
#include "platform/Clock.h"

void TEmitter::update() {
  const int now = pf::millisecs();
  if (pf::clockDiff(now, startTime) < 0) return;
  if (pf::clockDiff(now, waitTime) > 0) {
    waitTime = pf::clockAdd(now, inter);
    generate();
  }
  if (pf::clockDiff(now, endTime) > 0) destroy();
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
