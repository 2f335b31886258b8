#include "game/TParticle.h"

#include <algorithm>
#include <string>

#include "datafile/TDaxFile.h"
#include "game/Bezier.h"
#include "game/EffectHooks.h"
#include "game/Particles.h"
#include "platform/Clock.h"
#include "platform/Gfx.h"
#include "platform/Shell.h"
#include "platform/Trace.h"

void TParticle::_updateTime() {
  const int now = pf::millisecs();
  if (pf::clockDiff(now, startTime) < 0) {
    lifePer = 0;
    return;
  }
  if (!_born) {
    _born = true;
    bornTime = now;
  }
  const int age = pf::clockDiff(now, bornTime);
  lifePer = lifeTime > 0 ? std::min(1.0f, static_cast<float>(age) / static_cast<float>(lifeTime)) : 1.0f;
  if (age > lifeTime) destroy();
}

void TParticle::_updateAlpha() { a = startA + (da - startA) * lifePer; }

void TParticle::_updateScale() { s = startS + (ds - startS) * lifePer; }

// Not part of update: a particle keeps its start rotation for its whole life.
void TParticle::_updatePosition() { r = startR + (dr - startR) * lifePer; }

void TParticle::_updateMove() {
  per = lifePer;
  x = bezierPoint(x1, mx, x2, per);
  y = bezierPoint(y1, my, y2, per);
}

void TParticle::update() {
  _updateTime();
  _updateAlpha();
  _updateScale();
  _updateMove();
}

void TParticle::draw() {
  if (pf::clockDiff(pf::millisecs(), startTime) < 0) return;
  pf::setBlend(blend);
  pf::setRotation(r);
  pf::setColor(rgb.r, rgb.g, rgb.b);
  pf::setAlpha(a);
  pf::setScale(s, s);
  if (n >= 0 && n < static_cast<int>(particleImages.size())) pf::drawImage(particleImages[n], x, y, 0);
  if (x == 0 && y == 0) {
    pf::trace("PARTICLE AT 0,0: " + std::to_string(x1) + ", " + std::to_string(y1) + " -> " + std::to_string(x2) +
              ", " + std::to_string(y2) + " per " + std::to_string(per));
  }
}

void TParticle::destroy() {
  auto holder = list.lock();
  // Only the removal credits the power-up, so it is paid once, and never after the list was
  // emptied for a new level.
  if (!holder || !holder->remove(this)) return;
  if (giveBonusC >= 1 && giveBonusC <= 4 && effectHooks.givePowerUp) effectHooks.givePowerUp(giveBonusC);
}

void TParticle::setup() {
  auto file = loadDaxFile("data/particles.dat");
  const int last = static_cast<int>(file->getFloat("particles::i", 0, 0));
  particleImages.assign(static_cast<size_t>(std::max(0, last + 1)), nullptr);
  for (int i = 0; i <= last; ++i) {
    const std::string path = file->getString("particles::p" + std::to_string(i), 0);
    auto image = pf::loadImage(path, pf::IMG_FILTERED | pf::IMG_MIPMAPPED);
    if (image) {
      pf::midHandle(image);
    } else {
      pf::messageBox("NO PARTICLE IMG: " + path);
    }
    // A failed image keeps its empty slot, so the numbers in n still match the entries of the data
    // file.
    particleImages[static_cast<size_t>(i)] = image;
  }
}
