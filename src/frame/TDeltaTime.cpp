#include "frame/TDeltaTime.h"

#include <algorithm>

#include "frame/globals.h"
#include "platform/App.h"
#include "platform/Clock.h"

float frameDelta = 0.0f;

std::vector<TDeltaTime*>& TDeltaTime::all() {
  // Allocated once and never freed, so a clock destroyed during program exit can still take itself
  // off the list.
  static auto* list = new std::vector<TDeltaTime*>();
  return *list;
}

TDeltaTime::TDeltaTime() { all().push_back(this); }

TDeltaTime::~TDeltaTime() { Destroy(); }

void TDeltaTime::Destroy() {
  auto& list = all();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

std::shared_ptr<TDeltaTime> TDeltaTime::Create(float fps) {
  auto clock = std::make_shared<TDeltaTime>();
  clock->SetFPS(fps);
  return clock;
}

void TDeltaTime::Update() {
  CurrTime = pf::millisecs();
  ElapsedTime = pf::clockDiff(CurrTime, OldTime);
  OldTime = CurrTime;
  if (pf::clockDiff(CurrTime, CheckTime) > 0) {
    CheckTime = pf::clockAdd(CurrTime, 1000);
    CurrFps = FPSCounter;
    FPSCounter = 0;
  } else {
    FPSCounter = FPSCounter + 1;
  }
}

int TDeltaTime::FPS() { return CurrFps; }

// Gives 0 until SetFPS has been called. At 60 fps dDelta is about 16.67 ms, so a frame of 33 ms
// yields about 1.98.
float TDeltaTime::CurrDelta() { return dDelta == 0 ? 0.0f : static_cast<float>(ElapsedTime) / dDelta; }

void TDeltaTime::SetFPS(float fps) {
  dFps = fps;
  dDelta = 1000.0f / fps;
}

void updateDelta() {
  if (deltaTime) {
    deltaTime->Update();
    frameDelta = deltaTime->CurrDelta();
  }
  pf::pollSystem();
}
