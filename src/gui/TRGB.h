#pragma once
#include <cstdint>
#include <memory>

#include "frame/TObject.h"

// A colour, components 0 to 255; a new one is white.
struct TRGB : TObject {
  int32_t r = 255;
  int32_t g = 255;
  int32_t b = 255;
};
using TRGBPtr = std::shared_ptr<TRGB>;

inline TRGBPtr createRGB(int r, int g, int b) {
  auto c = std::make_shared<TRGB>();
  c->r = r;
  c->g = g;
  c->b = b;
  return c;
}
