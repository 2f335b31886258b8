#pragma once
#include "frame/TEkran.h"
#include "platform/Gfx.h"

// The picture with five progress marks shown while start-up loads the content.
class TLoadingScreen : public TEkran {
 public:
  // Loads its three pictures: it is drawn before anything else is loaded.
  TLoadingScreen();

  pf::ImagePtr back;
  pf::ImagePtr dot[2];
  // Lit marks (the base's real-valued progress is a different value).
  int p = 0;
  int maxProgress = 5;

  void draw() override;
  virtual void _drawBack();
  virtual void _drawProgress();
  virtual void drawNormal();
  virtual void PART1();
  virtual void PART2();
  virtual void PART3();
  virtual void PART4();
  virtual void PART5();
  virtual void progress();
};
