#pragma once
#include <memory>
#include <string>
#include <vector>

#include "frame/TObject.h"
#include "platform/Gfx.h"

struct TDim;

// An animated cursor picture; the game keeps the system pointer and never loads one.
class TCursor : public TObject {
 public:
  std::string _id;
  pf::ImagePtr _img;
  int _time = 0;
  int _timeDelta = 0;
  int _frame = 0;
  int _maxFrames = 0;
  int _hx = 0, _hy = 0;

  virtual void draw(int x, int y);
  virtual int update();
};

// The one mouse state, in logical coordinates, updated once per frame.
class TMouse : public TObject {
 public:
  TMouse();

  std::vector<std::shared_ptr<TCursor>> listaKursorow;
  int x = 0, y = 0;
  int px = 0, py = 0;
  int vx = 0, vy = 0;
  int leftPressed = 0;
  int rightPressed = 0;
  int leftHolded = 0;
  int rightHolded = 0;
  int middleHit = 0;
  int middleHold = 0;
  int _v = 1;
  std::shared_ptr<TCursor> cur;
  pf::ImagePtr point;
  int _leftHolded = 0;
  int _leftHoldedTime = 0;

  virtual int getHoldedTime();
  virtual void update();
  virtual void draw();
  virtual void show();
  virtual void hide();
  virtual int inRect(int rx, int ry, int w, int h);
  virtual int inDim(const TDim& rect);
  // image: a picture given directly, else `path` is loaded (as a strip of `frames` side by side
  // when frames >= 2).
  virtual void loadCursor(const std::string& id, const pf::ImagePtr& image, const std::string& path,
                          int hx, int hy, int frames, int msPerFrame);
  virtual void setCursor(const std::string& id);
  virtual void clear();
};

// The mouse created last.
TMouse* getMouse();
// Draws the mouse cursor (nothing, as no cursor is loaded).
void drawMouse();
