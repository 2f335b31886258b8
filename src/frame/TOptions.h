#pragma once
#include "frame/TEkran.h"
#include "platform/Gfx.h"

// The settings and the options dialog: full screen, level music, and the music, sound and
// commentary volumes, each applied at once and saved when the dialog closes.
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

  void setup() override;
  void draw() override;
  void update() override;

  // false when the settings file could not be written (a message says why).
  virtual bool saveOptions();
  virtual void loadOptions();
  virtual void openScreen();
  virtual void _drawBack();
  virtual void _drawBars();
  virtual void _updateGUIOperations();
  // Runs the dialog over `screen` (may be none) until it has faded out, then saves; returns 0.
  virtual int mainLoop(TEkran* screen);
  virtual void switchMute();
  virtual void checkSoundStuff();
  virtual void switchScreen();
};

// With debugMode set: colour white, scale 1, alpha 1, rotation 0.
void resetDrawStateDebug();
