#include "game/Particles.h"

#include <cmath>
#include <numbers>

#include "frame/globals.h"
#include "platform/Clock.h"

std::vector<pf::ImagePtr>& particleImages = keptForever<std::vector<pf::ImagePtr>>();
TParticleListPtr& particlesList = keptForever<TParticleListPtr>();
TObjectListPtr& emittersList = keptForever<TObjectListPtr>();

namespace {

constexpr int kAlpha = 3;
constexpr int kLight = 4;

TRGB rgbOf(int r, int g, int b) {
  TRGB c;
  c.r = r;
  c.g = g;
  c.b = b;
  return c;
}

const TRGB kWhite = rgbOf(255, 255, 255);

// A particle that stays where it is born.
TParticlePtr createStill(int n, float x, float y, const TRGB& rgb, float startS, float ds, float dr, int blend,
                         int delay, int life) {
  // Start, end and middle point are all the same, so there is no way to travel; only the scale and
  // rotation arguments are left to vary.
  return createParticle(n, x, y, x, y, x, y, rgb, 1, 0, startS, ds, 0, dr, blend, delay, life);
}

// A short hop to a random nearby point, bending along one axis first.
void createSparkle(float x, float y, const TRGB& rgb, int life) {
  const int n = pf::randInt(0, 3);
  const float jx = static_cast<float>(pf::randInt(-10, 10));
  const float jy = static_cast<float>(pf::randInt(-10, 10));
  // The middle point shares one coordinate with the start and the other with the end. From (100,
  // 50) with offsets 6 and -4 the end is (106, 46), and the middle point is (106, 50) or (100,
  // 46).
  const bool acrossFirst = pf::randInt(0, 1) == 0;
  const float mx = acrossFirst ? x + jx : x;
  const float my = acrossFirst ? y : y + jy;
  createParticle(n, x, y, x + jx, y + jy, mx, my, rgb, 1, 0, 1, 1, 0, 360, kLight, 0, life);
}

float side() { return pf::randInt(0, 1) == 0 ? -1.0f : 1.0f; }

}  // namespace

void loadParticles() { TParticle::setup(); }

TParticlePtr createParticle(int n, float x1, float y1, float x2, float y2, float mx, float my, const TRGB& rgb,
                            float startA, float da, float startS, float ds, float startR, float dr, int blend,
                            int delay, int lifeTime, const TParticleListPtr& list) {
  auto p = std::make_shared<TParticle>();
  p->n = n;
  p->x1 = x1;
  p->y1 = y1;
  p->x2 = x2;
  p->y2 = y2;
  p->mx = mx;
  p->my = my;
  p->rgb = rgb;
  p->startA = startA;
  p->da = da;
  p->startS = startS;
  p->ds = ds;
  p->startR = startR;
  p->dr = dr;
  p->blend = blend;
  p->lifeTime = lifeTime;
  p->a = startA;
  p->s = startS;
  p->r = startR;
  p->startTime = pf::clockIn(delay);
  p->lifePer = 0;
  p->x = x1;
  p->y = y1;
  const TParticleListPtr& target = list ? list : particlesList;
  if (target) {
    p->list = target;
    target->add(p);
  }
  return p;
}

void updateAllParticles(const TParticleListPtr& list) {
  const TParticleListPtr& target = list ? list : particlesList;
  if (target) target->walk([](const TParticlePtr& p) { p->update(); });
}

void drawAllParticles(const TParticleListPtr& list) {
  const TParticleListPtr& target = list ? list : particlesList;
  if (target) target->walk([](const TParticlePtr& p) { p->draw(); });
}

TEmitterPtr createEmitter(int typ, float x, float y, int delay, int inter, int duration, const TRGB& rgb,
                          const TObjectListPtr& list) {
  auto e = std::make_shared<TEmitter>();
  const int now = pf::millisecs();
  e->x = x;
  e->y = y;
  e->startTime = pf::clockAdd(now, delay);
  e->endTime = pf::clockAdd(e->startTime, duration);
  // The first sparks come at the start.
  e->waitTime = pf::clockAdd(e->startTime, -1);
  e->inter = inter;
  e->typ = typ;
  e->rgb = rgb;
  const TObjectListPtr& target = list ? list : emittersList;
  if (target) {
    e->lista = target;
    target->add(e);
  }
  return e;
}

void updateAllEmitters(const TObjectListPtr& list) {
  const TObjectListPtr& target = list ? list : emittersList;
  if (!target) return;
  target->walk([](const std::shared_ptr<TObject>& o) {
    // Bonus bows can sit in the same list; the cast leaves them to updateAllBows.
    if (auto* e = dynamic_cast<TEmitter*>(o.get())) e->update();
  });
}

void createGreenSparkle(float x, float y) { createSparkle(x, y, rgbOf(0, pf::randInt(0, 255), 0), 500); }

void createColorSparkle(float x, float y) {
  // Three separate statements fix the order of the draws; as arguments of one call their order
  // would be unspecified in C++.
  const int r = pf::randInt(0, 255);
  const int g = pf::randInt(0, 255);
  const int b = pf::randInt(0, 255);
  createSparkle(x, y, rgbOf(r, g, b), 100);
}

void createStarParticle(float x, float y) {
  const int n = pf::randInt(0, 1);
  // One value for all three channels gives a light grey up to white, without a tint.
  const int v = pf::randInt(200, 255);
  createStill(n, x, y, rgbOf(v, v, v), 0.2f, 1.5f, 0, kLight, 0, 1000);
}

void createLossParticle(float x, float y) {
  // The size is drawn first and the sign after it, so the particle goes 30 to 80 pixels to either
  // side and never almost straight down.
  const float d = static_cast<float>(pf::randInt(30, 80)) * side();
  const float drop = static_cast<float>(pf::randInt(60, 120));
  const TRGB red = rgbOf(pf::randInt(200, 255), 0, 0);
  // The middle point is level with the start and above the end, so the path leads sideways first
  // and then down.
  createParticle(4, x, y, x + d, y + drop, x + d, y, red, 1, 0, 0.2f, 1.5f, 0, 0, kLight, 0, 1000);
}

void createGainParticle(float x, float y) {
  const float d = static_cast<float>(pf::randInt(30, 80)) * side();
  const float drop = static_cast<float>(pf::randInt(60, 120));
  const TRGB green = rgbOf(0, pf::randInt(200, 255), 0);
  // The path of createLossParticle run backwards: it starts below and to the side, rises, then
  // moves across to (x, y), where it ends.
  createParticle(4, x + d, y + drop, x, y, x + d, y, green, 1, 0, 0.2f, 1.5f, 0, 0, kLight, 0, 1000);
}

void createDirectedParticle(int n, float x, float y, float angle, float dist, const TRGB& rgb, int life) {
  // The angle is in degrees, 0 pointing right and 90 down, as y grows downward: a distance of 100
  // at 90 degrees ends at (x, y + 100).
  const double rad = angle * std::numbers::pi / 180.0;
  const float x2 = x + dist * static_cast<float>(std::cos(rad));
  const float y2 = y + dist * static_cast<float>(std::sin(rad));
  createParticle(n, x, y, x2, y2, (x + x2) / 2, (y + y2) / 2, rgb, 1, 0, 1, 2, 0, 0, kLight, 0, life);
}

void createFlashParticle(float x, float y) { createStill(8, x, y, kWhite, 1, 1, 360, kAlpha, 0, 400); }

TParticlePtr createDelayedFlashParticle(float x, float y, int delay, int life) {
  // Same look as createFlashParticle, but the particle is returned so that the caller can attach
  // something to it, as createBonusTrail does with its bonus.
  return createStill(8, x, y, kWhite, 1, 1, 360, kAlpha, delay, life);
}

void createLineParticle(float x1, float y1, float x2, float y2, int delay) {
  const int v = pf::randInt(200, 255);
  // Three draws in four give red, the fourth gives yellow.
  const TRGB rgb = pf::randInt(1, 4) <= 3 ? rgbOf(v, 0, 0) : rgbOf(v, v, 0);
  // The midpoint is cut toward zero to whole pixels: 10 and 15 give 12, not 12.5.
  const float mx = std::trunc((x1 + x2) / 2);
  const float my = std::trunc((y1 + y2) / 2);
  createParticle(2, x1, y1, x2, y2, mx, my, rgb, 1, 0, 0.5f, 1, 0, 0, kLight, delay, 500);
}
