#pragma once
#include "game/TCaption.h"
#include "platform/Gfx.h"

// A picture that grows in, lives `time` milliseconds more while it fades and shrinks away, and
// then goes whatever its alpha.
class TImgCaption : public TCaption {
 public:
  pf::ImagePtr img;
  int time = 0;

  void draw() override;
  void update() override;
  virtual void switchMe();
};

// A picture that spins in from double size, stays until its clock time, then fades out.
class TSpecImgCaption : public TImgCaption {
 public:
  void draw() override;
  void update() override;
  virtual void startKilling();
};
