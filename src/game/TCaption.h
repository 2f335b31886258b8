#pragma once
#include <memory>
#include <string>

#include "frame/TObject.h"
#include "game/TSafeList.h"
#include "gui/TRGB.h"
#include "platform/Font.h"

class TCaption;
using TCaptionPtr = std::shared_ptr<TCaption>;
using TCaptionList = TSafeList<TCaption>;
using TCaptionListPtr = std::shared_ptr<TCaptionList>;

// A short-lived picture or number floating over the card game. It animates itself every frame
// (fade, scale, spin, drift) and leaves its list when it is done. The base draws a text in its
// font, centred on its position.
class TCaption : public TObject {
 public:
  pf::FontPtr font;
  std::weak_ptr<TCaptionList> list;
  float x = 0, y = 0;
  float a = 1, da = 0, aSpeed = 0.05f;
  float sx = 1, dsx = 0, sxSpeed = 0.05f;
  float sy = 1, dsy = 0, sySpeed = 0.05f;
  std::string txt;
  float r = 0, rSpeed = 0.05f;
  float p = 0, dp = 0, pSpeed = 0.01f;
  float ax = 0, ay = 0;
  TRGB rgb;
  int blend = 3;

  virtual void draw();
  // 1 on the frame the alpha arrives at its target.
  virtual int _updateAlpha();
  virtual void _updateScale();
  // 1 on the frame the progress arrives at its target.
  virtual int _updatePercent();
  virtual void _updateRotation();
  virtual void _updatePosition();
  // Scale, progress, rotation, position and alpha; gone when the alpha has arrived.
  virtual void update();
  virtual void destroy();
  // Keeps a text caption 15 pixels inside the screen.
  virtual void checkPosition();

 protected:
  // The ramps of update without the end test.
  void _updateRamps();
  void _updateRampsExceptAlpha();
};
