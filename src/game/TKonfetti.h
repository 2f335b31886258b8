#pragma once
// Falling confetti for the celebration screens: one shared shower for the whole program. While a
// screen updates it, a new piece appears above the top edge every 50 ms and falls, spinning and
// flipping, until it has left the bottom of the screen.
#include <array>
#include <memory>

#include "frame/TObject.h"
#include "game/TSafeList.h"
#include "platform/Gfx.h"

class TKonfetti;
using TKonfettiList = TSafeList<TKonfetti>;

class TKonfetti : public TObject {
 public:
  int n = 0;  // image 0 to 5
  float x = 0, y = 0;
  float ax = 0, ay = 0;  // pixels per frame
  float a = 1;
  float s = 1;
  float sx = 1, dsx = -1;  // horizontal flip and the value it moves toward
  float r = 0, ar = 0;     // degrees, and degrees per frame

  virtual void draw();
  virtual void update();

  // Loads the six images; called from the loading steps.
  static void setup();
  static void _drawAll();
  static void _updateAll();
  // An empty shower; the first piece comes at the next update.
  static void reset();
  static void createNew();

  static std::array<pf::ImagePtr, 6>& konfettiImages;
  static TKonfettiList& konfettiList;
  // Clock time (ms) after which the next piece is created.
  static int nextKonfettiTime;
};
using TKonfettiPtr = std::shared_ptr<TKonfetti>;

void drawKonfetti();
void updateKonfetti();
void resetKonfetti();
