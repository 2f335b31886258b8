#pragma once
#include <memory>

#include "frame/TObject.h"
#include "game/TSafeList.h"
#include "gui/TRGB.h"

// A timed source that makes particles of one kind at a fixed point every `inter` milliseconds
// from `startTime` until `endTime`.
class TEmitter : public TObject {
 public:
  float x = 0, y = 0;
  int startTime = 0, endTime = 0, waitTime = 0, inter = 0;
  std::weak_ptr<TObjectList> lista;
  // 1 two colour sparkles, 2 a white flash, 3 a green sparkle; anything else makes nothing.
  int typ = 0;
  TRGB rgb;

  virtual void update();
  virtual void generate();
  virtual void destroy();
};
using TEmitterPtr = std::shared_ptr<TEmitter>;
