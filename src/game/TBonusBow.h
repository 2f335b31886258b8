#pragma once
#include <memory>

#include "frame/TObject.h"
#include "game/TSafeList.h"

// A traveller that carries points, a power-up or a pass flash along an arc. On its first update
// it lays a road of emitters along the arc, each starting a little after the one before; when the
// last has expired it delivers its cargo. It is seen only through its emitters' particles.
class TBonusBow : public TObject {
 public:
  std::weak_ptr<TObjectList> myList;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  float x = 0, y = 0;
  float mx = 0, my = 0;
  float per = 0;
  TObjectListPtr lista = std::make_shared<TObjectList>();
  int bylo = 0;
  int poczatek = 0;
  int moc = 0;
  int time = 0;
  int mojRuch = 0;
  int pass = 0;
  int zegar = 0;
  int bonusC = 0;
  int score = 0;
  int _drawBall = 0;

  // The colour, flash and green roads.
  virtual void createRoad();
  virtual void createRoad1();
  virtual void createRoad2();
  virtual void update();
  virtual void destroy();
  virtual void giveBonus();
  virtual void kick();

 private:
  void _layRoad(int typ, int inter, int duration, int span);
};
using TBonusBowPtr = std::shared_ptr<TBonusBow>;

// A null list means emittersList. Each bow is appended to its list and returned.
TBonusBowPtr createScoreBow(int x1, int y1, int x2, int y2, const TObjectListPtr& list, int score);
TBonusBowPtr createBonusBow(int x1, int y1, int x2, int y2, const TObjectListPtr& list, int bonusC);
TBonusBowPtr createPassBow(int x1, int y1, int x2, int y2, const TObjectListPtr& list);
// A chain of delayed flashes along an arc in particlesList; the last one carries the power-up.
void createBonusTrail(int x1, int y1, int x2, int y2, int bonusC);
// Updates every bow of the list (the card game's bows in flight) and skips everything else.
void updateAllBows(const TObjectListPtr& list);
