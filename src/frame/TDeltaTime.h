#pragma once
#include <memory>
#include <vector>

#include "frame/TObject.h"

// Frame clock: turns the milliseconds between two updates into a factor that is 1.0 at the
// reference rate.
class TDeltaTime : public TObject {
 public:
  TDeltaTime();
  ~TDeltaTime() override;

  int OldTime = 0;
  int ElapsedTime = 0;
  float dFps = 0;
  float dDelta = 0;
  int CurrFps = 0;
  int FPSCounter = 0;
  int CurrTime = 0;
  int CheckTime = 0;

  virtual void Destroy();
  static std::shared_ptr<TDeltaTime> Create(float fps);
  virtual void Update();
  virtual int FPS();
  virtual float CurrDelta();
  virtual void SetFPS(float fps);

  static std::vector<TDeltaTime*>& all();
};

// Factor of the last update; every per-frame speed is multiplied by it.
extern float frameDelta;
// Updates the global clock, publishes the factor and polls the system.
void updateDelta();
