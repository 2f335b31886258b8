/*
 * Stores a position and size along with the corners derived from them, and offers two ways to
 * create such a rectangle.
 */
#pragma once
#include <memory>

#include "frame/TObject.h"

// A rectangle. The corners only follow x, y, w and h when update() runs.
struct TDim : TObject {
  float x = 0;
  float y = 0;
  float h = 0;
  float w = 0;
  float x1 = 0, y1 = 0;
  float x2 = 0, y2 = 0;

  void update() {
    x1 = x;
    y1 = y;
    x2 = x + w;
    y2 = y + h;
  }
};
using TDimPtr = std::shared_ptr<TDim>;

inline TDimPtr createDim(int x, int y, int w, int h) {
  auto d = std::make_shared<TDim>();
  d->x = static_cast<float>(x);
  d->y = static_cast<float>(y);
  d->w = static_cast<float>(w);
  d->h = static_cast<float>(h);
  d->update();
  return d;
}

// Size and corners stay 0 until the caller fills them in or sets a size and calls update().
inline TDimPtr createSimpleDim(int x, int y) {
  auto d = std::make_shared<TDim>();
  d->x = static_cast<float>(x);
  d->y = static_cast<float>(y);
  return d;
}
