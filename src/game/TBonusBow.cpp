#include "game/TBonusBow.h"

#include "game/Bezier.h"
#include "game/EffectHooks.h"
#include "game/Particles.h"
#include "platform/Clock.h"

namespace {

// Steps of the arc parameter; accumulated in single precision, which gives 68 road points and
// 101 trail flashes.
constexpr float kRoadStep = 0.015f;
constexpr float kTrailStep = 0.01f;

TBonusBowPtr newBow(int x1, int y1, int x2, int y2, const TObjectListPtr& list) {
  auto bow = std::make_shared<TBonusBow>();
  bow->time = pf::millisecs();  // it sets off at once
  bow->x1 = static_cast<float>(x1);
  bow->y1 = static_cast<float>(y1);
  bow->x2 = static_cast<float>(x2);
  bow->y2 = static_cast<float>(y2);
  const TObjectListPtr& target = list ? list : emittersList;
  if (target) {
    bow->myList = target;
    target->add(bow);
  }
  return bow;
}

// The corner of the box spanned by the two points: across first or down first, at even odds.
void cornerControl(float x1, float y1, float x2, float y2, float& mx, float& my) {
  // From (10, 20) to (110, 220) the corner is (110, 20) or (10, 220).
  const bool acrossFirst = pf::randInt(0, 1) == 0;
  mx = acrossFirst ? x2 : x1;
  my = acrossFirst ? y1 : y2;
}

}  // namespace

void TBonusBow::_layRoad(int typ, int inter, int duration, int span) {
  per = 0;
  for (;;) {
    x = bezierPoint(x1, mx, x2, per);
    y = bezierPoint(y1, my, y2, per);
    TRGB rgb;
    if (zegar) {
      // Blue is always dropped and green at even odds, so the points of such a road mix two tints.
      rgb.b = 0;
      if (pf::randInt(0, 1) == 0) rgb.g = 0;
    }
    // The delay grows along the curve, so the road lights up from start to end: with a span of
    // 500, the point at 0.3 starts after 150 ms.
    createEmitter(typ, x, y, static_cast<int>(per * static_cast<float>(span)), inter, duration, rgb, lista);
    // The test comes after the emitter is made and the step is held at 1, so the last point falls
    // exactly on the end of the curve before the loop stops.
    if (per >= 1) break;
    per += kRoadStep;
    if (per > 1) per = 1;
  }
}

void TBonusBow::createRoad() { _layRoad(1, 20, 200, 200); }

void TBonusBow::createRoad1() { _layRoad(2, 50, 300, 500); }

void TBonusBow::createRoad2() { _layRoad(3, 50, 300, 500); }

void TBonusBow::update() {
  if (bylo || pf::clockDiff(pf::millisecs(), time) < 0) return;
  if (!poczatek) {
    if (bonusC) {
      createRoad1();
    } else if (score) {
      createRoad2();
    } else {
      createRoad();
    }
    poczatek = 1;
  }
  updateAllEmitters(lista);
  if (lista->empty()) {
    bylo = 1;
    destroy();
  }
}

void TBonusBow::destroy() {
  auto holder = myList.lock();
  // Only a bow still in flight delivers: one taken off its list (a new level, an undo) pays nothing.
  if (!holder || !holder->remove(this)) return;
  if (pass) kick();
  if (bonusC) giveBonus();
  if (score != 0 && effectHooks.addScore) effectHooks.addScore(score);
}

void TBonusBow::giveBonus() {
  if (bonusC >= 1 && bonusC <= 4 && effectHooks.givePowerUp) effectHooks.givePowerUp(bonusC);
}

void TBonusBow::kick() {
  TRGB white;
  // All three points are the end of the bow, so the flash stays on the target.
  createParticle(7, x2, y2, x2, y2, x2, y2, white, 1, 0, 1, 1, 0, 500, 3, 0, 100);
}

TBonusBowPtr createScoreBow(int x1, int y1, int x2, int y2, const TObjectListPtr& list, int score) {
  auto bow = newBow(x1, y1, x2, y2, list);
  cornerControl(bow->x1, bow->y1, bow->x2, bow->y2, bow->mx, bow->my);
  bow->score = score;
  return bow;
}

TBonusBowPtr createBonusBow(int x1, int y1, int x2, int y2, const TObjectListPtr& list, int bonusC) {
  auto bow = newBow(x1, y1, x2, y2, list);
  cornerControl(bow->x1, bow->y1, bow->x2, bow->y2, bow->mx, bow->my);
  bow->bonusC = bonusC;
  bow->_drawBall = 1;
  return bow;
}

TBonusBowPtr createPassBow(int x1, int y1, int x2, int y2, const TObjectListPtr& list) {
  auto bow = newBow(x1, y1, x2, y2, list);
  bow->pass = 1;
  bow->zegar = 1;
  bow->moc = pf::randInt(15, 30);
  bow->_drawBall = 1;
  // The control point lies near a corner of the box instead of on it. From (100, 500) to (600, 50)
  // it is (660, 400) or (80, 55).
  if (pf::randInt(0, 1) == 0) {
    bow->mx = 1.1f * bow->x2;
    bow->my = 0.8f * bow->y1;
  } else {
    bow->mx = 0.8f * bow->x1;
    bow->my = 1.1f * bow->y2;
  }
  return bow;
}

void createBonusTrail(int x1, int y1, int x2, int y2, int bonusC) {
  const float ax = static_cast<float>(x1), ay = static_cast<float>(y1);
  const float bx = static_cast<float>(x2), by = static_cast<float>(y2);
  float mx = 0, my = 0;
  cornerControl(ax, ay, bx, by, mx, my);
  float t = 0;
  TParticlePtr last;
  for (int i = 0;; ++i) {
    t += kTrailStep;
    if (t > 1) t = 1;
    const float px = bezierPoint(ax, mx, bx, t) + static_cast<float>(pf::randInt(-5, 5));
    const float py = bezierPoint(ay, my, by, t) + static_cast<float>(pf::randInt(-5, 5));
    // Each flash starts 5 ms after the one before, so the 101st starts after 500 ms and the trail
    // seems to run toward the end.
    last = createDelayedFlashParticle(px, py, i * 5, 200);
    if (t >= 1) break;
  }
  // The last flash starts latest, so the bonus is tied to the end of the trail. The loop body runs
  // at least once, so `last` is set.
  last->giveBonusC = bonusC;
}

void updateAllBows(const TObjectListPtr& list) {
  if (!list) return;
  list->walk([](const std::shared_ptr<TObject>& o) {
    if (auto* bow = dynamic_cast<TBonusBow*>(o.get())) bow->update();
  });
}
