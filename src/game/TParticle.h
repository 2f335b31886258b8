#pragma once
#include <memory>

#include "frame/TObject.h"
#include "game/TSafeList.h"
#include "gui/TRGB.h"

class TParticle;
using TParticlePtr = std::shared_ptr<TParticle>;
using TParticleList = TSafeList<TParticle>;
using TParticleListPtr = std::shared_ptr<TParticleList>;

// A sprite that travels once along a quadratic Bezier path while its alpha and scale move from
// their start to their end values over its life, on the millisecond clock; then it removes itself.
class TParticle : public TObject {
 public:
  float startA = 1, startS = 1, startR = 0;
  float a = 1, da = 0;
  float s = 1, ds = 1;
  float r = 0, dr = 0;
  int n = 0;
  TRGB rgb;
  float x = 0, y = 0;
  int blend = 4;
  int startTime = 0;
  int bornTime = 0;
  int lifeTime = 1;
  float lifePer = 0;
  int giveBonusC = 0;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  float per = 0;
  float mx = 0, my = 0;
  std::weak_ptr<TParticleList> list;

  virtual void _updateTime();
  virtual void _updateAlpha();
  virtual void _updateScale();
  virtual void _updatePosition();
  virtual void _updateMove();
  virtual void update();
  virtual void draw();
  virtual void destroy();
  // Loads the particle images named by "data/particles.dat".
  static void setup();

 private:
  bool _born = false;
};
