#pragma once
#include "frame/TEkran.h"
#include "platform/Gfx.h"

// The settings and the options dialog.
class TOptions : public TEkran {
 public:
  // The screen behind the dialog; the base's field of the same name stays empty.
  TEkran* ekran = nullptr;
  pf::ImagePtr pasek;
  pf::ImagePtr rect;
  int fullScreen = 1;
  int mute = 0;
  float soundVol = 0.4f;
  float musicVol = 0.3f;
  float commentVol = 1.0f;
  int debugMode = 1;
  int last = 0;

  virtual void saveOptions();
  virtual void loadOptions();
  virtual void openScreen();
  virtual void switchScreen();
};

// With debugMode set: colour white, scale 1, alpha 1, rotation 0.
void resetDrawStateDebug();
