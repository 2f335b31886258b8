#pragma once
#include <memory>
#include <string>

#include "frame/TObject.h"
#include "gui/TDim.h"
#include "gui/TRGB.h"

// Kind ids of the widgets.
enum GuiClass : int {
  GUI_BUTTON = 0,
  GUI_TEXT_LIST = 1,
  GUI_WINDOW = 2,
  GUI_TEXT = 3,
  GUI_ANIMATION = 7,
  GUI_SLIDER = 8,
  GUI_TEXT_ENTRY = 9,
  GUI_BAR = 10,
  GUI_CONTROL = 11,
};

// Base of every widget: identity, flags, rectangle, eased alpha and scale, colour and the
// per-frame pointing state worked out from the mouse.
class TGuiObject : public TObject {
 public:
  TGuiObject();

  std::string _id;
  int _v = 1;
  int _a = 1;
  int _class = 0;
  TDimPtr dim = std::make_shared<TDim>();
  float _alpha = 1.0f;
  float _dAlpha = 1.0f;
  float _scale = 1.0f;
  float _dScale = 1.0f;
  // none: the widget has no colour of its own.
  TRGBPtr rgb = createRGB(255, 255, 255);
  int _over = 0;
  int _clicked = 0;
  int _holded = 0;
  float wzr = 0.03f;
  int _key = 0;

  virtual void move(float dx, float dy);
  virtual void setPosition(int x, int y);
  virtual void clear();
  // (ox, oy): the offset of the widget's container.
  virtual void update(float ox, float oy);
  // The kind's own per-frame work; runs whether or not the widget is visible or active.
  virtual void updateClass(int ox, int oy);
  virtual void updateParams();
  virtual void wygasAlpha();
  virtual void wygasScale();
  virtual void _drawFrame();
  virtual void draw(float ox, float oy);
  virtual void setKey(int key);
  virtual void setRGB(int r, int g, int b);
  virtual void setState(int visible, int active);
  virtual void countDims();
  virtual void countDims2();
};
using TGuiObjectPtr = std::shared_ptr<TGuiObject>;

// The platform's millisecond clock as a real. Widget animations and the caret keep to the whole
// clock (pf::millisecs with its wrap-safe helpers): a float of it steps coarser as time goes on.
float getTimeMs();
